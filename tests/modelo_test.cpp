// The experiment and the arithmetic of curves, without any window.
#include <gtest/gtest.h>

#include <cmath>

#include "cambios.h"
#include "curvas.h"
#include "documento.h"
#include "espera.h"
#include "experimento.h"
#include "mensaje.h"

namespace {

// Insertion (on sorted keys: n - 1 comparisons) and merge sort, or the
// algorithms given, at the sizes given, point cloud off.
struct Experimento : testing::Test {
    TDocumento doc;
    std::unique_ptr<TMedidor> medidor = MedidorMotor();
    TExperimento e{doc, *medidor};
    TEspera espera;

    void Preparar(int minimo, int maximo, int incremento, std::vector<int> sel = {0, 6})
    {
        doc.FAjustes.nube = false;
        doc.FAjustes.tipoIni = tiOrdenado;
        doc.FAjustes.tams = ListaTams(minimo, maximo, incremento);
        TCambioSeleccion(doc, "", sel).Hacer(doc);
    }

    // The live series go on with other keys, as if they had been measured
    // with them all along.
    void OtrasClaves(TTipoIni tipo)
    {
        doc.FAjustes.tipoIni = tipo;
        for (int p = 1; p <= doc.FNumSel; p++) doc.Viva(p).medidoCon.tipoIni = tipo;
    }

    TNovedades Iteracion(const std::function<void()>& alPrimero = {})
    {
        e.ComenzarIteracion(espera.Avisar());
        return espera.HastaElFin(e, alPrimero);
    }
};

std::vector<TPunto> Puntos(const TSerieDoc& s)
{
    std::vector<TPunto> v;
    s.puntos.ParaCada([&](const TPunto& p) { v.push_back(p); });
    return v;
}

}  // namespace

TEST_F(Experimento, UnaIteracionMideCadaTamanoYPosicion)
{
    Preparar(10, 30, 10);
    TNovedades n = Iteracion();
    ASSERT_EQ(n.fin, TFinIteracion::Completa);
    EXPECT_EQ(n.medidas, 6);
    EXPECT_EQ(Puntos(doc.Viva(1)), (std::vector<TPunto>{{9, 10, 0}, {19, 20, 1}, {29, 30, 2}}));
    EXPECT_EQ(doc.Viva(2).puntos.size(), 3u);
    EXPECT_EQ(doc.FIteracion, 1);
    EXPECT_EQ(doc.Viva(2).iteraciones, 1);
    EXPECT_EQ(doc.Viva(1).estad[2].min, 29);
    EXPECT_EQ(doc.Viva(1).estad[2].max, 29);
    EXPECT_EQ(doc.FSemilla, 0u);  // sorted keys, no point cloud: nothing drawn

    OtrasClaves(tiInverso);  // now 2 + 3 + ... + 30 = 464 comparisons at 30
    const TDocumento antes = doc;
    n = Iteracion();
    const TEstadistica& t = doc.Viva(1).estad[2];
    EXPECT_EQ(t.cuenta, 2);
    EXPECT_EQ(t.suma, 29 + 464);
    EXPECT_EQ(t.Media(), (29 + 464) / 2.0);
    EXPECT_EQ(t.min, 29);
    EXPECT_EQ(t.max, 464);
    EXPECT_EQ(doc.FIteracion, 2);
    EXPECT_FALSE(e.Midiendo());

    // The iteration as a change of the document: undone and made again exactly.
    ASSERT_TRUE(n.cambio);
    const TDocumento despues = doc;
    n.cambio->Deshacer(doc);
    doc.FSemilla = antes.FSemilla;
    EXPECT_EQ(doc, antes);
    n.cambio->Hacer(doc);
    doc.FSemilla = despues.FSemilla;
    EXPECT_EQ(doc, despues);
}

// Cancelled in the middle, an iteration leaves the document exactly as the
// last whole one did.
TEST_F(Experimento, CancelarNoDejaNada)
{
    Preparar(50000, 200000, 50000, {6, 0});  // the quick merge sort is measured first
    Iteracion();
    Iteracion();
    TDocumento antes = doc;
    OtrasClaves(tiInverso);  // seconds per insertion sort
    antes.FAjustes = doc.FAjustes;
    for (int p = 1; p <= 2; p++) antes.Viva(p).medidoCon = doc.FAjustes;
    const TNovedades n = Iteracion([this] { e.Cancelar(); });
    EXPECT_EQ(n.fin, TFinIteracion::Cancelada);
    EXPECT_GT(n.medidas, 0);
    EXPECT_FALSE(n.cambio);
    EXPECT_EQ(doc, antes);  // the generator's state too
    EXPECT_FALSE(e.Midiendo());
    OtrasClaves(tiOrdenado);
    EXPECT_EQ(Iteracion().fin, TFinIteracion::Completa);
    EXPECT_EQ(doc.FIteracion, 3);
}

