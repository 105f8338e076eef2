// The fourteen sorts without counters, step for step as the engine runs them:
// what the instrumentation costs is the engine's time over these.
#pragma once

#include <cmath>
#include <cstdint>
#include <utility>

namespace planos {

using Clave = std::int32_t;

// Sorts V[1..n] by shifting greater keys up past x; j > 0 is tested first, so the scan stops at
// the front without reading element 0.
inline void Insercion(Clave* V, int n)
{
    for (int i = 2; i <= n; i++) {
        const Clave x = V[i];
        int j = i - 1;
        while (j > 0 && x < V[j]) { V[j + 1] = V[j]; j--; }
        V[j + 1] = x;
    }
}

// Insertion along the chain k, k + h, k + 2h, ...; i < n leaves position n to the final straight
// insertion.
inline void InsercionSalto(Clave* V, int n, int k, int h)
{
    for (int i = k + h; i < n; i += h) {
        const Clave x = V[i];
        int j = i - h;
        while (j > 0 && x < V[j]) { V[j + h] = V[j]; j -= h; }
        V[j + h] = x;
    }
}

inline void ShellH1(Clave* V, int n)
{
    // The gap is the rounded square root, at least 2: n = 100 gives ten chains of gap 10.
    int h = static_cast<int>(std::lround(std::sqrt(static_cast<double>(n))));
    if (h < 2) h = 2;
    for (int k = 1; k <= h; k++) InsercionSalto(V, n, k, h);
    Insercion(V, n);
}

inline void Shell3h1(Clave* V, int n)
{
    int h = 1;
    while (h < n) h = 3 * h + 1;
    // Two terms below the first of 1, 4, 13, 40, 121, ... not under n: n = 100 climbs to 121, so
    // the gaps are 13 and 4, and gap 1 is the final insertion.
    h = (h - 1) / 3;
    h = (h - 1) / 3;
    for (; h > 1; h = (h - 1) / 3)
        for (int k = 1; k <= h; k++) InsercionSalto(V, n, k, h);
    Insercion(V, n);
}

inline void Seleccion(Clave* V, int n)
{
    for (int i = 1; i < n; i++) {
        int m = i;
        for (int j = i + 1; j <= n; j++)
            if (V[m] > V[j]) m = j;
        std::swap(V[i], V[m]);
    }
}

inline void Burbuja(Clave* V, int n)
{
    // Each downward pass carries the least remaining key to position i; as j falls, ultimo ends at
    // the lowest j exchanged, or 0 after a pass without exchanges.
    int i = 1, ultimo;
    do {
        ultimo = 0;
        for (int j = n; j > i; j--)
            if (V[j - 1] > V[j]) { std::swap(V[j - 1], V[j]); ultimo = j; }
        i++;
    } while (ultimo != 0 && ultimo != n);
}

inline void BurbujaSac(Clave* V, int n)
{
    // A downward pass brings the least key to izq and an upward one the greatest to der; hubo
    // stops the loop after a round without exchanges.
    int izq = 1, der = n;
    bool hubo = true;
    while (izq <= der && hubo) {
        hubo = false;
        for (int j = der; j > izq; j--)
            if (V[j] < V[j - 1]) { std::swap(V[j], V[j - 1]); hubo = true; }
        izq++;
        for (int j = izq; j < der; j++)
            if (V[j] > V[j + 1]) { std::swap(V[j], V[j + 1]); hubo = true; }
        der--;
    }
}

inline void Fusion(Clave* V, Clave* A, int pri, int ult)
{
    if (pri >= ult) return;
    const int med = (pri + ult) / 2;
    Fusion(V, A, pri, med);
    Fusion(V, A, med + 1, ult);
    // On equal keys the right half goes first; the merged stretch is then copied back from A.
    int i = pri, j = med + 1, k = pri;
    while (i <= med && j <= ult) A[k++] = V[i] < V[j] ? V[i++] : V[j++];
    while (i <= med) A[k++] = V[i++];
    while (j <= ult) A[k++] = V[j++];
    for (k = pri; k <= ult; k++) V[k] = A[k];
}

inline void V1a(Clave* V, int pri, int ult)
{
    if (pri >= ult) return;
    // The pivot is the first key's value, and both scans stop on keys equal to it.
    const Clave p = V[pri];
    int i = pri, j = ult;
    do {
        while (V[i] < p) i++;
        while (V[j] > p) j--;
        if (i <= j) { std::swap(V[i], V[j]); i++; j--; }
    } while (i <= j);
    V1a(V, pri, j);
    V1a(V, i, ult);
}

inline int Particion(Clave* V, int pri, int ult)
{
    int i = pri - 1, j = ult;
    Clave t;
    do {
        do i++; while (V[i] < V[ult]);
        do j--; while (V[j] > V[ult]);
        t = V[i]; V[i] = V[j]; V[j] = t;
    } while (j > i);
    // Undoes the last exchange, made after the scans crossed, puts the pivot at i and moves the
    // key from i to ult.
    V[j] = V[i]; V[i] = V[ult]; V[ult] = t;
    return i;
}

inline void V1b(Clave* V, int pri, int ult)
{
    if (pri >= ult) return;
    const int i = Particion(V, pri, ult);
    V1b(V, pri, i - 1);
    V1b(V, i + 1, ult);
}

inline void V2(Clave* V, int pri, int ult)
{
    if (pri >= ult) return;
    // m ends at the last key less than the pivot V[pri], and the final swap puts the pivot right
    // after those keys.
    int m = pri;
    for (int k = pri + 1; k <= ult; k++)
        if (V[k] < V[pri]) std::swap(V[k], V[++m]);
    std::swap(V[pri], V[m]);
    V2(V, pri, m - 1);
    V2(V, m + 1, ult);
}

inline void Mediana(Clave* V, int pri, int ult)
{
    const int med = (pri + ult) / 2;
    const Clave a = V[pri], b = V[med], c = V[ult];
    int pos;
    // Moves the median of first, middle and last to ult for Particion: a = 5, b = 1, c = 9 gives
    // pos = pri.
    if (a < c) pos = !(a < b) ? pri : (b < c ? med : ult);
    else pos = a < b ? pri : (b < c ? ult : med);
    std::swap(V[pos], V[ult]);
}

inline void M3(Clave* V, int pri, int ult, bool tres)
{
    const int largo = ult - pri + 1;
    if (largo <= 1) return;
    if (largo == 2) {
        if (V[ult] < V[pri]) std::swap(V[pri], V[ult]);
        return;
    }
    // With tres, three keys are put in order by cases instead of partitioned.
    if (tres && largo == 3) {
        const int med = pri + 1;
        const Clave a = V[pri], b = V[med], c = V[ult];
        if (a < c) {
            if (!(a < b)) std::swap(V[pri], V[med]);
            else if (!(b < c)) std::swap(V[med], V[ult]);
        } else if (a < b) { V[pri] = c; V[med] = a; V[ult] = b; }
        else if (b < c) { V[pri] = b; V[med] = c; V[ult] = a; }
        else std::swap(V[pri], V[ult]);
        return;
    }
    Mediana(V, pri, ult);
    const int i = Particion(V, pri, ult);
    M3(V, pri, i - 1, tres);
    M3(V, i + 1, ult, tres);
}

inline void Hundir(Clave* V, int i, int s)
{
    const Clave x = V[i];
    // Sift-down in the heap V[1..s]: the larger child of i moves up into the hole until no child
    // exceeds x.
    for (int c = 2 * i; c <= s; c = 2 * i) {
        if (c < s && V[c + 1] > V[c]) c++;
        if (!(V[c] > x)) break;
        V[i] = V[c];
        i = c;
    }
    V[i] = x;
}

inline void Monticulos(Clave* V, int n)
{
    // Builds a max-heap bottom-up; each later round swaps the top to the end of the shrinking
    // heap.
    for (int k = n / 2; k >= 1; k--) Hundir(V, k, n);
    for (int m = n - 1; m >= 1; m--) {
        std::swap(V[1], V[m + 1]);
        Hundir(V, 1, m);
    }
}

inline void DosTercios(Clave* V, int pri, int ult)
{
    if (ult <= pri) return;
    const int largo = ult - pri + 1;
    if (largo == 2) {
        if (V[ult] < V[pri]) std::swap(V[pri], V[ult]);
        return;
    }
    // A stretch of 7 has tercio 2: it sorts offsets 0..4, then 2..6, then 0..4 again.
    const int tercio = largo / 3;
    DosTercios(V, pri, ult - tercio);
    DosTercios(V, pri + tercio, ult);
    DosTercios(V, pri, ult - tercio);
}

// Sorts V[1..n] with algorithm a; A is merge sort's scratch vector.
inline void Ordenar(int a, Clave* V, Clave* A, int n)
{
    // Every a outside 0..12, 13 included, runs the two-thirds sort; only merge sort uses A.
    switch (a) {
    case 0: Insercion(V, n); break;
    case 1: Seleccion(V, n); break;
    case 2: Burbuja(V, n); break;
    case 3: BurbujaSac(V, n); break;
    case 4: ShellH1(V, n); break;
    case 5: Shell3h1(V, n); break;
    case 6: Fusion(V, A, 1, n); break;
    case 7: V1a(V, 1, n); break;
    case 8: V1b(V, 1, n); break;
    case 9: V2(V, 1, n); break;
    case 10: M3(V, 1, n, false); break;
    case 11: M3(V, 1, n, true); break;
    case 12: Monticulos(V, n); break;
    default: DosTercios(V, 1, n); break;
    }
}

}  // namespace planos
