// Checking a theory by eye, from the per-size means of a series at the mean
// of the sizes actually used (as the law fits take them): the ratio of each
// mean to a law, C(n)/f(n), which flattens to the law's constant when the law
// is right; and the doubling table, C(2n)/C(n), whose logarithm estimates the
// exponent. Each also as a table of text for the clipboard or a CSV file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "archivo.h"
#include "documento.h"

struct TFilaCociente {
    std::int32_t n;   // the nominal size
    double nMedio;    // the mean of the sizes used
    double media;
    double cociente;  // media / f(nMedio)
    bool plana;       // in the flat part, which the constant is read off
};

struct TCociente {
    // One per size measured where f is above 0, in ascending N.
    std::vector<TFilaCociente> filas;
    // The mean of the ratios of the flat part: the upper half of the rows
    // from desdeN on, the middle one too when they are odd, where the lower
    // terms of a right law have died out.
    double constante = 0;
    bool hayConstante = false;
};

// The ratio of the means of serie to law ley of Leyes().
TCociente Cociente(const TSerieDoc& serie, int ley, double desdeN = 0);

struct TFilaDuplicacion {
    std::int32_t n, n2;       // a size and the size nearest its double
    double nMedio, n2Medio;   // the means of the sizes used
    double media, media2;
    double cociente;          // media2 / media
    // ln cociente / ln(n2Medio / nMedio): log2 of the ratio when the sizes
    // used are exactly n and 2n, and the same estimate when they are not.
    double exponente;
};

// For each size measured whose double, or the size measured nearest it
// within 10 %, was measured too, in ascending N; sizes whose means are not
// both above 0 are left out.
std::vector<TFilaDuplicacion> Duplicacion(const TSerieDoc& serie);

// The tables of every series of a document, as tabla.h writes its own:
// numbers with only the digits they need. The document is a copy of its own,
// to be written out on another thread.
struct TTablaCociente {
    TDocumento doc;
    int ley;
    double desdeN;
    char separador, decimal;
};

// serie; ley; N; N medio; media; cociente; parte plana (sí or no); constante.
bool EscribirCocientes(const TTablaCociente& t, const TSalida& salida);

struct TTablaDuplicacion {
    TDocumento doc;
    char separador, decimal;
};

// serie; N; 2N; N medio; 2N medio; media N; media 2N; cociente; exponente.
bool EscribirDuplicacion(const TTablaDuplicacion& t, const TSalida& salida);

// A prediction checked against the means of serie from desdeN on: the verdict
// of the fit, whether the law predicted is the one fitted or one that fits as
// well, and the mean at the largest size of its list, if measured.
TPrediccion Comprobar(const TSerieDoc& serie, TPrediccion p, double desdeN = 0);

struct TTablaPredicciones {
    TDocumento doc;
    char separador, decimal;
};

// One row per series with a prediction: serie; ley predicha; veredicto;
// valor predicho; comprobada (sí or no); acertada (sí or no); media medida;
// error relativo del valor.
bool EscribirPredicciones(const TTablaPredicciones& t, const TSalida& salida);
