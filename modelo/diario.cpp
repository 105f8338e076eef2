#include "diario.h"

#include <charconv>
#include <cmath>

// A record, in words separated by blanks:
//   iteracion <count after it> <generator after it> <generator before it> <frozen> <live>
//   then for each live series: <algorithm> <points before> <points added>,
//   followed by one line "<size> <size index> <value>" per point added
//   fin
namespace {

// The shortest text that reads back to the very same double.
void Numero(std::string& s, double v)
{
    char texto[32];
    const auto r = std::to_chars(texto, texto + sizeof texto, v);
    s.append(texto, r.ptr);
}

template <class T>
bool Leer(std::istream& e, T& v)
{
    std::string palabra;
    if (!(e >> palabra)) return false;
    const auto r = std::from_chars(palabra.data(), palabra.data() + palabra.size(), v);
    return r.ec == std::errc() && r.ptr == palabra.data() + palabra.size();
}

bool Palabra(std::istream& e, const char* esperada)
{
    std::string palabra;
    return (e >> palabra) && palabra == esperada;
}

// One record that follows on from d, read whole: the points each live series
// gains, the iteration count and the generator's state after and before it.
bool LeerAnotacion(std::istream& e, const TDocumento& d, std::vector<std::vector<TPunto>>& puntos, int& iteracion,
                   std::uint32_t& semilla, std::uint32_t& inicial)
{
    int congeladas, vivas;
    if (!Palabra(e, "iteracion") || !Leer(e, iteracion) || !Leer(e, semilla) || !Leer(e, inicial) ||
        !Leer(e, congeladas) || !Leer(e, vivas))
        return false;
    if (congeladas != d.FNumCong || vivas != d.FNumSel || iteracion != d.FIteracion + 1) return false;
    puntos.assign(vivas, {});
    for (int p = 1; p <= vivas; p++) {
        const TSerieDoc& s = d.Viva(p);
        int algoritmo;
        std::size_t antes, nuevos;
        if (!Leer(e, algoritmo) || !Leer(e, antes) || !Leer(e, nuevos)) return false;
        // A whole iteration measures each size once.
        if (algoritmo != s.algoritmo || antes != s.puntos.size() || nuevos != s.estad.size()) return false;
        for (std::size_t k = 0; k < nuevos; k++) {
            TPunto q;
            if (!Leer(e, q.n) || !Leer(e, q.j) || !Leer(e, q.y)) return false;
            if (q.j < 0 || q.j >= static_cast<int>(s.estad.size()) || q.n < 0 || !std::isfinite(q.y)) return false;
            puntos[p - 1].push_back(q);
        }
    }
    return Palabra(e, "fin");
}

}  // namespace

std::string AnotacionIteracion(const TDocumento& d, const std::vector<std::size_t>& antes)
{
    const std::uint32_t inicial = d.FNumSel > 0 ? d.Viva(1).semillas.back() : 0;
    std::string s = "iteracion " + std::to_string(d.FIteracion) + " " + std::to_string(d.FSemilla) + " " +
                    std::to_string(inicial) + " " + std::to_string(d.FNumCong) + " " + std::to_string(d.FNumSel) + "\n";
    for (int p = 1; p <= d.FNumSel; p++) {
        const TPuntos& puntos = d.Viva(p).puntos;
        s += std::to_string(d.Viva(p).algoritmo) + " " + std::to_string(antes[p - 1]) + " " +
             std::to_string(puntos.size() - antes[p - 1]) + "\n";
        for (std::size_t i = antes[p - 1]; i < puntos.size(); i++) {
            s += std::to_string(puntos[i].n) + " " + std::to_string(puntos[i].j) + " ";
            Numero(s, puntos[i].y);
            s += "\n";
        }
    }
    return s + "fin\n";
}

int AplicarDiario(TDocumento& d, std::istream& diario)
{
    int aplicadas = 0;
    std::vector<std::vector<TPunto>> puntos;
    int iteracion;
    std::uint32_t semilla, inicial;
    while (LeerAnotacion(diario, d, puntos, iteracion, semilla, inicial)) {
        for (int p = 1; p <= d.FNumSel; p++) {
            TSerieDoc& s = d.Viva(p);
            for (const TPunto& q : puntos[p - 1]) {
                s.puntos.push_back(q);
                s.estad[q.j].Contar(q);
            }
            s.iteraciones++;
            s.semillas.push_back(inicial);
        }
        d.FIteracion = iteracion;
        d.FSemilla = semilla;
        aplicadas++;
    }
    return aplicadas;
}
