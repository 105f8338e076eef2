#include "pila.h"

#include <exception>
#include <pthread.h>

#include "uAlgs.h"

namespace {

struct TTarea {
    const std::function<void()>& f;
    std::exception_ptr error;
};

// Nothing may leave a thread's function: what f throws is kept for the caller.
void* Ejecutar(void* p)
{
    auto* tarea = static_cast<TTarea*>(p);
    try {
        tarea->f();
    } catch (...) {
        tarea->error = std::current_exception();
    }
    return nullptr;
}

}  // namespace

void EjecutarConPila(std::size_t bytes, const std::function<void()>& f)
{
    TTarea tarea{f, nullptr};
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_t hilo;
    int err = pthread_attr_setstacksize(&attr, bytes);
    if (err == 0) err = pthread_create(&hilo, &attr, Ejecutar, &tarea);
    pthread_attr_destroy(&attr);
    if (err != 0) throw EVartelo("¡No hay memoria para la pila de la medida!");
    pthread_join(hilo, nullptr);
    if (tarea.error) std::rethrow_exception(tarea.error);
}
