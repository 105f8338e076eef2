/*
 * Builds the text of a verification report from a TVerificacion. First comes one line for each
 * series that cannot be verified. Then a closing line gives the first difference found, a
 * cancellation, the absence of points, or the counts of series and points verified.
 * TextoDiferencia words a difference according to which of the file's and the measured points
 * exist and how they differ.
 */
#include "informe.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "numeros.h"

namespace {

// The report's texts, in the language in use.
struct TInforme {
    // Gives this plain struct a tr() with the translation context TInforme.
    Q_DECLARE_TR_FUNCTIONS(TInforme)
};

QString Entero(std::int64_t n) { return TextoAgrupado(double(n)); }

// Only exactly 1 takes the singular; 0 takes the plural.
QString Cuenta(std::int64_t n, const QString& una, const QString& varias) { return Entero(n) + " " + (n == 1 ? una : varias); }

QString Valor(double v) { return TextoAgrupado(v, Decimales(v)); }

// Two different values with as many decimals as tell them apart.
std::pair<QString, QString> Valores(double a, double b)
{
    // Decimals are added one at a time until the two texts differ, capped at 20. Equal values keep
    // the starting precision.
    int d = std::max(Decimales(a), Decimales(b));
    QString ta = TextoAgrupado(a, d), tb = TextoAgrupado(b, d);
    while (a != b && ta == tb && d < 20) {
        d++;
        ta = TextoAgrupado(a, d);
        tb = TextoAgrupado(b, d);
    }
    return {ta, tb};
}

// "Serie 2, iteración 5, N = 4900: el fichero dice 6.001.234; medido: 6.001.233".
QString TextoDiferencia(const TDiferencia& d)
{
    // A positive sobran means the file holds points after the last one measured, so the place is
    // given as after the iteration.
    const bool sobran = d.sobran > 0;
    const QString serie = Entero(d.serie), iteracion = Entero(d.iteracion),
                  n = Entero(d.medido ? d.nMedido : d.nFichero);
    const QString donde = sobran ? TInforme::tr("Serie %1, tras la iteración %2, N = %3: ").arg(serie, iteracion, n)
                                 : TInforme::tr("Serie %1, iteración %2, N = %3: ").arg(serie, iteracion, n);
    // With no file point, only the measured one exists, and its value is shown.
    if (!d.fichero) return donde + TInforme::tr("el fichero no tiene este punto; medido: %1").arg(Valor(d.medido->y));
    const TPunto& f = *d.fichero;
    if (!d.medido) {
        if (!sobran)
            return donde + TInforme::tr("el fichero dice %1; medido: falla la medida (%2)")
                               .arg(Valor(f.y), QString::fromStdString(d.error));
        const QString puntos = Cuenta(std::int64_t(d.sobran), TInforme::tr("punto"), TInforme::tr("puntos"));
        return donde + (d.sobran == 1 ? TInforme::tr("el fichero dice %1; medido: nada más (sobra %2)")
                                      : TInforme::tr("el fichero dice %1; medido: nada más (sobran %2)"))
                           .arg(Valor(f.y), puntos);
    }
    const TPunto& m = *d.medido;
    auto [tf, tm] = Valores(f.y, m.y);
    // A different size index shows the file's nominal N; the same index with different actual
    // sizes shows both n.
    if (f.j != m.j) tf = TInforme::tr("%1 en N = %2").arg(tf, Entero(d.nFichero));
    else if (f.n != m.n) {
        tf = TInforme::tr("%1 con n = %2").arg(tf, Entero(f.n));
        tm = TInforme::tr("%1 con n = %2").arg(tm, Entero(m.n));
    }
    return donde + TInforme::tr("el fichero dice %1; medido: %2").arg(tf, tm);
}

}  // namespace

QString TextoVerificacion(const TVerificacion& v)
{
    QStringList lineas;
    for (std::size_t s = 0; s < v.series.size(); s++) {
        const QString serie = Entero(std::int64_t(s) + 1);
        if (v.series[s] == TVerificable::Tiempo)
            lineas << TInforme::tr("Serie %1: no se puede verificar: mide el tiempo, que cambia de una medida a otra.")
                          .arg(serie);
        else if (v.series[s] == TVerificable::SinEstados)
            lineas << TInforme::tr("Serie %1: no se puede verificar: el fichero no guarda con qué estado del generador "
                                   "empezó cada iteración (lo escribió una versión anterior de Vartelo).")
                          .arg(serie);
    }
    const QString cuantos = Cuenta(v.verificadas, TInforme::tr("serie"), TInforme::tr("series")) + ", " +
                            Cuenta(v.puntos, TInforme::tr("punto"), TInforme::tr("puntos"));
    // A difference takes precedence over a cancellation, and a cancellation over the count
    // summaries.
    if (v.diferencia) lineas << TextoDiferencia(*v.diferencia);
    else if (v.cancelada) lineas << TInforme::tr("Verificación cancelada.");
    else if (v.verificadas == 0)
        lineas << (lineas.isEmpty() ? TInforme::tr("El experimento no tiene puntos que verificar.")
                                    : TInforme::tr("No hay otros puntos que verificar."));
    else if (lineas.isEmpty())
        lineas << TInforme::tr("Todos los puntos de todas las series son los que mide el programa (%1).").arg(cuantos);
    else lineas << TInforme::tr("Los puntos de las demás series son los que mide el programa (%1).").arg(cuantos);
    return lineas.join('\n');
}
