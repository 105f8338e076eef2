// Runs measurements on a worker thread. The window keeps repainting while one
// runs, but user input is held back until it ends, so that no handler ever
// interleaves with a measurement.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_map>

class TMedidor {
public:
    TMedidor();
    ~TMedidor();

    // Runs trabajo and returns when it has ended, rethrowing what it threw.
    // Meanwhile, every 50 ms, alEsperar is called and pending events other than
    // user input are processed. Work whose clave took long last time, or is
    // new, runs on the worker thread; the rest runs here at once.
    void Ejecutar(std::uint64_t clave, const std::function<void()>& trabajo, const std::function<void()>& alEsperar);
    // True while Ejecutar has not returned: events are being served from inside a measurement.
    bool Midiendo() const { return FMidiendo; }

private:
    std::mutex FMutex;
    std::condition_variable FCambio;
    const std::function<void()>* FTrabajo = nullptr;
    bool FHecho = false;
    bool FSalir = false;
    bool FMidiendo = false;
    std::exception_ptr FError;
    std::chrono::steady_clock::time_point FUltimaAtencion = std::chrono::steady_clock::now();
    std::unordered_map<std::uint64_t, std::chrono::steady_clock::duration> FDuraciones;
    std::thread FHilo;  // last: it starts once the rest is ready

    void Bucle();
    void EnElHilo(const std::function<void()>& trabajo, const std::function<void()>& alEsperar);
    void Atender(const std::function<void()>& alEsperar);
};
