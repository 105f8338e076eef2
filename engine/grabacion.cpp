/*
 * Records a run by sorting copies of the keys under TGrabar, which lists each operation in FOps,
 * then replays that list from the start state and keeps a snapshot every PasosPorFoto operations.
 * Estado copies the latest snapshot not past the wanted step and replays from there, so it applies
 * at most 255 operations per request.
 */
#include "grabacion.h"

#include <algorithm>

#include "ordenar.h"
#include "uAlgs.h"

TEjecucion::TEjecucion(int a, const std::vector<Clave>& claves) : FAlg(a)
{
    DatosAlgoritmo(a);  // a number with no row is refused
    if (claves.size() > MaxTam) throw EVartelo(Traducir("Mensajes", "¡El vector no puede tener más de 32767 elementos!"));
    const int n = static_cast<int>(claves.size());
    TEstadoEjecucion e;
    e.V.push_back(TAlgoritmos::Centinela);
    // Keys go to positions 1..n; element 0 and every element of A hold the sentinel.
    e.V.insert(e.V.end(), claves.begin(), claves.end());
    e.A.assign(n + 1, TAlgoritmos::Centinela);
    {
        // Sorting copies leaves e in the start state for the replay.
        std::vector<Clave> V = e.V, A = e.A;
        Ordenar<TGrabar>(a, n, V.data(), A.data(), &FOps);
    }
    FFotos.push_back(e);
    for (int i = 0; i < NumPasos(); i++) {
        Aplicar(e, FOps[i]);
        if (e.paso % PasosPorFoto == 0) FFotos.push_back(e);
    }
}

TEstadoEjecucion TEjecucion::Estado(int paso) const
{
    // A step out of range gives the first or the last state.
    paso = std::clamp(paso, 0, NumPasos());
    TEstadoEjecucion e = FFotos[paso / PasosPorFoto];
    while (e.paso < paso) Aplicar(e, FOps[e.paso]);
    return e;
}

void TEjecucion::Aplicar(TEstadoEjecucion& e, const TOperacion& op)
{
    auto Valor = [&e](int lugar) { return lugar == TOperacion::Tomada ? e.tomada : e.V[lugar]; };
    switch (op.tipo) {
    case opComparar:
        e.cuentas.comp += op.cuenta;
        break;
    case opIntercambiar:
        std::swap(e.V[op.a], e.V[op.b]);
        e.cuentas.mov += op.cuenta;
        break;
    case opMover:
    case opPoner:
        e.V[op.b] = Valor(op.a);
        e.cuentas.mov += op.cuenta;
        break;
    case opTomar:
        e.tomada = e.V[op.a];
        e.hayTomada = true;
        e.cuentas.mov += op.cuenta;
        break;
    case opAAux:
        e.A[op.b] = e.V[op.a];
        e.cuentas.mov += op.cuenta;
        break;
    case opDeAux:
        e.V[op.b] = e.A[op.a];
        e.cuentas.mov += op.cuenta;
        break;
    case opLlamada:
        e.cuentas.llam++;
        e.pendientes.push_back({op.a, op.b, op.c});
        break;
    case opRetorno:
        // Only a return marked as closing can raise the recorded depth, which keeps the maximum.
        if (op.cuenta && op.c > e.cuentas.pend) e.cuentas.pend = op.c;
        e.pendientes.pop_back();
        break;
    case opContar:
        e.cuentas.comp += op.a;
        e.cuentas.mov += op.b;
        break;
    }
    e.paso++;
}
