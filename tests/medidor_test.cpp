// The engine's measurer on many workers: the same measurements in the same
// order as on one, whatever the keys; failures and cancels as on one.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "medidor.h"
#include "mensaje.h"

static bool operator==(const TMedicion& a, const TMedicion& b)
{
    return a.p == b.p && a.j == b.j && a.x == b.x && a.y == b.y;
}

static std::ostream& operator<<(std::ostream& os, const TMedicion& m)
{
    return os << "(p " << m.p << ", j " << m.j << ", " << m.x << ", " << m.y << ")";
}

namespace {

// More workers than this machine has cores: their measurements end in any
// order.
constexpr int Muchos = 4;

const std::vector<int> Nueve{0, 2, 4, 6, 7, 9, 11, 12, 13};

struct TIteraciones {
    std::vector<TMedicion> medidas;
    std::vector<std::uint32_t> semillas;  // after each iteration
    std::string error;
};

TIteraciones Iterar(int nucleos, int veces, const std::vector<int>& sel, const TAjustesMedida& a)
{
    TIteraciones r;
    std::unique_ptr<TMedidor> medidor = MedidorMotor(nucleos);
    std::uint32_t semilla = 0;
    try {
        for (int i = 0; i < veces; i++) {
            semilla = medidor->Iterar(sel, a, semilla, [&](const TMedicion& m) { r.medidas.push_back(m); });
            r.semillas.push_back(semilla);
        }
    } catch (const EVartelo& e) {
        r.error = e.what();
    }
    return r;
}

void Iguales(const TIteraciones& muchos, const TIteraciones& uno)
{
    EXPECT_EQ(muchos.medidas, uno.medidas);
    EXPECT_EQ(muchos.semillas, uno.semillas);
    EXPECT_EQ(muchos.error, uno.error);
}

struct CasoClaves {
    TTipoIni tipo;
    double param;
    bool nube;
};

std::ostream& operator<<(std::ostream& os, const CasoClaves& c)
{
    return os << "tipo " << int(c.tipo) << ", " << c.param << (c.nube ? ", nube" : "");
}

class EnParalelo : public testing::TestWithParam<CasoClaves> {};

}  // namespace

// Sizes 0, 1 and 2 draw least, or nothing; each kind of keys draws its own
// number of times per vector.
TEST_P(EnParalelo, LoMismoQueUnTrabajador)
{
    TAjustesMedida a;
    a.tipoIni = GetParam().tipo;
    a.paramIni = GetParam().param;
    a.nube = GetParam().nube;
    a.tams = {0, 1, 2, 3, 64, 300, 1000};
    const TIteraciones uno = Iterar(1, 3, Nueve, a);
    ASSERT_EQ(uno.medidas.size(), 3 * 7 * Nueve.size());
    Iguales(Iterar(Muchos, 3, Nueve, a), uno);
}

INSTANTIATE_TEST_SUITE_P(Tipos, EnParalelo, testing::Values(
    CasoClaves{tiPermutacion, 0, false}, CasoClaves{tiPermutacion, 0, true},
    CasoClaves{tiAzar, 0, false}, CasoClaves{tiAzar, 0, true},
    CasoClaves{tiAzarRango, 2.5, false}, CasoClaves{tiAzarRango, 0.3, true},
    CasoClaves{tiOrdenado, 0, false}, CasoClaves{tiOrdenado, 0, true},
    CasoClaves{tiInverso, 0, false}, CasoClaves{tiInverso, 0, true},
    CasoClaves{tiCasiOrdenado, 10, false}, CasoClaves{tiCasiOrdenado, 100, true}));

