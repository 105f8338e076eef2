// Time of one Medir per algorithm and size, on random permutations.
#include <benchmark/benchmark.h>

#include "uAlgs.h"

namespace {

void Medir(benchmark::State& estado)
{
    const int a = static_cast<int>(estado.range(0));
    const int n = static_cast<int>(estado.range(1));
    TAlgoritmos motor;
    motor.FNube = false;
    motor.CrearTams(n, n, 1);
    double tam = 0, valor = 0;
    for (auto _ : estado) {
        motor.Medir(a, 0, tam, valor);
        benchmark::DoNotOptimize(valor);
    }
    std::string nombre;
    motor.NombreAlgoritmo(a, nombre);
    estado.SetLabel(nombre);
}

void Tamanos(benchmark::internal::Benchmark* b)
{
    for (int a = 0; a < TAlgoritmos::NumAlgs; a++)
        for (int n : {100, 1100, 9900})
            // One two-thirds sort of 9 900 keys runs for minutes.
            b->Args({a, a == 13 && n == 9900 ? 3000 : n});
    b->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(Medir)->Apply(Tamanos);

BENCHMARK_MAIN();
