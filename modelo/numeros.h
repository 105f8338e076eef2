// Numbers as the user reads and types them, with the locale's decimal separator.
#pragma once

#include <QString>

// Like "%.<decimales>f": no thousands separators.
QString TextoReal(double valor, int decimales);

// An optional sign, decimal digits with at most one decimal separator, an
// optional exponent, surrounding blanks. False for anything else, and for
// values beyond the range of a double.
bool LeerReal(const QString& texto, double& valor);

// Leading blanks, an optional sign, decimal digits or hexadecimal digits after
// $, x or 0x; nothing after the digits; within the 32-bit signed range.
bool LeerEntero(const QString& texto, int& valor);
