// Measurement engine: the working vector, the list of sizes, the operation
// counters and the fourteen instrumented sorting procedures.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "politicas.h"
#include "tablas.h"

enum TTipoIni : std::uint8_t {
    tiPermutacion, tiAzar, tiAzarRango, tiOrdenado, tiInverso, tiCasiOrdenado
};

// The rules of a list of sizes: never empty, strictly ascending, sizes from 0
// to TAlgoritmos::MaxTam, at most TAlgoritmos::MaxNumTams of them. Each of
// these makes a new list, or refuses with the message of the rule it would
// break.
std::vector<std::int32_t> ListaTams(int minimo, int maximo, int incremento);
std::vector<std::int32_t> SinTams(const std::vector<std::int32_t>& tams, const std::vector<int>& indices);
std::vector<std::int32_t> ConTam(const std::vector<std::int32_t>& tams, int n);
bool TamsValidos(const std::vector<std::int32_t>& tams);

// The generator's state k draws later: a linear congruential generator jumps
// ahead in O(log k).
std::uint32_t SaltarSorteos(std::uint32_t estado, std::uint64_t k);

class TAlgoritmos {
public:
    static constexpr int NumAlgs = static_cast<int>(Algoritmos.size());
    static constexpr std::int32_t Centinela = -2147483647;
    // Sizes above this one are refused: v1a, v1b and v2 recurse n levels deep.
    static constexpr int MaxTam = 10000000;
    static constexpr int MaxNumTams = 100000;
    // Weights and range factors above these are refused by the dialogs: they
    // would take a weighted sum past the range of a double, or change
    // nothing the keys can show.
    static constexpr double MaxPeso = 1e6;
    static constexpr double MaxFactor = 1e6;

    TAlgoritmos();

    int NumAlgoritmos() const { return NumAlgs; }
    static void NombreAlgoritmo(int a, std::string& nombre);
    void Medir(int a, int i, double& n, double& valor);
    // Takes the generator past the measurement Medir would make at size index
    // i, without making it: the size drawn as Medir draws it, the draws of
    // its vector jumped over.
    void SaltarMedida(int i);
    // The counts of algorithm a on the given keys, which it leaves sorted.
    TCuentas Contar(int a, std::vector<Clave>& claves);
    // n keys made as Medir makes them, with the initialisation in use.
    std::vector<Clave> Generar(int n);
    // What a measure other than the time gives for these counts.
    static double Valor(const TCuentas& c, TMedida medida, const std::array<double, 3>& pesos);
    void FijarInicializacion(TTipoIni tipo, double param);
    void FijarMedida(TMedida medida, double pesoComp, double pesoMov, double pesoLlam);
    int NumTams() const { return static_cast<int>(FTams.size()); }
    int Tam(int i) const;
    void CrearTams(int minimo, int maximo, int incremento);
    // Remove the sizes at the given indexes, or insert one in its place; what
    // would break the list's rules is refused and changes nothing.
    void BorrarTams(const std::vector<int>& indices);
    void InsertarTam(int n);
    // A list that keeps the rules (TamsValidos).
    void FijarTams(const std::vector<std::int32_t>& tams);
    const std::vector<std::int32_t>& Tams() const { return FTams; }
    // The weights of a comparison, a move and a call in the weighted sum.
    std::array<double, 3> Pesos() const { return {FPesoComp, FPesoMov, FPesoLlam}; }

    // A measurement under way on another thread stops soon after this is set,
    // throwing ECancelado; it stays set until cleared.
    void FijarCancelacion(bool cancelar) { FCancelar.store(cancelar, std::memory_order_relaxed); }

    // The generator's state: it goes on from here at the next draw.
    std::uint32_t Semilla() const { return FSemilla; }
    void FijarSemilla(std::uint32_t semilla) { FSemilla = semilla; }

    bool FNube;
    // Read by the chart title; written only through FijarInicializacion.
    TTipoIni FTipoIni;
    double FParamIni;

private:
    friend struct TAccesoPruebas;

    std::vector<std::int32_t> FVector;
    std::vector<std::int32_t> FAux;
    // The vector a timed sort starts from each time: only timing needs it, so
    // it grows when a timed sort first needs it longer.
    std::vector<std::int32_t> FCopia;
    std::vector<std::int32_t> FTams;
    // 64 bits: the two-thirds sort passes 2^31 comparisons from n = 3 598 on.
    std::int64_t FNumComp = 0;
    std::int64_t FNumMov = 0;
    std::int64_t FNumLlam = 0;
    std::int64_t FMaxPend = 0;
    TMedida FMedida;
    double FPesoComp = 0, FPesoMov = 0, FPesoLlam = 0;
    std::uint32_t FSemilla = 0;  // 0 at start; only an opened experiment sets it
    std::atomic<bool> FCancelar{false};

    // Where a long measurement may stop. The sorts look once per pass or per
    // call, so that a request is seen within milliseconds at any size.
    void ComprobarCancelacion() const
    {
        if (FCancelar.load(std::memory_order_relaxed)) [[unlikely]] throw ECancelado();
    }

    void Alargar(std::int32_t mayor);
    std::uint32_t Random(std::uint32_t r);
    int TamAzar(int i);
    std::int32_t RangoClaves(int n) const;
    int NumDesordenados(int n) const;
    // How many draws GenerarVector(n) makes.
    std::int64_t SorteosVector(int n) const;
    void GenerarVector(int n);
    // Runs the sort of V[1..n] with the counting policy and keeps its counts.
    void Ordenar(int a, int n);
    // The same sort with the plain policy: nothing counted.
    void OrdenarSinContar(int a, int n);
    // Microseconds the plain sort takes on V[1..n], repeated on fresh copies
    // until at least a millisecond has passed.
    double Cronometrar(int a, int n);
    bool Ordenado(int n) const;
};
