// The experiment: which algorithms are measured in which series, the
// statistics of every live position and size, and the iterations that fill
// them. An iteration runs on a worker thread of its own and can be cancelled;
// the window shows what this class holds and forwards the user's commands.
#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "uAlgs.h"

// One measurement of an iteration: live position p at size index j gave the
// value y at the size x actually used. media is the running mean of that
// position and size once the value is counted in.
struct TMedicion {
    int p = 0, j = 0;
    double x = 0, y = 0;
    double media = 0;
};

enum class TFinIteracion { EnCurso, Completa, Cancelada, Fallida };

// What an iteration has done since it was last asked.
struct TNovedades {
    std::vector<TMedicion> medidas;
    TFinIteracion fin = TFinIteracion::EnCurso;
    std::string error;  // why it failed
};

// What the worker is measuring.
struct TProgreso {
    int p = 0, j = 0;
    std::chrono::steady_clock::time_point inicio;  // of the iteration
};

class TExperimento {
public:
    static constexpr int MaxSeries = 9;

    explicit TExperimento(TAlgoritmos& algs);
    ~TExperimento();
    TExperimento(const TExperimento&) = delete;
    TExperimento& operator=(const TExperimento&) = delete;

    // Live positions 1..FNumSel, after the FNumCong frozen series.
    int FNumSel = 0;
    int FNumCong = 0;
    std::array<int, MaxSeries + 1> FSel{};  // algorithm of each live position
    // Statistics per live position (from 1) and size index.
    int FIteracion = 0;
    std::array<std::vector<double>, MaxSeries + 1> FSuma, FMin, FMax;
    bool FParar = false;
    bool FReiniciar = false;

    // The algorithms checked, in list order, become the live positions. Over
    // the limit of nine series it throws the limit's message and changes nothing.
    void FijarSeleccion(const std::vector<int>& algs);
    void Congelar();
    void Descongelar();
    // Chart series of live position p: its points, and its mean that many further on.
    int SeriePuntos(int p) const { return FNumCong + p - 1; }

    // Every position's statistics take the length of the engine's size list;
    // values at indexes that still exist stay.
    void Redimensionar();
    // Clears the live positions' statistics and the iteration count; they
    // belong from now on to the engine's current size list.
    void Reiniciar();
    // The statistics were gathered on a size list other than the engine's.
    bool ListaCambiada() const { return FTams != FAlgs.Tams(); }
    // The mean of position p at size index j after the last whole iteration.
    double Media(int p, int j) const;

    // Starts one iteration, every live position at every size of the
    // engine's list, on the worker. avisar is called from the worker whenever
    // Recoger has something new. The engine is the worker's until the end of
    // the iteration has been collected.
    void ComenzarIteracion(std::function<void()> avisar);
    bool Midiendo() const { return FMidiendo; }
    // Asks the iteration under way to stop; it ends as cancelled, leaving
    // everything as the last whole iteration left it.
    void Cancelar();
    // The measurements made since the last call and, once the iteration has
    // ended, how. A completed iteration is then counted in the statistics; a
    // failed one counts what it measured, but not as an iteration.
    TNovedades Recoger();
    TProgreso Progreso() const;

private:
    TAlgoritmos& FAlgs;
    std::vector<std::int32_t> FTams;      // the list the statistics belong to
    std::vector<TMedicion> FIteracionActual;  // measured so far, counted at the end
    bool FMidiendo = false;

    // Shared with the worker.
    mutable std::mutex FMutex;
    std::condition_variable FCambio;
    bool FPedida = false;  // an iteration waits for the worker
    bool FSalir = false;
    bool FAvisado = false;  // avisar was called and Recoger has not come since
    std::function<void()> FAvisar;
    std::vector<TMedicion> FHechas;
    TFinIteracion FFin = TFinIteracion::EnCurso;
    std::string FError;
    TProgreso FProgreso;
    std::thread FHilo;  // last: it starts once the rest is ready

    void Trabajar();
    void Iterar(const std::vector<int>& sel, int numTams);
    void Publicar(const TMedicion* m, TFinIteracion fin, const std::string& error = {});
    void Contar(const TMedicion& m);
};
