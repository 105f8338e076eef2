// make bench: one table, every row from the same run.
//  - Medir/a/n: one whole measurement (generation, sort, order check).
//  - Sobrecoste/a: the sort with the counting policy against the same code
//    with the plain one, on the same random permutations, in turns; "razon"
//    is the counting sort's best time over the plain sort's best time,
//    "razon_total" the same of their total times.
//  - IteracionDosTercios/m: one iteration of the two-thirds sort over the
//    default list, counting comparisons (m = 0) or moves (m = 1).
//  - DosTerciosPlano: the plain recursive form at n = 3 000, and the whole
//    default list by its count of comparisons ("lista_s").
//  - Grabar: one recorded run of every algorithm at n = 256 (the two-thirds
//    sort at 64); "bytes_op" is what one operation takes.
//  - IteracionFusion/m: one iteration of merge sort over the default list,
//    counting comparisons (m = 0) or timing it (m = 5).
//  - Cancelacion/a: from the request to cancel to the end of the iteration.
#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "acceso.h"
#include "experimento.h"
#include "grabacion.h"
#include "ordenar.h"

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
    double motorS = 1e9, planoS = 1e9, motorT = 0, planoT = 0;
    bool contarAntes = true;
    for (auto _ : estado) {
        std::vector<std::int32_t> v = TAccesoPruebas::Generar(motor, n);
        const std::vector<std::int32_t> claves(v.begin() + 1, v.end());
        // In turns, first one and then the other: neither always finds the
        // caches as the other left them.
        for (int k = 0; k < 2; k++) {
            const auto t = Reloj::now();
            if (contarAntes == (k == 0)) {
                TAccesoPruebas::Contar(motor, a, claves);
                motorS = std::min(motorS, Segundos(t));
                motorT += Segundos(t);
            } else {
                TAccesoPruebas::OrdenarSinContar(motor, a, claves);
                planoS = std::min(planoS, Segundos(t));
                planoT += Segundos(t);
                estado.SetIterationTime(Segundos(t));
            }
        }
        contarAntes = !contarAntes;
    }
    estado.counters["razon"] = motorS / planoS;
    estado.counters["razon_total"] = motorT / planoT;
    estado.SetLabel(Nombre(a) + ", n = " + std::to_string(n));
}

// One iteration of an algorithm over the default list of sizes, in a measure.
void Iteracion(benchmark::State& estado, int a)
{
    TAlgoritmos motor;
    motor.FNube = false;
    motor.FijarMedida(static_cast<TMedida>(estado.range(0)), -1, -1, -1);
    double n = 0, valor = 0;
    for (auto _ : estado)
        for (int j = 0; j < motor.NumTams(); j++) motor.Medir(a, j, n, valor);
}

void IteracionDosTercios(benchmark::State& estado) { Iteracion(estado, 13); }
void IteracionFusion(benchmark::State& estado) { Iteracion(estado, 6); }

// The two-thirds sort as written, step by step, at n = 3 000; the default
// list takes as much longer as it makes more comparisons.
void DosTerciosPlano(benchmark::State& estado)
{
    const int n = 3000;
    TAlgoritmos motor;
    double s = 0;
    for (auto _ : estado) {
        std::vector<std::int32_t> v = TAccesoPruebas::Generar(motor, n), aux(n + 1);
        const auto t = Reloj::now();
        Ordenar<TPlano>(13, n, v.data(), aux.data());
        s += Segundos(t);
        estado.SetIterationTime(Segundos(t));
    }
    s /= estado.iterations();
    double comparaciones = 0;
    for (int j = 0; j < motor.NumTams(); j++) comparaciones += CuentaDT(motor.Tam(j)).comp;
    estado.counters["lista_s"] = s * comparaciones / CuentaDT(n).comp;
}

void Grabar(benchmark::State& estado)
{
    TAlgoritmos motor;
    const std::vector<std::int32_t> v = TAccesoPruebas::Generar(motor, 256);
    double operaciones = 0;
    for (auto _ : estado) {
        operaciones = 0;
        for (int a = 0; a < TAlgoritmos::NumAlgs; a++) {
            const int n = a == 13 ? 64 : 256;
            const TEjecucion e(a, std::vector<std::int32_t>(v.begin() + 1, v.begin() + 1 + n));
            operaciones += e.NumPasos();
        }
    }
    estado.counters["operaciones"] = operaciones;
    estado.counters["bytes_op"] = sizeof(TOperacion);
}

// An iteration of one algorithm at n = 1 000 000 (the two-thirds sort at
// 9 900) on a random permutation, asked to stop 50 ms after it began: the
// worst time from the request to the end of the iteration.
void Cancelacion(benchmark::State& estado)
{
    const int a = static_cast<int>(estado.range(0));
    const int n = a == 13 ? 9900 : 1000000;
    const std::unique_ptr<TMedidor> medidor = MedidorMotor();
    TDocumento doc;
    doc.FAjustes.nube = false;
    doc.FAjustes.tams = {n};
    TCambioSeleccion(doc, "", {a}).Hacer(doc);
    TExperimento e(doc, *medidor);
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
        for (int n : {100, 1100, 9900}) b->Args({a, n});
    b->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(Medir)->Apply(Tamanos);
BENCHMARK(Sobrecoste)->DenseRange(0, TAlgoritmos::NumAlgs - 1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(IteracionDosTercios)->Arg(mComparaciones)->Arg(mMovimientos)->Unit(benchmark::kMillisecond);
BENCHMARK(DosTerciosPlano)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(Grabar)->Unit(benchmark::kMillisecond);
BENCHMARK(IteracionFusion)->Arg(mComparaciones)->Arg(mTiempo)->Unit(benchmark::kMillisecond);
BENCHMARK(Cancelacion)->DenseRange(0, TAlgoritmos::NumAlgs - 1)->Iterations(5)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
