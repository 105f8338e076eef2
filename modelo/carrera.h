// One vector sorted by several algorithms, each run recorded operation by
// operation: what the window that animates a run shows, side by side.
#pragma once

#include <string>
#include <vector>

#include "grabacion.h"
#include "reparto.h"

struct TCarrera {
    static constexpr int MinTam = 2, MaxTam = 256;

    std::vector<Clave> claves;
    std::vector<TEjecucion> ejecuciones;  // in the order of the algorithms given

    // Records each algorithm sorting the keys (2..MaxTam of them), the
    // recordings shared out among as many threads as nucleos. What is
    // refused changes nothing.
    void Preparar(const std::vector<int>& algoritmos, const std::vector<Clave>& v, int nucleos = NucleosMaquina());
    // The operations of the longest run.
    int NumPasos() const;
    // How many of the keys algorithm a sorts: the first ones, up to its limit.
    static int Tam(int a, int n);
};

// A vector as the user types it: integers separated by blanks or semicolons,
// MinTam to MaxTam of them. What is wrong is refused with a message that
// names the entry.
std::vector<Clave> LeerVector(const std::string& texto);
// The keys written back the same way.
std::string TextoVector(const std::vector<Clave>& claves);
