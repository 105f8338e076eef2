// The experiment and the arithmetic of curves, without any window.
#include <gtest/gtest.h>

#include <cmath>
#include <condition_variable>
#include <mutex>

#include "curvas.h"
#include "experimento.h"
#include "leyes.h"
#include "mensaje.h"

namespace {

// Stands for the window: counts the worker's calls and waits for them.
struct TEspera {
    std::mutex m;
    std::condition_variable c;
    int avisos = 0;

    std::function<void()> Avisar()
    {
        return [this] {
            std::lock_guard<std::mutex> l(m);
            avisos++;
            c.notify_all();
        };
    }

    // Collects what the iteration does until its end; with alPrimero, calls it
    // once the first measurement has come.
    TNovedades HastaElFin(TExperimento& e, const std::function<void()>& alPrimero = {})
    {
        TNovedades todo;
        for (;;) {
            {
                std::unique_lock<std::mutex> l(m);
                c.wait(l, [this] { return avisos > 0; });
                avisos = 0;
            }
            TNovedades n = e.Recoger();
            const bool primero = todo.medidas.empty() && !n.medidas.empty();
            todo.medidas.insert(todo.medidas.end(), n.medidas.begin(), n.medidas.end());
            if (primero && alPrimero) alPrimero();
            if (n.fin != TFinIteracion::EnCurso) {
                todo.fin = n.fin;
                todo.error = n.error;
                return todo;
            }
        }
    }
};

// Insertion (on sorted keys: n - 1 comparisons) and merge sort, or the
// algorithms given, at the sizes given, point cloud off.
struct Experimento : testing::Test {
    TAlgoritmos algs;
    TExperimento e{algs};
    TEspera espera;

    void Preparar(int minimo, int maximo, int incremento, std::vector<int> sel = {0, 6})
    {
        algs.FNube = false;
        algs.FijarInicializacion(tiOrdenado, -1);
        algs.CrearTams(minimo, maximo, incremento);
        e.FijarSeleccion(sel);
        e.Reiniciar();
    }

    TNovedades Iteracion(const std::function<void()>& alPrimero = {})
    {
        e.ComenzarIteracion(espera.Avisar());
        return espera.HastaElFin(e, alPrimero);
    }
};

}  // namespace

TEST_F(Experimento, UnaIteracionMideCadaTamanoYPosicion)
{
    Preparar(10, 30, 10);
    const TNovedades n = Iteracion();
    ASSERT_EQ(n.fin, TFinIteracion::Completa);
    ASSERT_EQ(n.medidas.size(), 6u);
    // Sizes form the outer loop, positions the inner one.
    for (int k = 0; k < 6; k++) {
        EXPECT_EQ(n.medidas[k].j, k / 2);
        EXPECT_EQ(n.medidas[k].p, 1 + k % 2);
        EXPECT_EQ(n.medidas[k].x, 10.0 * (1 + k / 2));
    }
    EXPECT_EQ(n.medidas[4].y, 29);
    EXPECT_EQ(n.medidas[4].media, 29);
    EXPECT_EQ(e.FIteracion, 1);
    EXPECT_EQ(e.FMin[1][2], 29);
    EXPECT_EQ(e.FMax[1][2], 29);

    algs.FijarInicializacion(tiInverso, -1);  // now 2 + 3 + ... + 30 = 464 comparisons at 30
    const TNovedades m = Iteracion();
    EXPECT_EQ(m.medidas[4].y, 464);
    EXPECT_EQ(m.medidas[4].media, (29 + 464) / 2.0);
    EXPECT_EQ(e.FIteracion, 2);
    EXPECT_EQ(e.FSuma[1][2], 29 + 464);
    EXPECT_EQ(e.FMin[1][2], 29);
    EXPECT_EQ(e.FMax[1][2], 464);
    EXPECT_EQ(e.Media(1, 2), (29 + 464) / 2.0);
    EXPECT_FALSE(e.Midiendo());
}

