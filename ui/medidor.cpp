/*
 * Runs each measurement inline or on one worker thread, chosen by how long the same clave took
 * last time, and keeps the window served meanwhile. EnElHilo posts a pointer to the work under
 * FMutex and waits on FCambio in 50 ms slices, calling Atender between them. Bucle picks the work
 * up, runs it unlocked, stores any exception and sets FHecho. The pointed-to function must outlive
 * its use, which holds because EnElHilo returns only once FHecho is set.
 */
#include "medidor.h"

#include <QCoreApplication>
#include <chrono>

using namespace std::chrono_literals;

TMedidor::TMedidor() : FHilo(&TMedidor::Bucle, this) {}

TMedidor::~TMedidor()
{
    {
        std::lock_guard<std::mutex> l(FMutex);
        // Set under the lock so Bucle's wait cannot miss it; join then waits for any running work
        // to end.
        FSalir = true;
    }
    FCambio.notify_all();
    FHilo.join();
}

void TMedidor::Bucle()
{
    std::unique_lock<std::mutex> l(FMutex);
    for (;;) {
        FCambio.wait(l, [this] { return FSalir || FTrabajo; });
        if (FSalir) return;
        const std::function<void()>* trabajo = FTrabajo;
        // Cleared so the same work is not run twice.
        FTrabajo = nullptr;
        l.unlock();
        std::exception_ptr error;
        try {
            (*trabajo)();
        } catch (...) {
            error = std::current_exception();
        }
        l.lock();
        FError = error;
        FHecho = true;
        FCambio.notify_all();
    }
}

void TMedidor::Ejecutar(std::uint64_t clave, const std::function<void()>& trabajo, const std::function<void()>& alEsperar)
{
    FMidiendo = true;
    struct TFin {
        bool& f;
        // Resets FMidiendo on every exit, a rethrow included.
        ~TFin() { f = false; }
    } fin{FMidiendo};
    const auto inicio = std::chrono::steady_clock::now();
    const auto previa = FDuraciones.find(clave);
    // What took a moment last time runs here: handing it over would cost more.
    if (previa != FDuraciones.end() && previa->second < 5ms) {
        trabajo();
        FDuraciones[clave] = std::chrono::steady_clock::now() - inicio;
    } else {
        EnElHilo(trabajo, alEsperar);
        FDuraciones[clave] = std::chrono::steady_clock::now() - inicio;
        if (FError) std::rethrow_exception(std::exchange(FError, nullptr));
    }
    // The window is served every 50 ms, across short measurements as well.
    if (std::chrono::steady_clock::now() > FUltimaAtencion + 50ms) Atender(alEsperar);
}

void TMedidor::EnElHilo(const std::function<void()>& trabajo, const std::function<void()>& alEsperar)
{
    std::unique_lock<std::mutex> l(FMutex);
    FHecho = false;
    FTrabajo = &trabajo;
    FCambio.notify_all();
    // Each Atender moves the deadline 50 ms on; the lock is released so the worker can report.
    while (!FCambio.wait_until(l, FUltimaAtencion + 50ms, [this] { return FHecho; })) {
        l.unlock();
        Atender(alEsperar);
        l.lock();
    }
}

void TMedidor::Atender(const std::function<void()>& alEsperar)
{
    alEsperar();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    FUltimaAtencion = std::chrono::steady_clock::now();
}
