// Straight insertion and the two Shell sorts built on gapped insertion.
#pragma once

#include <cmath>

#include "politicas.h"

// The scan of an insertion step at gap h: every key above x from j down moves
// one gap up; gives the place where x goes. The scan that reaches the front
// stops on j > 0 without comparing, so that the sentinel in element 0 is
// never read; it counts that test all the same: s shifts cost s + 1
// comparisons and s moves. A policy that counts in bulk counts the shifts of
// straight insertion at once; the gapped scans, short and strided, run as
// fast counted one by one.
template <class P>
int Desplazar(P& p, TTomada x, int j, int h)
{
    if constexpr (P::EnBloque) {
        if (h == 1) {
            const int desde = j;
            while (j > 0 && x.v < p.V[j]) {
                p.V[j + 1] = p.V[j];
                j--;
            }
            p.Contar(desde - j + 1, desde - j);
            return j + 1;
        }
    }
    while (j > 0 && p.Menor(x, j)) {
        p.Mover(j, j + h);
        j -= h;
    }
    if (j <= 0) p.Contar(1, 0);
    return j + h;
}

// Each step takes x out, shifts the greater keys one place up and puts x back.
template <class P>
void OrdInsercion(P& p, int n)
{
    for (int i = 2; i <= n; i++) {
        p.Comprobar();
        const TTomada x = p.Tomar(i);
        p.Poner(x, Desplazar(p, x, i - 1, 1));
    }
}

// Straight insertion along the chain k, k + h, k + 2h, ... Position n itself
// is left to the final straight insertion (i < n, not i <= n).
template <class P>
void InsercionSalto(P& p, int n, int k, int h)
{
    for (int i = k + h; i < n; i += h) {
        p.Comprobar();
        const TTomada x = p.Tomar(i);
        p.Poner(x, Desplazar(p, x, i - h, h));
    }
}

template <class P>
void OrdShellH1(P& p, int n)
{
    int h = static_cast<int>(std::lround(std::sqrt(static_cast<double>(n))));
    if (h < 2) h = 2;
    for (int k = 1; k <= h; k++) InsercionSalto(p, n, k, h);
    OrdInsercion(p, n);
}

// Gaps two terms below the first of 1, 4, 13, 40, ... that is not under n,
// down to 4; gap 1 is the final straight insertion.
template <class P>
void OrdShell3h1(P& p, int n)
{
    int h = 1;
    while (h < n) h = 3 * h + 1;
    h = (h - 1) / 3;
    h = (h - 1) / 3;
    for (; h > 1; h = (h - 1) / 3)
        for (int k = 1; k <= h; k++) InsercionSalto(p, n, k, h);
    OrdInsercion(p, n);
}
