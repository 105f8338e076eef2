// Fuzzer of the model's arithmetic and number formats: the growth-law fits,
// the reference curves and their K, the numbers read and written in Spanish
// and in C, the axis labels, the vector typed for one run. Sizes lists may be empty, values infinite or
// huge: every answer is finite, or a refusal with its message.
#include <fuzzer/FuzzedDataProvider.h>

#include <QLocale>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "carrera.h"
#include "curvas.h"
#include "documento.h"
#include "leyes.h"
#include "numeros.h"
#include "uAlgs.h"

namespace {

void Fallo(const char* que)
{
    std::fprintf(stderr, "%s\n", que);
    std::abort();
}

// Any double, the edges of the range often.
double Real(FuzzedDataProvider& d)
{
    static const double bordes[] = {0, 1, 2, 1e-300, 5e-324, 1e300, DBL_MAX, HUGE_VAL, -HUGE_VAL, NAN, 1e20, -1};
    return d.ConsumeBool() ? d.PickValueInArray(bordes) : d.ConsumeFloatingPoint<double>();
}

std::vector<double> Reales(FuzzedDataProvider& d)
{
    std::vector<double> v(d.ConsumeIntegralInRange<int>(0, 40));
    for (double& x : v) x = Real(d);
    return v;
}

void ProbarLeyes(FuzzedDataProvider& d)
{
    const std::vector<double> n = Reales(d), y = Reales(d);
    const TAjuste a = AjustarLeyes(n, y, Real(d));
    Veredicto(a, ',');
    if (!a.suficiente) return;
    if (std::isnan(a.k) || !std::isfinite(a.a) || std::isnan(a.r2)) Fallo("ley libre sin número");
    if (a.leyes.size() != Leyes().size() || a.iguales < 1 || a.iguales > static_cast<int>(a.leyes.size()))
        Fallo("leyes o iguales fuera de la lista");
    std::vector<bool> vista(Leyes().size());
    for (const TAjusteLey& l : a.leyes) {
        if (l.ley < 0 || l.ley >= static_cast<int>(Leyes().size()) || vista[l.ley]) Fallo("ley fuera de la lista o repetida");
        vista[l.ley] = true;
        if (std::isnan(l.error) || std::isnan(l.k) || std::isnan(l.criterio)) Fallo("ley con error sin número");
        if (l.error < a.Mejor().error) Fallo("otra ley es mejor que la primera");
    }
}

void ProbarCurvas(FuzzedDataProvider& d)
{
    const double n = Real(d), a = Real(d),
                 b = Real(d), k = Real(d);
    try {
        if (!std::isfinite(ValorCurva(k, n, a, b))) Fallo("curva infinita");
    } catch (const EVartelo&) {
    }
    std::vector<std::int32_t> tams(d.ConsumeIntegralInRange<int>(0, 20));
    for (auto& t : tams) t = d.ConsumeIntegralInRange<std::int32_t>(0, 10000000);
    std::vector<TEstadistica> estad(d.ConsumeBool() ? tams.size() : d.ConsumeIntegralInRange<int>(0, 20));
    for (TEstadistica& e : estad) {
        e.cuenta = d.ConsumeIntegralInRange<std::int64_t>(0, 1000);
        e.suma = Real(d);
        e.min = Real(d);
        e.max = Real(d);
    }
    try {
        const double kk = AjustarK(static_cast<TModoK>(d.ConsumeIntegralInRange<int>(0, 3)), a, b, d.ConsumeBool(), tams, estad);
        if (!std::isfinite(kk)) Fallo("K infinita");
    } catch (const EVartelo&) {
    }
}

void ProbarNumeros(FuzzedDataProvider& d)
{
    QLocale::setDefault(d.ConsumeBool() ? QLocale(QLocale::Spanish, QLocale::Spain) : QLocale::c());
    const double x = Real(d);
    std::vector<double> marcas = Reales(d);
    if (EtiquetasEje(marcas).size() != static_cast<qsizetype>(marcas.size())) Fallo("una etiqueta por marca");
    if (std::isfinite(x)) {
        // Written with its grouping, read back without it.
        QString t = TextoValor(x);
        t.remove(QLocale().groupSeparator());
        double y = 0;
        if (!LeerReal(t, y) || std::fabs(y - x) > 0.006 * std::max(1.0, std::fabs(x) * 1e-12))
            Fallo("un valor escrito no se lee como era");
    }
    const QString texto = QString::fromStdString(d.ConsumeRandomLengthString(64));
    double v = 0;
    if ((LeerReal(texto, v) || LeerRealFlexible(texto, v)) && !std::isfinite(v)) Fallo("leído un real infinito");
    int e = 0;
    const int minimo = d.ConsumeIntegral<int>(), maximo = d.ConsumeIntegral<int>();
    if (LeerEnteroEntre(texto, minimo, maximo, e) == TLeido::Bien && (e < minimo || e > maximo))
        Fallo("entero fuera de sus límites");
    // The vector typed for one run: refused with a message, or keys that read
    // back as they are written.
    try {
        const std::vector<Clave> claves = LeerVector(texto.toStdString());
        if (claves.size() < 2 || claves.size() > 256) Fallo("un vector de otro tamaño");
        for (Clave c : claves)
            if (c <= TAlgoritmos::Centinela) Fallo("una clave que no está por encima del centinela");
        if (LeerVector(TextoVector(claves)) != claves) Fallo("un vector escrito no se lee como era");
    } catch (const EVartelo&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo)
{
    FuzzedDataProvider d(datos, largo);
    switch (d.ConsumeIntegralInRange<int>(0, 2)) {
    case 0: ProbarLeyes(d); break;
    case 1: ProbarCurvas(d); break;
    default: ProbarNumeros(d); break;
    }
    return 0;
}
