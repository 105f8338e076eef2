/*
 * Builds, for each series, two checks of a law from its per-size means (the ratio of each mean to
 * the law, and the ratio between a size and the size nearest its double) and checks a stored
 * prediction against a fit of those means. Medidos picks the measured sizes, Cociente and
 * Duplicacion turn them into rows, and the three writers go through the first FNumCong + FNumSel
 * series of the document copy, handing each row to a TLineas with the text fields before the
 * numeric ones. Every writer ends with Vaciar, which reports whether all output went well.
 */
#include "teoria.h"

#include <algorithm>
#include <cmath>

#include "leyes.h"
#include "tabla.h"

namespace {

// The sizes of serie that were measured, by their index in its list.
std::vector<std::size_t> Medidos(const TSerieDoc& serie)
{
    // Stops at the shorter of estad and tams, so every index returned is valid in both, and only
    // sizes with a count above 0 are kept, in the order of the list.
    std::vector<std::size_t> j;
    j.reserve(serie.estad.size());
    for (std::size_t i = 0; i < serie.estad.size() && i < serie.medidoCon.tams.size(); i++)
        if (serie.estad[i].cuenta > 0) j.push_back(i);
    return j;
}

// Needs cuenta above 0; Medidos and the callers only pass such entries, so the division never is
// by zero.
double NMedio(const TEstadistica& e) { return e.sumaN / e.cuenta; }

}  // namespace

TCociente Cociente(const TSerieDoc& serie, int ley, double desdeN)
{
    TCociente r;
    const std::vector<std::size_t> medidos = Medidos(serie);
    r.filas.reserve(medidos.size());
    for (std::size_t j : medidos) {
        const TEstadistica& e = serie.estad[j];
        const double f = ValorLey(ley, NMedio(e));
        // Rows where the law is not positive at that size, or where the ratio is not finite, are
        // left out before the flat part is chosen.
        if (f > 0 && std::isfinite(e.Media() / f))
            r.filas.push_back({serie.medidoCon.tams[j], NMedio(e), e.Media(), e.Media() / f, false});
    }
    // The flat part is counted only from the first row whose mean size reaches desdeN; the rows
    // come in the order of the list, ascending N.
    const auto desde =
        std::find_if(r.filas.begin(), r.filas.end(), [desdeN](const TFilaCociente& f) { return f.nMedio >= desdeN; });
    const auto filas = r.filas.end() - desde;
    // With no row at or past desdeN there is no constant, and hayConstante stays false.
    if (filas == 0) return r;
    double suma = 0;
    // Starts halfway through the rows from desdeN on. With 5 such rows, filas/2 is 2, so the last
    // 3 are flat and the sum is divided by 5 − 2 = 3; with 4 rows, the last 2; with a single row,
    // that row alone.
    for (auto f = desde + filas / 2; f != r.filas.end(); ++f) {
        f->plana = true;
        suma += f->cociente;
    }
    r.constante = suma / static_cast<double>(filas - filas / 2);
    r.hayConstante = true;
    return r;
}

std::vector<TFilaDuplicacion> Duplicacion(const TSerieDoc& serie)
{
    const std::vector<std::size_t> medidos = Medidos(serie);
    const std::vector<std::int32_t>& tams = serie.medidoCon.tams;
    std::vector<TFilaDuplicacion> filas;
    filas.reserve(medidos.size());
    // The first measured size at or past the double; the doubles grow with
    // the sizes, so it only moves on.
    auto k = medidos.begin();
    for (std::size_t j : medidos) {
        const double doble = 2.0 * tams[j];
        while (k != medidos.end() && tams[*k] < doble) ++k;
        // The measured size nearest the double; of two as near, the smaller.
        auto cerca = k;
        // At the end of the list the last size is taken. Otherwise the size before k wins when it
        // is at least as near: for sizes 10, 19 and 21, the double of 10 is 20, k stops at 21, and
        // 19 is taken because 20 − 19 ≤ 21 − 20.
        if (cerca == medidos.end() || (cerca != medidos.begin() && doble - tams[*(cerca - 1)] <= tams[*cerca] - doble))
            --cerca;
        // The largest sizes usually find only themselves and are skipped. The 10 % band means a
        // double of 20 accepts sizes 18 to 22.
        if (*cerca == j || std::fabs(tams[*cerca] - doble) > 0.1 * doble) continue;
        const TEstadistica &e = serie.estad[j], &e2 = serie.estad[*cerca];
        // Both means must be positive for the logarithm of their ratio, and the mean sizes must
        // grow so that the logarithm dividing it is above 0.
        if (!(e.Media() > 0 && e2.Media() > 0 && NMedio(e2) > NMedio(e))) continue;
        const double cociente = e2.Media() / e.Media();
        // Means of 100 and 400 at mean sizes 10 and 20 give cociente 4 and exponente ln 4 / ln 2 =
        // 2.
        filas.push_back({tams[j], tams[*cerca], NMedio(e), NMedio(e2), e.Media(), e2.Media(), cociente,
                         std::log(cociente) / std::log(NMedio(e2) / NMedio(e))});
    }
    return filas;
}

