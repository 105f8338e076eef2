// Work shared out among threads, its results taken in order.
#pragma once

#include <functional>

// The machine's cores, at least 1.
int NucleosMaquina();

// Runs hacer(k, h) for k = 0 .. cuantas - 1 on hilos threads of its own, or
// as many as the system gives (h the thread's number, 0 .. hilos - 1),
// started in the order of k, and calls entregar(k) on the calling thread in
// the order of k, each once hacer(k) has ended. hacer(k) never starts before
// entregar(k - adelanto) has ended: a result waits in one of adelanto
// places. The first exception in the order of k, of hacer(k) or of
// entregar(k), ends it all: no task starts any more, parar() asks those
// under way to end soon, the threads are joined, and the exception is
// thrown here.
void Repartir(int hilos, int cuantas, int adelanto, const std::function<void(int k, int h)>& hacer,
              const std::function<void(int k)>& entregar, const std::function<void()>& parar);
