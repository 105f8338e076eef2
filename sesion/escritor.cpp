/*
 * Runs queued jobs one at a time on a single worker thread started by the constructor. Comenzar
 * counts a job as pending and queues it; the worker takes the front job, runs it without the lock,
 * and posts its end through the event loop. There Acabar lowers the count, calls the job's end,
 * emits Terminado, and emits Libre once the count reaches zero.
 */
#include "escritor.h"

TEscritor::TEscritor(QObject* parent) : QObject(parent), FHilo(&TEscritor::Trabajar, this) {}

TEscritor::~TEscritor()
{
    {
        std::lock_guard<std::mutex> l(FMutex);
        FSalir = true;
        FCola.clear();
    }
    // Set after the queue is emptied, so only the job under way is asked to stop; join then waits
    // for it to return.
    FParar = true;
    FHay.notify_all();
    FHilo.join();
}

QString TEscritor::Descripcion() const
{
    std::lock_guard<std::mutex> l(FMutex);
    return FDescripcion;
}

void TEscritor::Comenzar(const QString& descripcion, TTarea tarea, TFin fin)
{
    FPendientes++;
    {
        std::lock_guard<std::mutex> l(FMutex);
        FCola.push_back({descripcion, std::move(tarea), std::move(fin)});
    }
    FHay.notify_all();
}

void TEscritor::Parar()
{
    std::deque<TTrabajo> quitados;
    {
        std::lock_guard<std::mutex> l(FMutex);
        quitados.swap(FCola);
    }
    FParar = true;
    for (TTrabajo& t : quitados)
        QMetaObject::invokeMethod(
            this, [this, fin = std::move(t.fin)] { Acabar(fin, {}, true); }, Qt::QueuedConnection);
}

void TEscritor::Trabajar()
{
    std::unique_lock<std::mutex> l(FMutex);
    for (;;) {
        FHay.wait(l, [this] { return FSalir || !FCola.empty(); });
        if (FSalir) return;
        TTrabajo t = std::move(FCola.front());
        FCola.pop_front();
        FDescripcion = t.descripcion;
        // Reset for each job, so a Parar that came while nothing ran does not stop this one.
        FParar = false;
        FAvance = 0;
        l.unlock();
        const QString error = t.tarea(FParar, [this](double a) { FAvance = a; });
        const bool parado = FParar.load();
        // Its end is told on the window's thread, after the job has gone.
        QMetaObject::invokeMethod(
            this, [this, fin = std::move(t.fin), error, parado] { Acabar(fin, error, parado); }, Qt::QueuedConnection);
        l.lock();
        FDescripcion.clear();
    }
}

void TEscritor::Acabar(const TFin& fin, const QString& error, bool parado)
{
    FPendientes--;
    if (fin) fin(error, parado);
    emit Terminado();
    if (FPendientes == 0) emit Libre();
}
