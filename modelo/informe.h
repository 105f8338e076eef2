// What verifying a document found, told in Spanish, numbers in the user's
// locale.
#pragma once

#include <QString>

#include "verificacion.h"

// One line for each series that cannot be verified, then one with the first
// point found otherwise than measured ("Serie 2, iteración 5, N = 4900: el
// fichero dice 6.001.234; medido: 6.001.233"), or saying that the points are
// what the program measures.
QString TextoVerificacion(const TVerificacion& v);
