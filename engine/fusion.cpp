// Merge sort and the two-thirds sort. Every recursive procedure counts its
// call on entry; closing invocations record their depth in FMaxPend.
#include "uAlgs.h"

void TAlgoritmos::OrdFusion(int pri, int ult, int prof)
{
    FNumLlam++;
    if (pri >= ult) { Cerrar(prof); return; }
    const int med = (pri + ult) / 2;
    OrdFusion(pri, med, prof + 1);
    OrdFusion(med + 1, ult, prof + 1);

    std::int32_t* V = FVector.data();
    std::int32_t* A = FAux.data();
    int i = pri, j = med + 1, k = pri;
    while (i <= med && j <= ult) {
        FNumComp++; FNumMov++;
        if (V[i] < V[j]) A[k] = V[i++];
        else A[k] = V[j++];  // on equal keys the right half goes first
        k++;
    }
    while (i <= med) { A[k++] = V[i++]; FNumMov++; }
    while (j <= ult) { A[k++] = V[j++]; FNumMov++; }
    for (k = pri; k <= ult; k++) { V[k] = A[k]; FNumMov++; }
}

void TAlgoritmos::OrdDosTercios(int pri, int ult, int prof)
{
    FNumLlam++;
    if (ult <= pri) { Cerrar(prof); return; }
    const int largo = ult - pri + 1;
    if (largo == 2) {
        FNumComp++;
        if (FVector[ult] < FVector[pri]) Intercambiar(pri, ult);
        Cerrar(prof);
        return;
    }
    const int tercio = largo / 3;
    OrdDosTercios(pri, ult - tercio, prof + 1);
    OrdDosTercios(pri + tercio, ult, prof + 1);
    OrdDosTercios(pri, ult - tercio, prof + 1);
}
