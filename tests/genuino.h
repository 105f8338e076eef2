// Experiments measured by the engine as the program measures them.
#pragma once

#include "cambios.h"
#include "espera.h"

// k iterations of the live series.
inline void Iterar(TDocumento& d, TMedidor& medidor, int k)
{
    TExperimento e(d, medidor);
    TEspera espera;
    for (int i = 0; i < k; i++) {
        e.ComenzarIteracion(espera.Avisar());
        espera.HastaElFin(e);
    }
}

// A teacher's seed; insertion and merge sort in point clouds, three
// iterations, frozen; then Shell (3h+1), quicksort m3 and heap sort, their
// moves at the nominal sizes, three iterations: series 1 and 2 frozen, 3 to
// 5 live, twelve points each, at the sizes 100, 400, 700 and 1 000.
inline TDocumento Genuino(TMedidor& medidor)
{
    TDocumento d;
    d.FAjustes.tams = ListaTams(100, 1000, 300);
    TCambioSemilla("", 20240917u).Hacer(d);
    TCambioSeleccion(d, "", {0, 6}).Hacer(d);
    Iterar(d, medidor, 3);
    TCambioCongelar('.').Hacer(d);
    TAjustesMedida otros = d.FAjustes;
    otros.nube = false;
    otros.medida = mMovimientos;
    TCambioAjustes("", otros).Hacer(d);
    TCambioSeleccion(d, "", {5, 10, 12}).Hacer(d);
    TCambioReinicio().Hacer(d);
    Iterar(d, medidor, 3);
    return d;
}