// A measurement that fails ends the iteration there: what came before it is
// published, and its error thrown, as on one worker.
TEST(Medidor, FallaDondeFallariaUnTrabajador)
{
    TAjustesMedida a;
    a.medida = mSumaPonderada;
    a.pesos = {1e306, 0, 0};  // beyond the doubles from 180 comparisons on
    a.tams = {5, 10, 20, 40, 80};
    const TIteraciones uno = Iterar(1, 1, Nueve, a);
    EXPECT_EQ(uno.error, "¡Desbordamiento de coma flotante en la suma ponderada!");
    EXPECT_GT(uno.medidas.size(), Nueve.size());
    Iguales(Iterar(Muchos, 1, Nueve, a), uno);

    a.medida = mComparaciones;
    const TIteraciones fuera = Iterar(Muchos, 1, {0, 14, 6}, a);
    EXPECT_EQ(fuera.error, "¡Número de algoritmo fuera de rango!");
    EXPECT_EQ(fuera.medidas.size(), 1u);
}

// Timed sorts run one at a time; their sizes, and the draws, are still those
// of one worker.
TEST(Medidor, ElTiempoDeUnoEnUno)
{
    TAjustesMedida a;
    a.medida = mTiempo;
    a.tams = {10, 20, 30};
    const TIteraciones uno = Iterar(1, 2, {0, 6}, a), muchos = Iterar(Muchos, 2, {0, 6}, a);
    ASSERT_EQ(muchos.medidas.size(), uno.medidas.size());
    for (std::size_t k = 0; k < uno.medidas.size(); k++) {
        EXPECT_EQ(muchos.medidas[k].p, uno.medidas[k].p);
        EXPECT_EQ(muchos.medidas[k].x, uno.medidas[k].x);
        EXPECT_GT(muchos.medidas[k].y, 0);
    }
    EXPECT_EQ(muchos.semillas, uno.semillas);
}

// Cancelled in the middle of sorts that would run for hours, an iteration
// throws ECancelado and so does the next, until the cancel is cleared; then
// the measurer measures as a fresh one.
TEST(Medidor, CancelarEnMedio)
{
    std::unique_ptr<TMedidor> medidor = MedidorMotor(Muchos);
    TAjustesMedida a;
    a.nube = false;
    a.tipoIni = tiInverso;
    a.tams = {1000, 1000000};
    int publicadas = 0;
    std::thread cancelar;
    auto Publicar = [&](const TMedicion&) {
        if (++publicadas == 1) cancelar = std::thread([&] { medidor->FijarCancelacion(true); });
    };
    EXPECT_THROW(medidor->Iterar(Nueve, a, 0, Publicar), ECancelado);
    cancelar.join();
    EXPECT_GE(publicadas, 1);
    EXPECT_THROW(medidor->Iterar(Nueve, a, 0, [](const TMedicion&) {}), ECancelado);

    medidor->FijarCancelacion(false);
    a.tams = {100, 200};
    std::vector<TMedicion> despues;
    const std::uint32_t semilla = medidor->Iterar(Nueve, a, 7, [&](const TMedicion& m) { despues.push_back(m); });
    std::vector<TMedicion> fresco;
    EXPECT_EQ(MedidorMotor(1)->Iterar(Nueve, a, 7, [&](const TMedicion& m) { fresco.push_back(m); }), semilla);
    EXPECT_EQ(despues, fresco);
}

// The threads in use change between iterations, never the points; the
// number asked for is kept within one and the engines the measurer has.
TEST(Medidor, OtrosNucleosEntreIteraciones)
{
    TAjustesMedida a;
    a.tams = {10, 100, 1000};
    std::unique_ptr<TMedidor> medidor = MedidorMotor(Muchos);
    std::vector<TMedicion> cambiando;
    std::uint32_t semilla = 0;
    for (int nucleos : {1, 3, 0, 1000}) {
        medidor->FijarNucleos(nucleos);
        EXPECT_EQ(medidor->Nucleos(), std::clamp(nucleos, 1, std::max(Muchos, NucleosMaquina())));
        semilla = medidor->Iterar(Nueve, a, semilla, [&](const TMedicion& m) { cambiando.push_back(m); });
    }
    const TIteraciones uno = Iterar(1, 4, Nueve, a);
    EXPECT_EQ(cambiando, uno.medidas);
    EXPECT_EQ(semilla, uno.semillas.back());
}
