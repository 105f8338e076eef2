#include "pila.h"

#include <pthread.h>

#include "uAlgs.h"

namespace {

void* Ejecutar(void* f)
{
    (*static_cast<const std::function<void()>*>(f))();
    return nullptr;
}

}  // namespace

void EjecutarConPila(std::size_t bytes, const std::function<void()>& f)
{
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_t hilo;
    int err = pthread_attr_setstacksize(&attr, bytes);
    if (err == 0)
        err = pthread_create(&hilo, &attr, Ejecutar, const_cast<std::function<void()>*>(&f));
    pthread_attr_destroy(&attr);
    if (err != 0)
        throw EVartelo("No hay memoria para la pila de la medida!");
    pthread_join(hilo, nullptr);
}
