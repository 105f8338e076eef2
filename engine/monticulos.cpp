// Heap sort over a 1-based max-heap kept in the vector itself.
#include "uAlgs.h"

void TAlgoritmos::Hundir(int i, int s)
{
    std::int32_t* V = FVector.data();
    const std::int32_t x = V[i]; FNumMov++;
    int c = 2 * i;
    while (c <= s) {
        if (c < s) {
            FNumComp++;
            if (V[c + 1] > V[c]) c++;  // the right child only when strictly greater
        }
        FNumComp++;
        if (!(V[c] > x)) break;
        V[i] = V[c]; FNumMov++;
        i = c;
        c = 2 * i;
    }
    V[i] = x; FNumMov++;
}

void TAlgoritmos::OrdMonticulos(int n)
{
    for (int k = n / 2; k >= 1; k--) {
        ComprobarCancelacion();
        Hundir(k, n);
    }
    for (int m = n - 1; m >= 1; m--) {
        ComprobarCancelacion();
        Intercambiar(1, m + 1);
        Hundir(1, m);
    }
}
