/*
 * Checks a document's points by measuring each recorded iteration again. Agrupar sorts the series
 * into groups measured together and adds up how many measurements that takes. VerificarGrupo then
 * replays each group's seeds through TMedidor::Iterar, and Comparar matches every published
 * measurement against the next expected point of the member at that live position. The first
 * mismatch, failure, leftover point or cancellation goes through Terminar, which ends the whole
 * verification and tells the measurer to cancel. Progress is counted in measurements and reported
 * after each one.
 */
#include "verificacion.h"

#include <algorithm>
#include <new>

namespace {

TVerificable Clase(const TSerieDoc& s)
{
    // A series with no points and no seeds has nothing to verify and counts as Si.
    if (s.puntos.empty() && s.semillas.empty()) return TVerificable::Si;
    if (s.medidoCon.medida == mTiempo) return TVerificable::Tiempo;
    // The series needs its seeds and exactly one place of its own algorithm in the group;
    // otherwise its live position cannot be told.
    if (s.semillas.empty() || std::count(s.grupo.begin(), s.grupo.end(), s.algoritmo) != 1)
        return TVerificable::SinEstados;
    return TVerificable::Si;
}

std::int32_t Nominal(const TSerieDoc& s, std::int32_t j)
{
    // 0 for an index outside the size list.
    return j >= 0 && std::size_t(j) < s.medidoCon.tams.size() ? s.medidoCon.tams[j] : 0;
}

// A series being verified: its place in the document, its live position in
// its group, and the next of its points to compare.
struct TMiembro {
    int serie;
    // The place from 1 of the series' algorithm in its group, the same numbering as TMedicion::p.
    int p;
    std::size_t siguiente = 0;
};

// Series measured together: the same algorithms, settings and states.
struct TGrupo {
    // Points into the document's series: the first series of the group, whose group, settings and
    // seeds every member shares.
    const TSerieDoc* medido;
    std::vector<TMiembro> miembros;
};

class TVerificador {
public:
    TVerificador(const TDocumento& d, TMedidor& medidor, const std::atomic<bool>& parar,
                 const std::function<void(double)>& avance)
        : FDoc(d), FMedidor(medidor), FParar(parar), FAvance(avance)
    {
    }

    TVerificacion Verificar()
    {
        Agrupar();
        // A cancellation left over from earlier would stop the first measurement, so it is cleared
        // first; it is cleared again at the end so the measurer can be used afterwards.
        FMedidor.FijarCancelacion(false);
        for (std::size_t g = 0; g < FGrupos.size() && !FTerminada; g++) VerificarGrupo(FGrupos[g]);
        FMedidor.FijarCancelacion(false);
        return FR;
    }

private:
    const TDocumento& FDoc;
    TMedidor& FMedidor;
    const std::atomic<bool>& FParar;
    const std::function<void(double)>& FAvance;
    TVerificacion FR;
    std::vector<TGrupo> FGrupos;
    std::int64_t FHechas = 0, FTotal = 0;  // measurements
    // A difference has been found, or the verification cancelled.
    bool FTerminada = false;

    void Agrupar()
    {
        for (int s = 0; s < FDoc.FNumCong + FDoc.FNumSel; s++) {
            const TSerieDoc& serie = FDoc.FSeries[s];
            FR.series.push_back(Clase(serie));
            // Series that are not Si are only recorded in series; those without seeds are not
            // grouped, so they are never measured.
            if (FR.series.back() != TVerificable::Si || serie.semillas.empty()) continue;
            auto g = std::find_if(FGrupos.begin(), FGrupos.end(), [&](const TGrupo& otro) {
                const TSerieDoc& o = *otro.medido;
                return o.grupo == serie.grupo && o.medidoCon == serie.medidoCon && o.semillas == serie.semillas;
            });
            if (g == FGrupos.end()) {
                g = FGrupos.insert(g, {&serie, {}});
                // Counted once per group, however many members it has: 3 seeds × 10 sizes × 2
                // algorithms is 60 measurements.
                FTotal += std::int64_t(serie.semillas.size()) * serie.medidoCon.tams.size() * serie.grupo.size();
            }
            const int p = int(std::find(serie.grupo.begin(), serie.grupo.end(), serie.algoritmo) - serie.grupo.begin()) + 1;
            g->miembros.push_back({s, p});
        }
    }

    void VerificarGrupo(TGrupo& g)
    {
        const TSerieDoc& m = *g.medido;
        const int numSel = int(m.grupo.size());
        // The measurements that one iteration of the group makes.
        const std::int64_t porIteracion = std::int64_t(m.medidoCon.tams.size()) * numSel;
        const std::int64_t antes = FHechas;
        for (std::size_t i = 0; i < m.semillas.size(); i++) {
            // Resets the count to where this iteration starts, so the progress does not depend on
            // how many measurements earlier iterations published.
            Avanzar(antes + std::int64_t(i) * porIteracion);
            if (FTerminada) return;
            const int iteracion = int(i) + 1;
            // After a measurement at place p of numSel and index j, the next is at p % numSel + 1,
            // and j moves on once the last place is measured: with 3 places, p 3 and j 4 lead to p
            // 1 and j 5.
            int p = 1, j = 0;  // the next measurement
            try {
                FMedidor.Iterar(m.grupo, m.medidoCon, m.semillas[i], [&](const TMedicion& med) {
                    if (FTerminada) return;
                    Comparar(g, iteracion, med);
                    p = med.p % numSel + 1;
                    j = med.j + (med.p == numSel);
                    Avanzar(FHechas + 1);
                });
            } catch (const ECancelado&) {
                // When FTerminada is already set, this exception follows from Terminar and is
                // ignored.
                if (!FTerminada) Cancelar();  // the measurer was told to stop by whoever runs this
            } catch (const std::bad_alloc&) {
                // Fallo may find no member that expects the failed measurement; then nothing ends,
                // and the next seed is measured.
                if (!FTerminada) Fallo(g, iteracion, p, j, Traducir("Mensajes", "Memoria insuficiente"));
            } catch (const std::exception& e) {
                if (!FTerminada) Fallo(g, iteracion, p, j, e.what());
            }
            if (FTerminada) return;
        }
        Avanzar(antes + std::int64_t(m.semillas.size()) * porIteracion);
        // Leftover points are looked for only once every iteration of the group has gone through
        // without ending.
        if (!FTerminada) Sobrantes(g);
    }

