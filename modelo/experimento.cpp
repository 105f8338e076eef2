/*
 * Runs each iteration on a worker thread started in the constructor. The worker sleeps on FCambio
 * until ComenzarIteracion sets FPedida or the destructor sets FSalir. While measuring, the worker
 * queues each measurement in FHechas under FMutex and calls avisar once per batch. On the caller's
 * thread, Recoger moves the batch into the document. When the iteration ends, Recoger either cuts
 * a cancelled iteration back to FAntes or updates the counters and returns a TCambioIteracion.
 * FMidiendo and FAntes are used only by the public methods, never by the worker.
 */
#include "experimento.h"

#include <new>

TExperimento::TExperimento(TDocumento& doc, TMedidor& medidor)
    : FDoc(doc), FMedidor(medidor), FHilo(&TExperimento::Trabajar, this)
{
}

TExperimento::~TExperimento()
{
    {
        std::lock_guard<std::mutex> l(FMutex);
        // FSalir is set under the lock so the worker's wait predicate sees it. Cancelling makes a
        // running iteration stop, so join does not wait for it to finish.
        FSalir = true;
    }
    FMedidor.FijarCancelacion(true);
    FCambio.notify_all();
    FHilo.join();
}

void TExperimento::ComenzarIteracion(std::function<void()> avisar)
{
    // The window resets the live series before it starts an iteration with
    // other settings; this guards the rule.
    if (FMidiendo) throw EVartelo(Traducir("Mensajes", "¡Ya hay una iteración en curso!"));
    if (FDoc.FNumSel == 0) throw EVartelo(Traducir("Mensajes", "¡No hay algoritmos que medir!"));
    for (int p = 1; p <= FDoc.FNumSel; p++)
        if (!MismaMedida(FDoc.Viva(p).medidoCon, FDoc.FAjustes)) throw EVartelo(Traducir("Mensajes", "¡Las estadísticas son de otros ajustes!"));
    // The cancel flag left over from an earlier Cancelar is cleared, or it would stop this
    // iteration at once.
    FMedidor.FijarCancelacion(false);
    FAntes.clear();
    // The counts recorded here let a cancelled iteration be cut back and tell TCambioIteracion
    // which points are new.
    for (int p = 1; p <= FDoc.FNumSel; p++) FAntes.push_back(FDoc.Viva(p).puntos.size());
    {
        std::lock_guard<std::mutex> l(FMutex);
        FSel = FDoc.Seleccion();
        FAjustes = FDoc.FAjustes;
        // FSemilla starts at the document's state and the worker overwrites it at the end;
        // FSemillaInicio keeps the starting state for each series' semillas.
        FSemilla = FSemillaInicio = FDoc.FSemilla;
        FHechas.clear();
        FFin = TFinIteracion::EnCurso;
        FError.clear();
        FAvisado = false;
        FAvisar = std::move(avisar);
        // Progress starts at live position 1 and size index 0.
        FProgreso = {1, 0, FAjustes.tams[0], static_cast<int>(FAjustes.tams.size()), std::chrono::steady_clock::now()};
        FPedida = true;
    }
    FMidiendo = true;
    FCambio.notify_all();
}

void TExperimento::Cancelar()
{
    if (FMidiendo) FMedidor.FijarCancelacion(true);
}

