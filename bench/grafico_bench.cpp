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
    Esperar(w);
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

// A widget that asks to be repainted every few milliseconds and notes the
// longest gap between two of its repaints: how long the window was frozen.
class TSonda : public QWidget {
public:
    explicit TSonda(QWidget* padre) : QWidget(padre)
    {
        resize(8, 8);
        connect(&FTemporizador, &QTimer::timeout, this, [this] { update(); });
        FTemporizador.start(5);
    }
    double HuecoMaximoMs() const { return FHueco / 1e6; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (FReloj.isValid()) FHueco = std::max(FHueco, FReloj.nsecsElapsed());
        FReloj.start();
    }

private:
    QTimer FTemporizador;
    QElapsedTimer FReloj;
    qint64 FHueco = 0;
};

// The longest repaint gap while the window measures: one iteration of the
// two-thirds sort on the default list, or twenty cloud iterations of
// insertion sort on the single size 150 000.
void HuecoDeRepintado(benchmark::State& estado)
{
    const bool insercion = estado.range(0) == 0;
    double hueco = 0;
    for (auto _ : estado) {
        TVentanas w;
        w.v->resize(1200, 700);
        w.v->show();
        if (insercion) {
            w.a.Algs().CrearTams(150000, 150000, 1);
            AlAbrir([](QWidget* d) { static_cast<QDialog*>(d)->accept(); });
            w.v->ActOpcPtosExecute();
        }
        Marcar(w.v, insercion ? 0 : 13);
        TSonda sonda(w.v);
        sonda.show();
        for (int k = 0; k < (insercion ? 20 : 1); k++) {
            w.v->ActPaso->trigger();
            Esperar(w);
        }
        hueco = sonda.HuecoMaximoMs();
    }
    estado.counters["hueco_max_ms"] = hueco;
}

}  // namespace

BENCHMARK(HuecoDeRepintado)->Arg(0)->Arg(13)->Iterations(1)->Unit(benchmark::kSecond);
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
