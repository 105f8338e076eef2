// The sorts by number, on any policy, as the table of sorts lists them.
#pragma once

#include <cstddef>

#include "tablas.h"

// Sorts V[1..n] with algorithm a on a policy made from args, and gives the
// policy back with what it was told; a number with no row is refused. Each
// algorithm has a policy object of its own, given back as a copy: one that no
// recursive call sees then stays in registers through the sort's loops.
template <PoliticaOrden P, std::size_t I = 0, class... Args>
P Ordenar(int a, int n, const Args&... args)
{
    if constexpr (I == std::tuple_size_v<decltype(FilasAlgs)>) {
        throw EVartelo(Traducir("Mensajes", ErrNumAlg));
    } else {
        if (a != static_cast<int>(I)) return Ordenar<P, I + 1>(a, n, args...);
        constexpr const auto& fila = std::get<I>(FilasAlgs);
        P p(args...);
        if constexpr (fila.datos.recursivo) fila.ordenar(p, 1, n, 1);
        else fila.ordenar(p, n);
        return P(p);
    }
}
