/*
 * Writes a document's series as delimited text through a TSalida callback. TLineas buffers lines,
 * quotes the fields that need it, flushes every 64 KiB and writes nothing more after the first
 * failing write. EscribirTabla writes a row per point, per mean and per curve sample, reporting
 * progress to avance. FilasMedias builds a table of means by size, and EscribirTablaMedias writes
 * it. EnTexto gathers any such output in a string.
 */
#include "tabla.h"

#include <charconv>
#include <cmath>
#include <map>
#include <string_view>

#include "textos.h"

std::string TextoNumero(double v, char decimal)
{
    char t[32];
    // to_chars writes the shortest text that reads back as the same double, with '.' and 'e' as in
    // C, for example "1e+20"; the '.' then becomes the chosen mark.
    std::string s(t, std::to_chars(t, t + sizeof t, v).ptr);
    for (char& c : s)
        if (c == '.') c = decimal;
    return s;
}

void TLineas::Linea(const std::vector<std::string>& textos, const std::vector<std::string>& numeros)
{
    // Text fields come first and numbers after, with one separator between fields.
    for (std::size_t i = 0; i < textos.size() + numeros.size(); i++) {
        if (i > 0) FBuffer += FSeparador;
        if (i < textos.size()) Campo(textos[i], true);
        else Campo(numeros[i - textos.size()], false);
    }
    FBuffer += '\n';
    // The buffer is flushed once it reaches 64 KiB.
    if (FBuffer.size() >= 1 << 16) Vaciar();
}

bool TLineas::Vaciar()
{
    // After one failure FBien stays false and nothing more is written.
    if (FBien && !FBuffer.empty()) FBien = FSalida(FBuffer.data(), FBuffer.size());
    FBuffer.clear();
    return FBien;
}

// A text that a spreadsheet would run as a formula goes quoted after a single
// quote, which makes it text there; a number, negative or not, as it is.
void TLineas::Campo(const std::string& c, bool texto)
{
    // Only text fields are checked, so a negative number is written bare.
    const bool formula = texto && !c.empty() && std::string_view("=+-@\t\r").find(c[0]) != std::string_view::npos;
    if (!formula && c.find_first_of(std::string{FSeparador, '"', '\n', '\r'}) == std::string::npos) {
        FBuffer += c;
        return;
    }
    FBuffer += '"';
    if (formula) FBuffer += '\'';
    for (char k : c) {
        // Inner quotes are doubled: =A1 becomes "'=A1" and a"b becomes "a""b".
        if (k == '"') FBuffer += '"';
        FBuffer += k;
    }
    FBuffer += '"';
}

namespace {

// A mean of counts with two decimals at most, as the counts have none; a
// mean of times with the digits the times were measured with.
std::string TextoMedia(const TSerieDoc& serie, double media, char decimal)
{
    // Count means are rounded to two decimals; time means keep every digit.
    return TextoNumero(serie.medidoCon.medida == mTiempo ? media : std::round(media * 100) / 100, decimal);
}

}  // namespace

std::int64_t FilasTabla(const TTabla& t)
{
    std::int64_t filas = 0;
    // Counts the rows the same way EscribirTabla writes them, so the progress total matches.
    for (int s = 0; s < t.doc.FNumCong + t.doc.FNumSel; s++) {
        const TSerieDoc& serie = t.doc.FSeries[s];
        filas += static_cast<std::int64_t>(serie.puntos.size());
        if (t.medias)
            for (const TEstadistica& e : serie.estad) filas += e.cuenta > 0;
    }
    for (const TCurvaTabla& c : t.curvas) filas += static_cast<std::int64_t>(c.n.size());
    return filas;
}

