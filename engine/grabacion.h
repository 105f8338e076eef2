// One run of a sort recorded operation by operation, and the state of the run
// after any number of its operations: what the animation of a run shows.
#pragma once

#include <cstdint>
#include <vector>

#include "politicas.h"

enum TTipoOp : std::uint8_t {
    opComparar,      // a with b
    opIntercambiar,  // a and b
    opMover,         // V[b] := V[a]
    opTomar,         // the held key := V[a]
    opPoner,         // V[b] := the held key
    opAAux,          // A[b] := V[a]
    opDeAux,         // V[b] := A[a]
    opLlamada,       // a call of a..b at depth c
    opRetorno,       // the call of a..b at depth c returns; cuenta 1 when it closes
    opContar         // counts a comparisons and b moves without making them
};

// One operation, in 8 bytes. Positions are those of V, or Tomada for the key
// held aside.
struct TOperacion {
    static constexpr std::int16_t Tomada = -1;
    TTipoOp tipo;
    std::uint8_t cuenta;  // the comparisons or moves it counts
    std::int16_t a, b, c;
};

// A call not yet returned: its range and depth.
struct TPendiente {
    int pri, ult, prof;
    bool operator==(const TPendiente&) const = default;
};

// Where a run stands after some of its operations.
struct TEstadoEjecucion {
    int paso = 0;                // operations done
    std::vector<Clave> V, A;     // elements 0..n; V[0] the sentinel, as every A[k] not yet written
    Clave tomada = 0;            // the key held aside
    bool hayTomada = false;      // since a key was first held aside
    TCuentas cuentas;            // as the engine's counters hold them
    std::vector<TPendiente> pendientes;  // outermost first
    bool operator==(const TEstadoEjecucion&) const = default;
};

class TEjecucion {
public:
    // The largest vector that can be recorded: positions fit in 16 bits.
    static constexpr int MaxTam = 32767;

    // Records algorithm a (0..13) sorting the keys.
    TEjecucion(int a, const std::vector<Clave>& claves);

    int Algoritmo() const { return FAlg; }
    int NumPasos() const { return static_cast<int>(FOps.size()); }
    const TOperacion& Operacion(int i) const { return FOps[i]; }
    // The state after the first paso operations (0..NumPasos()).
    TEstadoEjecucion Estado(int paso) const;
    // One more operation.
    static void Aplicar(TEstadoEjecucion& e, const TOperacion& op);

private:
    static constexpr int PasosPorFoto = 256;
    int FAlg;
    std::vector<TOperacion> FOps;
    std::vector<TEstadoEjecucion> FFotos;  // the state every PasosPorFoto operations
};

// The recording policy: sorts as the others do, and writes each operation.
class TGrabar {
public:
    static constexpr bool EnBloque = false;

    TGrabar(Clave* v, Clave* a, std::vector<TOperacion>* ops) : V(v), A(a), FOps(ops) {}

    Clave* V;
    Clave* A;

    template <class X, class Y>
    bool Menor(X a, Y b)
    {
        Anotar(opComparar, 1, Lugar(a), Lugar(b));
        return Valor(a) < Valor(b);
    }
    template <class X, class Y>
    bool Mayor(X a, Y b)
    {
        Anotar(opComparar, 1, Lugar(a), Lugar(b));
        return Valor(a) > Valor(b);
    }
    void Intercambiar(int i, int j)
    {
        Anotar(opIntercambiar, 3, i, j);
        const Clave t = V[i];
        V[i] = V[j];
        V[j] = t;
    }
    void Mover(int desde, int hasta)
    {
        Anotar(opMover, 1, desde, hasta);
        V[hasta] = V[desde];
    }
    TTomada Tomar(int i, int movs = 1)
    {
        Anotar(opTomar, movs, i, TOperacion::Tomada);
        return {V[i]};
    }
    void Poner(TTomada x, int i)
    {
        Anotar(opPoner, 1, TOperacion::Tomada, i);
        V[i] = x.v;
    }
    void AAux(int i, int k)
    {
        Anotar(opAAux, 1, i, k);
        A[k] = V[i];
    }
    void DeAux(int k, int i)
    {
        Anotar(opDeAux, 1, k, i);
        V[i] = A[k];
    }

    struct TLlamada {
        TGrabar& p;
        int pri, ult, prof;
        ~TLlamada() { p.Retornar(pri, ult, prof); }
    };
    TLlamada Llamada(int pri, int ult, int prof)
    {
        Anotar(opLlamada, 0, pri, ult, prof);
        return {*this, pri, ult, prof};
    }
    // The call under way closes: its return records the depth.
    void Cerrar(int) { FCierra = true; }
    void Contar(std::int64_t comp, std::int64_t mov) { Anotar(opContar, 0, int(comp), int(mov)); }
    void Comprobar() const {}

private:
    std::vector<TOperacion>* FOps;
    bool FCierra = false;

    void Anotar(TTipoOp tipo, int cuenta, int a, int b, int c = 0)
    {
        FOps->push_back({tipo, std::uint8_t(cuenta), std::int16_t(a), std::int16_t(b), std::int16_t(c)});
    }
    void Retornar(int pri, int ult, int prof)
    {
        Anotar(opRetorno, FCierra ? 1 : 0, pri, ult, prof);
        FCierra = false;
    }
    static int Lugar(int i) { return i; }
    static int Lugar(TTomada) { return TOperacion::Tomada; }
    Clave Valor(int i) const { return V[i]; }
    static Clave Valor(TTomada t) { return t.v; }
};
static_assert(PoliticaOrden<TGrabar>);
