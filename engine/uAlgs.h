// Measurement engine: the working vector, the list of sizes, the operation
// counters and the fourteen instrumented sorting procedures.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

// Every error of the program carries a Spanish message shown as it stands.
class EVartelo : public std::exception {
public:
    explicit EVartelo(std::string mensaje) : FMensaje(std::move(mensaje)) {}
    const char* what() const noexcept override { return FMensaje.c_str(); }

private:
    std::string FMensaje;
};

// Thrown by a measurement that was asked to stop. Not an error: the
// measurement simply did not happen.
class ECancelado : public std::exception {
public:
    const char* what() const noexcept override { return "Medida cancelada"; }
};

enum TTipoIni : std::uint8_t {
    tiPermutacion, tiAzar, tiAzarRango, tiOrdenado, tiInverso, tiCasiOrdenado
};

enum TMedida : std::uint8_t {
    mComparaciones, mMovimientos, mLlamadas, mPendientes, mSumaPonderada
};

class TAlgoritmos {
public:
    static constexpr int NumAlgs = 14;
    static constexpr std::int32_t Centinela = -2147483647;
    // Sizes above this one are refused: v1a, v1b and v2 recurse n levels deep.
    static constexpr int MaxTam = 10000000;
    static constexpr int MaxNumTams = 100000;

    TAlgoritmos();

    int NumAlgoritmos() const { return NumAlgs; }
    void NombreAlgoritmo(int a, std::string& nombre) const;
    void Medir(int a, int i, double& n, double& valor);
    void FijarInicializacion(TTipoIni tipo, double param);
    void FijarMedida(TMedida medida, double pesoComp, double pesoMov, double pesoLlam);
    int NumTams() const { return static_cast<int>(FTams.size()); }
    int Tam(int i) const;
    void CrearTams(int minimo, int maximo, int incremento);
    // Remove the sizes at the given indexes, or insert one in its place; what
    // would break the list's rules is refused and changes nothing.
    void BorrarTams(const std::vector<int>& indices);
    void InsertarTam(int n);
    const std::vector<std::int32_t>& Tams() const { return FTams; }
    // The weights of a comparison, a move and a call in the weighted sum.
    std::array<double, 3> Pesos() const { return {FPesoComp, FPesoMov, FPesoLlam}; }

    // A measurement under way on another thread stops soon after this is set,
    // throwing ECancelado; it stays set until cleared.
    void FijarCancelacion(bool cancelar) { FCancelar.store(cancelar, std::memory_order_relaxed); }

    bool FNube;
    // Read by the chart title; written only through FijarInicializacion.
    TTipoIni FTipoIni;
    double FParamIni;

private:
    friend struct TAccesoPruebas;

    struct TEntradaAlg {
        const char* nombre;
        void (TAlgoritmos::*ordN)(int n);                      // called as (n)
        void (TAlgoritmos::*ordRec)(int pri, int ult, int prof); // called as (1, n, 1)
    };
    static const TEntradaAlg FTabla[NumAlgs];

    std::vector<std::int32_t> FVector;
    std::vector<std::int32_t> FAux;
    std::vector<std::int32_t> FTams;
    // 64 bits: the two-thirds sort passes 2^31 comparisons from n = 3 598 on.
    std::int64_t FNumComp = 0;
    std::int64_t FNumMov = 0;
    std::int64_t FNumLlam = 0;
    std::int64_t FMaxPend = 0;
    TMedida FMedida;
    double FPesoComp = 0, FPesoMov = 0, FPesoLlam = 0;
    std::uint32_t FSemilla = 0;  // the generator's state: 0 at start, never reseeded
    std::atomic<bool> FCancelar{false};

    // Where a long measurement may stop. Checked once per pass or per call,
    // so that a request is seen within milliseconds at any size.
    void ComprobarCancelacion() const
    {
        if (FCancelar.load(std::memory_order_relaxed)) [[unlikely]] Cancelar();
    }
    [[noreturn]] static void Cancelar();

    void Alargar(std::int32_t mayor);
    std::uint32_t Random(std::uint32_t r);
    int TamAzar(int i);
    std::int32_t RangoClaves(int n) const;
    int NumDesordenados(int n) const;
    void GenerarVector(int n);
    void Ordenar(int a, int n);
    bool Ordenado(int n) const;
    double ValorMedida() const;

    // A closing invocation records its depth.
    void Cerrar(int prof) { if (prof > FMaxPend) FMaxPend = prof; }
    void Intercambiar(int i, int j)
    {
        std::int32_t t = FVector[i]; FVector[i] = FVector[j]; FVector[j] = t;
        FNumMov += 3;
    }

    void OrdInsercion(int n);
    void InsercionSalto(int n, int k, int h);
    void OrdShellH1(int n);
    void OrdShell3h1(int n);

    void OrdSeleccion(int n);
    void OrdBurbuja(int n);
    void OrdBurbujaSac(int n);

    void OrdFusion(int pri, int ult, int prof);
    void OrdDosTercios(int pri, int ult, int prof);
    std::int64_t IntercambiosDT(int pri, int largo);

    void OrdRapidaV1a(int pri, int ult, int prof);
    void OrdRapidaV1b(int pri, int ult, int prof);
    void OrdRapidaV2(int pri, int ult, int prof);
    void OrdRapidaM3(int pri, int ult, int prof);
    void OrdRapidaM3x(int pri, int ult, int prof);
    int Particion(int pri, int ult, int movsColocacion);
    void MedianaDeTres(int pri, int ult);
    void RapidaMediana(int pri, int ult, int prof, int enSitio);
    void OrdenarPar(int pri, int ult);
    void OrdenarTres(int pri);

    void OrdMonticulos(int n);
    void Hundir(int i, int s);
};
