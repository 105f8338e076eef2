#include "json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

void Rechazar(const std::string& motivo) { throw EVartelo(motivo); }

// ---------------------------------------------------------------------------
// Writing

void TEscrituraJson::Numero(double v)
{
    char t[32];
    Texto(std::string_view(t, std::to_chars(t, t + sizeof t, v).ptr - t));
}

void TEscrituraJson::Entero(std::int64_t v)
{
    char t[24];
    Texto(std::string_view(t, std::to_chars(t, t + sizeof t, v).ptr - t));
}

void TEscrituraJson::Cadena(const std::string& s)
{
    Texto("\"");
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            const char e[2] = {'\\', char(c)};
            Texto(std::string_view(e, 2));
        } else if (c < 0x20) {
            char e[8];
            std::snprintf(e, sizeof e, "\\u%04x", c);
            Texto(e);
        } else {
            Texto(std::string_view(reinterpret_cast<const char*>(&c), 1));
        }
    }
    Texto("\"");
}

bool TEscrituraJson::Vaciar()
{
    if (FBien && !FBuffer.empty()) FBien = FSalida(FBuffer.data(), FBuffer.size());
    FBuffer.clear();
    return FBien;
}

// ---------------------------------------------------------------------------
// Reading

std::string TLecturaJson::Cadena()
{
    Esperar('"');
    std::string s;
    for (;;) {
        const int c = Tomar();
        if (c == '"') return s;
        if (c < 0x20) Inesperado(c);
        if (c != '\\') {
            s += char(c);
            continue;
        }
        const int e = Tomar();
        switch (e) {
        case '"': case '\\': case '/': s += char(e); break;
        case 'b': s += '\b'; break;
        case 'f': s += '\f'; break;
        case 'n': s += '\n'; break;
        case 'r': s += '\r'; break;
        case 't': s += '\t'; break;
        case 'u': Unicode(s); break;
        default: Inesperado(e);
        }
        if (s.size() > 100000) Rechazar("hay un texto de más de 100000 caracteres");
    }
}

double TLecturaJson::Numero()
{
    const int h = Mirar();
    std::string t;
    auto Digitos = [&] {
        const std::size_t antes = t.size();
        while (Car() >= '0' && Car() <= '9' && t.size() < 400) t += char(Tomar());
        if (t.size() == antes) Inesperado(Car());
    };
    if (h == '-') t += char(Tomar());
    if (Car() == '0') t += char(Tomar());
    else Digitos();
    if (Car() == '.') {
        t += char(Tomar());
        Digitos();
    }
    if (Car() == 'e' || Car() == 'E') {
        t += char(Tomar());
        if (Car() == '+' || Car() == '-') t += char(Tomar());
        Digitos();
    }
    double v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (r.ec != std::errc() || !std::isfinite(v)) Rechazar("hay un número fuera del rango de los reales: " + t);
    return v;
}

bool TLecturaJson::Logico()
{
    const int h = Mirar();
    const char* palabra = h == 't' ? "true" : "false";
    for (const char* p = palabra; *p; p++)
        if (Tomar() != *p) Inesperado(Car());
    return h == 't';
}

void TLecturaJson::Saltar(int profundidad)
{
    if (profundidad > 64) Rechazar("los datos están anidados a demasiada profundidad");
    switch (Mirar()) {
    case '{': Objeto([&](const std::string&) { Saltar(profundidad + 1); }); break;
    case '[': Arreglo([&] { Saltar(profundidad + 1); }); break;
    case '"': Cadena(); break;
    case 't': case 'f': Logico(); break;
    case 'n':
        for (const char* p = "null"; *p; p++)
            if (Tomar() != *p) Inesperado(Car());
        break;
    default: Numero();
    }
}

bool TLecturaJson::Llenar()
{
    FEntrada.read(FBuffer, sizeof FBuffer);
    FLargo = static_cast<std::size_t>(FEntrada.gcount());
    FPos = 0;
    FLeidos += static_cast<std::int64_t>(FLargo);
    if (FLeidos > MaxBytesArchivo) Rechazar("el archivo es demasiado grande (más de 1 GB)");
    return FLargo > 0;
}

void TLecturaJson::Inesperado(int c)
{
    if (c < 0) Rechazar("el archivo está incompleto");
    Rechazar("no es un archivo JSON válido (carácter inesperado tras el byte " + std::to_string(FLeidos - FLargo + FPos) +
             ")");
}

unsigned TLecturaJson::Hex4()
{
    unsigned v = 0;
    for (int k = 0; k < 4; k++) {
        const int c = Tomar();
        const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (d < 0) Inesperado(c);
        v = v * 16 + d;
    }
    return v;
}

void TLecturaJson::Unicode(std::string& s)
{
    unsigned u = Hex4();
    if (u >= 0xD800 && u < 0xDC00) {  // a surrogate pair
        if (Tomar() != '\\' || Tomar() != 'u') Inesperado(Car());
        const unsigned bajo = Hex4();
        if (bajo < 0xDC00 || bajo >= 0xE000) Inesperado(Car());
        u = 0x10000 + ((u - 0xD800) << 10) + (bajo - 0xDC00);
    } else if (u >= 0xDC00 && u < 0xE000) {
        Inesperado(Car());
    }
    if (u < 0x80) {
        s += char(u);
    } else if (u < 0x800) {
        s += char(0xC0 | u >> 6);
        s += char(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        s += char(0xE0 | u >> 12);
        s += char(0x80 | (u >> 6 & 0x3F));
        s += char(0x80 | (u & 0x3F));
    } else {
        s += char(0xF0 | u >> 18);
        s += char(0x80 | (u >> 12 & 0x3F));
        s += char(0x80 | (u >> 6 & 0x3F));
        s += char(0x80 | (u & 0x3F));
    }
}
