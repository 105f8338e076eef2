// Straight insertion and the two Shell sorts built on gapped insertion.
#include <cmath>

#include "uAlgs.h"

// Every shift counts one comparison and one move; they are added up once per
// insertion step, which keeps the inner loop as short as the plain one.
void TAlgoritmos::OrdInsercion(int n)
{
    std::int32_t* V = FVector.data();
    for (int i = 2; i <= n; i++) {
        ComprobarCancelacion();
        const std::int32_t x = V[i]; FNumMov++;
        int j = i - 1; FNumComp++;
        // j > 0 first: the sentinel in element 0 is never read.
        while (j > 0 && x < V[j]) {
            V[j + 1] = V[j];
            j--;
        }
        const int desplazados = i - 1 - j;
        FNumComp += desplazados; FNumMov += desplazados;
        V[j + 1] = x; FNumMov++;
    }
}

// Position n itself is left to the final straight insertion (i < n, not i <= n).
void TAlgoritmos::InsercionSalto(int n, int k, int h)
{
    std::int32_t* V = FVector.data();
    for (int i = k + h; i < n; i += h) {
        ComprobarCancelacion();
        const std::int32_t x = V[i]; FNumMov++;
        int j = i - h; FNumComp++;
        int desplazados = 0;
        while (j > 0 && x < V[j]) {
            V[j + h] = V[j];
            j -= h;
            desplazados++;
        }
        FNumComp += desplazados; FNumMov += desplazados;
        V[j + h] = x; FNumMov++;
    }
}

void TAlgoritmos::OrdShellH1(int n)
{
    int h = static_cast<int>(std::lround(std::sqrt(static_cast<double>(n))));
    if (h < 2) h = 2;
    for (int k = 1; k <= h; k++) InsercionSalto(n, k, h);
    OrdInsercion(n);
}

void TAlgoritmos::OrdShell3h1(int n)
{
    int h = 1;
    while (h < n) h = 3 * h + 1;
    h = (h - 1) / 3;
    h = (h - 1) / 3;
    while (h > 1) {
        for (int k = 1; k <= h; k++) InsercionSalto(n, k, h);
        h = (h - 1) / 3;
    }
    OrdInsercion(n);
}
