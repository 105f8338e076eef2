// make bench, the window's part: the chart, the document's files and undo
// with up to millions of points, and a continuous run of the real main window
// against the engine alone. Offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QStackedLayout>
#include <QTemporaryDir>
#include <chrono>
#include <fstream>
#include <random>
#include <sys/resource.h>

#include <qcustomplot.h>

#include "aplicacion.h"
#include "archivo.h"
#include "cambios.h"
#include "datos.h"
#include "dEjecucion.h"
#include "grafico.h"
#include "memoria.h"
#include "ventana.h"

struct TAccesoGrafico {
    static void Redibujar(TGrafico& g) { g.Actualizar(); }
    // The 3D view, painted as on screen.
    static void Pintar3D(TGrafico& g) { static_cast<QStackedLayout*>(g.layout())->currentWidget()->grab(); }
};

namespace {

// Clouds as measurements make them, in the live series of a document: jittered
// sizes of the default list, counts growing with n and scattered by a few per
// cent, iteration after iteration.
void Nubes(TDocumento& d, long puntos, std::mt19937& azar)
{
    std::uniform_real_distribution<double> ruido(0, 0.5);
    const int series = d.FNumSel, tams = static_cast<int>(d.FAjustes.tams.size());
    for (long k = 0; k < puntos; k++) {
        const int p = 1 + k % series, j = (k / series) % tams;
        const double n = std::floor(d.FAjustes.tams[j] * (1 - ruido(azar)));
        const TPunto punto{(p + 1) * n * n / 10 * (1 + ruido(azar) / 10), static_cast<std::int32_t>(n), j};
        d.Viva(p).puntos.push_back(punto);
        d.Viva(p).estad[j].Contar(punto);
    }
}

const std::vector<int> Nueve = {0, 1, 2, 3, 4, 5, 6, 7, 8};

// A document of nine live series with the given number of points.
TDocumento Documento(long puntos)
{
    TDocumento d;
    TCambioSeleccion(d, "", Nueve).Hacer(d);
    std::mt19937 azar(1);
    Nubes(d, puntos, azar);
    return d;
}

// The real window at 1 200 × 700 with the algorithms checked and their live
// series holding the given number of points.
void Llenar(TVentanas& w, const std::vector<int>& algs, long puntos, unsigned semilla)
{
    w.v->resize(1200, 700);
    w.v->show();
    for (int a : algs) Marcar(w.v, a);
    std::mt19937 azar(semilla);
    Nubes(w.a.Doc(), puntos, azar);
    w.a.Refrescar();
}

// Nine clouds and their nine mean lines, drawn from the document.
void Mostrar(TGrafico& g, const TDocumento& d)
{
    for (int s = 0; s < 9; s++) {
        g.Serie(s)->FijarPuntos(&d.FSeries[s].puntos);
        std::vector<double> x, y;
        for (std::size_t j = 0; j < d.FSeries[s].estad.size(); j++) {
            x.push_back(d.FAjustes.tams[j]);
            y.push_back(d.FSeries[s].estad[j].Media());
        }
        g.Serie(TGrafico::SerieMedia(s))->FijarLinea(x, y);
    }
    for (int s = 0; s < 18; s++) g.Serie(s)->FijarActiva(true);
}

void Redibujo(benchmark::State& estado)
{
    const TDocumento d = Documento(estado.range(0));
    TGrafico g;
    g.resize(1200, 700);
    g.show();
    Mostrar(g, d);
    TAccesoGrafico::Redibujar(g);
    for (auto _ : estado) TAccesoGrafico::Redibujar(g);
}

// The same at 10^5 points under nine title lines of the given length: a
// title is laid out when it changes, not at each redraw.
void RedibujoConTitulo(benchmark::State& estado)
{
    const TDocumento d = Documento(100000);
    TGrafico g;
    g.resize(1200, 700);
    g.show();
    Mostrar(g, d);
    g.FijarTitulo(QStringList(9, QString(estado.range(0), 'x')));
    TAccesoGrafico::Redibujar(g);
    for (auto _ : estado) TAccesoGrafico::Redibujar(g);
}

// What a document holds per point: everything it allocated, over its points.
void MemoriaPorPunto(benchmark::State& estado)
{
    double bytes = 0;
    for (auto _ : estado) {
        const long antes = memoria::Ahora;
        const TDocumento d = Documento(1000000);
        bytes = memoria::Ahora - antes;
    }
    estado.counters["bytes_por_punto"] = bytes / 1e6;
}

void AgregarIteracion(benchmark::State& estado)
{
    TDocumento d = Documento(1000000);
    TGrafico g;
    g.resize(1200, 700);
    Mostrar(g, d);
    std::mt19937 azar(2);
    for (auto _ : estado) {
        Nubes(d, 450, azar);
        for (int s = 0; s < 9; s++) g.Serie(s)->PuntosCambiados(true);
    }
}

// Saving and opening an experiment of 10^6 points in nine series: the time
// of each, and the bytes of its file per point.
void GuardarYAbrir(benchmark::State& estado)
{
    const TDocumento d = Documento(1000000);
    QTemporaryDir dir;
    const QString ruta = dir.filePath("grande.vartelo");
    double guardar = 0, abrir = 0;
    for (auto _ : estado) {
        QElapsedTimer reloj;
        reloj.start();
        GuardarArchivo(ruta, [&](const TSalida& salida) { return EscribirDocumento(d, salida); });
        guardar = reloj.nsecsElapsed() / 1e9;
        reloj.start();
        std::ifstream entrada(ruta.toStdString(), std::ios::binary);
        const TDocumento leido = LeerDocumento(entrada);
        abrir = reloj.nsecsElapsed() / 1e9;
        if (!(leido == d)) estado.SkipWithError("lo leído no es lo guardado");
    }
    estado.counters["guardar_s"] = guardar;
    estado.counters["abrir_s"] = abrir;
    estado.counters["bytes_por_punto"] = QFileInfo(ruta).size() / 1e6;
}

// Undoing a check mark that discarded 10^6 points, in the window.
void DeshacerMarca(benchmark::State& estado)
{
    TVentanas w;
    Llenar(w, Nueve, 1000000, 4);
    double ms = 0;
    for (auto _ : estado) {
        Marcar(w.v, 8, false);  // all nine series start afresh
        QElapsedTimer reloj;
        reloj.start();
        w.v->ActDeshacer->trigger();
        ms = reloj.nsecsElapsed() / 1e6;
        if (w.a.Doc().Viva(1).puntos.empty()) estado.SkipWithError("no se deshizo");
    }
    estado.counters["deshacer_ms"] = ms;
}

const std::vector<int> Algs = {6, 10, 12};
const int Vueltas = 10;

// Iterations per second of "&Ejecutar" on the real window, with the chart
// already holding the given number of points.
double Ventana(long previos)
{
    TVentanas w;
    Llenar(w, Algs, previos, 3);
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
        if (insercion) w.a.Ajustar([](TAjustesMedida& a) { a.tams = {150000}; });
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

// At 4·10^6 points in nine series: the law window's refresh at the end of an
// iteration, and a redraw of the 3D view.
void LeyesY3D(benchmark::State& estado)
{
    TVentanas w;
    Llenar(w, Nueve, 4000000, 6);
    w.v->Leyes1->trigger();
    w.v->N3D1->trigger();
    TAccesoGrafico::Redibujar(*w.v->Chart1);
    double leyes = 0, vista = 0;
    for (auto _ : estado) {
        QElapsedTimer reloj;
        reloj.start();
        w.a.Refrescar();
        leyes = reloj.nsecsElapsed() / 1e6;
        reloj.start();
        TAccesoGrafico::Pintar3D(*w.v->Chart1);
        vista = reloj.nsecsElapsed() / 1e6;
    }
    estado.counters["leyes_ms"] = leyes;
    estado.counters["vista3d_ms"] = vista;
}

// Exporting 4·10^6 points to CSV from the window: how long it takes, the most
// memory it takes beyond the file, and the longest repaint gap meanwhile.
void ExportarCsv(benchmark::State& estado)
{
    TVentanas w;
    Llenar(w, Nueve, 4000000, 7);
    QTemporaryDir dir;
    double segundos = 0, pico = 0, hueco = 0;
    for (auto _ : estado) {
        TSonda sonda(w.v);
        sonda.show();
        QTest::qWait(100);
        RespuestaArchivo = [&] { return dir.filePath("datos.csv"); };
        const long base = memoria::Ahora;
        memoria::Marcar();
        QElapsedTimer reloj;
        reloj.start();
        w.v->ActExportarDatos->trigger();
        Esperar(w);
        segundos = reloj.nsecsElapsed() / 1e9;
        pico = memoria::PicoDesde(base) / 1048576.0;
        hueco = sonda.HuecoMaximoMs();
        RespuestaArchivo = nullptr;
    }
    estado.counters["segundos"] = segundos;
    estado.counters["pico_mb"] = pico;
    estado.counters["hueco_max_ms"] = hueco;
    estado.counters["archivo_mb"] = QFileInfo(dir.filePath("datos.csv")).size() / 1048576.0;
}

// Twenty-one presses of Step during an iteration: the iterations measured.
void VeintiunPasos(benchmark::State& estado)
{
    int iteraciones = 0;
    for (auto _ : estado) {
        TVentanas w;
        w.a.Ajustar([](TAjustesMedida& a) {
            a.nube = false;
            a.tipoIni = tiInverso;
            a.tams = {20000, 30000};
        });
        Marcar(w.v, 0);
        for (int k = 0; k < 21; k++) w.v->ActPaso->trigger();
        Esperar(w);
        iteraciones = w.a.Iteracion();
    }
    estado.counters["iteraciones"] = iteraciones;
}

// The longest repaint gap while the recovery file of an experiment of 10^6
// points is written after an iteration.
void HuecoDeRecuperacion(benchmark::State& estado)
{
    double hueco = 0;
    for (auto _ : estado) {
        TVentanas w;
        w.a.Ajustar([](TAjustesMedida& a) { a.tams = {10, 20}; });
        Llenar(w, Nueve, 1000000, 5);
        TSonda sonda(w.v);
        sonda.show();
        QTest::qWait(100);
        w.v->ActPaso->trigger();
        Esperar(w);
        hueco = sonda.HuecoMaximoMs();
    }
    estado.counters["hueco_max_ms"] = hueco;
}

BENCHMARK(HuecoDeRepintado)->Arg(0)->Arg(13)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(Redibujo)->Arg(0)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(RedibujoConTitulo)->Arg(40)->Arg(500)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(MemoriaPorPunto)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(AgregarIteracion)->Unit(benchmark::kMillisecond);
BENCHMARK(GuardarYAbrir)->Iterations(2)->Unit(benchmark::kSecond);
BENCHMARK(DeshacerMarca)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(HuecoDeRecuperacion)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(LeyesY3D)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportarCsv)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(VeintiunPasos)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(EjecucionContinua)->Arg(0)->Arg(1000000)->Iterations(1)->Unit(benchmark::kSecond);

namespace {

// The window of one run with nine algorithms on 256 keys (the two-thirds
// sort on 64), at the size a 1024 × 768 screen leaves it.
struct TNueveEjecuciones {
    TVentanas w;
    TNueveEjecuciones()
    {
        for (int a : {0, 1, 2, 3, 6, 7, 11, 12, 13}) Marcar(w.v, a);
        w.v->ActVerEjecucion->trigger();
        DlgEjecucion->resize(1008, 700);
        DlgEjecucion->spnTam->setValue(256);
        if (!QTest::qWaitForWindowExposed(DlgEjecucion)) std::abort();
    }
};

// Counts the paints of a widget: the frames it shows.
class TCuadros : public QObject {
public:
    int cuadros = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        cuadros += e->type() == QEvent::Paint;
        return false;
    }
};

double SegundosDeProcesador()
{
    rusage r;
    getrusage(RUSAGE_SELF, &r);
    return r.ru_utime.tv_sec + r.ru_stime.tv_sec + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

}  // namespace

// A new vector: the nine runs recorded and their panels made and painted.
void PrepararEjecuciones(benchmark::State& estado)
{
    TNueveEjecuciones n;
    for (auto _ : estado) {
        DlgEjecucion->btnNuevoVector->click();
        DlgEjecucion->repaint();
    }
    estado.counters["pasos"] = DlgEjecucion->Carrera().NumPasos();
}

// The scrubber moved to a step anywhere, and the nine panels painted.
void SaltarAUnPaso(benchmark::State& estado)
{
    TNueveEjecuciones n;
    std::mt19937 azar(5);
    double peor = 0;
    for (auto _ : estado) {
        QElapsedTimer t;
        t.start();
        DlgEjecucion->sldPaso->setValue(std::uniform_int_distribution<int>(0, DlgEjecucion->Carrera().NumPasos())(azar));
        DlgEjecucion->repaint();
        peor = std::max(peor, t.nsecsElapsed() / 1e6);
    }
    estado.counters["peor_ms"] = peor;
}

// Played at 10 000 operations a second for three seconds: the frames each
// panel showed per second, and how many cores were busy meanwhile.
void Reproducir(benchmark::State& estado)
{
    TNueveEjecuciones n;
    TCuadros cuadros;
    DlgEjecucion->Paneles()[0]->findChild<QWidget*>("Barras")->installEventFilter(&cuadros);
    DlgEjecucion->sldVelocidad->setValue(DlgEjecucion->sldVelocidad->maximum());
    double segundos = 0, procesador = 0;
    for (auto _ : estado) {
        const double antes = SegundosDeProcesador();
        QElapsedTimer t;
        t.start();
        DlgEjecucion->Reproducir(true);
        QTest::qWait(3000);
        DlgEjecucion->Reproducir(false);
        segundos = t.nsecsElapsed() / 1e9;
        procesador = SegundosDeProcesador() - antes;
    }
    estado.counters["cuadros_por_s"] = cuadros.cuadros / segundos;
    estado.counters["nucleos"] = procesador / segundos;
    estado.counters["paso"] = DlgEjecucion->Paso();
}

BENCHMARK(PrepararEjecuciones)->Unit(benchmark::kMillisecond);
BENCHMARK(SaltarAUnPaso)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(Reproducir)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TAplicacion app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
