// Fuzzer of the engine: arbitrary sequences of its operations, with the
// engine's invariants checked after each one.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fuzzer/FuzzedDataProvider.h>

#include "acceso.h"

namespace {

// The largest size a list may reach here.
constexpr int MaxLista = 20000;

void Falla(const char* que)
{
    std::fprintf(stderr, "invariante roto: %s\n", que);
    std::abort();
}

void Comprobar(bool cierto, const char* que)
{
    if (!cierto) Falla(que);
}

// The size list is non-empty, strictly ascending, of sizes of at least 0,
// and the vectors hold elements 0..N for every size N.
void Invariantes(const TAlgoritmos& m)
{
    Comprobar(m.NumTams() > 0, "lista vacía");
    for (int i = 0; i < m.NumTams(); i++) {
        Comprobar(m.Tam(i) >= 0, "tamaño negativo");
        if (i > 0) Comprobar(m.Tam(i - 1) < m.Tam(i), "lista no creciente");
    }
    Comprobar(TAccesoPruebas::LargoVectores(m) >= std::size_t(m.Tam(m.NumTams() - 1)) + 1, "vectores cortos");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo)
{
    FuzzedDataProvider d(datos, largo);
    TAlgoritmos m;
    while (d.remaining_bytes() > 0) {
        try {
            switch (d.ConsumeIntegralInRange(0, 6)) {
            case 0: {
                const int minimo = d.ConsumeIntegral<int>(), maximo = d.ConsumeIntegral<int>();
                // Lists the engine takes, up to its largest size, only cost the time
                // to clear their vectors: beyond MaxLista only the refusals are tried.
                if (maximo > MaxLista && maximo <= TAlgoritmos::MaxTam) break;
                m.CrearTams(minimo, maximo, d.ConsumeIntegral<int>());
                break;
            }
            case 1: {
                const auto tipo = static_cast<TTipoIni>(d.ConsumeIntegral<std::uint8_t>());
                m.FijarInicializacion(tipo, d.ConsumeFloatingPoint<double>());
                break;
            }
            case 2: {
                const auto medida = static_cast<TMedida>(d.ConsumeIntegral<std::uint8_t>());
                const double c = d.ConsumeFloatingPoint<double>(), v = d.ConsumeFloatingPoint<double>();
                m.FijarMedida(medida, c, v, d.ConsumeFloatingPoint<double>());
                break;
            }
            case 3:
                m.FNube = d.ConsumeBool();
                break;
            case 4: {
                std::vector<int> indices(d.ConsumeIntegralInRange(0, 4));
                for (int& i : indices) i = d.ConsumeIntegralInRange(-2, 60);
                m.BorrarTams(indices);
                break;
            }
            case 5: {
                const int n = d.ConsumeIntegral<int>();
                if (n > MaxLista && n <= TAlgoritmos::MaxTam) break;
                m.InsertarTam(n);
                break;
            }
            default: {
                const int a = d.ConsumeIntegralInRange(-2, 15), i = d.ConsumeIntegralInRange(-2, 60);
                // Large sizes only cost time: the quadratic sorts stay small, the
                // two-thirds sort smaller still.
                const int tope = a == 13 ? 100 : 1000;
                if (i >= 0 && i < m.NumTams() && m.Tam(std::min(i + 1, m.NumTams() - 1)) > tope) break;
                double n = -1, valor = -1;
                m.Medir(a, i, n, valor);
                Comprobar(TAccesoPruebas::Elemento(m, 0) == TAlgoritmos::Centinela, "centinela");
                Comprobar(TAccesoPruebas::Ordenado(m, int(n)), "vector no ordenado");
                Comprobar(std::isfinite(valor) && n >= 0, "medida no finita");
                break;
            }
            }
        } catch (const EVartelo&) {
            // A refusal with its message: the invariants must hold all the same.
        }
        Invariantes(m);
    }
    return 0;
}
