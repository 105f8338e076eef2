// The texts the user reads, and the two ways a measurement or a request ends
// early.
#pragma once

#include <atomic>
#include <exception>
#include <initializer_list>
#include <string>

// Every text the user reads is written in Spanish and shown in the language
// in use. Traducir gives a text in it: the program sets Traductor, and
// without one a text stays as written. The translation tools collect every
// text given to Traducir, and every one marked TEXTO: a text kept in a table,
// given to Traducir where it is shown.
using TTraductor = std::string (*)(const char* contexto, const char* texto);
inline std::atomic<TTraductor> Traductor{nullptr};

inline std::string Traducir(const char* contexto, const char* texto)
{
    const TTraductor t = Traductor.load(std::memory_order_relaxed);
    return t ? t(contexto, texto) : std::string(texto);
}

#define TEXTO(contexto, texto) texto

// The text with %1, %2… (up to %9) replaced by the values, in order: a
// translation may place them elsewhere.
inline std::string Completar(const std::string& texto, std::initializer_list<std::string> valores)
{
    std::string r;
    for (std::size_t i = 0; i < texto.size(); i++) {
        const std::size_t k = i + 1 < texto.size() ? std::size_t(texto[i + 1] - '1') : valores.size();
        if (texto[i] == '%' && k < valores.size()) {
            r += valores.begin()[k];
            i++;
        } else {
            r += texto[i];
        }
    }
    return r;
}

// Every error of the program carries a message for the user, already in the
// language in use.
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
