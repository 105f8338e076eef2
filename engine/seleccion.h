// Straight selection and the two bubble sorts: every exchange counts 3 moves.
#pragma once

#include "politicas.h"

template <class P>
void OrdSeleccion(P& p, int n)
{
    for (int i = 1; i < n; i++) {
        p.Comprobar();
        int m = i;
        for (int j = i + 1; j <= n; j++)
            if (p.Mayor(m, j)) m = j;  // among equal smallest keys the first stays
        p.Intercambiar(i, m);         // also when m = i
    }
}

// Passes from the end toward the front, each carrying the smallest remaining
// key to the front of the unsorted part.
template <class P>
void OrdBurbuja(P& p, int n)
{
    int i = 1;
    int ultimo;  // position of the pass's last exchange, 0 if none
    do {
        p.Comprobar();
        ultimo = 0;
        for (int j = n; j > i; j--)
            if (p.Mayor(j - 1, j)) {
                p.Intercambiar(j - 1, j);
                ultimo = j;
            }
        i++;
        // A lone exchange at the first pair examined leaves nothing to confirm.
    } while (ultimo != 0 && ultimo != n);
}

// Shaker sort: a pass toward the front, then one toward the end; both always
// run, and the flag is looked at before the next cycle.
template <class P>
void OrdBurbujaSac(P& p, int n)
{
    int izq = 1, der = n;
    bool hubo = true;
    while (izq <= der && hubo) {
        p.Comprobar();
        hubo = false;
        for (int j = der; j > izq; j--)
            if (p.Menor(j, j - 1)) {
                p.Intercambiar(j, j - 1);
                hubo = true;
            }
        izq++;
        for (int j = izq; j < der; j++)
            if (p.Mayor(j, j + 1)) {
                p.Intercambiar(j, j + 1);
                hubo = true;
            }
        der--;
    }
}
