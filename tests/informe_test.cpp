// What verifying a document found, as the program says it.
#include <gtest/gtest.h>

#include <QLocale>

#include "informe.h"

namespace {

// One row of the table: the test's name, the locale the report is written in, the verification
// result to describe, and the exact text TextoVerificacion must give for it.
struct CasoInforme {
    const char* nombre;
    const char* local;
    TVerificacion verificacion;
    const char* texto;
};

// Without this, gtest would print a failing parameter as raw bytes; printing only the name keeps
// the failure message readable.
std::ostream& operator<<(std::ostream& os, const CasoInforme& c) { return os << c.nombre; }

using V = TVerificable;

// A verification that ran to its end without a difference: one verifiability per series, how many
// series were checked and how many points in all. cancelada defaults to false, so only the
// Cancelada case sets it.
TVerificacion Hecha(std::vector<V> series, int verificadas, std::int64_t puntos, bool cancelada = false)
{
    TVerificacion v;
    v.series = std::move(series);
    v.verificadas = verificadas;
    v.puntos = puntos;
    v.cancelada = cancelada;
    return v;
}

// A verification that stopped at a difference: five series, all V::Si. The remaining fields are
// left as TVerificacion default-constructs them.
TVerificacion ConDiferencia(TDiferencia d)
{
    TVerificacion v;
    v.series.assign(5, V::Si);
    v.diferencia = d;
    return v;
}

// The parameters pair each point with its size (fichero with nFichero, medido with nMedido). error
// and sobran default to empty and 0, so only the Falla, Sobra and Sobran cases pass them.
TDiferencia Diferencia(int serie, int iteracion, std::optional<TPunto> fichero, std::int32_t nFichero,
                       std::optional<TPunto> medido, std::int32_t nMedido, std::string error = {}, std::size_t sobran = 0)
{
    // The brace list takes both points first and then both sizes, which is not the parameter order
    // above; it must keep the member order of TDiferencia.
    return {serie, iteracion, fichero, medido, nFichero, nMedido, std::move(error), sobran};
}

}  // namespace

class Informe : public testing::TestWithParam<CasoInforme> {};

TEST_P(Informe, Texto)
{
    const CasoInforme& c = GetParam();
    // The default locale decides thousands separators and the decimal comma. In UnValor it gives
    // 6.001.234 under es_ES, and in UnValorEnC it gives 6001234 under C. The default is not
    // restored afterwards, so every case sets its own.
    QLocale::setDefault(QString(c.local) == "C" ? QLocale::c() : QLocale(c.local));
    EXPECT_EQ(TextoVerificacion(c.verificacion).toStdString(), c.texto);
}

// In Decimales, 0.1 + 0.2 and 0.3 differ only in their last bits, so the expected text carries 17
// significant digits. ElTamanoUsado adds "con n =" because the points' n (703, 701) differ from
// the N of 700. The last argument makes nombre the test name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Casos, Informe, testing::Values(
    CasoInforme{"Verificado", "es_ES", Hecha(std::vector<V>(5, V::Si), 5, 60000),
                "Todos los puntos de todas las series son los que mide el programa (5 series, 60.000 puntos)."},
    CasoInforme{"UnValor", "es_ES",
                ConDiferencia(Diferencia(2, 5, TPunto{6001234, 4900, 3}, 4900, TPunto{6001233, 4900, 3}, 4900)),
                "Serie 2, iteración 5, N = 4900: el fichero dice 6.001.234; medido: 6.001.233"},
    CasoInforme{"UnValorEnC", "C",
                ConDiferencia(Diferencia(2, 5, TPunto{6001234, 4900, 3}, 4900, TPunto{6001233, 4900, 3}, 4900)),
                "Serie 2, iteración 5, N = 4900: el fichero dice 6001234; medido: 6001233"},
    // As many decimals as tell the two apart.
    CasoInforme{"Decimales", "es_ES",
                ConDiferencia(Diferencia(1, 1, TPunto{0.1 + 0.2, 10, 0}, 10, TPunto{0.3, 10, 0}, 10)),
                "Serie 1, iteración 1, N = 10: el fichero dice 0,30000000000000004; medido: 0,29999999999999999"},
    CasoInforme{"ElTamanoUsado", "es_ES",
                ConDiferencia(Diferencia(1, 2, TPunto{250, 703, 2}, 700, TPunto{250, 701, 2}, 700)),
                "Serie 1, iteración 2, N = 700: el fichero dice 250 con n = 703; medido: 250 con n = 701"},
    CasoInforme{"OtroTamano", "es_ES",
                ConDiferencia(Diferencia(1, 2, TPunto{1234, 400, 1}, 400, TPunto{99, 100, 0}, 100)),
                "Serie 1, iteración 2, N = 100: el fichero dice 1234 en N = 400; medido: 99"},
    CasoInforme{"Falta", "es_ES", ConDiferencia(Diferencia(5, 3, std::nullopt, 0, TPunto{1.5, 10000, 3}, 10000)),
                "Serie 5, iteración 3, N = 10.000: el fichero no tiene este punto; medido: 1,5"},
    CasoInforme{"Sobra", "es_ES", ConDiferencia(Diferencia(3, 3, TPunto{5, 100, 0}, 100, std::nullopt, 0, "", 1)),
                "Serie 3, tras la iteración 3, N = 100: el fichero dice 5; medido: nada más (sobra 1 punto)"},
    CasoInforme{"Sobran", "es_ES", ConDiferencia(Diferencia(3, 3, TPunto{5, 100, 0}, 100, std::nullopt, 0, "", 12)),
                "Serie 3, tras la iteración 3, N = 100: el fichero dice 5; medido: nada más (sobran 12 puntos)"},
    CasoInforme{"Falla", "es_ES",
                ConDiferencia(Diferencia(2, 1, TPunto{7, 100, 0}, 100, std::nullopt, 0,
                                         "¡Desbordamiento de coma flotante en la suma ponderada!")),
                "Serie 2, iteración 1, N = 100: el fichero dice 7; medido: falla la medida (¡Desbordamiento de coma "
                "flotante en la suma ponderada!)"},
    CasoInforme{"NoVerificables", "es_ES", Hecha({V::Tiempo, V::SinEstados, V::Si}, 1, 1),
                "Serie 1: no se puede verificar: mide el tiempo, que cambia de una medida a otra.\n"
                "Serie 2: no se puede verificar: el fichero no guarda con qué estado del generador empezó cada "
                "iteración (lo escribió una versión anterior de Vartelo).\n"
                "Los puntos de las demás series son los que mide el programa (1 serie, 1 punto)."},
    CasoInforme{"SoloTiempos", "es_ES", Hecha({V::Tiempo}, 0, 0),
                "Serie 1: no se puede verificar: mide el tiempo, que cambia de una medida a otra.\n"
                "No hay otros puntos que verificar."},
    CasoInforme{"SinPuntos", "es_ES", Hecha({V::Si}, 0, 0), "El experimento no tiene puntos que verificar."},
    CasoInforme{"Cancelada", "es_ES", Hecha({V::Si}, 0, 10, true), "Verificación cancelada."}),
    [](const testing::TestParamInfo<CasoInforme>& i) { return std::string(i.param.nombre); });
