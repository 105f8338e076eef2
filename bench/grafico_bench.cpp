// make bench, the window's part: the chart with up to a million points, and a
// continuous run of the real main window against the engine alone. Offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <chrono>
#include <random>

#include "aplicacion.h"
#include "grafico.h"
#include "ventana.h"

struct TAccesoGrafico {
    static void Redibujar(TGrafico& g) { g.Actualizar(); }
};

namespace {

// Clouds as measurements make them: jittered sizes of the default list, counts
// growing with n and scattered by a few per cent.
void Nubes(TGrafico& g, int series, long puntos, std::mt19937& azar)
{
    std::uniform_real_distribution<double> ruido(-100, 100);
    for (long k = 0; k < puntos; k++) {
        const int s = k % series, j = (k / series) % 50;
        const double n = 100 + 200 * j + ruido(azar);
        g.Serie(s)->AgregarPunto(n, (s + 1) * n * n / 10 * (1 + ruido(azar) / 1000));
    }
}

// Nine clouds and their nine mean lines.
void Llenar(TGrafico& g, long puntos, std::mt19937& azar)
{
    for (int s = 0; s < 18; s++) g.Serie(s)->FijarActiva(true);
    Nubes(g, 9, puntos, azar);
    for (int s = 9; s < 18; s++)
        for (int j = 0; j < 50; j++) g.Serie(s)->AgregarPunto(100 + 200 * j, (s - 8) * (100.0 + 200 * j) * (100.0 + 200 * j) / 10);
}

void Redibujo(benchmark::State& estado)
{
    std::mt19937 azar(1);
    TGrafico g;
    g.resize(1200, 700);
    g.show();
    Llenar(g, estado.range(0), azar);
    TAccesoGrafico::Redibujar(g);
    for (auto _ : estado) TAccesoGrafico::Redibujar(g);
    double bytes = 0, puntos = 0;
    for (int s = 0; s < 9; s++) {
        bytes += g.Serie(s)->Memoria();
        puntos += g.Serie(s)->NumPuntos();
    }
    if (puntos > 0) estado.counters["bytes_por_punto"] = bytes / puntos;
}

void AgregarIteracion(benchmark::State& estado)
{
    std::mt19937 azar(2);
    TGrafico g;
    g.resize(1200, 700);
    Llenar(g, 1000000, azar);
    std::uniform_real_distribution<double> ruido(-100, 100);
    for (auto _ : estado)
        for (int j = 0; j < 50; j++)
            for (int s = 0; s < 9; s++) {
                const double n = 100 + 200 * j + ruido(azar);
                g.Serie(s)->AgregarPunto(n, n * n);
            }
}

const int Algs[3] = {6, 10, 12};
const int Vueltas = 10;

// Iterations per second of "&Ejecutar" on the real window, with the chart
// already holding the given number of points.
double Ventana(long previos)
{
    TVentanas w;
    w.v->resize(1200, 700);
    w.v->show();
    for (int a : Algs) Marcar(w.v, a);
    std::mt19937 azar(3);
    Nubes(*w.v->Chart1, 3, previos, azar);
    // Timed from the end of the first iteration, which learns how long each
    // measurement takes, to the end of the last.
    QElapsedTimer reloj;
    double segundos = 0;
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (w.a.Iteracion() == 1 && !reloj.isValid()) reloj.start();
        if (w.a.Iteracion() == 1 + Vueltas && segundos == 0) {
            segundos = reloj.nsecsElapsed() / 1e9;
            w.v->ActPausar->trigger();
        }
    });
    t.start(0);
    w.v->ActEjecutar->trigger();
    return Vueltas / segundos;
}

// The same measurements made by the engine alone.
double Motor()
{
    TAlgoritmos motor;
    QElapsedTimer reloj;
    reloj.start();
    double n, v;
    for (int i = 0; i < Vueltas; i++)
        for (int j = 0; j < motor.NumTams(); j++)
            for (int a : Algs) motor.Medir(a, j, n, v);
    return Vueltas / (reloj.nsecsElapsed() / 1e9);
}

// Iterations per second with merge sort, m3 and heap sort on the default
// list, window against engine; the best of three runs of each, taken in turns,
// so that the machine's own ups and downs touch both alike.
void EjecucionContinua(benchmark::State& estado)
{
    double ventana = 0, motor = 0;
    for (auto _ : estado)
        for (int k = 0; k < 3; k++) {
            motor = std::max(motor, Motor());
            ventana = std::max(ventana, Ventana(estado.range(0)));
        }
    estado.counters["iter_por_s"] = ventana;
    estado.counters["motor_iter_por_s"] = motor;
    estado.counters["razon"] = ventana / motor;
}

}  // namespace

BENCHMARK(Redibujo)->Arg(0)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(AgregarIteracion)->Unit(benchmark::kMillisecond);
BENCHMARK(EjecucionContinua)->Arg(0)->Arg(1000000)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TAplicacion app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
