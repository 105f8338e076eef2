// Reach into the engine's internals: load a given vector, run one procedure
// and read the four counters, as Medir does.
#pragma once

#include <algorithm>
#include <array>
#include <ostream>
#include <vector>

#include "uAlgs.h"

// The four counters in the order comp, mov, llam, pend, which is the order Contar reads FNumComp,
// FNumMov, FNumLlam and FMaxPend; the defaulted == lets a test compare all four at once, and
// operator<< below prints them as a tuple when an expectation fails.
struct Cuentas {
    std::int64_t comp, mov, llam, pend;
    bool operator==(const Cuentas&) const = default;
};

struct TAccesoPruebas {
    static void Cargar(TAlgoritmos& m, const std::vector<std::int32_t>& claves)
    {
        const std::size_t n = claves.size();
        // Slot 0 holds the sentinel and the keys go in slots 1..n, so the vector needs n+1
        // elements; when it has n or fewer, CrearTams(n, n, 1) is called before anything is
        // written.
        if (n >= m.FVector.size()) m.CrearTams(int(n), int(n), 1);
        // The sentinel is put back on every load, so a run cannot inherit a slot 0 changed by an
        // earlier one.
        m.FVector[0] = TAlgoritmos::Centinela;
        std::copy(claves.begin(), claves.end(), m.FVector.begin() + 1);
    }
    static Cuentas Contar(TAlgoritmos& m, int a, const std::vector<std::int32_t>& claves,
                          std::vector<std::int32_t>* resultado = nullptr)
    {
        const int n = static_cast<int>(claves.size());
        Cargar(m, claves);
        // Zeroed here so that the returned values belong to this sort alone, not to earlier runs
        // on the same engine.
        m.FNumComp = m.FNumMov = m.FNumLlam = m.FMaxPend = 0;
        m.Ordenar(a, n);
        // n+1 elements are copied, sentinel included, so resultado[0] can be checked against
        // Centinela and resultado[1..n] against the sorted keys.
        if (resultado) resultado->assign(m.FVector.begin(), m.FVector.begin() + n + 1);
        return {m.FNumComp, m.FNumMov, m.FNumLlam, m.FMaxPend};
    }
    // The same sort with nothing counted.
    static void OrdenarSinContar(TAlgoritmos& m, int a, const std::vector<std::int32_t>& claves)
    {
        Cargar(m, claves);
        m.OrdenarSinContar(a, static_cast<int>(claves.size()));
    }
    static bool Ordenado(const TAlgoritmos& m, int n) { return m.Ordenado(n); }
    static std::int32_t Elemento(const TAlgoritmos& m, int i) { return m.FVector[i]; }
    static std::uint32_t Random(TAlgoritmos& m, std::uint32_t r) { return m.Random(r); }
    static std::uint32_t Semilla(const TAlgoritmos& m) { return m.FSemilla; }
    static std::vector<std::int32_t> Generar(TAlgoritmos& m, int n)
    {
        m.GenerarVector(n);
        // The generated keys come back with slot 0 in front, n+1 elements; callers drop the first
        // element to get the keys.
        return {m.FVector.begin(), m.FVector.begin() + n + 1};
    }
    static std::int32_t RangoClaves(const TAlgoritmos& m, int n) { return m.RangoClaves(n); }
    static int NumDesordenados(const TAlgoritmos& m, int n) { return m.NumDesordenados(n); }
    static std::size_t LargoVectores(const TAlgoritmos& m)
    {
        // Gives 0 when FVector and FAux differ in length, so one value tells both the length and
        // that the two were sized together.
        return m.FVector.size() == m.FAux.size() ? m.FVector.size() : 0;
    }
};

inline std::ostream& operator<<(std::ostream& os, const Cuentas& c)
{
    return os << "(" << c.comp << ", " << c.mov << ", " << c.llam << ", " << c.pend << ")";
}
