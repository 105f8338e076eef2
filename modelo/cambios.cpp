/*
 * Carries out the document's undoable changes: each Hacer applies one and keeps what it displaces
 * in the change's own fields, and Deshacer gives that back, so the two must alternate on one
 * document. Live series, Viva(1..FNumSel), move out and in as a whole through SacarVivas and
 * PonerVivas. Many changes also save and restore FReiniciar, the mark that the next iteration
 * clears the statistics.
 */
#include "cambios.h"

#include <utility>

#include "textos.h"

namespace {

// The live series leave the document, which keeps only the frozen ones.
std::vector<TSerieDoc> SacarVivas(TDocumento& d)
{
    std::vector<TSerieDoc> vivas;
    for (int p = 1; p <= d.FNumSel; p++) vivas.push_back(std::exchange(d.Viva(p), TSerieDoc()));
    d.FNumSel = 0;
    return vivas;
}

void PonerVivas(TDocumento& d, std::vector<TSerieDoc>& vivas)
{
    // The live series already there are dropped, and vivas is moved in and left empty, so a
    // change's kept vector stays empty until its next Hacer refills it.
    SacarVivas(d);
    d.FNumSel = static_cast<int>(vivas.size());
    for (int p = 1; p <= d.FNumSel; p++) d.Viva(p) = std::move(vivas[p - 1]);
    vivas.clear();
}

}  // namespace

TCambioSeleccion::TCambioSeleccion(const TDocumento& d, std::string nombre, std::vector<int> seleccion)
    : TCambio(std::move(nombre)), FSeleccion(std::move(seleccion))
{
    // Frozen series count towards the limit too: with 6 frozen and a limit of 9, checking 4
    // algorithms is refused.
    if (d.FNumCong + static_cast<int>(FSeleccion.size()) > TDocumento::MaxSeries)
        throw EVartelo(Completar(Traducir("Mensajes", "¡No se pueden comparar más de %1 algoritmos!"),
                                 {std::to_string(TDocumento::MaxSeries)}));
}

// An algorithm that stays checked keeps what was predicted of it.
void TCambioSeleccion::Hacer(TDocumento& d)
{
    FViejas = SacarVivas(d);
    FIteracion = std::exchange(d.FIteracion, 0);
    std::vector<TSerieDoc> nuevas;
    for (int a : FSeleccion) {
        nuevas.push_back(TSerieDoc::Nueva(a, d.FAjustes, FSeleccion));
        // If several old series share the algorithm, the last one's prediction is the one kept.
        for (const TSerieDoc& s : FViejas)
            if (s.algoritmo == a) nuevas.back().prediccion = s.prediccion;
    }
    PonerVivas(d, nuevas);
}

void TCambioSeleccion::Deshacer(TDocumento& d)
{
    PonerVivas(d, FViejas);
    d.FIteracion = FIteracion;
}

TCambioAjustes::TCambioAjustes(std::string nombre, TAjustesMedida ajustes)
    : TCambio(std::move(nombre)), FOtros(std::move(ajustes))
{
}

void TCambioAjustes::Hacer(TDocumento& d)
{
    FReiniciar = d.FReiniciar;
    // The previous mark is saved first so Deshacer restores it exactly, and the swap leaves the
    // old settings in FOtros.
    if (!MismaMedida(d.FAjustes, FOtros)) d.FReiniciar = true;
    std::swap(d.FAjustes, FOtros);
}

void TCambioAjustes::Deshacer(TDocumento& d)
{
    std::swap(d.FAjustes, FOtros);
    d.FReiniciar = FReiniciar;
}

// A series with points is named after what they were measured with.
void TCambioCongelar::Hacer(TDocumento& d)
{
    for (int p = 1; p <= d.FNumSel; p++) {
        TSerieDoc& s = d.Viva(p);
        // Numbering continues after the frozen series: with 2 frozen and 3 live, the titles get 3,
        // 4 and 5. An empty series is titled with the current settings.
        s.titulo = LineaTitulo(d.FNumCong + p, s.algoritmo, s.puntos.empty() ? d.FAjustes : s.medidoCon, FDecimal);
    }
    FCongeladas = d.FNumSel;
    // No series moves here; only the boundary between frozen and live shifts.
    d.FNumCong += d.FNumSel;
    d.FNumSel = 0;
}

void TCambioCongelar::Deshacer(TDocumento& d)
{
    d.FNumCong -= FCongeladas;
    d.FNumSel = FCongeladas;
    for (int p = 1; p <= d.FNumSel; p++) d.Viva(p).titulo.clear();
}

