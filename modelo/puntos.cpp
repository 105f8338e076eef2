/*
 * Stores a series in blocks of PorBloque points held by shared_ptr, so copies share them.
 * push_back copies a shared last block before writing to it. Cortar and Anadir hand over whole
 * blocks when the split falls on a block boundary, and go point by point otherwise.
 */
#include "puntos.h"

void TPuntos::push_back(const TPunto& p)
{
    // A new block is made only when there is none or the last is full.
    if (FTam % PorBloque == 0) {
        FBloques.push_back(std::make_shared<TBloque>());
        FBloques.back()->reserve(PorBloque);
    } else if (FBloques.back().use_count() > 1) {
        // A copy holds the last block: it keeps its own.
        auto propio = std::make_shared<TBloque>(*FBloques.back());
        propio->reserve(PorBloque);
        FBloques.back() = std::move(propio);
    }
    FBloques.back()->push_back(p);
    FTam++;
}

void TPuntos::clear()
{
    FBloques.clear();
    FTam = 0;
}

TPuntos TPuntos::Cortar(std::size_t desde)
{
    TPuntos resto;
    if (desde >= FTam) return resto;
    if (desde % PorBloque == 0) {
        // The split falls on a boundary, so the tail's blocks are shared, not copied.
        resto.FBloques.assign(FBloques.begin() + desde / PorBloque, FBloques.end());
        resto.FTam = FTam - desde;
    } else {
        for (std::size_t i = desde; i < FTam; i++) resto.push_back((*this)[i]);
    }
    // The last kept block is copied down to its first FTam % PorBloque points, so the blocks of
    // the tail and of other copies are left untouched. Cutting 10000 points at 5000 keeps 2
    // blocks, the second cut to 904.
    const std::size_t bloques = (desde + PorBloque - 1) / PorBloque;
    FBloques.resize(bloques);
    FTam = desde;
    if (FTam % PorBloque != 0) {
        auto ultimo = std::make_shared<TBloque>(FBloques.back()->begin(), FBloques.back()->begin() + FTam % PorBloque);
        ultimo->reserve(PorBloque);
        FBloques.back() = std::move(ultimo);
    }
    return resto;
}

void TPuntos::Anadir(const TPuntos& otros)
{
    // Appending whole blocks is done only when these end on a boundary, which keeps every block
    // full but the last.
    if (FTam % PorBloque == 0) {
        FBloques.insert(FBloques.end(), otros.FBloques.begin(), otros.FBloques.end());
        FTam += otros.FTam;
        return;
    }
    otros.ParaCada([this](const TPunto& p) { push_back(p); });
}

bool TPuntos::operator==(const TPuntos& otros) const
{
    if (FTam != otros.FTam) return false;
    for (std::size_t i = 0; i < FTam; i++)
        if (!((*this)[i] == otros[i])) return false;
    return true;
}
