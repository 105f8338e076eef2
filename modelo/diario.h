// The journal of the recovery copy: the whole iterations measured since the
// copy of the document was written, one record each, appended as they end,
// so that bringing the copy up to date costs what the iteration added and
// not what the experiment holds. A record cut short by a killed program is
// passed over, and so is any record that does not follow on from the
// document as the records before it left it.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

#include "documento.h"

// The last whole iteration of d as a record: the points its live series
// gained after antes[p - 1] of them, and what the iteration counted.
std::string AnotacionIteracion(const TDocumento& d, const std::vector<std::size_t>& antes);

// Adds to d, in order, the iterations of the records that follow on from it;
// how many were added.
int AplicarDiario(TDocumento& d, std::istream& diario);
