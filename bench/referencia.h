// The two-thirds sort exactly as its rules read, one call per invocation: the
// reference the engine's faster form is checked and timed against.
#pragma once

#include <cstdint>
#include <vector>

struct TDosTerciosRef {
    std::vector<std::int32_t>& V;
    std::int64_t comp = 0, mov = 0, llam = 0, pend = 0;

    void Ordenar(int pri, int ult, int prof)
    {
        llam++;
        if (ult <= pri) {
            if (prof > pend) pend = prof;
            return;
        }
        const int largo = ult - pri + 1;
        if (largo == 2) {
            comp++;
            if (V[ult] < V[pri]) {
                std::swap(V[pri], V[ult]);
                mov += 3;
            }
            if (prof > pend) pend = prof;
            return;
        }
        const int tercio = largo / 3;
        Ordenar(pri, ult - tercio, prof + 1);
        Ordenar(pri + tercio, ult, prof + 1);
        Ordenar(pri, ult - tercio, prof + 1);
    }
};
