// The fourteen sorts by algorithm index, on any policy.
#pragma once

#include "fusion.h"
#include "insercion.h"
#include "monticulos.h"
#include "rapida.h"
#include "seleccion.h"

// The two that the animation of a run treats apart: merge sort has an
// auxiliary vector, the two-thirds sort runs on short vectors only.
constexpr int AlgFusion = 6, AlgDosTercios = 13;

// The recursive sorts, called as (1, n, 1).
constexpr bool EsRecursivo(int a) { return a >= 6 && a != 12; }

// Sorts V[1..n] with algorithm a (0..13) on a policy made from args, and
// gives the policy back with what it was told. Each algorithm has a policy
// object of its own, given back as a copy: one that no recursive call sees
// then stays in registers through the sort's loops.
template <class P, class... Args>
P Ordenar(int a, int n, const Args&... args)
{
    auto Con = [&](auto ordenar) {
        P p(args...);
        ordenar(p);
        return P(p);
    };
    switch (a) {
    case 0: return Con([n](P& p) { OrdInsercion(p, n); });
    case 1: return Con([n](P& p) { OrdSeleccion(p, n); });
    case 2: return Con([n](P& p) { OrdBurbuja(p, n); });
    case 3: return Con([n](P& p) { OrdBurbujaSac(p, n); });
    case 4: return Con([n](P& p) { OrdShellH1(p, n); });
    case 5: return Con([n](P& p) { OrdShell3h1(p, n); });
    case 6: return Con([n](P& p) { OrdFusion(p, 1, n, 1); });
    case 7: return Con([n](P& p) { OrdRapidaV1a(p, 1, n, 1); });
    case 8: return Con([n](P& p) { OrdRapidaV1b(p, 1, n, 1); });
    case 9: return Con([n](P& p) { OrdRapidaV2(p, 1, n, 1); });
    case 10: return Con([n](P& p) { OrdRapidaM3(p, 1, n, 1); });
    case 11: return Con([n](P& p) { OrdRapidaM3x(p, 1, n, 1); });
    case 12: return Con([n](P& p) { OrdMonticulos(p, n); });
    default:
        return Con([n](P& p) {
            if constexpr (P::EnBloque) DosTerciosPorLargo(p, n);
            else OrdDosTercios(p, 1, n, 1);
        });
    }
}
