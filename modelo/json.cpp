/*
 * Writes and reads JSON text. The writer escapes text into a buffer that it flushes to the output
 * function, and replaces any byte that does not begin a well-formed UTF-8 character. The reader
 * pulls bytes from a stream through a fixed buffer and parses texts, numbers and literals as it
 * goes. It skips values it does not use, and refuses malformed input with EVartelo through
 * Rechazar. CaracterUtf8 serves both sides: the writer uses it to decide which bytes to copy, and
 * the reader uses it to check each non-ASCII character.
 */
#include "json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

void Rechazar(const std::string& motivo) { throw EVartelo(motivo); }

std::size_t CaracterUtf8(std::string_view t)
{
    // Past the end, b gives 0, which fails every continuation check, so a cut-off sequence yields
    // 0 instead of reading beyond the view.
    const auto b = [&](std::size_t i) { return i < t.size() ? static_cast<unsigned char>(t[i]) : 0u; };
    const unsigned c = b(0);
    if (c < 0x80) return t.empty() ? 0 : 1;
    // The lead byte gives the length and the range of the second byte: no
    // overlong form, no surrogate, nothing past U+10FFFF.
    std::size_t largo = 0;
    // Lead bytes 0xC0, 0xC1 and 0xF5 and above fall to the else branch, since they only start
    // overlong or out-of-range forms. Lead 0xED allows second bytes 0x80–0x9F only, which excludes
    // the surrogates; lead 0xF4 allows up to 0x8F, which stops at U+10FFFF.
    unsigned menor = 0x80, mayor = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        largo = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        largo = 3;
        if (c == 0xE0) menor = 0xA0;
        if (c == 0xED) mayor = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        largo = 4;
        if (c == 0xF0) menor = 0x90;
        if (c == 0xF4) mayor = 0x8F;
    } else {
        return 0;
    }
    if (b(1) < menor || b(1) > mayor) return 0;
    for (std::size_t i = 2; i < largo; i++)
        if (b(i) < 0x80 || b(i) > 0xBF) return 0;
    return largo;
}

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
    for (std::string_view resto = s; !resto.empty();) {
        const unsigned char c = resto[0];
        std::size_t largo = 1;
        if (c >= 0x80) {
            largo = CaracterUtf8(resto);
            Texto(largo > 0 ? resto.substr(0, largo) : "\\ufffd");
            largo = std::max<std::size_t>(largo, 1);
        } else if (c == '"' || c == '\\') {
            const char e[2] = {'\\', char(c)};
            Texto(std::string_view(e, 2));
        } else if (c < 0x20) {
            char e[8];
            std::snprintf(e, sizeof e, "\\u%04x", c);
            Texto(e);
        } else {
            Texto(resto.substr(0, 1));
        }
        resto.remove_prefix(largo);
    }
    Texto("\"");
}

bool TEscrituraJson::Vaciar()
{
    // Once the output fails, FBien stays false, and later flushes drop the buffer without writing
    // it.
    if (FBien && !FBuffer.empty()) FBien = FSalida(FBuffer.data(), FBuffer.size());
    FBuffer.clear();
    return FBien;
}

// ---------------------------------------------------------------------------
// Reading

std::string TLecturaJson::Cadena(const std::string& donde, std::size_t maximo)
{
    Exigir(tjTexto, donde);
    Esperar('"');
    // The lambda builds the field's name only when a message needs it.
    return Texto(maximo, [&] { return Completar(Traducir("Mensajes", "el texto de «%1»"), {donde}); });
}

std::string TLecturaJson::Clave(const std::string& donde)
{
    Esperar('"');
    return Texto(MaxNombre, [&] {
        return donde.empty() ? Traducir("Mensajes", "el nombre de un campo")
                             : Completar(Traducir("Mensajes", "el nombre de un campo de «%1»"), {donde});
    });
}

std::string TLecturaJson::Texto(std::size_t maximo, const std::function<std::string()>& quien)
{
    std::string s;
    // The count is of characters, not bytes: a multibyte character or an escape counts once. The
    // closing quote is checked before the limit, so exactly maximo characters pass.
    for (std::size_t caracteres = 0;; caracteres++) {
        const int c = Tomar();
        if (c == '"') return s;
        // Raw control characters may not appear inside JSON texts.
        if (c < 0x20) Inesperado(c);
        if (caracteres == maximo) Rechazar(Completar(Traducir("Mensajes", "%1 tiene más de %2 caracteres"), {quien(), std::to_string(maximo)}));
        if (c >= 0x80) {
            // The whole character, its lead byte and what follows of it.
            const std::size_t desde = s.size();
            s += char(c);
            while (s.size() - desde < 4 && (Car() & 0xC0) == 0x80) s += char(Tomar());
            if (CaracterUtf8(std::string_view(s).substr(desde)) != s.size() - desde)
                Rechazar(Completar(Traducir("Mensajes", "%1 no es UTF-8 válido"), {quien()}));
            continue;
        }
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
        case 'u':
            if (!Unicode(s)) Rechazar(Completar(Traducir("Mensajes", "%1 no es UTF-8 válido"), {quien()}));
            break;
        default: Inesperado(e);
        }
    }
}