// Cancelled in the middle, an iteration leaves the statistics and the count
// exactly as the last whole one did.
TEST_F(Experimento, CancelarNoDejaNada)
{
    Preparar(50000, 200000, 50000, {6, 0});  // the quick merge sort is measured first
    Iteracion();
    Iteracion();
    const auto suma = e.FSuma, min = e.FMin, max = e.FMax;
    algs.FijarInicializacion(tiInverso, -1);  // seconds per insertion sort
    const TNovedades n = Iteracion([this] { e.Cancelar(); });
    EXPECT_EQ(n.fin, TFinIteracion::Cancelada);
    EXPECT_FALSE(n.medidas.empty());
    EXPECT_EQ(e.FIteracion, 2);
    EXPECT_EQ(e.FSuma, suma);
    EXPECT_EQ(e.FMin, min);
    EXPECT_EQ(e.FMax, max);
    EXPECT_FALSE(e.Midiendo());
    algs.FijarInicializacion(tiOrdenado, -1);
    EXPECT_EQ(Iteracion().fin, TFinIteracion::Completa);
    EXPECT_EQ(e.FIteracion, 3);
}

// A failed iteration counts what it measured, but not as an iteration.
TEST_F(Experimento, UnaIteracionFallida)
{
    Preparar(10, 1000, 990);
    algs.FijarMedida(mSumaPonderada, 1e306, 0, 0);  // 9e306 at 10; beyond the doubles at 1000
    const TNovedades n = Iteracion();
    EXPECT_EQ(n.fin, TFinIteracion::Fallida);
    EXPECT_EQ(n.error, "Desbordamiento de coma flotante en la suma ponderada!");
    EXPECT_EQ(e.FIteracion, 0);
    EXPECT_DOUBLE_EQ(e.FSuma[1][0], 9e306);
    EXPECT_EQ(e.FMin[1][1], 1e20);
}

TEST_F(Experimento, UnaIteracionALaVez)
{
    Preparar(50000, 200000, 50000);
    algs.FijarInicializacion(tiInverso, -1);
    e.ComenzarIteracion(espera.Avisar());
    EXPECT_EQ(Mensaje([&] { e.ComenzarIteracion(espera.Avisar()); }), "Ya hay una iteración en curso!");
    e.Cancelar();
    EXPECT_EQ(espera.HastaElFin(e).fin, TFinIteracion::Cancelada);
}

TEST_F(Experimento, ReiniciarYCambiosDeLista)
{
    Preparar(10, 30, 10);
    Iteracion();
    EXPECT_FALSE(e.ListaCambiada());
    algs.CrearTams(10, 40, 10);
    EXPECT_TRUE(e.ListaCambiada());
    EXPECT_EQ(Mensaje([&] { e.ComenzarIteracion(espera.Avisar()); }),
              "Las estadísticas son de otra lista de tamaños!");
    // The sizes command: existing values stay, new ones are 0.
    e.Redimensionar();
    EXPECT_EQ(e.FSuma[1].size(), 4u);
    EXPECT_EQ(e.FSuma[1][2], 29);
    EXPECT_EQ(e.FMin[9][3], 0);
    e.Reiniciar();
    EXPECT_FALSE(e.ListaCambiada());
    EXPECT_EQ(e.FIteracion, 0);
    EXPECT_EQ(e.FMin[2][3], 1e20);
    EXPECT_EQ(e.FMax[2][3], 0);
    EXPECT_EQ(e.FSuma[2][0], 0);
    EXPECT_EQ(e.FMin[3][0], 0);  // not a live position: untouched
    EXPECT_EQ(e.Media(1, 0), 0);
}

TEST_F(Experimento, SeleccionYCongelados)
{
    e.FijarSeleccion({5, 2});
    EXPECT_EQ(e.FNumSel, 2);
    EXPECT_EQ(e.FSel[1], 5);
    e.Congelar();
    EXPECT_EQ(e.FNumCong, 2);
    EXPECT_EQ(e.FNumSel, 0);
    e.FijarSeleccion({0, 1, 2, 3, 4, 5, 6});
    EXPECT_EQ(e.FNumSel, 7);
    EXPECT_EQ(e.SeriePuntos(1), 2);
    EXPECT_EQ(Mensaje([&] { e.FijarSeleccion({0, 1, 2, 3, 4, 5, 6, 7}); }),
              "No se pueden comparar más de 9 algoritmos!");
    EXPECT_EQ(e.FNumSel, 7);
    e.Descongelar();
    EXPECT_EQ(e.FNumCong + e.FNumSel, 0);
}