void TCambioDescongelar::Hacer(TDocumento& d)
{
    FNumCong = d.FNumCong;
    // Every series counts as live for a moment, so that SacarVivas takes the frozen ones out too.
    d.FNumSel += d.FNumCong;
    d.FNumCong = 0;
    FSeries = SacarVivas(d);
    FReiniciar = std::exchange(d.FReiniciar, true);
}

void TCambioDescongelar::Deshacer(TDocumento& d)
{
    // Every kept series comes back live, and the saved count then makes the first ones frozen
    // again: 5 kept with FNumCong 2 give 2 frozen and 3 live.
    PonerVivas(d, FSeries);
    d.FNumSel -= FNumCong;
    d.FNumCong = FNumCong;
    d.FReiniciar = FReiniciar;
}

void TCambioReinicio::Hacer(TDocumento& d)
{
    // Read before SacarVivas takes the live series out of the document.
    const std::vector<int> grupo = d.Seleccion();
    FViejas = SacarVivas(d);
    std::vector<TSerieDoc> nuevas;
    for (const TSerieDoc& s : FViejas) {
        nuevas.push_back(TSerieDoc::Nueva(s.algoritmo, d.FAjustes, grupo));
        nuevas.back().prediccion = s.prediccion;
    }
    PonerVivas(d, nuevas);
    FIteracion = std::exchange(d.FIteracion, 0);
    FReiniciar = std::exchange(d.FReiniciar, false);
}

void TCambioReinicio::Deshacer(TDocumento& d)
{
    PonerVivas(d, FViejas);
    d.FIteracion = FIteracion;
    d.FReiniciar = FReiniciar;
}

void TCambioMarcaReinicio::Hacer(TDocumento& d) { FReiniciar = std::exchange(d.FReiniciar, true); }
void TCambioMarcaReinicio::Deshacer(TDocumento& d) { d.FReiniciar = FReiniciar; }

TCambioIteracion::TCambioIteracion(std::vector<std::size_t> antes, bool completa, std::uint32_t semilla)
    : TCambio(Traducir("Cambios", "Iteración")), FAntes(std::move(antes)), FCompleta(completa), FSemilla(semilla)
{
}

void TCambioIteracion::Hacer(TDocumento& d)
{
    // Redo: each live series gets back the points that Deshacer cut off and kept in FMedidas.
    for (int p = 1; p <= d.FNumSel; p++) {
        TSerieDoc& s = d.Viva(p);
        s.puntos.Anadir(FMedidas[p - 1]);
        s.Recontar();
        s.iteraciones += FCompleta;
        s.semillas.push_back(FSemilla);
    }
    FMedidas.clear();
    d.FIteracion += FCompleta;
}

void TCambioIteracion::Deshacer(TDocumento& d)
{
    FMedidas.clear();
    for (int p = 1; p <= d.FNumSel; p++) {
        TSerieDoc& s = d.Viva(p);
        // Cutting from FAntes[p - 1] leaves exactly the points the series had before the
        // iteration.
        FMedidas.push_back(s.puntos.Cortar(FAntes[p - 1]));
        s.Recontar();
        s.iteraciones -= FCompleta;
        s.semillas.pop_back();
    }
    d.FIteracion -= FCompleta;
}

void TCambioCurvas::TCurvas::En(TDocumento& d) const
{
    d.FCurvas = curvas;
    d.FNumCurva = numCurva;
    d.FUnir = unir;
}

TCambioCurvas::TCambioCurvas(std::string nombre, TCurvas antes, TCurvas despues)
    : TCambio(std::move(nombre)), FAntes(std::move(antes)), FDespues(std::move(despues))
{
}

void TCambioSemilla::Hacer(TDocumento& d)
{
    // FSemilla now holds the previous starting seed for Deshacer, and the generator restarts from
    // the new one, with its old state kept in FGenerador.
    std::swap(d.FSemillaInicial, FSemilla);
    FGenerador = std::exchange(d.FSemilla, d.FSemillaInicial);
    FReiniciar = std::exchange(d.FReiniciar, true);
}

void TCambioSemilla::Deshacer(TDocumento& d)
{
    std::swap(d.FSemillaInicial, FSemilla);
    d.FSemilla = FGenerador;
    d.FReiniciar = FReiniciar;
}

void TCambioPredicciones::Hacer(TDocumento& d)
{
    // Swapping is its own inverse, so Deshacer just calls Hacer. FOtras needs an entry for each
    // live series.
    for (int p = 1; p <= d.FNumSel; p++) std::swap(d.Viva(p).prediccion, FOtras[p - 1]);
}
