// The texts that say what a series measures: the short ones of the chart's
// title lines and the names written out in full of the exported data, in the
// language in use. Reals are written with the decimal mark given, the user's.
#pragma once

#include <array>
#include <string>

#include "uAlgs.h"

struct TAjustesMedida;

// The entries of the measure list and of the initialisation dialog, by
// index, in Spanish: the functions below give them in the language in use.
extern const std::array<const char*, Medidas.size()> NombresMedida;
extern const std::array<const char*, 6> NombresInicializacion;

// The sort's name; a number with no row is refused.
std::string NombreAlgoritmo(int a);
// "Comparaciones": the entry m of the measure list.
std::string NombreMedida(int m);
// "Permutación al azar": the entry tipo of the initialisation dialog.
std::string NombreInicializacion(int tipo);

// Like "%.<decimales>f".
std::string TextoReal(double v, int decimales, char decimal);

// The weights as a title writes them, when they are not the defaults:
// "2·C+1·M+5·L"; empty otherwise.
std::string TextoPesos(const std::array<double, 3>& pesos, char decimal);

// "Comp PA", "Movs INV", "CompORD 5,0 %", "Suma Pond. 2·C+1·M+5·L VA 2,50".
std::string TextoMedida(const TAjustesMedida& a, char decimal);
// "Alg. 3: Ordenación Fusión [Comp PA]".
std::string LineaTitulo(int k, int algoritmo, const TAjustesMedida& a, char decimal);

// What the next iteration measures beside what the points were measured
// with: " → próxima: [Movs PA]", " → próxima: otros tamaños"; empty when the
// same.
std::string TextoProxima(const TAjustesMedida& puntos, const TAjustesMedida& proxima, char decimal);

// "Suma ponderada (2·C+1·M+5·L)", "Valores al azar (rango <> tamaño), factor 2,50".
std::string MedidaEnPalabras(const TAjustesMedida& a, char decimal);
std::string InicializacionEnPalabras(const TAjustesMedida& a, char decimal);
