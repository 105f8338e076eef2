// The five quicksorts. Every variant makes both recursive calls, left part
// first, also for empty parts.
#pragma once

#include "politicas.h"

template <class P>
void OrdRapidaV1a(P& p, int pri, int ult, int prof)
{
    const auto llamada = p.Llamada(pri, ult, prof);
    if (pri >= ult) {
        p.Cerrar(prof);
        return;
    }
    const TTomada pivote = p.Tomar(pri, 0);  // copying the pivot counts nothing
    int i = pri, j = ult;
    do {
        while (p.Menor(i, pivote)) i++;
        while (p.Mayor(j, pivote)) j--;
        if (i <= j) {
            p.Intercambiar(i, j);
            i++;
            j--;
        }
    } while (i <= j);
    OrdRapidaV1a(p, pri, j, prof + 1);
    OrdRapidaV1a(p, i, ult, prof + 1);
}

// Partition around the pivot at ult, read in place. The j scan has no stop of
// its own: it relies on element pri - 1 being no greater than the range (the
// sentinel, the parent's, or the pivot just placed), and may write into it;
// the final placement writes its value back. m3 and m3* count setting the key
// at j aside as a move, v1b does not. Returns the pivot's place.
template <class P>
int Particion(P& p, int pri, int ult, int movsApartar)
{
    int i = pri - 1, j = ult;
    do {
        do i++; while (p.Menor(i, ult));
        do j--; while (p.Mayor(j, ult));
        p.Intercambiar(i, j);  // also when the scans have crossed
    } while (j > i);
    // The last exchange is undone, the pivot goes to i and the key that stood
    // at i to ult.
    const TTomada t = p.Tomar(j, movsApartar);
    p.Mover(i, j);
    p.Mover(ult, i);
    p.Poner(t, ult);
    return i;
}

template <class P>
void OrdRapidaV1b(P& p, int pri, int ult, int prof)
{
    const auto llamada = p.Llamada(pri, ult, prof);
    if (pri >= ult) {
        p.Cerrar(prof);
        return;
    }
    const int i = Particion(p, pri, ult, 0);
    OrdRapidaV1b(p, pri, i - 1, prof + 1);
    OrdRapidaV1b(p, i + 1, ult, prof + 1);
}

template <class P>
void OrdRapidaV2(P& p, int pri, int ult, int prof)
{
    const auto llamada = p.Llamada(pri, ult, prof);
    if (pri >= ult) {
        p.Cerrar(prof);
        return;
    }
    int m = pri;
    for (int k = pri + 1; k <= ult; k++)
        if (p.Menor(k, pri)) p.Intercambiar(k, ++m);  // also when k = m
    p.Intercambiar(pri, m);
    OrdRapidaV2(p, pri, m - 1, prof + 1);
    OrdRapidaV2(p, m + 1, ult, prof + 1);
}

// Moves the median of first, middle and last to ult.
template <class P>
void MedianaDeTres(P& p, int pri, int ult)
{
    const int med = (pri + ult) / 2;
    int pos;
    if (p.Menor(pri, ult)) pos = !p.Menor(pri, med) ? pri : (p.Menor(med, ult) ? med : ult);
    else pos = p.Menor(pri, med) ? pri : (p.Menor(med, ult) ? ult : med);
    p.Intercambiar(pos, ult);  // also when the median is already there
}

template <class P>
void OrdenarPar(P& p, int pri, int ult)
{
    if (p.Menor(ult, pri)) p.Intercambiar(pri, ult);
}

// Three keys a, b, c put in order with the tests of the median of three: an
// exchange (3 moves) or a rotation (4 moves).
template <class P>
void OrdenarTres(P& p, int pri)
{
    const int med = pri + 1, ult = pri + 2;
    if (p.Menor(pri, ult)) {
        if (!p.Menor(pri, med)) p.Intercambiar(pri, med);       // b, a, c
        else if (!p.Menor(med, ult)) p.Intercambiar(med, ult);  // a, c, b
    } else if (p.Menor(pri, med)) {                             // c, a, b
        const TTomada c = p.Tomar(ult);
        p.Mover(med, ult);
        p.Mover(pri, med);
        p.Poner(c, pri);
    } else if (p.Menor(med, ult)) {                             // b, c, a
        const TTomada a = p.Tomar(pri);
        p.Mover(med, pri);
        p.Mover(ult, med);
        p.Poner(a, ult);
    } else {
        p.Intercambiar(pri, ult);                               // c, b, a
    }
}

// Quicksort on the median of three; stretches of up to enSitio keys (2 for
// m3, 3 for m3*) are finished in place without recursion.
template <class P>
void RapidaMediana(P& p, int pri, int ult, int prof, int enSitio)
{
    const auto llamada = p.Llamada(pri, ult, prof);
    const int largo = ult - pri + 1;
    if (largo <= enSitio) {
        if (largo == 2) OrdenarPar(p, pri, ult);
        else if (largo == 3) OrdenarTres(p, pri);
        p.Cerrar(prof);
        return;
    }
    MedianaDeTres(p, pri, ult);
    const int i = Particion(p, pri, ult, 1);
    RapidaMediana(p, pri, i - 1, prof + 1, enSitio);
    RapidaMediana(p, i + 1, ult, prof + 1, enSitio);
}

template <class P>
void OrdRapidaM3(P& p, int pri, int ult, int prof)
{
    RapidaMediana(p, pri, ult, prof, 2);
}

template <class P>
void OrdRapidaM3x(P& p, int pri, int ult, int prof)
{
    RapidaMediana(p, pri, ult, prof, 3);
}