double TLecturaJson::Numero(const std::string& donde)
{
    // Exigir lets a byte that begins no value through, and Digitos then refuses it, since it is
    // not a digit.
    Exigir(tjNumero, donde);
    const int h = Mirar();
    std::string t;
    auto Digitos = [&] {
        const std::size_t antes = t.size();
        while (Car() >= '0' && Car() <= '9' && t.size() < 400) t += char(Tomar());
        if (t.size() == antes) Inesperado(Car());
    };
    if (h == '-') t += char(Tomar());
    // A leading zero is taken alone: in "012", the '1' is left over and fails at the next
    // separator check.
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
    // An input such as 1e400 makes from_chars report out of range, and it is refused with the text
    // as written.
    if (r.ec != std::errc() || !std::isfinite(v)) Rechazar(Completar(Traducir("Mensajes", "hay un número fuera del rango de los reales: %1"), {t}));
    return v;
}

bool TLecturaJson::Logico(const std::string& donde)
{
    Exigir(tjLogico, donde);
    // When Exigir let a byte other than 't' or 'f' through, Palabra("false") fails on its first
    // letter.
    const bool v = Mirar() == 't';
    Palabra(v ? "true" : "false");
    return v;
}

void TLecturaJson::Palabra(const char* palabra)
{
    for (const char* p = palabra; *p; p++)
        if (Tomar() != *p) Inesperado(Car());
}

void TLecturaJson::Saltar(const std::string& donde, int profundidad)
{
    // Nesting deeper than 64 levels is refused, so unknown data cannot drive this recursion
    // without bound.
    if (profundidad > 64) Rechazar(Traducir("Mensajes", "los datos están anidados a demasiada profundidad"));
    switch (Tipo(Mirar())) {
    case tjObjeto: Objeto(donde, [&](const std::string&) { Saltar(donde, profundidad + 1); }); break;
    case tjLista: Arreglo(donde, [&] { Saltar(donde, profundidad + 1); }); break;
    case tjTexto: Cadena(donde, MaxTexto); break;
    case tjLogico: Logico(donde); break;
    case tjNulo: Palabra("null"); break;
    default: Numero(donde);
    }
}

void TLecturaJson::OtroTipo(TTipoJson tipo, const std::string& donde)
{
    // The entries follow the first five values of TTipoJson, so tipo indexes them directly.
    static const char* const nombres[] = {TEXTO("Mensajes", "un número"), TEXTO("Mensajes", "true o false"),
                                          TEXTO("Mensajes", "un texto"), TEXTO("Mensajes", "una lista"),
                                          TEXTO("Mensajes", "un objeto")};
    // The wrong value is still read through, so a malformed value is reported as such before the
    // mismatch of kinds.
    Saltar(donde);
    Rechazar(Completar(Traducir("Mensajes", "el valor de «%1» debe ser %2"), {donde, Traducir("Mensajes", nombres[tipo])}));
}

bool TLecturaJson::Llenar()
{
    FEntrada.read(FBuffer, sizeof FBuffer);
    FLargo = static_cast<std::size_t>(FEntrada.gcount());
    FPos = 0;
    FLeidos += static_cast<std::int64_t>(FLargo);
    if (FLeidos > MaxBytesArchivo) Rechazar(Traducir("Mensajes", "el archivo es demasiado grande (más de 1 GB)"));
    return FLargo > 0;
}

void TLecturaJson::Inesperado(int c)
{
    if (c < 0) Rechazar(Traducir("Mensajes", "el archivo está incompleto"));
    // Example offset: FLeidos 65636, FLargo 100 and FPos 10 give 65636 − 100 + 10 = 65546, the
    // position counted from the start of the file.
    Rechazar(Completar(Traducir("Mensajes", "no es un archivo JSON válido (carácter inesperado tras el byte %1)"),
                       {std::to_string(FLeidos - FLargo + FPos)}));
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

bool TLecturaJson::Unicode(std::string& s)
{
    unsigned u = Hex4();
    if (u >= 0xD800 && u < 0xDC00) {  // a surrogate pair
        if (Tomar() != '\\' || Tomar() != 'u') return false;
        const unsigned bajo = Hex4();
        if (bajo < 0xDC00 || bajo >= 0xE000) return false;
        u = 0x10000 + ((u - 0xD800) << 10) + (bajo - 0xDC00);
    } else if (u >= 0xDC00 && u < 0xE000) {
        return false;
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
    return true;
}