bool EscribirCocientes(const TTablaCociente& t, const TSalida& salida)
{
    TLineas l(t.separador, salida);
    l.Linea({Traducir("Datos", "serie"), Traducir("Datos", "ley"), "N", Traducir("Datos", "N medio"),
             Traducir("Datos", "media"), Traducir("Datos", "cociente"), Traducir("Datos", "parte plana"),
             Traducir("Datos", "constante")});
    const std::string si = Traducir("Datos", "sí"), no = Traducir("Datos", "no");
    const std::string ley = NombreLey(t.ley, t.decimal);
    for (int s = 0; s < t.doc.FNumCong + t.doc.FNumSel; s++) {
        // The constant of the series is repeated on each of its rows, or is an empty field when
        // there is none.
        const TCociente c = Cociente(t.doc.FSeries[s], t.ley, t.desdeN);
        const std::string serie = t.doc.DescripcionPuntos(s, t.decimal),
                          constante = c.hayConstante ? TextoNumero(c.constante, t.decimal) : "";
        for (const TFilaCociente& f : c.filas)
            l.Linea({serie, ley}, {std::to_string(f.n), TextoNumero(f.nMedio, t.decimal), TextoNumero(f.media, t.decimal),
                                   TextoNumero(f.cociente, t.decimal), f.plana ? si : no, constante});
    }
    return l.Vaciar();
}

bool EscribirDuplicacion(const TTablaDuplicacion& t, const TSalida& salida)
{
    TLineas l(t.separador, salida);
    l.Linea({Traducir("Datos", "serie"), "N", "2N", Traducir("Datos", "N medio"), Traducir("Datos", "2N medio"),
             Traducir("Datos", "media N"), Traducir("Datos", "media 2N"), Traducir("Datos", "cociente"),
             Traducir("Datos", "exponente")});
    for (int s = 0; s < t.doc.FNumCong + t.doc.FNumSel; s++) {
        const std::string serie = t.doc.DescripcionPuntos(s, t.decimal);
        for (const TFilaDuplicacion& f : Duplicacion(t.doc.FSeries[s]))
            l.Linea({serie}, {std::to_string(f.n), std::to_string(f.n2), TextoNumero(f.nMedio, t.decimal),
                              TextoNumero(f.n2Medio, t.decimal), TextoNumero(f.media, t.decimal),
                              TextoNumero(f.media2, t.decimal), TextoNumero(f.cociente, t.decimal),
                              TextoNumero(f.exponente, t.decimal)});
    }
    return l.Vaciar();
}

// Unlike Medidos, this takes every entry with a count above 0, whether or not the size list
// reaches that far.
TPrediccion Comprobar(const TSerieDoc& serie, TPrediccion p, double desdeN)
{
    std::vector<double> n, medias;
    for (const TEstadistica& e : serie.estad)
        if (e.cuenta > 0) {
            n.push_back(e.sumaN / e.cuenta);
            medias.push_back(e.Media());
        }
    const TAjuste r = AjustarLeyes(n, medias, desdeN);
    const int ley = IndiceLey(p.ley);
    p.comprobada = true;
    // The verdict is stored with '.' as the decimal mark; EscribirPredicciones swaps in the user's
    // mark when it writes it.
    p.veredicto = Veredicto(r, '.');
    // A law name with no index never counts as right, whatever the fit says.
    p.acertada = ley >= 0 && r.Encaja() && r.ComoLaMejor(ley);
    // The mean at the last entry of estad, or 0 when that entry has no count.
    p.medida = !serie.estad.empty() && serie.estad.back().cuenta > 0 ? serie.estad.back().Media() : 0;
    return p;
}

bool EscribirPredicciones(const TTablaPredicciones& t, const TSalida& salida)
{
    TLineas l(t.separador, salida);
    l.Linea({Traducir("Datos", "serie"), Traducir("Datos", "ley predicha"), Traducir("Datos", "veredicto"),
             Traducir("Datos", "valor predicho"), Traducir("Datos", "comprobada"), Traducir("Datos", "acertada"),
             Traducir("Datos", "media medida"), Traducir("Datos", "error relativo del valor")});
    const std::string si = Traducir("Datos", "sí"), no = Traducir("Datos", "no");
    const auto SiNo = [&](bool cierto) { return cierto ? si : no; };
    for (int s = 0; s < t.doc.FNumCong + t.doc.FNumSel; s++) {
        const TPrediccion& p = t.doc.FSeries[s].prediccion;
        if (!p.Hecha()) continue;
        // The relative error needs a checked prediction with a value and a positive measured mean,
        // which keeps the division away from zero.
        const bool error = p.comprobada && p.hayValor && p.medida > 0;
        std::string veredicto = p.veredicto;
        for (char& c : veredicto)
            if (c == '.') c = t.decimal;
        const int ley = IndiceLey(p.ley);
        // A predicted law with no index is written as an empty field.
        l.Linea({t.doc.DescripcionPuntos(s, t.decimal), ley >= 0 ? NombreLey(ley, t.decimal) : "", veredicto},
                {p.hayValor ? TextoNumero(p.valor, t.decimal) : "", SiNo(p.comprobada),
                 p.comprobada ? SiNo(p.acertada) : "", p.comprobada ? TextoNumero(p.medida, t.decimal) : "",
                 error ? TextoNumero(std::fabs(p.valor - p.medida) / p.medida, t.decimal) : ""});
    }
    return l.Vaciar();
}
