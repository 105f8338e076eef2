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
// The longest texts read, in characters: the name of a field, and a text
// whose field sets no limit of its own.
constexpr std::size_t MaxNombre = 100, MaxTexto = 100000;

[[noreturn]] void Rechazar(const std::string& motivo);

// The length of the well-formed UTF-8 character that t begins with; 0 when it
// begins with none.
std::size_t CaracterUtf8(std::string_view t);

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
    // A byte that is not part of a UTF-8 character is written as U+FFFD: the
    // file stays readable by any JSON reader.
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

// Each value is read as the kind its field expects; donde names the field in
// the messages ("series[2].titulo"). A value of another kind is refused naming
// the field and the kind expected.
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

    // At most maximo characters, all of them UTF-8.
    std::string Cadena(const std::string& donde, std::size_t maximo);
    // A finite double.
    double Numero(const std::string& donde);
    bool Logico(const std::string& donde);

    // porClave(clave) reads the value of each field.
    template <class F>
    void Objeto(const std::string& donde, F porClave)
    {
        Exigir(tjObjeto, donde);
        Lista('{', '}', [&] {
            const std::string clave = Clave(donde);
            Esperar(':');
            porClave(clave);
        });
    }

    // porElemento() reads each element.
    template <class F>
    void Arreglo(const std::string& donde, F porElemento)
    {
        Exigir(tjLista, donde);
        Lista('[', ']', porElemento);
    }

    // Any value, of a field this version does not know.
    void Saltar(const std::string& donde, int profundidad = 0);

private:
    enum TTipoJson { tjNumero, tjLogico, tjTexto, tjLista, tjObjeto, tjNulo, tjNinguno };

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
    // true, false or null, as it is spelt.
    void Palabra(const char* palabra);

    // The kind of value that c begins; none when c begins no value, and the
    // reading of the kind expected then says what is wrong.
    static TTipoJson Tipo(int c)
    {
        switch (c) {
        case '{': return tjObjeto;
        case '[': return tjLista;
        case '"': return tjTexto;
        case 't': case 'f': return tjLogico;
        case 'n': return tjNulo;
        case '-': case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': case '8': case '9':
            return tjNumero;
        default: return tjNinguno;
        }
    }
    void Exigir(TTipoJson tipo, const std::string& donde)
    {
        const TTipoJson t = Tipo(Mirar());
        if (t != tipo && t != tjNinguno) OtroTipo(tipo, donde);
    }
    [[noreturn]] void OtroTipo(TTipoJson tipo, const std::string& donde);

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

    std::string Clave(const std::string& donde);
    // The text after its opening quote; quien() names it in the messages.
    std::string Texto(std::size_t maximo, const std::function<std::string()>& quien);
    unsigned Hex4();
    // Appends the character of a \u escape; false for half a surrogate pair.
    bool Unicode(std::string& s);
};
