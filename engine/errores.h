// The two ways a measurement or a request ends early.
#pragma once

#include <exception>
#include <string>

// Every error of the program carries a Spanish message shown as it stands.
class EVartelo : public std::exception {
public:
    explicit EVartelo(std::string mensaje) : FMensaje(std::move(mensaje)) {}
    const char* what() const noexcept override { return FMensaje.c_str(); }

private:
    std::string FMensaje;
};

// Thrown by a measurement that was asked to stop. Not an error: the
// measurement simply did not happen.
class ECancelado : public std::exception {
public:
    const char* what() const noexcept override { return "Medida cancelada"; }
};
