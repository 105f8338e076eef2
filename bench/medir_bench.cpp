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
//  - Nucleos/l: one iteration of nine algorithms counting comparisons, on
//    every core and on one worker, in turns: l = 0, the first nine over the
//    default list; l = 1, the nine from Shell (h,1) to heap sort over 50
//    sizes up to 99 000. "razon" is one worker's best time over every
//    core's, "nucleos" the cores.
//  - Identicas: 20 iterations of the nine from Shell (h,1) to heap sort over
//    the default list, point cloud on, each from the state the last one
//    left, on every core and on one worker; "iguales" is 1 when every point
//    is the same and in the same order.
//  - Cancelacion/a: from the request to cancel to the end of the iteration,
//    two sorts side by side.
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

// One iteration of the algorithms from the state given; its points and the
// state after it.
std::uint32_t Iterar(TMedidor& medidor, const std::vector<int>& sel, const TAjustesMedida& a, std::uint32_t semilla,
                     std::vector<TMedicion>* puntos = nullptr)
{
    return medidor.Iterar(sel, a, semilla, [puntos](const TMedicion& m) {
        if (puntos) puntos->push_back(m);
    });
}

// The best times of each, in turns, as in Sobrecoste.
void Nucleos(benchmark::State& estado)
{
    const bool larga = estado.range(0) == 1;
    std::vector<int> sel;
    for (int a = larga ? 4 : 0; a < (larga ? 13 : 9); a++) sel.push_back(a);
    TAjustesMedida a;
    if (larga) a.tams = ListaTams(1000, 100000, 2000);
    const std::unique_ptr<TMedidor> todos = MedidorMotor(), uno = MedidorMotor(1);
    double todosS = 1e9, unoS = 1e9;
    std::uint32_t semilla = 0;
    bool unoAntes = true;
    for (auto _ : estado) {
        for (int k = 0; k < 2; k++) {
            const bool conUno = unoAntes == (k == 0);
            const auto t = Reloj::now();
            Iterar(conUno ? *uno : *todos, sel, a, semilla);
            (conUno ? unoS : todosS) = std::min(conUno ? unoS : todosS, Segundos(t));
            if (!conUno) estado.SetIterationTime(Segundos(t));
        }
        unoAntes = !unoAntes;
        semilla += 1;
    }
    estado.counters["razon"] = unoS / todosS;
    estado.counters["nucleos"] = NucleosMaquina();
    estado.SetLabel(larga ? "Shell (h,1) .. Montículos, 1 000 .. 99 000" : "Inserción .. Rápida (v1b), lista por defecto");
}

void Identicas(benchmark::State& estado)
{
    const std::vector<int> sel{4, 5, 6, 7, 8, 9, 10, 11, 12};
    const TAjustesMedida a;
    bool iguales = true;
    double puntos = 0;
    for (auto _ : estado) {
        const std::unique_ptr<TMedidor> todos = MedidorMotor(), uno = MedidorMotor(1);
        std::uint32_t semillaTodos = 0, semillaUno = 0;
        for (int i = 0; i < 20; i++) {
            std::vector<TMedicion> pTodos, pUno;
            semillaTodos = Iterar(*todos, sel, a, semillaTodos, &pTodos);
            semillaUno = Iterar(*uno, sel, a, semillaUno, &pUno);
            iguales = iguales && semillaTodos == semillaUno && pTodos.size() == pUno.size();
            for (std::size_t k = 0; iguales && k < pUno.size(); k++)
                iguales = pTodos[k].p == pUno[k].p && pTodos[k].j == pUno[k].j && pTodos[k].x == pUno[k].x &&
                          pTodos[k].y == pUno[k].y;
            puntos += static_cast<double>(pUno.size());
        }
    }
    estado.counters["iguales"] = iguales;
    estado.counters["puntos"] = puntos;
}

// An iteration of one algorithm at n = 1 000 000 and 1 000 001 (the
// two-thirds sort at 9 900 and 9 901), the two sorts side by side on every
// core, on random permutations, asked to stop 50 ms after it began: the
// worst time from the request to the end of the iteration.
void Cancelacion(benchmark::State& estado)
{
    const int a = static_cast<int>(estado.range(0));
    const int n = a == 13 ? 9900 : 1000000;
    const std::unique_ptr<TMedidor> medidor = MedidorMotor();
    TDocumento doc;
    doc.FAjustes.nube = false;
    doc.FAjustes.tams = {n, n + 1};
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
BENCHMARK(Nucleos)->DenseRange(0, 1)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);
BENCHMARK(Identicas)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(Cancelacion)->DenseRange(0, TAlgoritmos::NumAlgs - 1)->Iterations(5)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
