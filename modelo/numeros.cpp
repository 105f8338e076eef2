/*
 * Formats doubles for reading in the default QLocale and parses what the user types back into
 * numbers. Output starts from TextoReal's ungrouped fixed text; TextoAgrupado inserts the
 * separators itself, after probing how the locale writes 1000 and 10000, and EtiquetasEje picks
 * one format for a whole axis. Input goes through LeerReal's strict pattern with the locale's
 * decimal mark, converted in the C locale. LeerRealFlexible retries with the other mark, and
 * LeerEnteroEntre falls back to it to tell a number out of range from no number.
 */
#include "numeros.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

// The default locale is the user's; tests may set another.
QString TextoReal(double valor, int decimales)
{
    QLocale local;
    // Without this option toString would group digits; TextoAgrupado relies on getting none.
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    return local.toString(valor, 'f', decimales);
}

namespace {

// An infinity as the reader writes it; nothing for what is not a number.
QString NoFinito(double v)
{
    // NaN gives empty text; anything else non-finite is an infinity, signed by its sign.
    if (std::isnan(v)) return "";
    return v > 0 ? QString(QChar(0x221E)) : QLocale().negativeSign() + QChar(0x221E);
}

// How the locale groups the digits of an integer part: not at all, from five
// digits on, or from four.
int DigitosMinimosDeGrupo(const QLocale& local)
{
    const QString sep = local.groupSeparator();
    // Spanish writes "10.000" but "1000", so it returns 5 there; a locale that writes "1.000"
    // returns 4, and one that writes "10000" returns 0.
    if (sep.isEmpty() || !local.toString(10000).contains(sep)) return 0;
    return local.toString(1000).contains(sep) ? 4 : 5;
}

QString Superindice(int exponente)
{
    static const QString altos = QString::fromUtf8("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString s;
    // Each character of the decimal exponent maps to its raised form, and '-' to a raised minus:
    // -7 gives "⁻⁷".
    for (QChar c : QString::number(exponente)) s += c == '-' ? QChar(0x207B) : altos[c.digitValue()];
    return s;
}

// "2,5·10⁷": a mantissa of up to six significant digits.
QString PotenciaDeDiez(double v)
{
    if (v == 0) return "0";
    if (!std::isfinite(v)) return NoFinito(v);
    // e is the decimal order of |v| and m falls in [1,10). Rounding m to five decimals keeps six
    // significant digits: 25000000 gives e=7, m=2.5.
    int e = static_cast<int>(std::floor(std::log10(std::fabs(v))));
    double m = v / std::pow(10.0, e);
    m = std::round(m * 1e5) / 1e5;
    // For 9999999.9, e=6 and m rounds to 10.0; this turns it into m=1, e=7.
    if (std::fabs(m) >= 10) {  // 9,999999 rounded up
        m /= 10;
        e++;
    }
    return QLocale().toString(m, 'g', 6) + QChar(0xB7) + "10" + Superindice(e);
}

}  // namespace

int Decimales(double v)
{
    for (int d = 0; d < 6; d++) {
        const double escala = std::pow(10.0, d);
        // The tolerance is absolute below 1 and relative above it. For 0.25, d=0 and d=1 miss, d=2
        // matches, so it returns 2; a value that none of 0..5 fits gets 6.
        if (std::fabs(std::round(v * escala) / escala - v) <= 1e-9 * std::max(1.0, std::fabs(v))) return d;
    }
    return 6;
}

QString TextoAgrupado(double valor, int decimales)
{
    if (!std::isfinite(valor)) return NoFinito(valor);
    const QLocale local;
    // The absolute value is formatted so the integer digits start at index 0; the sign is added
    // back at the end.
    QString texto = TextoReal(std::fabs(valor), decimales);
    // punto is the length of the integer part: the index of the decimal mark, or the whole text
    // when there are no decimals.
    const int punto = decimales > 0 ? static_cast<int>(texto.indexOf(local.decimalPoint())) : static_cast<int>(texto.size());
    const int minimos = DigitosMinimosDeGrupo(local);
    // Inserting from the right leaves the indices to the left valid. In Spanish, 43210 has punto=5
    // and minimos=5, so one mark goes at 2: "43.210"; 4123 has punto=4 and stays ungrouped.
    if (minimos > 0 && punto >= minimos)
        for (int i = punto - 3; i > 0; i -= 3) texto.insert(i, local.groupSeparator());
    // A negative that writes as "0" gets no sign, so no "-0" appears.
    return valor < 0 && texto != "0" ? local.negativeSign() + texto : texto;
}

// 3.0 gives "3"; 2.5 gives "2,50" in Spanish.
QString TextoValor(double valor) { return TextoAgrupado(valor, valor == std::round(valor) ? 0 : 2); }

QStringList EtiquetasEje(const std::vector<double>& marcas)
{
    double mayor = 0;
    int decimales = 0;
    // Infinite and NaN ticks are left out of the largest value and of the decimal count, but still
    // get a label below.
    for (double m : marcas) {
        if (!std::isfinite(m)) continue;
        mayor = std::max(mayor, std::fabs(m));
        decimales = std::max(decimales, Decimales(m));
    }
    QStringList etiquetas;
    // Every label takes the same form, so an axis never mixes powers of ten with plain digits.
    for (double m : marcas) etiquetas << (mayor >= 1e5 ? PotenciaDeDiez(m) : TextoAgrupado(m, decimales));
    return etiquetas;
}

bool LeerReal(const QString& texto, double& valor)
{
    const QString sep = QLocale().decimalPoint();
    // The decimal mark is escaped because '.' would match any character in the pattern. Group 1 is
    // the signed mantissa and group 2 the exponent; the surrounding blanks stay outside both
    // groups.
    const QRegularExpression patron(
        QString("^[ \\t]*([+-]?(?:[0-9]+(?:%1[0-9]*)?|%1[0-9]+))([eE][+-]?[0-9]+)?[ \\t]*$")
            .arg(QRegularExpression::escape(sep)));
    const QRegularExpressionMatch m = patron.match(texto);
    if (!m.hasMatch()) return false;
    QString c = m.captured(1) + m.captured(2);
    // With the locale's mark turned into '.', the C locale converts the text whatever the user's
    // locale.
    c.replace(sep, ".");
    bool ok = false;
    const double v = QLocale::c().toDouble(c, &ok);
    // "1e400" does not yield a finite double and is refused; on any false, valor is left as it
    // was.
    if (!ok || !std::isfinite(v)) return false;
    valor = v;
    return true;
}

bool LeerRealFlexible(const QString& texto, double& valor)
{
    if (LeerReal(texto, valor)) return true;
    // otro is ',' when the locale's mark is '.', and '.' for any other mark.
    const QChar propio = QLocale().decimalPoint().front(), otro = propio == '.' ? ',' : '.';
    const qsizetype i = texto.indexOf(otro);
    // Only a text with exactly one of the other mark and none of the locale's own is tried again.
    if (i < 0 || texto.count(otro) != 1 || texto.contains(propio)) return false;
    // "1.000" may be a thousand: a mark before exactly three digits is not read.
    qsizetype digitos = 0;
    while (i + 1 + digitos < texto.size() && texto[i + 1 + digitos].isDigit()) digitos++;
    // In Spanish "1.000" is refused here, while "1.5" becomes "1,5", which reads as 1.5.
    if (digitos == 3) return false;
    return LeerReal(QString(texto).replace(otro, propio), valor);
}

TLeido LeerEnteroEntre(const QString& texto, int minimo, int maximo, int& valor)
{
    qint64 v = 0;
    const TLeido leido = LeerEnteroEntre(texto, qint64{minimo}, qint64{maximo}, v);
    // Bien means v lies within the int bounds passed, so the narrowing keeps the value.
    if (leido == TLeido::Bien) valor = static_cast<int>(v);
    return leido;
}

TLeido LeerEnteroEntre(const QString& texto, qint64 minimo, qint64 maximo, qint64& valor)
{
    static const QRegularExpression patron(
        "^[ \\t]*([+-]?)(?:([0-9]+)|(?:\\$|[xX]|0[xX])([0-9a-fA-F]+))[ \\t]*$");
    const QRegularExpressionMatch m = patron.match(texto);
    if (!m.hasMatch()) {
        // A number past the limits, in any notation the locale reads (1e9), is
        // out of range; one within them that is not an integer is no number.
        double real;
        const bool numero = LeerRealFlexible(texto, real);
        // With limits 0..100, "1e9" is FueraDeRango, while "2,5" and "abc" are NoNumero.
        return numero && (real < minimo || real > maximo) ? TLeido::FueraDeRango : TLeido::NoNumero;
    }
    const bool hex = m.capturedLength(3) > 0;
    long long v = 0;
    for (QChar d : hex ? m.captured(3) : m.captured(2)) {
        // Parsing in base 16 reads decimal digits too, so one expression serves both bases.
        v = v * (hex ? 16 : 10) + QString(d).toInt(nullptr, 16);
        if (v > 1LL << 40) v = 1LL << 40;  // far beyond any limit: no overflow
    }
    // The sign is applied after the clamp, so a long negative text clamps to -2^40.
    if (m.captured(1) == "-") v = -v;
    if (v < minimo || v > maximo) return TLeido::FueraDeRango;
    valor = v;
    return TLeido::Bien;
}

bool LeerEntero(const QString& texto, int& valor)
{
    // The int overload, over the whole int range; only Bien counts as read.
    return LeerEnteroEntre(texto, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), valor) ==
           TLeido::Bien;
}

// A C-language system locale becomes QLocale::c(); any other is used as it is.
QLocale LocalDeNumeros(const QLocale& sistema) { return sistema.language() == QLocale::C ? QLocale::c() : sistema; }
