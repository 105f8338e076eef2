#pragma once

#include <cstddef>
#include <functional>

// Runs f to completion on a thread with a stack of the given size and waits
// for it; what f throws is thrown again here. The recursive sorts go as deep
// as n levels on ordered input.
void EjecutarConPila(std::size_t bytes, const std::function<void()>& f);
