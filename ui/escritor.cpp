/*
 * Runs one writing job on its own thread. Its end comes back as a queued call on this object's
 * thread, which joins the worker before calling fin.
 */
#include "escritor.h"

TEscritor::~TEscritor()
{
    // Asks the job to stop before joining.
    FParar = true;
    if (FHilo.joinable()) FHilo.join();
}

void TEscritor::Comenzar(const QString& descripcion, TTarea tarea, TFin fin)
{
    if (FHilo.joinable()) FHilo.join();
    FOcupado = true;
    FDescripcion = descripcion;
    FParar = false;
    FAvance = 0;
    FHilo = std::thread([this, tarea = std::move(tarea), fin = std::move(fin)] {
        const QString error = tarea(FParar, [this](double a) { FAvance = a; });
        QMetaObject::invokeMethod(
            this,
            [this, error, fin] {
                FHilo.join();
                FOcupado = false;
                fin(error, FParar.load());
            },
            Qt::QueuedConnection);
    });
}