// ---------------------------------------------------------------------------
// Curves

struct CasoF {
    double n, a, b, f;
};

class FuncionCurva : public testing::TestWithParam<CasoF> {};

TEST_P(FuncionCurva, Valor)
{
    const CasoF c = GetParam();
    EXPECT_DOUBLE_EQ(FCurva(c.n, c.a, c.b), c.f);
}

INSTANTIATE_TEST_SUITE_P(Casos, FuncionCurva, testing::Values(
    CasoF{8, 1, 0, 8}, CasoF{8, 2, 1, 192}, CasoF{16, 0.5, 2, 64}, CasoF{1, 1, 0, 1}, CasoF{1, 1, 1, 0},
    CasoF{1, 0, 0, 1}, CasoF{1024, 0, 1, 10}));

TEST(Curvas, ErroresDeComaFlotante)
{
    EXPECT_EQ(Mensaje([] { FCurva(0, 1, 0); }), "Error de coma flotante: logaritmo de cero!");
    EXPECT_EQ(Mensaje([] { FCurva(-2, 1, 0); }), "Error de coma flotante: logaritmo de un número negativo!");
    EXPECT_EQ(Mensaje([] { FCurva(1e6, 100, 0); }), "Error de coma flotante: desbordamiento!");
    EXPECT_EQ(Mensaje([] { ValorCurva(1e300, 1e10, 2, 0); }), "Error de coma flotante: desbordamiento!");
}

namespace {

// Ten sizes 100..1000: minima 2n but one lower at index 4, maxima 3n but one
// higher at index 8, mean 5n over 4 iterations.
struct Ajuste : testing::Test {
    std::vector<std::int32_t> tams;
    std::vector<double> min, max, suma;

    Ajuste()
    {
        for (int j = 0; j < 10; j++) {
            const double n = 100.0 * (j + 1);
            tams.push_back(static_cast<std::int32_t>(n));
            min.push_back(2 * n + (j == 4 ? -100 : 0));
            max.push_back(3 * n + (j == 8 ? 900 : 0));
            suma.push_back(4 * 5 * n);
        }
    }

    double K(TModoK modo, bool ptoMedio = false, int iteracion = 4, double b = 0)
    {
        return AjustarK(modo, 1, b, ptoMedio, {tams, min, max, suma, iteracion});
    }
};

}  // namespace

TEST_F(Ajuste, Modos)
{
    EXPECT_EQ(K(mkAutoMin), (2 * 500.0 - 100) / 500);
    EXPECT_EQ(K(mkAutoMax), (3 * 900.0 + 900) / 900);
    EXPECT_EQ(K(mkAutoMed), 5.0);
    EXPECT_EQ(K(mkAutoMed, true), 5.0);
    // Only the upper two thirds count: a low minimum at index 2 changes nothing.
    min[2] = 1;
    EXPECT_EQ(K(mkAutoMin), (2 * 500.0 - 100) / 500);
}

TEST_F(Ajuste, CasosLimite)
{
    // Right after a reset: minima at 1e20 give the cap, maxima at 0 give 0.
    min.assign(10, 1e20);
    max.assign(10, 0);
    EXPECT_EQ(K(mkAutoMin), 1e10);
    EXPECT_EQ(K(mkAutoMax), 0);
    suma.assign(10, 0);
    EXPECT_EQ(Mensaje([&] { K(mkAutoMed, false, 0); }), "Error de coma flotante: operación no válida (0/0)!");
    tams[9] = 1;  // f(1) = 0 when b > 0
    EXPECT_EQ(Mensaje([&] { K(mkAutoMin, false, 4, 1); }), "Error de coma flotante: división por cero!");
    min.resize(5);
    EXPECT_EQ(Mensaje([&] { K(mkAutoMin); }), "Indice de tamaño fuera de rango!");
}

