// make bench: one table, every row from the same run.
//  - Medir/a/n: one whole measurement (generation, sort, order check).
//  - Sobrecoste/a: the engine's sort against the same steps without counters,
//    on the same random permutations; "razon" is the engine's best time over
//    the plain sort's best time.
//  - DosTercios/n: the engine's two-thirds sort against its plain recursive
//    form; "veces" is how many times faster the engine is.
//  - IteracionDosTercios: one iteration of it over the default list.
//  - Cancelacion/a: from the request to cancel to the end of the iteration.
#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "acceso.h"
#include "experimento.h"
#include "planos.h"
#include "referencia.h"

namespace {

using Reloj = std::chrono::steady_clock;

double Segundos(Reloj::time_point desde) { return std::chrono::duration<double>(Reloj::now() - desde).count(); }

std::string Nombre(int a)
{
    std::string nombre;
    TAlgoritmos().NombreAlgoritmo(a, nombre);
    return nombre;
}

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
    estado.SetLabel(Nombre(a));
}

// The best time of each over the same vectors: on a shared machine the best
// is the time least disturbed by others.
void Sobrecoste(benchmark::State& estado)
{
    const int a = static_cast<int>(estado.range(0));
    const int n = a == 13 ? 1000 : 9900;
    TAlgoritmos motor;
    double motorS = 1e9, planoS = 1e9;
    std::vector<std::int32_t> aux(n + 1);
    for (auto _ : estado) {
        std::vector<std::int32_t> v = TAccesoPruebas::Generar(motor, n);
        const std::vector<std::int32_t> claves(v.begin() + 1, v.end());
        auto t = Reloj::now();
        TAccesoPruebas::Contar(motor, a, claves);
        motorS = std::min(motorS, Segundos(t));
        t = Reloj::now();
        planos::Ordenar(a, v.data(), aux.data(), n);
        planoS = std::min(planoS, Segundos(t));
        benchmark::DoNotOptimize(v.data());
        estado.SetIterationTime(Segundos(t));
    }
    estado.counters["razon"] = motorS / planoS;
    estado.SetLabel(Nombre(a) + ", n = " + std::to_string(n));
}

void DosTercios(benchmark::State& estado)
{
    const int n = static_cast<int>(estado.range(0));
    TAlgoritmos motor;
    double motorS = 0, refS = 0;
    for (auto _ : estado) {
        std::vector<std::int32_t> v = TAccesoPruebas::Generar(motor, n);
        const std::vector<std::int32_t> claves(v.begin() + 1, v.end());
        auto t = Reloj::now();
        TAccesoPruebas::Contar(motor, 13, claves);
        motorS += Segundos(t);
        t = Reloj::now();
        TDosTerciosRef ref{v};
        ref.Ordenar(1, n, 1);
        refS += Segundos(t);
        estado.SetIterationTime(Segundos(t));
    }
    estado.counters["veces"] = refS / motorS;
    estado.counters["motor_s"] = motorS / estado.iterations();
}

// One iteration of the two-thirds sort over the default list of sizes.
void IteracionDosTercios(benchmark::State& estado)
{
    TAlgoritmos motor;
    motor.FNube = false;
    double n = 0, valor = 0;
    for (auto _ : estado)
        for (int j = 0; j < motor.NumTams(); j++) motor.Medir(13, j, n, valor);
}

// An iteration of one algorithm at n = 1 000 000 (the two-thirds sort at
// 9 900) on a random permutation, asked to stop 50 ms after it began: the
// worst time from the request to the end of the iteration.
void Cancelacion(benchmark::State& estado)
{
    const int a = static_cast<int>(estado.range(0));
    const int n = a == 13 ? 9900 : 1000000;
    TAlgoritmos motor;
    motor.FNube = false;
    motor.CrearTams(n, n, 1);
    TExperimento e(motor);
    e.FijarSeleccion({a});
    e.Reiniciar();
    std::mutex m;
    std::condition_variable c;
    bool aviso = false;
    double peor = 0;
    for (auto _ : estado) {
        e.ComenzarIteracion([&] {
            std::lock_guard<std::mutex> l(m);
            aviso = true;
            c.notify_all();
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const auto t = Reloj::now();
        e.Cancelar();
        for (bool fin = false; !fin;) {
            {
                std::unique_lock<std::mutex> l(m);
                c.wait(l, [&] { return aviso; });
                aviso = false;
            }
            fin = e.Recoger().fin != TFinIteracion::EnCurso;
        }
        peor = std::max(peor, Segundos(t));
    }
    estado.counters["latencia_ms"] = peor * 1000;
    estado.SetLabel(Nombre(a) + ", n = " + std::to_string(n));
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
BENCHMARK(Sobrecoste)->DenseRange(0, TAlgoritmos::NumAlgs - 1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DosTercios)->Arg(1000)->Arg(3000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

BENCHMARK(IteracionDosTercios)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(Cancelacion)->DenseRange(0, TAlgoritmos::NumAlgs - 1)->Iterations(5)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
