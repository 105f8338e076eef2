/*
 * Builds the texts that name measures, initialisations and algorithms for titles and exports,
 * translating the names through Traducir and turning every '.' of the numbers printed with
 * snprintf into the decimal mark the caller passes. TextoMedida is the short form that LineaTitulo
 * and TextoProxima use; MedidaEnPalabras and InicializacionEnPalabras are the long forms.
 */
#include "textos.h"

#include <cstdio>

#include "documento.h"

// Filled once during static initialisation with the nombre of each entry of Medidas, so index m
// here is entry m there.
const std::array<const char*, Medidas.size()> NombresMedida = [] {
    std::array<const char*, Medidas.size()> nombres{};
    for (std::size_t m = 0; m < Medidas.size(); m++) nombres[m] = Medidas[m].nombre;
    return nombres;
}();
// The order is the index that NombreInicializacion takes as tipo.
const std::array<const char*, 6> NombresInicializacion = {
    TEXTO("Textos", "Permutación al azar"), TEXTO("Textos", "Valores al azar (rango = tamaño)"),
    TEXTO("Textos", "Valores al azar (rango <> tamaño)"), TEXTO("Textos", "Ordenado"),
    TEXTO("Textos", "Orden inverso"), TEXTO("Textos", "Casi ordenado (final desordenado)")};

namespace {

std::string ConDecimal(std::string texto, char decimal)
{
    for (char& c : texto)
        if (c == '.') c = decimal;
    return texto;
}

// A 64-byte buffer; snprintf cuts longer output short, which "%g" keeps well below.
std::string Formato(const char* patron, double v, char decimal)
{
    char texto[64];
    std::snprintf(texto, sizeof texto, patron, v);
    return ConDecimal(texto, decimal);
}

}  // namespace

std::string NombreAlgoritmo(int a) { return Traducir("Algoritmos", DatosAlgoritmo(a).nombre); }

// at throws std::out_of_range for an index outside the array.
std::string NombreMedida(int m) { return Traducir("Medidas", NombresMedida.at(m)); }

std::string NombreInicializacion(int tipo) { return Traducir("Textos", NombresInicializacion.at(tipo)); }

std::string TextoReal(double v, int decimales, char decimal)
{
    // 400 bytes because "%.*f" writes every integer digit, which for the largest doubles is over
    // 300 of them; longer output is cut short.
    char texto[400];
    std::snprintf(texto, sizeof texto, "%.*f", decimales, v);
    return ConDecimal(texto, decimal);
}

std::string TextoPesos(const std::array<double, 3>& pesos, char decimal)
{
    // Only the exact default weights 1, 1 and 5 give the empty text.
    if (pesos == std::array<double, 3>{1.0, 1.0, 5.0}) return {};
    // Weights 2, 1 and 5 give "2·C+1·M+5·L"; with ',' as the mark, a weight of 0.5 shows as "0,5".
    return Formato("%g", pesos[0], decimal) + "·C+" + Formato("%g", pesos[1], decimal) + "·M+" +
           Formato("%g", pesos[2], decimal) + "·L";
}

std::string TextoMedida(const TAjustesMedida& a, char decimal)
{
    std::string medida = Traducir("Medidas", DatosMedida(a.medida).abreviatura);
    const std::string pesos = TextoPesos(a.pesos, decimal);
    // The weights appear only for the weighted sum, and only when they are not the defaults.
    if (a.medida == mSumaPonderada && !pesos.empty()) medida += " " + pesos;
    // The initialisation's abbreviation: random permutation, random values,
    // sorted, reversed, nearly sorted.
    switch (a.tipoIni) {
    case tiPermutacion: return medida + " " + Traducir("Textos", "PA");
    case tiAzar: return medida + " " + Traducir("Textos", "VA") + " 1.0";
    case tiAzarRango: return medida + " " + Traducir("Textos", "VA") + " " + TextoReal(a.paramIni, 2, decimal);
    case tiOrdenado: return medida + " " + Traducir("Textos", "ORD");
    case tiInverso: return medida + " " + Traducir("Textos", "INV");
    // Every value not listed above lands here, with no space before the abbreviation, as in
    // "CompORD 5,0 %".
    default: return medida + Traducir("Textos", "ORD") + " " + TextoReal(a.paramIni, 1, decimal) + " %";
    }
}

std::string LineaTitulo(int k, int algoritmo, const TAjustesMedida& a, char decimal)
{
    return Completar(Traducir("Textos", "Alg. %1: %2 [%3]"),
                     {std::to_string(k), NombreAlgoritmo(algoritmo), TextoMedida(a, decimal)});
}

std::string TextoProxima(const TAjustesMedida& puntos, const TAjustesMedida& proxima, char decimal)
{
    const std::string texto = TextoMedida(proxima, decimal);
    // Only the first difference found is reported: the measure first, then the sizes, then the
    // point cloud.
    if (texto != TextoMedida(puntos, decimal)) return " → " + Completar(Traducir("Textos", "próxima: [%1]"), {texto});
    if (puntos.tams != proxima.tams) return " → " + Traducir("Textos", "próxima: otros tamaños");
    if (puntos.nube != proxima.nube)
        return " → " + (proxima.nube ? Traducir("Textos", "próxima: con nube de puntos")
                                     : Traducir("Textos", "próxima: sin nube de puntos"));
    return {};
}

std::string MedidaEnPalabras(const TAjustesMedida& a, char decimal)
{
    std::string medida = Traducir("Medidas", DatosMedida(a.medida).nombre);
    const std::string pesos = TextoPesos(a.pesos, decimal);
    if (a.medida == mSumaPonderada && !pesos.empty()) medida += " (" + pesos + ")";
    return medida;
}

std::string InicializacionEnPalabras(const TAjustesMedida& a, char decimal)
{
    // Values above tiCasiOrdenado are named as tiCasiOrdenado.
    std::string ini = NombreInicializacion(a.tipoIni <= tiCasiOrdenado ? a.tipoIni : tiCasiOrdenado);
    if (a.tipoIni == tiAzarRango) ini += ", " + Traducir("Textos", "factor") + " " + TextoReal(a.paramIni, 2, decimal);
    if (a.tipoIni == tiCasiOrdenado) ini += ", " + TextoReal(a.paramIni, 1, decimal) + " %";
    return ini;
}