// A failed iteration counts what it measured, but not as an iteration: each
// size's mean divides by what was counted at that size.
TEST_F(Experimento, UnaIteracionFallida)
{
    Preparar(10, 1000, 990);
    doc.FAjustes.medida = mSumaPonderada;
    doc.FAjustes.pesos = {1e306, 0, 0};  // 9e306 at 10; beyond the doubles at 1000
    for (int p = 1; p <= 2; p++) doc.Viva(p).medidoCon = doc.FAjustes;
    const TNovedades n = Iteracion();
    EXPECT_EQ(n.fin, TFinIteracion::Fallida);
    EXPECT_EQ(n.error, "¡Desbordamiento de coma flotante en la suma ponderada!");
    EXPECT_EQ(doc.FIteracion, 0);
    EXPECT_DOUBLE_EQ(doc.Viva(1).estad[0].Media(), 9e306);
    EXPECT_EQ(doc.Viva(1).estad[1].cuenta, 0);
    EXPECT_EQ(doc.Viva(1).estad[1].min, 1e20);
    ASSERT_TRUE(n.cambio);
}

TEST_F(Experimento, UnaIteracionALaVezYConSusAjustes)
{
    Preparar(50000, 200000, 50000);
    OtrasClaves(tiInverso);
    e.ComenzarIteracion(espera.Avisar());
    EXPECT_EQ(Mensaje([&] { e.ComenzarIteracion(espera.Avisar()); }), "¡Ya hay una iteración en curso!");
    e.Cancelar();
    EXPECT_EQ(espera.HastaElFin(e).fin, TFinIteracion::Cancelada);
    doc.FAjustes.medida = mMovimientos;
    EXPECT_EQ(Mensaje([&] { e.ComenzarIteracion(espera.Avisar()); }), "¡Las estadísticas son de otros ajustes!");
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
    CasoF{1, 0, 0, 1}, CasoF{1024, 0, 1, 10}, CasoF{0, 1, 0, 0}, CasoF{0, 0, 0, 1}));

// With b = 0 there is no logarithm to take; with b > 0 there is.
TEST(Curvas, ErroresDeComaFlotante)
{
    EXPECT_EQ(Mensaje([] { FCurva(0, 1, 1); }), "¡Error de coma flotante: logaritmo de cero!");
    EXPECT_EQ(Mensaje([] { FCurva(-2, 1, 0.5); }), "¡Error de coma flotante: logaritmo de un número negativo!");
    EXPECT_EQ(Mensaje([] { FCurva(1e6, 100, 0); }), "¡Error de coma flotante: desbordamiento!");
    EXPECT_EQ(Mensaje([] { ValorCurva(1e300, 1e10, 2, 0); }), "¡Error de coma flotante: desbordamiento!");
}

namespace {

// Ten sizes 100..1000: minima 2n but one lower at index 4, maxima 3n but one
// higher at index 8, mean 5n of 4 values.
struct Ajuste : testing::Test {
    std::vector<std::int32_t> tams;
    std::vector<TEstadistica> estad;

    Ajuste()
    {
        for (int j = 0; j < 10; j++) {
            const double n = 100.0 * (j + 1);
            tams.push_back(static_cast<std::int32_t>(n));
            TEstadistica e;
            e.min = 2 * n + (j == 4 ? -100 : 0);
            e.max = 3 * n + (j == 8 ? 900 : 0);
            e.suma = 4 * 5 * n;
            e.cuenta = 4;
            estad.push_back(e);
        }
    }

    double K(TModoK modo, bool ptoMedio = false, double b = 0) { return AjustarK(modo, 1, b, ptoMedio, tams, estad); }
};

}  // namespace

TEST_F(Ajuste, Modos)
{
    EXPECT_EQ(K(mkAutoMin), (2 * 500.0 - 100) / 500);
    EXPECT_EQ(K(mkAutoMax), (3 * 900.0 + 900) / 900);
    EXPECT_EQ(K(mkAutoMed), 5.0);
    EXPECT_EQ(K(mkAutoMed, true), 5.0);
    // Only the upper two thirds count: a low minimum at index 2 changes nothing.
    estad[2].min = 1;
    EXPECT_EQ(K(mkAutoMin), (2 * 500.0 - 100) / 500);
}

TEST_F(Ajuste, CasosLimite)
{
    // Right after a reset: minima at 1e20 give the cap, maxima at 0 give 0,
    // and there is no mean to fit to.
    estad.assign(10, TEstadistica());
    EXPECT_EQ(K(mkAutoMin), 1e10);
    EXPECT_EQ(K(mkAutoMax), 0);
    EXPECT_EQ(Mensaje([&] { K(mkAutoMed); }), "¡Auto Med: todavía no hay nada medido en ese tamaño!");
    tams[9] = 1;  // f(1) = 0 when b > 0
    EXPECT_EQ(Mensaje([&] { K(mkAutoMin, false, 1); }), "¡Error de coma flotante: división por cero!");
    estad.resize(5);
    EXPECT_EQ(Mensaje([&] { K(mkAutoMin); }), "¡Indice de tamaño fuera de rango!");
    estad.clear();
    EXPECT_EQ(Mensaje([&] { K(mkAutoMed); }), "¡Indice de tamaño fuera de rango!");
    tams.clear();
    for (TModoK modo : {mkAutoMin, mkAutoMax, mkAutoMed})
        EXPECT_EQ(Mensaje([&] { K(modo); }), "¡No hay tamaños de medida: K no se puede ajustar!");
}
