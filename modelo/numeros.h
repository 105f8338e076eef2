// Numbers as the user reads and types them, in the user's locale (the
// default QLocale): its decimal separator and, where it groups digits, its
// grouping.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <vector>

// The locale numbers are written in: the system's, except that a C locale
// (LANG=C) groups no digits, as C writes them.
QLocale LocalDeNumeros(const QLocale& sistema);

// Like "%.<decimales>f": no thousands separators.
QString TextoReal(double valor, int decimales);

// The fewest decimals, up to six, that write v exactly enough.
int Decimales(double v);

// Digits grouped as the locale groups them: "43.210" and "4123" in Spanish,
// where four digits stay together; no grouping in the C locale.
QString TextoAgrupado(double valor, int decimales = 0);

// A measured or computed value: grouped digits, and two decimals only when
// it has a fraction.
QString TextoValor(double valor);

// The labels of one axis. When the largest reaches 10^5 every label is a
// power of ten ("2,5·10⁷", "5·10⁵" beside "1·10⁶"); otherwise grouped digits
// with as many decimals as the ticks need.
QStringList EtiquetasEje(const std::vector<double>& marcas);

// An optional sign, decimal digits with at most one decimal separator, an
// optional exponent, surrounding blanks. False for anything else, and for
// values beyond the range of a double.
bool LeerReal(const QString& texto, double& valor);

// As LeerReal, and with the other decimal mark too ("1.0" and "1,0" in
// every locale) where it cannot be a thousands separator: not before exactly
// three digits.
bool LeerRealFlexible(const QString& texto, double& valor);

// Blanks around, an optional sign, decimal digits or hexadecimal digits after
// $, x or 0x; within the 32-bit signed range.
bool LeerEntero(const QString& texto, int& valor);

enum class TLeido { Bien, NoNumero, FueraDeRango };
// An integer written as LeerEntero takes it, of any size, that must lie
// within minimo..maximo; a real past those limits, written as
// LeerRealFlexible takes it ("1e9"), is out of range too.
TLeido LeerEnteroEntre(const QString& texto, int minimo, int maximo, int& valor);
TLeido LeerEnteroEntre(const QString& texto, qint64 minimo, qint64 maximo, qint64& valor);
