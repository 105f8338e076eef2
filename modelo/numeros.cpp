#include "numeros.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <limits>

// The default locale is the user's; tests may set another.
QString TextoReal(double valor, int decimales)
{
    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    return local.toString(valor, 'f', decimales);
}

bool LeerReal(const QString& texto, double& valor)
{
    const QString sep = QLocale().decimalPoint();
    const QRegularExpression patron(
        QString("^[ \\t]*([+-]?(?:[0-9]+(?:%1[0-9]*)?|%1[0-9]+))([eE][+-]?[0-9]+)?[ \\t]*$")
            .arg(QRegularExpression::escape(sep)));
    const QRegularExpressionMatch m = patron.match(texto);
    if (!m.hasMatch()) return false;
    QString c = m.captured(1) + m.captured(2);
    c.replace(sep, ".");
    bool ok = false;
    const double v = QLocale::c().toDouble(c, &ok);
    if (!ok || !std::isfinite(v)) return false;
    valor = v;
    return true;
}

bool LeerEntero(const QString& texto, int& valor)
{
    static const QRegularExpression patron(
        "^[ \\t]*([+-]?)(?:([0-9]+)|(?:\\$|[xX]|0[xX])([0-9a-fA-F]+))$");
    const QRegularExpressionMatch m = patron.match(texto);
    if (!m.hasMatch()) return false;
    const bool hex = m.capturedLength(3) > 0;
    const QString digitos = hex ? m.captured(3) : m.captured(2);
    long long v = 0;
    for (QChar d : digitos) {
        v = v * (hex ? 16 : 10) + QString(d).toInt(nullptr, 16);
        if (v > 2147483648LL) return false;
    }
    if (m.captured(1) == "-") v = -v;
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) return false;
    valor = static_cast<int>(v);
    return true;
}
