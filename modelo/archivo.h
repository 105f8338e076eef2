// The .vartelo file: the experiment's document as JSON, readable with
// Python's json module, documented field by field in docs/formato.md.
// Numbers are written in their shortest form that reads back to the same
// double. Reading checks every field before anything is made of it.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>

#include "documento.h"
#include "json.h"

constexpr int VersionFormato = 1;
// The longest title of a series, and the longest statement, in characters.
constexpr std::size_t MaxTitulo = 500;
constexpr std::size_t MaxEnunciado = 20000;

// Told how many points of how many have been written; false stops the writing.
using TAvance = std::function<bool(std::int64_t hechos, std::int64_t total)>;

// Writes the document point by point, never holding more than a small buffer
// of text. False when salida failed or avance stopped it.
bool EscribirDocumento(const TDocumento& d, const TSalida& salida, const TAvance& avance = {});

// Reads a document; anything that is not a whole, valid experiment of this
// version or an older one is refused with EVartelo, whose message says what
// is wrong, in Spanish.
TDocumento LeerDocumento(std::istream& entrada);
