// The heap of the benchmark program, counted: what is allocated now, and the
// most it has been since a mark. Included once, by one program.
#pragma once

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace memoria {

inline std::atomic<long> Ahora{0}, Pico{0};

// From here on, the peak is counted afresh.
inline void Marcar() { Pico = Ahora.load(); }
// The most allocated since the mark, beyond what there was then.
inline long PicoDesde(long base) { return Pico.load() - base; }

inline void Sumar(long bytes)
{
    const long ahora = Ahora += bytes;
    long pico = Pico.load();
    while (ahora > pico && !Pico.compare_exchange_weak(pico, ahora)) {
    }
}

}  // namespace memoria

void* operator new(std::size_t n)
{
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    memoria::Sumar(static_cast<long>(malloc_usable_size(p)));
    return p;
}

void operator delete(void* p) noexcept
{
    if (!p) return;
    memoria::Sumar(-static_cast<long>(malloc_usable_size(p)));
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
