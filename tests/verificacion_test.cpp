// Verifying a document: every recorded iteration measured again by the
// engine and compared with the points the document holds.
#include <gtest/gtest.h>

#include <sstream>

#include "archivo.h"
#include "genuino.h"
#include "verificacion.h"

namespace {

// The engine's measurer, counting its iterations; it can be told to
// cancel itself before the iteration given.
class TContado : public TMedidor {
public:
    int iteraciones = 0;
    int cancelarEn = 0;

    std::uint32_t Iterar(const std::vector<int>& sel, const TAjustesMedida& a, std::uint32_t semilla,
                         const TPublicar& publicar) override
    {
        if (++iteraciones == cancelarEn) FMotor->FijarCancelacion(true);
        return FMotor->Iterar(sel, a, semilla, publicar);
    }
    void FijarCancelacion(bool cancelar) override { FMotor->FijarCancelacion(cancelar); }

private:
    std::unique_ptr<TMedidor> FMotor = MedidorMotor();
};

std::vector<TPunto> Puntos(const TSerieDoc& s)
{
    std::vector<TPunto> v;
    s.puntos.ParaCada([&](const TPunto& p) { v.push_back(p); });
    return v;
}

TVerificacion Verificado(const TDocumento& d, TMedidor& medidor, std::vector<double>* avance = nullptr)
{
    const std::atomic<bool> parar{false};
    return Verificar(d, medidor, parar, [&](double a) {
        if (avance) avance->push_back(a);
    });
}

struct Verificacion : testing::Test {
    static TDocumento genuino;
    TContado medidor;

    static void SetUpTestSuite()
    {
        TContado m;
        genuino = Genuino(m);
    }
};

TDocumento Verificacion::genuino;

}  // namespace

// Both groups measured again once each iteration, the point cloud on and
// off; as written to its file and read back too.
TEST_F(Verificacion, UnDocumentoGenuino)
{
    std::vector<double> avance;
    const TVerificacion v = Verificado(genuino, medidor, &avance);
    EXPECT_TRUE(v.Verificado());
    EXPECT_EQ(v.verificadas, 5);
    EXPECT_EQ(v.puntos, 60);
    EXPECT_EQ(v.series, std::vector<TVerificable>(5, TVerificable::Si));
    EXPECT_EQ(medidor.iteraciones, 6);
    ASSERT_FALSE(avance.empty());
    EXPECT_TRUE(std::is_sorted(avance.begin(), avance.end()));
    EXPECT_EQ(avance.back(), 1.0);

    std::string texto;
    EscribirDocumento(genuino, [&](const char* datos, std::size_t largo) {
        texto.append(datos, largo);
        return true;
    });
    std::istringstream entrada(texto);
    EXPECT_TRUE(Verificado(LeerDocumento(entrada), medidor).Verificado());
}

struct CasoRetocado {
    const char* nombre;
    std::function<void(TDocumento&)> retocar;
    // The first difference: series, iteration, nominal size where measured
    // (where the file says, when nothing is measured there), what the file
    // holds there, and the points left over.
    int serie, iteracion;
    std::int32_t n;
    std::function<std::optional<double>()> fichero;
    std::size_t sobran = 0;
};

std::ostream& operator<<(std::ostream& os, const CasoRetocado& c) { return os << c.nombre; }

// Point i of series s of the genuine document, plus mas.
std::function<std::optional<double>()> Punto(int s, std::size_t i, double mas = 0)
{
    return [=]() -> std::optional<double> { return Verificacion::genuino.FSeries[s - 1].puntos[i].y + mas; };
}

void Retocar(TSerieDoc& s, const std::function<void(std::vector<TPunto>&)>& retoque)
{
    std::vector<TPunto> v = Puntos(s);
    retoque(v);
    s.puntos.clear();
    for (const TPunto& p : v) s.puntos.push_back(p);
    s.Recontar();
}

class Retocado : public Verificacion, public testing::WithParamInterface<CasoRetocado> {};

TEST_P(Retocado, NombraElPrimerPuntoRetocado)
{
    const CasoRetocado& c = GetParam();
    TDocumento d = genuino;
    c.retocar(d);
    const TVerificacion v = Verificado(d, medidor);
    EXPECT_FALSE(v.Verificado());
    EXPECT_FALSE(v.cancelada);
    ASSERT_TRUE(v.diferencia);
    const TDiferencia& f = *v.diferencia;
    EXPECT_EQ(f.serie, c.serie);
    EXPECT_EQ(f.iteracion, c.iteracion);
    EXPECT_EQ(f.medido ? f.nMedido : f.nFichero, c.n);
    EXPECT_EQ(f.fichero ? std::optional<double>(f.fichero->y) : std::nullopt, c.fichero());
    EXPECT_EQ(f.sobran, c.sobran);
    EXPECT_TRUE(f.error.empty());
    if (f.fichero && f.medido) {
        EXPECT_NE(*f.fichero, *f.medido);
    }
}

