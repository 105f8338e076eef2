// Straight selection and the two bubble sorts: every exchange counts 3 moves.
#include "uAlgs.h"

void TAlgoritmos::OrdSeleccion(int n)
{
    const std::int32_t* V = FVector.data();
    for (int i = 1; i < n; i++) {
        ComprobarCancelacion();
        int m = i;
        FNumComp += n - i;  // one comparison for each j below
        for (int j = i + 1; j <= n; j++)
            if (V[m] > V[j]) m = j;
        Intercambiar(i, m);  // also when m = i
    }
}

void TAlgoritmos::OrdBurbuja(int n)
{
    const std::int32_t* V = FVector.data();
    int i = 1;
    int ultimo;  // position of the pass's last exchange, 0 if none
    do {
        ComprobarCancelacion();
        ultimo = 0;
        for (int j = n; j > i; j--) {
            FNumComp++;
            if (V[j - 1] > V[j]) {
                Intercambiar(j - 1, j);
                ultimo = j;
            }
        }
        i++;
        // A lone exchange at the first pair examined leaves nothing to confirm.
    } while (ultimo != 0 && ultimo != n);
}

void TAlgoritmos::OrdBurbujaSac(int n)
{
    const std::int32_t* V = FVector.data();
    int izq = 1, der = n;
    bool hubo = true;
    while (izq <= der && hubo) {
        ComprobarCancelacion();
        hubo = false;
        for (int j = der; j > izq; j--) {
            FNumComp++;
            if (V[j] < V[j - 1]) { Intercambiar(j, j - 1); hubo = true; }
        }
        izq++;
        for (int j = izq; j < der; j++) {
            FNumComp++;
            if (V[j] > V[j + 1]) { Intercambiar(j, j + 1); hubo = true; }
        }
        der--;
    }
}
