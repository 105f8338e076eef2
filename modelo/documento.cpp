/*
 * Answers questions about a TDocumento and prepares its series. It decides whether two settings
 * measure the same thing and builds empty or recounted per-size statistics. It also composes the
 * title lines of series. Frozen series come first in FSeries and live ones follow, reached through
 * Viva(p) with p from 1 to FNumSel.
 */
#include "documento.h"

#include "textos.h"

bool MismaMedida(const TAjustesMedida& a, const TAjustesMedida& b)
{
    // Weights are compared only for mSumaPonderada, so changing them under another measure does
    // not make a series outdated.
    return a.medida == b.medida && a.tipoIni == b.tipoIni && a.paramIni == b.paramIni && a.nube == b.nube &&
           a.tams == b.tams && (a.medida != mSumaPonderada || a.pesos == b.pesos);
}

TSerieDoc TSerieDoc::Nueva(int algoritmo, const TAjustesMedida& ajustes, std::vector<int> grupo)
{
    TSerieDoc s;
    s.algoritmo = algoritmo;
    s.medidoCon = ajustes;
    s.grupo = std::move(grupo);
    // There is one statistic per size of the series' own list, indexed by each point's j.
    s.estad.resize(ajustes.tams.size());
    return s;
}

void TSerieDoc::Recontar()
{
    // assign drops the old counts first; otherwise each point would be counted twice.
    estad.assign(medidoCon.tams.size(), TEstadistica());
    puntos.ParaCada([this](const TPunto& p) { estad[p.j].Contar(p); });
}

std::vector<int> TDocumento::Seleccion() const
{
    std::vector<int> algs;
    for (int p = 1; p <= FNumSel; p++) algs.push_back(Viva(p).algoritmo);
    return algs;
}

bool TDocumento::HayPuntosVivos() const
{
    for (int p = 1; p <= FNumSel; p++)
        if (!Viva(p).puntos.empty()) return true;
    return false;
}

bool TDocumento::HayPuntos() const
{
    for (int s = 0; s < FNumCong + FNumSel; s++)
        if (!FSeries[s].puntos.empty()) return true;
    return false;
}

// A live series with no points is never outdated, whatever the next settings are.
bool TDocumento::Desfasada(int p) const { return !Viva(p).puntos.empty() && !MismaMedida(Viva(p).medidoCon, FAjustes); }

std::string TDocumento::Titulo(int s, char decimal) const
{
    if (s < FNumCong) return FSeries[s].titulo;
    const TSerieDoc& serie = FSeries[s];
    // s indexes FSeries: s - FNumCong + 1 is the live position, and s + 1 is the number shown in
    // the title.
    if (!Desfasada(s - FNumCong + 1)) return LineaTitulo(s + 1, serie.algoritmo, FAjustes, decimal);
    return LineaTitulo(s + 1, serie.algoritmo, serie.medidoCon, decimal) +
           TextoProxima(serie.medidoCon, FAjustes, decimal);
}

std::string TDocumento::DescripcionPuntos(int s, char decimal) const
{
    const TSerieDoc& serie = FSeries[s];
    // Frozen series and live series without points fall back to Titulo.
    if (s < FNumCong || serie.puntos.empty()) return Titulo(s, decimal);
    return LineaTitulo(s + 1, serie.algoritmo, serie.medidoCon, decimal);
}
