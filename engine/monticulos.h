// Heap sort over a 1-based max-heap kept in the vector itself.
#pragma once

#include "politicas.h"

// Sifts the key at i down a heap of size s.
template <class P>
void Hundir(P& p, int i, int s)
{
    const TTomada x = p.Tomar(i);
    int c = 2 * i;
    while (c <= s) {
        if (c < s && p.Mayor(c + 1, c)) c++;  // the right child only when strictly greater
        if (!p.Mayor(c, x)) break;            // a child equal to x does not move up
        p.Mover(c, i);
        i = c;
        c = 2 * i;
    }
    p.Poner(x, i);
}

template <class P>
void OrdMonticulos(P& p, int n)
{
    for (int k = n / 2; k >= 1; k--) {
        p.Comprobar();
        Hundir(p, k, n);
    }
    for (int m = n - 1; m >= 1; m--) {
        p.Comprobar();
        p.Intercambiar(1, m + 1);
        Hundir(p, 1, m);
    }
}
