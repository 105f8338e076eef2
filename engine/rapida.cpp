// The five quicksorts. Every variant makes both recursive calls, left part
// first, also for empty parts.
#include "uAlgs.h"

void TAlgoritmos::OrdRapidaV1a(int pri, int ult, int prof)
{
    ComprobarCancelacion();
    FNumLlam++;
    if (pri >= ult) { Cerrar(prof); return; }
    const std::int32_t* V = FVector.data();
    const std::int32_t p = V[pri];
    int i = pri, j = ult;
    do {
        while (FNumComp++, V[i] < p) i++;
        while (FNumComp++, V[j] > p) j--;
        if (i <= j) {
            Intercambiar(i, j);
            i++;
            j--;
        }
    } while (i <= j);
    OrdRapidaV1a(pri, j, prof + 1);
    OrdRapidaV1a(i, ult, prof + 1);
}

// Partition around the pivot at ult, read in place. The j scan has no stop of
// its own: it relies on element pri - 1 being no greater than the range (the
// sentinel, the parent's, or the pivot just placed), and may write into it;
// the final placement writes its value back. Returns the pivot's place.
int TAlgoritmos::Particion(int pri, int ult, int movsColocacion)
{
    std::int32_t* V = FVector.data();
    int i = pri - 1, j = ult;
    std::int32_t t;
    do {
        do { i++; FNumComp++; } while (V[i] < V[ult]);
        do { j--; FNumComp++; } while (V[j] > V[ult]);
        t = V[i]; V[i] = V[j]; V[j] = t; FNumMov += 3;  // also when crossed
    } while (j > i);
    V[j] = V[i];
    V[i] = V[ult];
    V[ult] = t;
    FNumMov += movsColocacion;
    return i;
}

void TAlgoritmos::OrdRapidaV1b(int pri, int ult, int prof)
{
    ComprobarCancelacion();
    FNumLlam++;
    if (pri >= ult) { Cerrar(prof); return; }
    const int i = Particion(pri, ult, 3);
    OrdRapidaV1b(pri, i - 1, prof + 1);
    OrdRapidaV1b(i + 1, ult, prof + 1);
}

void TAlgoritmos::OrdRapidaV2(int pri, int ult, int prof)
{
    ComprobarCancelacion();
    FNumLlam++;
    if (pri >= ult) { Cerrar(prof); return; }
    const std::int32_t* V = FVector.data();
    int m = pri;
    for (int k = pri + 1; k <= ult; k++) {
        FNumComp++;
        if (V[k] < V[pri]) Intercambiar(k, ++m);
    }
    Intercambiar(pri, m);
    OrdRapidaV2(pri, m - 1, prof + 1);
    OrdRapidaV2(m + 1, ult, prof + 1);
}

// Moves the median of first, middle and last to ult; the comparisons are
// counted once the median is known.
void TAlgoritmos::MedianaDeTres(int pri, int ult)
{
    const std::int32_t* V = FVector.data();
    const int med = (pri + ult) / 2;
    const std::int32_t a = V[pri], b = V[med], c = V[ult];
    int pos;
    if (a < c) {
        if (!(a < b)) { pos = pri; FNumComp += 2; }
        else { pos = b < c ? med : ult; FNumComp += 3; }
    } else {
        if (a < b) { pos = pri; FNumComp += 2; }
        else { pos = b < c ? ult : med; FNumComp += 3; }
    }
    Intercambiar(pos, ult);  // also when the median is already there
}

void TAlgoritmos::OrdenarPar(int pri, int ult)
{
    FNumComp++;
    if (FVector[ult] < FVector[pri]) Intercambiar(pri, ult);
}

// Three keys put in order with the tests of the median of three: an exchange
// (3 moves) or a rotation (4 moves).
void TAlgoritmos::OrdenarTres(int pri)
{
    std::int32_t* V = FVector.data();
    const int med = pri + 1, ult = pri + 2;
    const std::int32_t a = V[pri], b = V[med], c = V[ult];
    if (a < c) {
        if (!(a < b)) { FNumComp += 2; Intercambiar(pri, med); }
        else {
            FNumComp += 3;
            if (!(b < c)) Intercambiar(med, ult);
        }
    } else if (a < b) {
        FNumComp += 2;
        V[pri] = c; V[med] = a; V[ult] = b; FNumMov += 4;
    } else {
        FNumComp += 3;
        if (b < c) { V[pri] = b; V[med] = c; V[ult] = a; FNumMov += 4; }
        else Intercambiar(pri, ult);
    }
}

void TAlgoritmos::OrdRapidaM3(int pri, int ult, int prof) { RapidaMediana(pri, ult, prof, 2); }
void TAlgoritmos::OrdRapidaM3x(int pri, int ult, int prof) { RapidaMediana(pri, ult, prof, 3); }

// Quicksort on the median of three; stretches of up to enSitio keys (2 for
// m3, 3 for m3*) are finished in place without recursion.
void TAlgoritmos::RapidaMediana(int pri, int ult, int prof, int enSitio)
{
    ComprobarCancelacion();
    FNumLlam++;
    const int largo = ult - pri + 1;
    if (largo <= enSitio) {
        if (largo == 2) OrdenarPar(pri, ult);
        else if (largo == 3) OrdenarTres(pri);
        Cerrar(prof);
        return;
    }
    MedianaDeTres(pri, ult);
    const int i = Particion(pri, ult, 4);
    RapidaMediana(pri, i - 1, prof + 1, enSitio);
    RapidaMediana(i + 1, ult, prof + 1, enSitio);
}
