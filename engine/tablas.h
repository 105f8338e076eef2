// What the program knows of each sort and of each measure: one row each, a
// row's place its number. The engine's dispatch, the texts, the file's checks
// and the window that shows a run read them; a number past a table is an
// error, never another row.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <tuple>

#include "errores.h"
#include "fusion.h"
#include "insercion.h"
#include "monticulos.h"
#include "rapida.h"
#include "seleccion.h"

// ---------------------------------------------------------------------------
// The sorts

// The file each sort lives in.
enum TFamilia : std::uint8_t { faInsercion, faSeleccion, faFusion, faRapida, faMonticulos };

// What a recorded run of the sort shows beside its vector.
enum TGrabado : std::uint8_t {
    grVector = 0,
    grClaveAparte = 1,  // a key held aside: an insertion step's, a sift's, a pivot
    grAux = 2,          // merge sort's auxiliary vector
};

struct TAlgoritmo {
    const char* nombre;
    TFamilia familia;
    // Called as (1, n, 1), counting its calls and their depth; otherwise as (n).
    bool recursivo;
    std::uint8_t grabado = grVector;  // of TGrabado
    // The most keys a run shown step by step sorts.
    int maxTamEjecucion = std::numeric_limits<int>::max();
};

// A row: the facts of a sort and the sort itself, on any policy, called as
// its facts say.
template <class F>
struct TFilaAlg {
    TAlgoritmo datos;
    F ordenar;
};
template <class F>
TFilaAlg(TAlgoritmo, F) -> TFilaAlg<F>;

inline constexpr std::tuple FilasAlgs{
    TFilaAlg{TAlgoritmo{TEXTO("Algoritmos", "Ordenación Inserción"), faInsercion, false, grClaveAparte},
             [](auto& p, int n) { OrdInsercion(p, n); }},
    TFilaAlg{TAlgoritmo{TEXTO("Algoritmos", "Ordenación Selección"), faSeleccion, false},
             [](auto& p, int n) { OrdSeleccion(p, n); }},
    TFilaAlg{TAlgoritmo{TEXTO("Algoritmos", "Ordenación Burbuja"), faSeleccion, false},
             [](auto& p, int n) { OrdBurbuja(p, n); }},
    TFilaAlg{TAlgoritmo{TEXTO("Algoritmos", "Ordenación Burbuja (sac)"), faSeleccion, false},
             [](auto& p, int n) { OrdBurbujaSac(p, n); }},
    TFilaAlg{TAlgoritmo{TEXTO("Algoritmos", "Ordenación Shell (h,1)"), faInsercion, false, grClaveAparte},
             [](auto& p, int n) { OrdShellH1(p, n); }},
    TFilaAlg{TAlgoritmo{TEXTO("Algoritmos", "Ordenación Shell (3h+1)"), faInsercion, false, grClaveAparte},
             [](auto& p, int n) { OrdShell3h1(p, n); }},
    TFilaAlg{TAlgoritmo{TEXTO("Algoritmos", "Ordenación Fusión"), faFusion, true, grAux},
             [](auto& p, int pri, int ult, int prof) { OrdFusion(p, pri, ult, prof); }},
    TFilaAlg{TAlgoritmo{TEXTO("Algoritmos", "Ordenación Rápida (v1a)"), faRapida, true, grClaveAparte},
             [](auto& p, int pri, int ult, int prof) { OrdRapidaV1a(p, pri, ult, prof); }},
    TFilaAlg{TAlgoritmo{TEXTO("Algoritmos", "Ordenación Rápida (v1b)"), faRapida, true, grClaveAparte},
             [](auto& p, int pri, int ult, int prof) { OrdRapidaV1b(p, pri, ult, prof); }},
    TFilaAlg{TAlgoritmo{TEXTO("Algoritmos", "Ordenación Rápida (v2)"), faRapida, true},
             [](auto& p, int pri, int ult, int prof) { OrdRapidaV2(p, pri, ult, prof); }},
    TFilaAlg{TAlgoritmo{TEXTO("Algoritmos", "Ordenación Rápida (m3)"), faRapida, true, grClaveAparte},
             [](auto& p, int pri, int ult, int prof) { OrdRapidaM3(p, pri, ult, prof); }},
    TFilaAlg{TAlgoritmo{TEXTO("Algoritmos", "Ordenación Rápida (m3*)"), faRapida, true, grClaveAparte},
             [](auto& p, int pri, int ult, int prof) { OrdRapidaM3x(p, pri, ult, prof); }},
    TFilaAlg{TAlgoritmo{TEXTO("Algoritmos", "Ordenación Montículos"), faMonticulos, false, grClaveAparte},
             [](auto& p, int n) { OrdMonticulos(p, n); }},
    // About n^2.71 operations: a run of more keys would take too long to watch.
    TFilaAlg{TAlgoritmo{TEXTO("Algoritmos", "Ordenación Dos Tercios"), faFusion, true, grVector, 64},
             [](auto& p, int pri, int ult, int prof) { OrdDosTercios(p, pri, ult, prof); }},
};

// The facts of every sort, by number.
inline constexpr auto Algoritmos = std::apply([](const auto&... f) { return std::array{f.datos...}; }, FilasAlgs);

inline constexpr const char* ErrNumAlg = TEXTO("Mensajes", "¡Número de algoritmo fuera de rango!");

inline const TAlgoritmo& DatosAlgoritmo(int a)
{
    if (a < 0 || a >= static_cast<int>(Algoritmos.size())) throw EVartelo(Traducir("Mensajes", ErrNumAlg));
    return Algoritmos[a];
}

// ---------------------------------------------------------------------------
// The measures

enum TMedida : std::uint8_t {
    mComparaciones, mMovimientos, mLlamadas, mPendientes, mSumaPonderada, mTiempo
};

struct TDatosMedida {
    const char* nombre;       // as the measure list and the data taken out write it
    const char* abreviatura;  // as the chart's title lines write it
    // The same value from the same generator's state, whatever else the
    // machine is doing: a count, not a time.
    bool reproducible;
    // Shown by the window that shows a run, which counts as the engine does.
    bool enEjecucion;
};

inline constexpr std::array<TDatosMedida, 6> Medidas{{
    {TEXTO("Medidas", "Comparaciones"), TEXTO("Medidas", "Comp"), true, true},
    {TEXTO("Medidas", "Movimientos"), TEXTO("Medidas", "Movs"), true, true},
    {TEXTO("Medidas", "Llam. recursivas"), TEXTO("Medidas", "Llam. Tot."), true, true},
    {TEXTO("Medidas", "Llam. pendientes"), TEXTO("Medidas", "Llam. Pen."), true, true},
    {TEXTO("Medidas", "Suma ponderada"), TEXTO("Medidas", "Suma Pond."), true, true},
    {TEXTO("Medidas", "Tiempo (µs)"), TEXTO("Medidas", "Tiempo"), false, false},
}};
static_assert(Medidas.size() == mTiempo + 1, "a row for every measure");

inline const TDatosMedida& DatosMedida(int m)
{
    if (m < 0 || m >= static_cast<int>(Medidas.size())) throw EVartelo(Traducir("Mensajes", "¡Número de medida fuera de rango!"));
    return Medidas[m];
}
