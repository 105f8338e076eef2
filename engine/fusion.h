// Merge sort and the two-thirds sort. Every recursive sort counts its call on
// entry; closing invocations record their depth.
#pragma once

#include <algorithm>
#include <cstdint>

#include "politicas.h"

template <class P>
void OrdFusion(P& p, int pri, int ult, int prof)
{
    const auto llamada = p.Llamada(pri, ult, prof);
    if (pri >= ult) {
        p.Cerrar(prof);
        return;
    }
    const int med = (pri + ult) / 2;
    OrdFusion(p, pri, med, prof + 1);
    OrdFusion(p, med + 1, ult, prof + 1);

    int i = pri, j = med + 1, k = pri;
    while (i <= med && j <= ult) {
        if (p.Menor(i, j)) p.AAux(i++, k++);
        else p.AAux(j++, k++);  // on equal keys the right half goes first
    }
    while (i <= med) p.AAux(i++, k++);
    while (j <= ult) p.AAux(j++, k++);
    for (k = pri; k <= ult; k++) p.DeAux(k, k);
}

// Comparisons, calls and depth of the two-thirds sort of a stretch: which
// pairs it compares depends on the length alone.
struct TCuentaDT {
    std::int64_t comp, llam, prof;
};

inline TCuentaDT CuentaDT(int largo)
{
    if (largo <= 2) return {largo == 2 ? 1 : 0, 1, 1};
    const TCuentaDT s = CuentaDT(largo - largo / 3);
    return {3 * s.comp, 1 + 3 * s.llam, 1 + s.prof};
}

// Merges the sorted runs V[lo..med) and V[med..hi) into A, taking the left
// key first on ties; returns the pairs of the two runs out of order.
inline std::int64_t MezclarContando(const Clave* V, Clave* A, int lo, int med, int hi)
{
    std::int64_t inversiones = 0;
    int i = lo, j = med, k = lo;
    while (i < med && j < hi) {
        if (V[j] < V[i]) {
            inversiones += med - i;
            A[k++] = V[j++];
        } else {
            A[k++] = V[i++];
        }
    }
    while (i < med) A[k++] = V[i++];
    while (j < hi) A[k++] = V[j++];
    return inversiones;
}

// The two-thirds sort of V[pri..ult] at the speed of its count. Comparisons,
// calls and depth come from the length. Its only moves are exchanges of two
// neighbours out of order, each of which removes exactly one inversion, so
// it makes as many exchanges as the keys have inversions: they are counted,
// and the keys put in order, by a merge sort.
template <class P>
void DosTerciosPorLargo(P& p, int pri, int ult, int prof)
{
    const int n = ult - pri + 1;
    const TCuentaDT c = CuentaDT(n);
    p.c.comp += c.comp;
    p.c.llam += c.llam;
    p.Cerrar(prof - 1 + static_cast<int>(c.prof));
    std::int64_t inversiones = 0;
    for (int ancho = 1; ancho < n; ancho *= 2) {
        p.Comprobar();
        for (int lo = pri; lo <= ult; lo += 2 * ancho) {
            const int med = std::min(lo + ancho, ult + 1), hi = std::min(lo + 2 * ancho, ult + 1);
            inversiones += MezclarContando(p.V, p.A, lo, med, hi);
        }
        for (int k = pri; k <= ult; k++) p.V[k] = p.A[k];
    }
    p.c.mov += 3 * inversiones;
}

// A stretch of 2 compares and perhaps exchanges its pair; a longer one sorts
// its first two thirds, its last two thirds and its first two thirds again.
// A policy that counts in bulk gets the same counts from the length.
template <class P>
void OrdDosTercios(P& p, int pri, int ult, int prof)
{
    if constexpr (P::EnBloque) {
        DosTerciosPorLargo(p, pri, ult, prof);
    } else {
        const auto llamada = p.Llamada(pri, ult, prof);
        const int largo = ult - pri + 1;
        if (largo <= 2) {
            if (largo == 2 && p.Menor(ult, pri)) p.Intercambiar(pri, ult);
            p.Cerrar(prof);
            return;
        }
        const int tercio = largo / 3;
        OrdDosTercios(p, pri, ult - tercio, prof + 1);
        OrdDosTercios(p, pri + tercio, ult, prof + 1);
        OrdDosTercios(p, pri, ult - tercio, prof + 1);
    }
}
