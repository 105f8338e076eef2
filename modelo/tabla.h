// The data of the experiment as a table of text, for the clipboard or a CSV
// file: written line by line from the stored points, never held whole.
#pragma once

#include <string>
#include <vector>

#include "archivo.h"
#include "documento.h"

// A reference curve as it is shown: its values at the sizes of the list.
struct TCurvaTabla {
    std::string serie, formula;
    std::vector<double> n, y;
};

// What goes into the table: every series of the document, with its points
// in the order measured and, when medias, its mean at each size measured;
// then the curves given. The document is a copy of its own, to be written
// out on another thread (its points are shared, not copied).
struct TTabla {
    TDocumento doc;
    bool medias;
    std::vector<TCurvaTabla> curvas;
    char separador;  // between fields
    char decimal;    // the locale's decimal mark
};

std::int64_t FilasTabla(const TTabla& t);

// A header line, then one line per value; a field that holds the separator,
// a quote or a line break goes between quotes, and a text that begins as a
// formula does ("=", "+", "-", "@", a tab or a carriage return) goes between
// quotes after a single quote, so that spreadsheets show it and run nothing.
// Numbers with only the digits they need, without grouping. False when
// salida failed or avance stopped it.
bool EscribirTabla(const TTabla& t, const TSalida& salida, const TAvance& avance = {});

// The table of means: one row per size that some series measured, in
// ascending N; one column per series headed by what it measured (with
// minMax, also its minimum and maximum), empty where it has no value at that
// N. Fields quoted as in EscribirTabla.
struct TTablaMedias {
    TDocumento doc;
    bool minMax;
    char separador, decimal;
};

bool EscribirTablaMedias(const TTablaMedias& t, const TSalida& salida);
// What escribir writes, gathered into one text: for the clipboard.
std::string EnTexto(const std::function<bool(const TSalida&)>& escribir);
// The same table as text fields: the header, then one row per size measured.
std::vector<std::vector<std::string>> FilasMedias(const TDocumento& doc, bool minMax, char decimal);

// v with the fewest digits that read back to it, with the decimal mark given.
std::string TextoNumero(double v, char decimal);

// The lines of a table, gathered and given to salida a few tens of kilobytes
// at a time; a field that holds the separator, a quote or a line break goes
// between quotes. Vaciar gives what is left, and says whether every write
// went well.
class TLineas {
public:
    TLineas(char separador, const TSalida& salida) : FSeparador(separador), FSalida(salida) {}
    // The texts first, then the numbers.
    void Linea(const std::vector<std::string>& textos, const std::vector<std::string>& numeros = {});
    bool Vaciar();

private:
    char FSeparador;
    const TSalida& FSalida;
    std::string FBuffer;
    bool FBien = true;

    void Campo(const std::string& c, bool texto);
};
