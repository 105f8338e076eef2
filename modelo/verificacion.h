// Whether the points of a document are what the program measures: every
// recorded iteration measured again from the generator's state it started
// from, with the settings and beside the algorithms it was measured with,
// and compared point for point, in order, with what the document holds.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "documento.h"
#include "medidor.h"

// What can be said of a series before measuring anything.
enum class TVerificable {
    Si,          // or it has nothing to verify
    Tiempo,      // times change from one measurement to the next
    SinEstados,  // the document does not keep what each iteration started from
};

// The first point found otherwise than measured.
struct TDiferencia {
    int serie = 0;      // its place in the document, from 1
    int iteracion = 0;  // from 1; for points left over, the last one
    // The point the document holds there, if it holds one, and the point
    // measured there, if one is measured; their nominal sizes.
    std::optional<TPunto> fichero, medido;
    std::int32_t nFichero = 0, nMedido = 0;
    std::string error;        // the measurement failed where the document goes on
    std::size_t sobran = 0;   // points past the last one measured
    bool operator==(const TDiferencia&) const = default;
};

struct TVerificacion {
    std::vector<TVerificable> series;  // by place in the document
    int verificadas = 0;      // series with points, all found as measured
    std::int64_t puntos = 0;  // points found as measured
    std::optional<TDiferencia> diferencia;
    bool cancelada = false;
    // Every point of every series measured again and found as it is.
    bool Verificado() const;
};

// Measures again, with medidor, every iteration recorded in d. Series
// measured together are measured together again, once. Stops at the first
// point that differs, in the order measured. Tells avance how far it is
// (0..1) after each measurement; looks at parar as often, and gives back a
// cancelled verification once it is set. A measurement under way stops
// only at its end: to stop within it, medidor.FijarCancelacion(true) too,
// which cancels the verification as well. Clears the measurer's
// cancellation at its start and at its end; meanwhile the measurer is its.
TVerificacion Verificar(const TDocumento& d, TMedidor& medidor, const std::atomic<bool>& parar,
                        const std::function<void(double)>& avance = {});
