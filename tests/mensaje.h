// The message of the error that f throws; empty if it throws none.
#pragma once

#include <functional>
#include <string>

#include "uAlgs.h"

inline std::string Mensaje(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EVartelo& e) {
        return e.what();
    }
    return "";
}
