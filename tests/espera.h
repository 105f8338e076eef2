// Stands for the window while an experiment measures on its worker.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>

#include "experimento.h"

// Stands for the window: counts the worker's calls and waits for them.
struct TEspera {
    std::mutex m;
    std::condition_variable c;
    int avisos = 0;

    std::function<void()> Avisar()
    {
        return [this] {
            std::lock_guard<std::mutex> l(m);
            avisos++;
            c.notify_all();
        };
    }

    // Collects what the iteration does until its end; with alPrimero, calls it
    // once the first measurement has come.
    TNovedades HastaElFin(TExperimento& e, const std::function<void()>& alPrimero = {})
    {
        int medidas = 0;
        for (;;) {
            {
                std::unique_lock<std::mutex> l(m);
                c.wait(l, [this] { return avisos > 0; });
                avisos = 0;
            }
            TNovedades n = e.Recoger();
            if (medidas == 0 && n.medidas > 0 && alPrimero) alPrimero();
            medidas += n.medidas;
            if (n.fin != TFinIteracion::EnCurso) {
                n.medidas = medidas;
                return n;
            }
        }
    }
};