bool EscribirTabla(const TTabla& t, const TSalida& salida, const TAvance& avance)
{
    TLineas l(t.separador, salida);
    l.Linea({Traducir("Datos", "serie"), Traducir("Datos", "algoritmo"), Traducir("Datos", "medida"),
             Traducir("Datos", "inicialización"), Traducir("Datos", "tipo"), "N", Traducir("Datos", "valor")});
    const std::string punto = Traducir("Datos", "punto"), media = Traducir("Datos", "media"),
                      curva = Traducir("Datos", "curva");
    const std::int64_t total = FilasTabla(t);
    std::int64_t hechas = 0;
    // Every 65536th row calls avance and flushes; a false from either stops the writing. Without
    // avance, writing goes on to the end.
    auto Seguir = [&] { return ++hechas % 65536 != 0 || !avance || (avance(hechas, total) && l.Vaciar()); };
    for (int s = 0; s < t.doc.FNumCong + t.doc.FNumSel; s++) {
        const TSerieDoc& serie = t.doc.FSeries[s];
        const std::string nombre = Completar(Traducir("Textos", "Alg. %1"), {std::to_string(s + 1)}),
                          alg = NombreAlgoritmo(serie.algoritmo),
                          medida = MedidaEnPalabras(serie.medidoCon, t.decimal),
                          ini = InicializacionEnPalabras(serie.medidoCon, t.decimal);
        bool seguir = true;
        serie.puntos.ParaCada([&](const TPunto& p) {
            // ParaCada cannot be stopped, so once seguir is false the remaining points are
            // skipped.
            if (!seguir) return;
            l.Linea({nombre, alg, medida, ini, punto}, {std::to_string(p.n), TextoNumero(p.y, t.decimal)});
            seguir = Seguir();
        });
        if (!seguir) return false;
        if (!t.medias) continue;
        for (std::size_t j = 0; j < serie.estad.size(); j++) {
            if (serie.estad[j].cuenta == 0) continue;
            l.Linea({nombre, alg, medida, ini, media},
                    {std::to_string(serie.medidoCon.tams[j]), TextoMedia(serie, serie.estad[j].Media(), t.decimal)});
            if (!Seguir()) return false;
        }
    }
    for (const TCurvaTabla& c : t.curvas)
        for (std::size_t i = 0; i < c.n.size(); i++) {
            // Curve rows leave the measure and initialisation columns empty.
            l.Linea({c.serie, c.formula, "", "", curva}, {TextoNumero(c.n[i], t.decimal), TextoNumero(c.y[i], t.decimal)});
            if (!Seguir()) return false;
        }
    return l.Vaciar();
}

std::string EnTexto(const std::function<bool(const TSalida&)>& escribir)
{
    std::string texto;
    // The sink appends everything and never fails; what escribir returns is not looked at.
    escribir([&](const char* datos, std::size_t largo) {
        texto.append(datos, largo);
        return true;
    });
    return texto;
}

std::vector<std::vector<std::string>> FilasMedias(const TDocumento& doc, bool minMax, char decimal)
{
    const int numSeries = doc.FNumCong + doc.FNumSel;
    // For each size measured, the statistics of each series there.
    std::map<std::int32_t, std::vector<const TEstadistica*>> porTam;
    for (int s = 0; s < numSeries; s++) {
        const TSerieDoc& serie = doc.FSeries[s];
        for (std::size_t j = 0; j < serie.estad.size(); j++) {
            if (serie.estad[j].cuenta == 0) continue;
            auto& fila = porTam[serie.medidoCon.tams[j]];
            // Each row gets a slot for every series; a null slot means no measurement at that
            // size.
            fila.resize(numSeries);
            fila[s] = &serie.estad[j];
        }
    }
    // The header starts with "N", then each series' title, followed by its minimum and maximum
    // columns when minMax is set.
    std::vector<std::vector<std::string>> filas{{"N"}};
    for (int s = 0; s < numSeries; s++) {
        const std::string titulo = doc.DescripcionPuntos(s, decimal);
        filas[0].push_back(titulo);
        if (!minMax) continue;
        filas[0].push_back(Completar(Traducir("Datos", "%1 (mínimo)"), {titulo}));
        filas[0].push_back(Completar(Traducir("Datos", "%1 (máximo)"), {titulo}));
    }
    for (const auto& [n, estad] : porTam) {
        std::vector<std::string>& campos = filas.emplace_back(std::vector<std::string>{std::to_string(n)});
        for (int s = 0; s < numSeries; s++) {
            const TEstadistica* e = estad[s];
            // A series with no measurement at this size leaves its fields empty.
            campos.push_back(e ? TextoMedia(doc.FSeries[s], e->Media(), decimal) : "");
            if (!minMax) continue;
            campos.push_back(e ? TextoNumero(e->min, decimal) : "");
            campos.push_back(e ? TextoNumero(e->max, decimal) : "");
        }
    }
    return filas;
}

bool EscribirTablaMedias(const TTablaMedias& t, const TSalida& salida)
{
    const std::vector<std::vector<std::string>> filas = FilasMedias(t.doc, t.minMax, t.decimal);
    TLineas l(t.separador, salida);
    l.Linea(filas[0]);
    // The header goes as text fields, quoted if needed; data rows go as numbers, unquoted.
    for (std::size_t f = 1; f < filas.size(); f++) l.Linea({}, filas[f]);
    return l.Vaciar();
}
