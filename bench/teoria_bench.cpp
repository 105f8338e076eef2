// make bench, checking a theory by eye at 4·10^6 points in nine series, over
// the default list of sizes (50) and over the longest list there can be
// (100 000 sizes):
//  - Teoria/tams: "calculo_ms", the ratio of every series to n·lg n and its
//    doubling table, as a view refreshes them from the document; "texto_ms",
//    both written as tables of text, copies of the document included, to an
//    output that only counts them. The least of the runs: on a shared
//    machine, the time least disturbed by others.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>

#include "cambios.h"
#include "leyes.h"
#include "teoria.h"

namespace {

using Reloj = std::chrono::steady_clock;

double Ms(Reloj::time_point desde) { return std::chrono::duration<double, std::milli>(Reloj::now() - desde).count(); }

// Nine live series of clouds: jittered sizes, counts growing as n·lg n and
// scattered by a few per cent.
TDocumento Documento(int tams, long puntos)
{
    TDocumento d;
    const int paso = tams == 50 ? 200 : 100;
    d.FAjustes.tams = ListaTams(100, 100 + (tams - 1) * paso, paso);
    TCambioSeleccion(d, "", {0, 1, 2, 3, 4, 5, 6, 7, 8}).Hacer(d);
    std::mt19937 azar(1);
    std::uniform_real_distribution<double> ruido(0, 0.5);
    for (long k = 0; k < puntos; k++) {
        const int p = 1 + k % 9, j = (k / 9) % tams;
        const double n = std::floor(d.FAjustes.tams[j] * (1 - ruido(azar) / 5));
        const TPunto punto{(p + 1) * n * std::log2(n) * (1 + ruido(azar) / 10), static_cast<std::int32_t>(n), j};
        d.Viva(p).puntos.push_back(punto);
        d.Viva(p).estad[j].Contar(punto);
    }
    return d;
}

void Teoria(benchmark::State& estado)
{
    const TDocumento d = Documento(static_cast<int>(estado.range(0)), 4000000);
    int nlgn = 0;
    while (Leyes()[nlgn].nombre != "n·lg n") nlgn++;
    double calculo = 1e9, texto = 1e9;
    std::size_t filas = 0, bytes = 0;
    for (auto _ : estado) {
        auto t = Reloj::now();
        filas = 0;
        for (int s = 0; s < 9; s++) {
            filas += Cociente(d.FSeries[s], nlgn).filas.size();
            filas += Duplicacion(d.FSeries[s]).size();
        }
        calculo = std::min(calculo, Ms(t));
        bytes = 0;
        const TSalida salida = [&](const char*, std::size_t largo) {
            bytes += largo;
            return true;
        };
        t = Reloj::now();
        EscribirCocientes({d, nlgn, 0, ';', ','}, salida);
        EscribirDuplicacion({d, ';', ','}, salida);
        texto = std::min(texto, Ms(t));
    }
    estado.counters["calculo_ms"] = calculo;
    estado.counters["texto_ms"] = texto;
    estado.counters["filas"] = static_cast<double>(filas);
    estado.counters["bytes"] = static_cast<double>(bytes);
}

}  // namespace

BENCHMARK(Teoria)->Arg(50)->Arg(100000)->Iterations(5)->Unit(benchmark::kMillisecond);
