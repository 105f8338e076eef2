// JSON as the program's files hold it: written a piece at a time through a
// small buffer, and read a character at a time from a stream, as far as it is
// needed, without building a tree of what was read. Anything that is not
// valid JSON is refused with EVartelo, whose message says what is wrong, in
// Spanish.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "uAlgs.h"

// Takes the text a piece at a time; false when it could not.
using TSalida = std::function<bool(const char* datos, std::size_t largo)>;

// A file larger than this is not read.
constexpr std::int64_t MaxBytesArchivo = std::int64_t{1} << 30;

[[noreturn]] void Rechazar(const std::string& motivo);

class TEscrituraJson {
public:
    explicit TEscrituraJson(const TSalida& salida) : FSalida(salida) {}

    void Texto(std::string_view t)
    {
        FBuffer.append(t);
        if (FBuffer.size() >= 1 << 16) Vaciar();
    }
    // In its shortest form that reads back to the same double.
    void Numero(double v);
    void Entero(std::int64_t v);
    void Logico(bool v) { Texto(v ? "true" : "false"); }
    void Cadena(const std::string& s);
    // "clave": as a field of an object, after the given indentation.
    void Clave(const char* sangria, const char* clave)
    {
        Texto(sangria);
        Cadena(clave);
        Texto(": ");
    }
    // ",\n" and "clave": a field after another.
    void Siguiente(const char* sangria, const char* clave)
    {
        Texto(",\n");
        Clave(sangria, clave);
    }
    template <class T, class F>
    void Lista(const std::vector<T>& v, F poner)
    {
        Texto("[");
        for (std::size_t i = 0; i < v.size(); i++) {
            if (i > 0) Texto(", ");
            poner(v[i]);
        }
        Texto("]");
    }
    bool Vaciar();
    bool Bien() const { return FBien; }

private:
    const TSalida& FSalida;
    std::string FBuffer;
    bool FBien = true;
};

class TLecturaJson {
public:
    explicit TLecturaJson(std::istream& e) : FEntrada(e) {}

    // The next character that is not a blank; -1 at the end.
    int Mirar()
    {
        for (;;) {
            const int c = Car();
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return c;
            FPos++;
        }
    }
    void Esperar(char c)
    {
        const int h = Mirar();
        if (h != c) Inesperado(h);
        FPos++;
    }
    bool Fin() { return Mirar() == -1; }

    std::string Cadena();
    // A finite double.
    double Numero();
    bool Logico();

    // Between abre and cierra, leer() reads each element, separated by commas.
    template <class F>
    void Lista(char abre, char cierra, F leer)
    {
        Esperar(abre);
        if (Mirar() == cierra) {
            FPos++;
            return;
        }
        for (;;) {
            leer();
            const int c = Mirar();
            FPos++;
            if (c == cierra) return;
            if (c != ',') Inesperado(c);
        }
    }

    // porClave(clave) reads the value of each field.
    template <class F>
    void Objeto(F porClave)
    {
        Lista('{', '}', [&] {
            const std::string clave = Cadena();
            Esperar(':');
            porClave(clave);
        });
    }

    // porElemento() reads each element.
    template <class F>
    void Arreglo(F porElemento)
    {
        Lista('[', ']', porElemento);
    }

    // Any value, of a field this version does not know.
    void Saltar(int profundidad = 0);

private:
    std::istream& FEntrada;
    char FBuffer[1 << 16];
    std::size_t FPos = 0, FLargo = 0;
    std::int64_t FLeidos = 0;

    int Car()
    {
        if (FPos == FLargo && !Llenar()) return -1;
        return static_cast<unsigned char>(FBuffer[FPos]);
    }
    int Tomar()
    {
        const int c = Car();
        if (c < 0) Inesperado(c);
        FPos++;
        return c;
    }
    // The next piece of the stream; false at its end.
    bool Llenar();
    [[noreturn]] void Inesperado(int c);
    unsigned Hex4();
    void Unicode(std::string& s);
};
