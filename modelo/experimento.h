// The iterations of the experiment: every live series measured once at every
// size of the document's list, on a worker thread of its own, the points
// written into the document as they come. An iteration can be cancelled; the
// window's event loop stays the only loop.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "cambios.h"
#include "documento.h"
#include "medidor.h"

enum class TFinIteracion { EnCurso, Completa, Cancelada, Fallida };

// What Recoger took into the document.
struct TNovedades {
    int medidas = 0;
    TFinIteracion fin = TFinIteracion::EnCurso;
    std::string error;  // why it failed
    // The iteration as a change of the document, already made: for a
    // completed or failed one. A cancelled one leaves nothing.
    std::unique_ptr<TCambioIteracion> cambio;
};

// What the worker is measuring: the measurement after the last one made.
struct TProgreso {
    int p = 0, j = 0;
    int n = 0;         // the nominal size of index j
    int numTams = 0;   // of the iteration's list
    std::chrono::steady_clock::time_point inicio;  // of the iteration
};

class TExperimento {
public:
    TExperimento(TDocumento& doc, TMedidor& medidor);
    ~TExperimento();
    TExperimento(const TExperimento&) = delete;
    TExperimento& operator=(const TExperimento&) = delete;

    // Starts one iteration of the live series, with the document's settings,
    // which their points must have been measured with. avisar is called from
    // the worker whenever Recoger has something new. The measurer is the
    // worker's until the end of the iteration has been collected.
    void ComenzarIteracion(std::function<void()> avisar);
    bool Midiendo() const { return FMidiendo; }
    // Asks the iteration under way to stop; it ends as cancelled, and the
    // document stays as the last whole iteration left it, the generator's
    // state included.
    void Cancelar();
    // Writes the measurements made since the last call into the document's
    // live series, points and statistics; once the iteration has ended, says
    // how. A failed iteration keeps what it measured, but does not count as
    // an iteration.
    TNovedades Recoger();
    TProgreso Progreso() const;
    // The points each live series had before the iteration under way.
    const std::vector<std::size_t>& PuntosAntes() const { return FAntes; }

private:
    TDocumento& FDoc;
    TMedidor& FMedidor;
    bool FMidiendo = false;
    std::vector<std::size_t> FAntes;

    // Shared with the worker.
    mutable std::mutex FMutex;
    std::condition_variable FCambio;
    std::vector<int> FSel;  // the algorithms measured, by live position
    TAjustesMedida FAjustes;  // what they are measured with
    std::uint32_t FSemilla = 0;  // the generator's state: at the start, then at the end
    std::uint32_t FSemillaInicio = 0;
    bool FPedida = false;   // an iteration waits for the worker
    bool FSalir = false;
    bool FAvisado = false;  // avisar was called and Recoger has not come since
    std::function<void()> FAvisar;
    std::vector<TMedicion> FHechas;
    TFinIteracion FFin = TFinIteracion::EnCurso;
    std::string FError;
    TProgreso FProgreso;
    std::thread FHilo;  // last: it starts once the rest is ready

    void Trabajar();
    void Iterar();
    void Publicar(const TMedicion* m, TFinIteracion fin, const std::string& error = {});
};
