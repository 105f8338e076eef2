// Growth laws fitted to the means of a series: known laws, the engine's own
// counts, noisy data, and what the verdict says.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <random>

#include "leyes.h"
#include "uAlgs.h"

namespace {

int Ley(const std::string& nombre)
{
    for (int l = 0; l < static_cast<int>(Leyes().size()); l++)
        if (Leyes()[l].nombre == nombre) return l;
    return -1;
}

struct CasoLey {
    const char* nombre;
    std::function<double(double)> medias;
    const char* mejor;
    double k, a;  // a < 0: not checked
};

std::ostream& operator<<(std::ostream& os, const CasoLey& c) { return os << c.nombre; }

std::vector<double> Tamanos()
{
    std::vector<double> n;
    for (int i = 100; i <= 10000; i += 700) n.push_back(i);
    return n;
}

}  // namespace

class LeyConocida : public testing::TestWithParam<CasoLey> {};

TEST_P(LeyConocida, LaMejorYSuK)
{
    const CasoLey c = GetParam();
    const std::vector<double> n = Tamanos();
    std::vector<double> y;
    for (double x : n) y.push_back(c.medias(x));
    const TAjuste r = AjustarLeyes(n, y);
    ASSERT_TRUE(r.suficiente);
    ASSERT_EQ(r.leyes.size(), Leyes().size());
    EXPECT_EQ(Veredicto(r, '.'), c.mejor);
    EXPECT_NEAR(r.Mejor().k, c.k, c.k * 0.02);
    EXPECT_NE(r.Segunda().ley, r.Mejor().ley);
    EXPECT_LE(r.Mejor().error, r.Segunda().error);
    if (c.a >= 0) {
        EXPECT_NEAR(r.a, c.a, 0.02);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, LeyConocida, testing::Values(
    CasoLey{"exacta n2", [](double n) { return 3 * n * n; }, "n^2", 3, 2},
    CasoLey{"exacta n", [](double n) { return 7 * n; }, "n", 7, 1},
    CasoLey{"exacta n3", [](double n) { return n * n * n / 8; }, "n^3", 1.0 / 8, 3},
    CasoLey{"exacta n1.25", [](double n) { return 4 * std::pow(n, 1.25); }, "n^1.25", 4, 1.25},
    CasoLey{"exacta n lg2 n", [](double n) { return n * std::log2(n) * std::log2(n) / 3; }, "n·(lg n)^2", 1.0 / 3, -1},
    CasoLey{"constante", [](double) { return 12.0; }, "1", 12, 0},
    CasoLey{"profundidad", [](double n) { return std::ceil(std::log2(n)) + 1; }, "lg n", 1.13, -1},
    CasoLey{"n lg n", [](double n) { return 0.5 * n * std::log2(n); }, "n·lg n", 0.5, -1},
    CasoLey{"dos tercios", [](double n) { return 2 * std::pow(n, std::log(3.0) / std::log(1.5)); }, "n^2.71", 2, 2.71},
    // A few per cent of noise that does not average out.
    CasoLey{"ruido n1.5", [](double n) { return 2 * std::pow(n, 1.5) * (1 + 0.03 * std::sin(n)); }, "n^1.5", 2, 1.5},
    CasoLey{"ruido n2", [](double n) { return n * n / 4 * (1 + 0.05 * std::cos(n / 3)); }, "n^2", 0.25, 2}));

TEST(AjusteDeLeyes, ExactaDaRCuadradoUnoYErrorCero)
{
    const TAjuste r = AjustarLeyes({10, 100, 1000}, {300, 30000, 3000000});
    EXPECT_DOUBLE_EQ(r.a, 2);
    EXPECT_NEAR(r.k, 3, 1e-9);
    EXPECT_NEAR(r.r2, 1, 1e-12);
    EXPECT_NEAR(r.Mejor().error, 0, 1e-12);
    EXPECT_FALSE(r.Ambiguo());
}

// Sizes of 0 or 1 and means of 0 do not count: here two sizes are left. A
// series of zeros says so. Sizes below desdeN do not count either.
TEST(AjusteDeLeyes, DatosInsuficientesYCeros)
{
    EXPECT_FALSE(AjustarLeyes({0, 1, 100, 200, 300}, {0, 0, 50, 0, 90}).suficiente);
    EXPECT_FALSE(AjustarLeyes({}, {}).suficiente);
    EXPECT_FALSE(AjustarLeyes({}, {}).ceros);
    EXPECT_TRUE(AjustarLeyes({0, 1, 100, 200, 300}, {0, 0, 50, 70, 90}).suficiente);
    EXPECT_FALSE(AjustarLeyes({0, 1, 100, 200, 300}, {0, 0, 50, 70, 90}, 101).suficiente);
    EXPECT_TRUE(AjustarLeyes({0, 1, 100, 200, 300, 400}, {0, 0, 50, 70, 90, 95}, 200).suficiente);
    const TAjuste ceros = AjustarLeyes({100, 200, 300, 400}, {0, 0, 0, 0});
    EXPECT_TRUE(ceros.ceros);
    EXPECT_FALSE(ceros.suficiente);
    EXPECT_TRUE(ceros.leyes.empty());
    EXPECT_TRUE(AjustarLeyes({100, 200, 300, 400}, {5, 0, 0, 0}, 150).ceros);
    EXPECT_FALSE(AjustarLeyes({100, 200, 300, 400}, {0, 0, 0, 0}, 500).ceros);
    EXPECT_FALSE(AjustarLeyes({1e308 * 10, 2, 3, 4}, {1, 1e308 * 10, 3, 4}).suficiente);
    // Means at the edge of a double still give every error as a number.
    const TAjuste enorme = AjustarLeyes({1e300, 1e301, 1e302}, {1e-300, 1e-310, 1e308});
    EXPECT_TRUE(enorme.suficiente);
    for (const TAjusteLey& l : enorme.leyes) EXPECT_FALSE(std::isnan(l.error) || std::isnan(l.criterio));
}

// Growth that no law of the list follows: the best is more than 10 % off,
// and the free exponent is what there is to read.
TEST(AjusteDeLeyes, NingunaEncaja)
{
    std::vector<double> n, y;
    for (double x = 100; x <= 10000; x += 700) {
        n.push_back(x);
        y.push_back(std::pow(x, 4.2));
    }
    const TAjuste r = AjustarLeyes(n, y);
    ASSERT_TRUE(r.suficiente);
    EXPECT_FALSE(r.Encaja());
    EXPECT_GT(r.Mejor().error, ErrorMaximoLey);
    EXPECT_NEAR(r.a, 4.2, 1e-9);
    EXPECT_EQ(Veredicto(r, ','), "ninguna ley de la lista encaja: error " +
                                     std::to_string(std::lround(100 * r.Mejor().error)) + " %");
}

// A constant that weighs on the small sizes: fitted from every size, the
// square is not what the data say; from N = 1 000 on it is, alone.
TEST(AjusteDeLeyes, DesdeN)
{
    std::vector<double> n, y;
    for (double x = 100; x <= 5000; x += 100) {
        n.push_back(x);
        y.push_back(2 * x * x + 50000);
    }
    EXPECT_NE(Veredicto(AjustarLeyes(n, y), '.'), "n^2");
    const TAjuste r = AjustarLeyes(n, y, 1000);
    EXPECT_EQ(Veredicto(r, '.'), "n^2");
    EXPECT_NEAR(r.Mejor().k, 2, 0.1);
}

// The textbook's laws, from the engine's counts of random permutations over
// 50 sizes, one measurement each: named alone, whether the small sizes are
// fitted or left out. The depth of merge sort and of the quicksorts grows as
// lg n; the two-thirds sort's count, a power of 3 by steps, is more than 10 %
// off any smooth law.
struct CasoMotor {
    int alg;
    TMedida medida;
    int max;
    const char* veredicto;  // the whole verdict, or how it starts
};

std::ostream& operator<<(std::ostream& os, const CasoMotor& c) { return os << c.alg << "/" << int(c.medida); }

class LibroDeTexto : public testing::TestWithParam<CasoMotor> {};

TEST_P(LibroDeTexto, ElVeredicto)
{
    const CasoMotor c = GetParam();
    TAlgoritmos m;
    m.FNube = false;
    m.CrearTams(c.max / 50, c.max, c.max / 50);
    m.FijarMedida(c.medida, -1, -1, -1);
    std::vector<double> n, y;
    for (int j = 0; j < m.NumTams(); j++) {
        double x, v;
        m.Medir(c.alg, j, x, v);
        n.push_back(x);
        y.push_back(v);
    }
    for (double desde : {0.0, c.max / 5.0}) {
        const std::string v = Veredicto(AjustarLeyes(n, y, desde), '.');
        EXPECT_EQ(v.substr(0, std::string(c.veredicto).size()), c.veredicto) << "desde " << desde << ": " << v;
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, LibroDeTexto, testing::Values(
    CasoMotor{0, mComparaciones, 3000, "n^2"}, CasoMotor{1, mComparaciones, 3000, "n^2"},
    CasoMotor{6, mComparaciones, 10000, "n·lg n"}, CasoMotor{12, mMovimientos, 10000, "n·lg n"},
    CasoMotor{2, mMovimientos, 2000, "n^2"}, CasoMotor{3, mMovimientos, 2000, "n^2"},
    CasoMotor{7, mLlamadas, 10000, "n"}, CasoMotor{8, mLlamadas, 10000, "n"}, CasoMotor{9, mLlamadas, 10000, "n"},
    CasoMotor{10, mLlamadas, 10000, "n"}, CasoMotor{11, mLlamadas, 10000, "n"},
    CasoMotor{6, mPendientes, 10000, "lg n"}, CasoMotor{7, mPendientes, 10000, "lg n"},
    CasoMotor{10, mPendientes, 10000, "lg n"}, CasoMotor{13, mComparaciones, 500, "ninguna ley de la lista encaja"}));

// n·lg n with 5 % of normal noise on each mean, for several draws and lists
// of sizes: the verdict is n·lg n or names it among those that fit as well;
// over 50 sizes, n·lg n alone. Five sizes within a factor of two cannot tell
// it from its neighbours, and the verdict says so.
TEST(AjusteDeLeyes, RuidoSobreNLgN)
{
    const int nlgn = Ley("n·lg n");
    struct { int desde, hasta, paso; bool sola, ambigua; } listas[] = {
        {100, 10000, 200, true, false}, {100, 10000, 700, false, false}, {1000, 2000, 250, false, true}};
    for (std::uint32_t semilla = 1; semilla <= 20; semilla++) {
        std::mt19937 azar(semilla);
        // Box–Muller on the generator's own words: the same draws with any library.
        auto Normal = [&azar] {
            const double u = (azar() + 0.5) / 4294967296.0, v = (azar() + 0.5) / 4294967296.0;
            return std::sqrt(-2 * std::log(u)) * std::cos(2 * std::numbers::pi * v);
        };
        for (const auto& l : listas) {
            std::vector<double> n, y;
            for (int x = l.desde; x <= l.hasta; x += l.paso) {
                n.push_back(x);
                y.push_back(x * std::log2(x) * (1 + 0.05 * Normal()));
            }
            const TAjuste r = AjustarLeyes(n, y);
            const std::string v = Veredicto(r, '.');
            EXPECT_TRUE(r.Encaja() && r.ComoLaMejor(nlgn)) << semilla << " " << l.paso << ": " << v;
            if (l.sola) {
                EXPECT_EQ(v, "n·lg n") << semilla;
            }
            if (l.ambigua) {
                EXPECT_TRUE(r.Ambiguo()) << semilla << ": " << v;
            }
        }
    }
}

// What the verdict says, from fits made by hand.
TEST(AjusteDeLeyes, TextoDelVeredicto)
{
    const int nlgn = Ley("n·lg n"), nlg2n = Ley("n·(lg n)^2"), n125 = Ley("n^1.25");
    TAjuste r;
    EXPECT_EQ(Veredicto(r, ','), "datos insuficientes");
    r.ceros = true;
    EXPECT_EQ(Veredicto(r, ','), "0 en todos los tamaños");
    r = TAjuste{};
    r.suficiente = true;
    r.leyes = {{n125, 2, 0.04, -100}, {nlgn, 1, 0.041, -99}, {nlg2n, 1, 0.05, -98.5}, {0, 1, 0.3, -20}};
    r.iguales = 1;
    EXPECT_EQ(Veredicto(r, ','), "n^1,25");
    r.iguales = 2;
    EXPECT_EQ(Veredicto(r, ','), "ambiguo: n^1,25 o n·lg n");
    EXPECT_TRUE(r.ComoLaMejor(nlgn));
    EXPECT_FALSE(r.ComoLaMejor(nlg2n));
    r.iguales = 3;
    EXPECT_EQ(Veredicto(r, '.'), "ambiguo: n^1.25, n·lg n o n·(lg n)^2");
    EXPECT_TRUE(r.ComoLaMejor(nlg2n));
    EXPECT_FALSE(r.ComoLaMejor(0));
    r.leyes[0].error = 0.1449;
    EXPECT_EQ(Veredicto(r, ','), "ninguna ley de la lista encaja: error 14 %");
}