// Each series holds four points per iteration, at 100, 400, 700 and 1 000.
INSTANTIATE_TEST_SUITE_P(Casos, Retocado, testing::Values(
    // Quicksort's second iteration at 400, and a later value of heap sort.
    CasoRetocado{"UnValor",
                 [](TDocumento& d) {
                     Retocar(d.FSeries[3], [](std::vector<TPunto>& v) { v[5].y += 1; });
                     Retocar(d.FSeries[4], [](std::vector<TPunto>& v) { v[9].y += 1; });
                 },
                 4, 2, 400, Punto(4, 5, 1)},
    CasoRetocado{"ElTamanoUsado", [](TDocumento& d) { Retocar(d.FSeries[0], [](std::vector<TPunto>& v) { v[6].n++; }); },
                 1, 2, 700, Punto(1, 6)},
    CasoRetocado{"UnoQuitado",
                 [](TDocumento& d) { Retocar(d.FSeries[1], [](std::vector<TPunto>& v) { v.erase(v.begin() + 4); }); },
                 2, 2, 100, Punto(2, 5)},
    CasoRetocado{"ElUltimoQuitado", [](TDocumento& d) { Retocar(d.FSeries[4], [](std::vector<TPunto>& v) { v.pop_back(); }); },
                 5, 3, 1000, [] { return std::optional<double>(); }},
    CasoRetocado{"UnoDeMas",
                 [](TDocumento& d) { Retocar(d.FSeries[2], [](std::vector<TPunto>& v) { v.push_back({5, 100, 0}); }); },
                 3, 3, 100, [] { return std::optional<double>(5); }, 1},
    // Merge sort said to count moves, not comparisons.
    CasoRetocado{"OtraMedida", [](TDocumento& d) { d.FSeries[1].medidoCon.medida = mMovimientos; },
                 2, 1, 100, Punto(2, 0)},
    CasoRetocado{"OtraSemilla", [](TDocumento& d) { d.FSeries[0].semillas[1]++; },
                 1, 2, 100, Punto(1, 4)}),
    [](const testing::TestParamInfo<CasoRetocado>& i) { return std::string(i.param.nombre); });

// A series of times, and one from a file of before the states were kept:
// both said, and the others verified.
TEST_F(Verificacion, LoQueNoSePuedeVerificar)
{
    TDocumento d = genuino;
    d.FSeries[1].semillas.clear();
    TCambioCongelar('.').Hacer(d);
    TAjustesMedida tiempo = d.FAjustes;
    tiempo.medida = mTiempo;
    TCambioAjustes("", tiempo).Hacer(d);
    TCambioSeleccion(d, "", {6}).Hacer(d);
    Iterar(d, medidor, 1);
    const TVerificacion v = Verificado(d, medidor);
    EXPECT_EQ(v.series, (std::vector<TVerificable>{TVerificable::Si, TVerificable::SinEstados, TVerificable::Si,
                                                  TVerificable::Si, TVerificable::Si, TVerificable::Tiempo}));
    EXPECT_FALSE(v.diferencia);
    EXPECT_EQ(v.verificadas, 4);
    EXPECT_EQ(v.puntos, 48);
    EXPECT_FALSE(v.Verificado());
}

// Iterations that failed where the weighted sum overflows: on sorted keys,
// at merge sort's first size, after insertion's. They verify; a file that
// says one went on does not.
TEST_F(Verificacion, UnaIteracionFallida)
{
    TDocumento d;
    d.FAjustes.tams = {100, 150};
    d.FAjustes.medida = mSumaPonderada;
    d.FAjustes.pesos = {1e306, 0, 0};
    d.FAjustes.tipoIni = tiOrdenado;
    d.FAjustes.nube = false;
    TCambioSeleccion(d, "", {0, 6}).Hacer(d);
    Iterar(d, medidor, 2);
    ASSERT_EQ(d.Viva(1).semillas.size(), 2u);
    ASSERT_EQ(d.Viva(1).puntos.size(), 2u);
    ASSERT_EQ(d.Viva(2).puntos.size(), 0u);
    EXPECT_TRUE(Verificado(d, medidor).Verificado());

    // Each series goes on where its first iteration failed: insertion at 150,
    // merge sort at 100.
    const TPunto sigue[] = {{1e300, 150, 1}, {1e300, 100, 0}};
    for (int p : {1, 2}) {
        TDocumento otro = d;
        const TPunto punto = sigue[p - 1];
        Retocar(otro.Viva(p), [&](std::vector<TPunto>& v) { v.insert(v.begin() + punto.j, punto); });
        const TVerificacion v = Verificado(otro, medidor);
        ASSERT_TRUE(v.diferencia) << p;
        EXPECT_EQ(v.diferencia->serie, p);
        EXPECT_EQ(v.diferencia->iteracion, 1);
        EXPECT_EQ(v.diferencia->nFichero, punto.n);
        EXPECT_FALSE(v.diferencia->medido);
        EXPECT_EQ(v.diferencia->error, "¡Desbordamiento de coma flotante en la suma ponderada!");
    }
}

// Stopped by the flag between measurements, or by the measurer within one:
// nothing more is measured, and no difference is made up.
TEST_F(Verificacion, Cancelada)
{
    std::atomic<bool> parar{false};
    int avisos = 0;
    TVerificacion v = Verificar(genuino, medidor, parar, [&](double) { parar = ++avisos == 5; });
    EXPECT_TRUE(v.cancelada);
    EXPECT_FALSE(v.diferencia);
    EXPECT_FALSE(v.Verificado());
    EXPECT_EQ(avisos, 5);
    EXPECT_EQ(medidor.iteraciones, 1);

    parar = false;
    medidor.iteraciones = 0;
    medidor.cancelarEn = 4;
    v = Verificar(genuino, medidor, parar);
    EXPECT_TRUE(v.cancelada);
    EXPECT_EQ(v.puntos, 24);
    EXPECT_EQ(medidor.iteraciones, 4);
}