// ---------------------------------------------------------------------------
// Growth laws

namespace {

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
    EXPECT_EQ(Leyes()[r.mejor.ley].nombre, c.mejor);
    EXPECT_NEAR(r.mejor.k, c.k, c.k * 0.02);
    EXPECT_NE(r.segunda.ley, r.mejor.ley);
    EXPECT_LE(r.mejor.error, r.segunda.error);
    if (c.a >= 0) {
        EXPECT_NEAR(r.a, c.a, 0.02);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, LeyConocida, testing::Values(
    CasoLey{"exacta n2", [](double n) { return 3 * n * n; }, "n²", 3, 2},
    CasoLey{"exacta n", [](double n) { return 7 * n; }, "n", 7, 1},
    CasoLey{"exacta n3", [](double n) { return n * n * n / 8; }, "n³", 1.0 / 8, 3},
    CasoLey{"n lg n", [](double n) { return 0.5 * n * std::log2(n); }, "n·lg n", 0.5, -1},
    CasoLey{"dos tercios", [](double n) { return 2 * std::pow(n, std::log(3.0) / std::log(1.5)); }, "n^2.71", 2, 2.71},
    // A few per cent of noise that does not average out.
    CasoLey{"ruido n1.5", [](double n) { return 2 * std::pow(n, 1.5) * (1 + 0.03 * std::sin(n)); }, "n^1.5", 2, 1.5},
    CasoLey{"ruido n2", [](double n) { return n * n / 4 * (1 + 0.05 * std::cos(n / 3)); }, "n²", 0.25, 2}));

TEST(AjusteDeLeyes, ExactaDaRCuadradoUnoYErrorCero)
{
    const TAjuste r = AjustarLeyes({10, 100, 1000}, {300, 30000, 3000000});
    EXPECT_DOUBLE_EQ(r.a, 2);
    EXPECT_NEAR(r.k, 3, 1e-9);
    EXPECT_NEAR(r.r2, 1, 1e-12);
    EXPECT_NEAR(r.mejor.error, 0, 1e-12);
}

// Sizes of 0 or 1 and means of 0 do not count: here two sizes are left.
TEST(AjusteDeLeyes, DatosInsuficientes)
{
    EXPECT_FALSE(AjustarLeyes({0, 1, 100, 200, 300}, {0, 0, 50, 0, 90}).suficiente);
    EXPECT_FALSE(AjustarLeyes({}, {}).suficiente);
    EXPECT_TRUE(AjustarLeyes({0, 1, 100, 200, 300}, {0, 0, 50, 70, 90}).suficiente);
}

// Counts of the engine itself: merge sort grows as n·lg n, insertion as n²,
// the two-thirds sort as n^2.71.
TEST(AjusteDeLeyes, LasDelMotor)
{
    TAlgoritmos m;
    m.FNube = false;
    const struct { int alg, max; const char* ley; } casos[] = {{6, 9900, "n·lg n"}, {0, 3900, "n²"}, {13, 500, "n^2.71"}};
    for (const auto& c : casos) {
        m.CrearTams(c.max / 10, c.max, c.max / 10);
        std::vector<double> n, y;
        for (int j = 0; j < m.NumTams(); j++) {
            double x, v, suma = 0;
            for (int k = 0; k < 3; k++) {
                m.Medir(c.alg, j, x, v);
                suma += v;
            }
            n.push_back(x);
            y.push_back(suma / 3);
        }
        EXPECT_EQ(Leyes()[AjustarLeyes(n, y).mejor.ley].nombre, c.ley) << c.alg;
    }
}

// A point belongs to the nominal size nearest to it; a tie goes to the smaller.
TEST(AjusteDeLeyes, MediasPorTamano)
{
    std::vector<double> n, medias;
    MediasPorTamano({100, 300, 500, 700}, {1, 150, 200, 250, 400, 490, 500}, {10, 20, 30, 40, 50, 60, 80}, n, medias);
    EXPECT_EQ(n, (std::vector<double>{117, 325, 495}));
    EXPECT_EQ(medias, (std::vector<double>{20, 45, 70}));
}