    void Avanzar(std::int64_t hechas)
    {
        FHechas = hechas;
        // With nothing to measure, FTotal is 0 and avance is never called.
        if (FAvance && FTotal > 0) FAvance(double(FHechas) / double(FTotal));
        if (FParar.load(std::memory_order_relaxed) && !FTerminada) Cancelar();
    }

    void Comparar(TGrupo& g, int iteracion, const TMedicion& med)
    {
        // The point built from the measurement is compared with the stored one using ==.
        const TPunto medido{med.y, static_cast<std::int32_t>(med.x), med.j};
        for (TMiembro& mi : g.miembros) {
            // Only the member at the measurement's live position is checked.
            if (mi.p != med.p) continue;
            const TSerieDoc& s = FDoc.FSeries[mi.serie];
            if (mi.siguiente < s.puntos.size() && s.puntos[mi.siguiente] == medido) {
                mi.siguiente++;
                FR.puntos++;
                continue;
            }
            TDiferencia d;
            d.serie = mi.serie + 1;
            d.iteracion = iteracion;
            d.medido = medido;
            d.nMedido = Nominal(s, med.j);
            // When the member has no points left, the measured point has no counterpart and
            // fichero stays empty.
            if (mi.siguiente < s.puntos.size()) {
                d.fichero = s.puntos[mi.siguiente];
                d.nFichero = Nominal(s, d.fichero->j);
            }
            return Diferencia(d);
        }
    }

    // The measurement at live position p and size index j failed. The
    // generator's state stays as it was after a failure, so the iterations
    // after it fail at the same place: a series whose next point is the one
    // its iteration would have measured next goes on where measuring cannot.
    void Fallo(TGrupo& g, int iteracion, int p, int j, const std::string& error)
    {
        for (const TMiembro& mi : g.miembros) {
            const TSerieDoc& s = FDoc.FSeries[mi.serie];
            // Places before p have already been measured at index j, so their next point is at j +
            // 1: with p 2 and j 3, place 1 expects 4, and places 2 and 3 expect 3.
            const int siguiente = j + (mi.p < p);
            // A member whose next point is not at that index, or that has no points left, is left
            // alone.
            if (mi.siguiente >= s.puntos.size() || s.puntos[mi.siguiente].j != siguiente) continue;
            TDiferencia d;
            d.serie = mi.serie + 1;
            d.iteracion = iteracion;
            d.fichero = s.puntos[mi.siguiente];
            d.nFichero = Nominal(s, siguiente);
            d.error = error;
            return Diferencia(d);
        }
    }

    void Sobrantes(const TGrupo& g)
    {
        for (const TMiembro& mi : g.miembros) {
            const TSerieDoc& s = FDoc.FSeries[mi.serie];
            if (mi.siguiente == s.puntos.size()) continue;
            TDiferencia d;
            d.serie = mi.serie + 1;
            // Leftover points are reported against the last iteration.
            d.iteracion = int(s.semillas.size());
            d.fichero = s.puntos[mi.siguiente];
            d.nFichero = Nominal(s, d.fichero->j);
            d.sobran = s.puntos.size() - mi.siguiente;
            return Diferencia(d);
        }
        // Reached only when no member has points left over: each member with points counts as
        // verified.
        for (const TMiembro& mi : g.miembros) FR.verificadas += !FDoc.FSeries[mi.serie].puntos.empty();
    }

    void Diferencia(const TDiferencia& d)
    {
        FR.diferencia = d;
        Terminar();
    }

    void Cancelar()
    {
        FR.cancelada = true;
        Terminar();
    }

    // The measurer stops at its next measurement; whatever it still
    // publishes is not looked at.
    void Terminar()
    {
        FTerminada = true;
        FMedidor.FijarCancelacion(true);
    }
};

}  // namespace

bool TVerificacion::Verificado() const
{
    // A single series that is Tiempo or SinEstados keeps the document from counting as verified,
    // even when every point measured matched.
    return !cancelada && !diferencia &&
           std::all_of(series.begin(), series.end(), [](TVerificable v) { return v == TVerificable::Si; });
}

TVerificacion Verificar(const TDocumento& d, TMedidor& medidor, const std::atomic<bool>& parar,
                        const std::function<void(double)>& avance)
{
    // A new verifier for each call, so no counts or groups carry over between verifications.
    return TVerificador(d, medidor, parar, avance).Verificar();
}
