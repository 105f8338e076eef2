// make bench, verifying an experiment against measuring it: 20 iterations of
// Shell sort (3h+1), merge sort and quicksort m3 on the default list of
// sizes, comparisons of random permutations in point clouds.
//  - Verificacion: "medir_s", the 20 iterations measured as the program
//    measures them, on the experiment's worker, the points taken into the
//    document; "verificar_s", the document verified; "razon", the second over
//    the first. The least of the runs: on a shared machine, the time least
//    disturbed by others.
#include <benchmark/benchmark.h>

#include <chrono>

#include "genuino.h"
#include "verificacion.h"

namespace {

using Reloj = std::chrono::steady_clock;

double Segundos(Reloj::time_point desde) { return std::chrono::duration<double>(Reloj::now() - desde).count(); }

void Verificacion(benchmark::State& estado)
{
    const std::unique_ptr<TMedidor> medidor = MedidorMotor();
    const std::atomic<bool> parar{false};
    double medir = 1e9, verificar = 1e9;
    std::int64_t puntos = 0;
    for (auto _ : estado) {
        TDocumento d;
        TCambioSeleccion(d, "", {5, 6, 10}).Hacer(d);
        auto t = Reloj::now();
        Iterar(d, *medidor, 20);
        medir = std::min(medir, Segundos(t));
        t = Reloj::now();
        const TVerificacion v = Verificar(d, *medidor, parar);
        verificar = std::min(verificar, Segundos(t));
        if (!v.Verificado()) estado.SkipWithError("El experimento no se verifica");
        puntos = v.puntos;
    }
    estado.counters["medir_s"] = medir;
    estado.counters["verificar_s"] = verificar;
    estado.counters["razon"] = verificar / medir;
    estado.counters["puntos"] = static_cast<double>(puntos);
}

}  // namespace

BENCHMARK(Verificacion)->Iterations(5)->Unit(benchmark::kSecond);
