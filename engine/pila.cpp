// The engine's one call to the system: the standard library's threads cannot
// be given a stack of a chosen size. POSIX threads, or Windows' own.
#include "pila.h"

#include <exception>

#include "uAlgs.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <pthread.h>
#endif

namespace {

struct TTarea {
    const std::function<void()>& f;
    std::exception_ptr error;
};

// Nothing may leave a thread's function: what f throws is kept for the caller.
void Correr(TTarea& tarea)
{
    try {
        tarea.f();
    } catch (...) {
        tarea.error = std::current_exception();
    }
}

#ifdef _WIN32

DWORD WINAPI Ejecutar(LPVOID p)
{
    Correr(*static_cast<TTarea*>(p));
    return 0;
}

// Runs the task on a thread of its own and waits for it; false if the
// system gives no such thread.
bool EnHilo(std::size_t bytes, TTarea& tarea)
{
    const HANDLE hilo = CreateThread(nullptr, bytes, Ejecutar, &tarea, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    if (!hilo) return false;
    WaitForSingleObject(hilo, INFINITE);
    CloseHandle(hilo);
    return true;
}

#else

void* Ejecutar(void* p)
{
    Correr(*static_cast<TTarea*>(p));
    return nullptr;
}

// Runs the task on a thread of its own and waits for it; false if the
// system gives no such thread.
bool EnHilo(std::size_t bytes, TTarea& tarea)
{
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_t hilo;
    int err = pthread_attr_setstacksize(&attr, bytes);
    if (err == 0) err = pthread_create(&hilo, &attr, Ejecutar, &tarea);
    pthread_attr_destroy(&attr);
    if (err != 0) return false;
    pthread_join(hilo, nullptr);
    return true;
}

#endif

}  // namespace

void EjecutarConPila(std::size_t bytes, const std::function<void()>& f)
{
    TTarea tarea{f, nullptr};
    if (!EnHilo(bytes, tarea)) throw EVartelo("¡No hay memoria para la pila de la medida!");
    if (tarea.error) std::rethrow_exception(tarea.error);
}
