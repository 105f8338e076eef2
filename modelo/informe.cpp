#include "informe.h"

#include <QStringList>
#include <algorithm>

#include "numeros.h"

namespace {

QString Entero(std::int64_t n) { return TextoAgrupado(double(n)); }

QString Cuenta(std::int64_t n, const char* una, const char* varias) { return Entero(n) + " " + (n == 1 ? una : varias); }

QString Valor(double v) { return TextoAgrupado(v, Decimales(v)); }

// Two different values with as many decimals as tell them apart.
std::pair<QString, QString> Valores(double a, double b)
{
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
    const bool sobran = d.sobran > 0;
    QString texto = QString("Serie %1, %2 %3, N = %4: ")
                        .arg(Entero(d.serie), sobran ? "tras la iteración" : "iteración", Entero(d.iteracion),
                             Entero(d.medido ? d.nMedido : d.nFichero));
    if (!d.fichero) return texto + "el fichero no tiene este punto; medido: " + Valor(d.medido->y);
    const TPunto& f = *d.fichero;
    if (!d.medido) {
        texto += "el fichero dice " + Valor(f.y) + "; medido: ";
        if (sobran) return texto + "nada más (" + (d.sobran == 1 ? "sobra " : "sobran ") + Cuenta(std::int64_t(d.sobran), "punto", "puntos") + ")";
        return texto + "falla la medida (" + QString::fromStdString(d.error) + ")";
    }
    const TPunto& m = *d.medido;
    auto [tf, tm] = Valores(f.y, m.y);
    if (f.j != m.j) tf += " en N = " + Entero(d.nFichero);
    else if (f.n != m.n) {
        tf += " con n = " + Entero(f.n);
        tm += " con n = " + Entero(m.n);
    }
    return texto + "el fichero dice " + tf + "; medido: " + tm;
}

}  // namespace

QString TextoVerificacion(const TVerificacion& v)
{
    QStringList lineas;
    for (std::size_t s = 0; s < v.series.size(); s++) {
        const QString serie = QString("Serie %1: no se puede verificar: ").arg(Entero(std::int64_t(s) + 1));
        if (v.series[s] == TVerificable::Tiempo)
            lineas << serie + "mide el tiempo, que cambia de una medida a otra.";
        else if (v.series[s] == TVerificable::SinEstados)
            lineas << serie + "el fichero no guarda con qué estado del generador empezó cada iteración "
                              "(lo escribió una versión anterior de Vartelo).";
    }
    const QString cuantos = Cuenta(v.verificadas, "serie", "series") + ", " + Cuenta(v.puntos, "punto", "puntos");
    if (v.diferencia) lineas << TextoDiferencia(*v.diferencia);
    else if (v.cancelada) lineas << "Verificación cancelada.";
    else if (v.verificadas == 0) lineas << (lineas.isEmpty() ? "El experimento no tiene puntos que verificar." : "No hay otros puntos que verificar.");
    else if (lineas.isEmpty()) lineas << "Todos los puntos de todas las series son los que mide el programa (" + cuantos + ").";
    else lineas << "Los puntos de las demás series son los que mide el programa (" + cuantos + ").";
    return lineas.join('\n');
}