TNovedades TExperimento::Recoger()
{
    TNovedades n;
    if (!FMidiendo) return n;
    std::vector<TMedicion> medidas;
    std::uint32_t semilla;
    {
        std::lock_guard<std::mutex> l(FMutex);
        // The swap empties FHechas under the lock. The points are then written without holding it,
        // so the worker can keep publishing meanwhile.
        medidas.swap(FHechas);
        n.fin = FFin;
        n.error = FError;
        semilla = FSemilla;
        FAvisado = false;
    }
    for (const TMedicion& m : medidas) {
        TSerieDoc& s = FDoc.Viva(m.p);
        const TPunto punto{m.y, static_cast<std::int32_t>(m.x), m.j};
        s.puntos.push_back(punto);
        s.estad[m.j].Contar(punto);
    }
    n.medidas = static_cast<int>(medidas.size());
    // While the iteration runs, only the new measurements are returned.
    if (n.fin == TFinIteracion::EnCurso) return n;

    FMidiendo = false;
    if (n.fin == TFinIteracion::Cancelada) {
        for (int p = 1; p <= FDoc.FNumSel; p++) {
            // A cancelled iteration loses the points it added and the statistics are recounted
            // from the rest. The new generator state is not adopted.
            FDoc.Viva(p).puntos.Cortar(FAntes[p - 1]);
            FDoc.Viva(p).Recontar();
        }
        return n;
    }
    // A failed iteration keeps its points and records its starting state, but it neither counts as
    // an iteration nor adopts the generator's new state. The bool adds 0 or 1.
    const bool completa = n.fin == TFinIteracion::Completa;
    if (completa) FDoc.FSemilla = semilla;
    for (int p = 1; p <= FDoc.FNumSel; p++) {
        FDoc.Viva(p).iteraciones += completa;
        FDoc.Viva(p).semillas.push_back(FSemillaInicio);
    }
    FDoc.FIteracion += completa;
    n.cambio = std::make_unique<TCambioIteracion>(FAntes, completa, FSemillaInicio);
    return n;
}

TProgreso TExperimento::Progreso() const
{
    std::lock_guard<std::mutex> l(FMutex);
    return FProgreso;
}

// ---------------------------------------------------------------------------
// The worker

void TExperimento::Trabajar()
{
    std::unique_lock<std::mutex> l(FMutex);
    for (;;) {
        // The predicate covers spurious wakeups and a request made before the worker started
        // waiting.
        FCambio.wait(l, [this] { return FSalir || FPedida; });
        if (FSalir) return;
        FPedida = false;
        // The lock is released while measuring so Publicar, Progreso and Recoger can take it.
        l.unlock();
        Iterar();
        l.lock();
    }
}

// What the iteration reads is not written while the worker has it.
void TExperimento::Iterar()
{
    TFinIteracion fin = TFinIteracion::Completa;
    std::string error;
    try {
        // The final generator state is stored only when the measurer returns normally.
        const std::uint32_t semilla = FMedidor.Iterar(FSel, FAjustes, FSemilla, [this](const TMedicion& m) {
            Publicar(&m, TFinIteracion::EnCurso);
        });
        std::lock_guard<std::mutex> l(FMutex);
        FSemilla = semilla;
    } catch (const ECancelado&) {
        fin = TFinIteracion::Cancelada;
    } catch (const std::bad_alloc&) {
        fin = TFinIteracion::Fallida;
        error = Traducir("Mensajes", "Memoria insuficiente");
    } catch (const std::exception& e) {
        fin = TFinIteracion::Fallida;
        error = e.what();
    }
    // Every iteration, however it ends, publishes exactly one end, which Recoger detects as fin
    // other than EnCurso.
    Publicar(nullptr, fin, error);
}

// Hands a measurement, or the end, to Recoger. avisar is called once until
// Recoger has come: however fast measurements are made, the window gets one
// call for all that is waiting.
void TExperimento::Publicar(const TMedicion* m, TFinIteracion fin, const std::string& error)
{
    std::function<void()> avisar;
    {
        std::lock_guard<std::mutex> l(FMutex);
        if (m) {
            FHechas.push_back(*m);
            // The next one in the order of the iteration.
            const int numSel = static_cast<int>(FSel.size());
            // The next measurement follows the iteration order. For example, with 3 live series,
            // m.p = 3 and m.j = 4 give p = 1 and j = 5, while m.p = 1 gives p = 2 with j
            // unchanged. Past the last index, n keeps its old value.
            FProgreso.p = m->p % numSel + 1;
            FProgreso.j = m->j + (m->p == numSel);
            if (FProgreso.j < FProgreso.numTams) FProgreso.n = FAjustes.tams[FProgreso.j];
        }
        if (fin != TFinIteracion::EnCurso) {
            FFin = fin;
            FError = error;
        }
        // avisar is copied under the lock and called after releasing it, so the window's callback
        // never runs while holding FMutex.
        if (!FAvisado) {
            FAvisado = true;
            avisar = FAvisar;
        }
    }
    if (avisar) avisar();
}
