/*
 * Runs numbered tasks on worker threads and hands their results back on the calling thread in task
 * order. Workers take the next number under one mutex, run the task unlocked, then mark its slot k
 * % adelanto as done, with any exception. The calling thread waits on each slot in turn, clears
 * it, and either raises the error or calls entregar before moving entregadas on. A task starts
 * only while it is fewer than adelanto ahead of the last delivery, so a slot is always cleared
 * before the task that reuses it can finish. Any exception stops new starts, calls parar, joins
 * every worker and is thrown again.
 */
#include "reparto.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "errores.h"

// hardware_concurrency gives 0 when it cannot tell; the max turns that into 1.
int NucleosMaquina() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

namespace {

// What the threads share: the next task to start, the tasks delivered, and
// the place of each task that has ended, by k % adelanto.
struct TReparto {
    std::mutex m;
    std::condition_variable cambio;
    int siguiente = 0, entregadas = 0;
    int tope;  // no task from here on starts: cuantas, or where one failed
    bool parar = false;
    std::vector<char> hecha;
    std::vector<std::exception_ptr> error;

    TReparto(int cuantas, int adelanto) : tope(cuantas), hecha(adelanto), error(adelanto) {}
};

}  // namespace

void Repartir(int hilos, int cuantas, int adelanto, const std::function<void(int k, int h)>& hacer,
              const std::function<void(int k)>& entregar, const std::function<void()>& parar)
{
    TReparto r(cuantas, adelanto);
    auto Trabajar = [&](int h) {
        std::unique_lock<std::mutex> l(r.m);
        for (;;) {
            // With adelanto 4 and entregadas 2, tasks up to 5 may start; task 6 waits for
            // entregar(2) to end.
            r.cambio.wait(l, [&] { return r.parar || r.siguiente >= r.tope || r.siguiente < r.entregadas + adelanto; });
            if (r.parar || r.siguiente >= r.tope) return;
            const int k = r.siguiente++;
            l.unlock();
            std::exception_ptr e;
            try {
                hacer(k, h);
            } catch (...) {
                e = std::current_exception();
            }
            l.lock();
            // Tasks start in order, so those before k have already begun and are still delivered.
            // The min keeps the lowest failed k, and that error is the one thrown.
            if (e) r.tope = std::min(r.tope, k + 1);
            r.error[k % adelanto] = e;
            r.hecha[k % adelanto] = true;
            r.cambio.notify_all();
        }
    };
    std::vector<std::thread> trabajadores;
    auto Terminar = [&] {
        {
            std::lock_guard<std::mutex> l(r.m);
            r.parar = true;
        }
        r.cambio.notify_all();
        for (std::thread& t : trabajadores) t.join();
    };
    try {
        for (int h = 0; h < hilos; h++) {
            try {
                trabajadores.emplace_back(Trabajar, h);
            } catch (const std::system_error&) {
                // The work goes on on the threads there are.
                if (trabajadores.empty()) throw EVartelo(Traducir("Mensajes", "¡No se puede crear un hilo de trabajo!"));
                break;
            }
        }
        for (int k = 0; k < cuantas; k++) {
            std::exception_ptr e;
            {
                std::unique_lock<std::mutex> l(r.m);
                r.cambio.wait(l, [&] { return r.hecha[k % adelanto] != 0; });
                r.hecha[k % adelanto] = false;
                std::swap(e, r.error[k % adelanto]);
            }
            if (e) std::rethrow_exception(e);
            entregar(k);
            {
                std::lock_guard<std::mutex> l(r.m);
                r.entregadas = k + 1;
            }
            r.cambio.notify_all();
        }
    } catch (...) {
        parar();
        // Workers are joined before the rethrow, so no hacer is still running once Repartir
        // leaves.
        Terminar();
        throw;
    }
    Terminar();
}
