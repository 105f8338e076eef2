/*
 * Records one sorting run per algorithm over a shared vector, and parses and prints that vector as
 * the user types it. Preparar checks the size first, then records the runs in parallel into one
 * slot per algorithm. Only after that does it replace claves and ejecuciones.
 */
#include "carrera.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "uAlgs.h"

// With 256 keys and a limit of 64, the algorithm sorts the first 64.
int TCarrera::Tam(int a, int n) { return std::min(n, DatosAlgoritmo(a).maxTamEjecucion); }

void TCarrera::Preparar(const std::vector<int>& algoritmos, const std::vector<Clave>& v, int nucleos)
{
    if (v.size() < MinTam || v.size() > MaxTam) throw EVartelo(Traducir("Mensajes", "¡El vector debe tener de 2 a 256 números!"));
    const int cuantas = static_cast<int>(algoritmos.size());
    // There is one slot per algorithm, filled by index k from whichever thread records it, so
    // ejecuciones keeps the order of algoritmos.
    std::vector<std::optional<TEjecucion>> grabadas(cuantas);
    auto Grabar = [&](int k, int) {
        const int a = algoritmos[k];
        grabadas[k].emplace(a, std::vector<Clave>(v.begin(), v.begin() + Tam(a, static_cast<int>(v.size()))));
    };
    // The thread count is clamped: 8 cores with 3 algorithms give 3 threads, and no algorithms
    // still give 1.
    Repartir(std::clamp(nucleos, 1, std::max(1, cuantas)), cuantas, std::max(1, cuantas), Grabar, [](int) {}, [] {});
    claves = v;
    ejecuciones.clear();
    for (std::optional<TEjecucion>& g : grabadas) ejecuciones.push_back(std::move(*g));
}

int TCarrera::NumPasos() const
{
    int pasos = 0;
    for (const TEjecucion& e : ejecuciones) pasos = std::max(pasos, e.NumPasos());
    return pasos;
}

std::vector<Clave> LeerVector(const std::string& texto)
{
    std::vector<Clave> v;
    std::size_t i = 0;
    while (true) {
        i = texto.find_first_not_of(" \t;", i);
        if (i == std::string::npos) break;
        const std::size_t fin = std::min(texto.find_first_of(" \t;", i), texto.size());
        const std::string entrada = texto.substr(i, fin - i);
        i = fin;
        // The sentinel below every key is the smallest one a key may not take.
        long long x = 0;
        // A leading plus is skipped because std::from_chars refuses it. It is kept when it stands
        // alone or comes before a minus, so "+7" reads as 7 while "+" and "+-5" stay invalid.
        const char* p = entrada.c_str() + (entrada[0] == '+' && entrada.size() > 1 && entrada[1] != '-');
        const auto [resto, error] = std::from_chars(p, entrada.c_str() + entrada.size(), x);
        // An out-of-range number still consumes all its digits, so it passes this check and is
        // caught by the range check below.
        if (error == std::errc::invalid_argument || resto != entrada.c_str() + entrada.size())
            throw EVartelo(Completar(Traducir("Mensajes", "¡Vector: «%1» no es un número entero!"), {entrada}));
        if (error == std::errc::result_out_of_range || x <= TAlgoritmos::Centinela || x > 2147483647)
            throw EVartelo(
                Completar(Traducir("Mensajes", "¡Vector: «%1» fuera de rango (-2147483646 .. 2147483647)!"), {entrada}));
        // Checked before adding, so the entry that would be number 257 is refused.
        if (v.size() == TCarrera::MaxTam) throw EVartelo(Traducir("Mensajes", "¡Vector: no puede tener más de 256 números!"));
        v.push_back(static_cast<Clave>(x));
    }
    if (v.size() < TCarrera::MinTam) throw EVartelo(Traducir("Mensajes", "¡Vector: escriba al menos 2 números enteros!"));
    return v;
}

std::string TextoVector(const std::vector<Clave>& claves)
{
    std::string t;
    // The keys are separated by single spaces, which LeerVector reads back unchanged.
    for (Clave c : claves) t += (t.empty() ? "" : " ") + std::to_string(c);
    return t;
}
