// What a sort tells of its work. Every sort is written once, as a template on
// a policy that is told of each comparison, move and call where it happens:
// the engine measures with the counting policy, times with the plain one, and
// a single run is recorded step by step for the animation (grabacion.h).
#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>

#include "errores.h"

using Clave = std::int32_t;

// A key taken out of the vector and held aside: the temporary of an insertion
// step or of a sift, v1a's pivot, the key a partition sets aside.
struct TTomada {
    Clave v;
};

// The four counters of a run.
struct TCuentas {
    std::int64_t comp = 0, mov = 0, llam = 0, pend = 0;
    bool operator==(const TCuentas&) const = default;
};

// What a sort asks of its policy: to be told of every comparison, move, call
// and place where it may stop, and to hold the vector V and merge sort's
// auxiliary vector A. A policy that counts in bulk (EnBloque) also lends its
// counters, which the two-thirds sort sets from its length.
template <class P>
concept PoliticaOrden =
    std::copy_constructible<P> && requires(P p, const P q, int i, TTomada x, std::int64_t k) {
        { P::EnBloque } -> std::convertible_to<bool>;
        { p.V } -> std::same_as<Clave*&>;
        { p.A } -> std::same_as<Clave*&>;
        { p.Menor(i, i) } -> std::same_as<bool>;
        { p.Menor(i, x) } -> std::same_as<bool>;
        { p.Menor(x, i) } -> std::same_as<bool>;
        { p.Mayor(i, i) } -> std::same_as<bool>;
        { p.Mayor(i, x) } -> std::same_as<bool>;
        p.Intercambiar(i, i);
        p.Mover(i, i);
        { p.Tomar(i) } -> std::same_as<TTomada>;
        { p.Tomar(i, i) } -> std::same_as<TTomada>;
        p.Poner(x, i);
        p.AAux(i, i);
        p.DeAux(i, i);
        p.Llamada(i, i, i);
        p.Cerrar(i);
        p.Contar(k, k);
        q.Comprobar();
    } && (!P::EnBloque || requires(P p) {
        { p.c } -> std::same_as<TCuentas&>;
    });

// The operations of a sort on the working vector V (keys in 1..n, element 0
// the sentinel) and merge sort's auxiliary vector A, counted when Cuenta is
// true. EnBloque: the two-thirds sort is counted from its length and the
// number of its exchanges, not run step by step.
template <bool Cuenta, bool Bloque = Cuenta>
class TSobreVector {
public:
    static constexpr bool EnBloque = Bloque;

    TSobreVector(Clave* v, Clave* a, const std::atomic<bool>* cancelar = nullptr) : V(v), A(a), FCancelar(cancelar) {}

    Clave* V;
    Clave* A;
    TCuentas c;

    // Comparisons: of two positions, or of a position and the key held aside.
    template <class X, class Y>
    bool Menor(X a, Y b)
    {
        Contar(1, 0);
        return Valor(a) < Valor(b);
    }
    template <class X, class Y>
    bool Mayor(X a, Y b)
    {
        Contar(1, 0);
        return Valor(a) > Valor(b);
    }

    void Intercambiar(int i, int j)
    {
        const Clave t = V[i];
        V[i] = V[j];
        V[j] = t;
        Contar(0, 3);
    }
    // V[hasta] := V[desde].
    void Mover(int desde, int hasta)
    {
        V[hasta] = V[desde];
        Contar(0, 1);
    }
    // The key at i held aside; most sorts count it as a move.
    TTomada Tomar(int i, int movs = 1)
    {
        Contar(0, movs);
        return {V[i]};
    }
    void Poner(TTomada x, int i)
    {
        V[i] = x.v;
        Contar(0, 1);
    }
    // Merge sort: A[k] := V[i], and back.
    void AAux(int i, int k)
    {
        A[k] = V[i];
        Contar(0, 1);
    }
    void DeAux(int k, int i)
    {
        V[i] = A[k];
        Contar(0, 1);
    }

    // One call of a recursive sort; the call returns when what this gives
    // goes out of scope. (Its empty destructor keeps the holder from being
    // taken for an unused variable.)
    struct TLlamada {
        ~TLlamada() {}
    };
    TLlamada Llamada(int, int, int)
    {
        if constexpr (Cuenta) c.llam++;
        Comprobar();
        return {};
    }
    // A closing invocation records its depth.
    void Cerrar(int prof)
    {
        if constexpr (Cuenta)
            if (prof > c.pend) c.pend = prof;
    }
    // What a sort counts without making it (insertion's test at the front).
    void Contar(std::int64_t comp, std::int64_t mov)
    {
        if constexpr (Cuenta) {
            c.comp += comp;
            c.mov += mov;
        }
    }

    // Where a long sort may stop: once per pass or per call.
    void Comprobar() const
    {
        if (FCancelar && FCancelar->load(std::memory_order_relaxed)) [[unlikely]] throw ECancelado();
    }

private:
    const std::atomic<bool>* FCancelar;

    Clave Valor(int i) const { return V[i]; }
    static Clave Valor(TTomada t) { return t.v; }
};

using TContar = TSobreVector<true>;
using TPlano = TSobreVector<false>;
// Counts every single step, the two-thirds sort included: the reference its
// count from the length is checked against.
using TContarPasos = TSobreVector<true, false>;
static_assert(PoliticaOrden<TContar> && PoliticaOrden<TPlano> && PoliticaOrden<TContarPasos>);
