// The experiment as a document: everything a session produces. The settings
// the next iteration measures with; every series, frozen and live, with its
// points, its per-size statistics and what it was measured with; the two
// reference curves; the view's check marks. The chart, the law panel and the
// data taken out are views of it; it changes only through TCambio (cambios.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "curvas.h"
#include "puntos.h"
#include "uAlgs.h"

// What decides the value of a measurement, the algorithm aside.
struct TAjustesMedida {
    TMedida medida = mComparaciones;
    std::array<double, 3> pesos{1.0, 1.0, 5.0};  // comparison, move, call
    TTipoIni tipoIni = tiPermutacion;
    double paramIni = 0.0;
    bool nube = true;
    std::vector<std::int32_t> tams = ListaTams(100, 10000, 200);
    bool operator==(const TAjustesMedida&) const = default;
};

// Whether points measured with a and with b measure the same thing: the
// weights count only in the weighted sum.
bool MismaMedida(const TAjustesMedida& a, const TAjustesMedida& b);

// The values measured at one size.
struct TEstadistica {
    std::int64_t cuenta = 0;
    double suma = 0;
    double min = 1e20;  // nothing measured yet
    double max = 0;
    double sumaN = 0;  // of the sizes actually used
    void Contar(const TPunto& p)
    {
        cuenta++;
        suma += p.y;
        sumaN += p.n;
        if (p.y < min) min = p.y;
        if (p.y > max) max = p.y;
    }
    double Media() const { return cuenta > 0 ? suma / cuenta : 0.0; }
    bool operator==(const TEstadistica&) const = default;
};

// What a student expects of a series before measuring it, and, once checked,
// what the measurements said.
struct TPrediccion {
    std::string ley;        // the law expected, as the list names it ("n·lg n"); empty: none
    bool hayValor = false;  // a value expected at the largest size
    double valor = 0;
    bool comprobada = false;
    // Once checked: the verdict of the fit ("n^2", "ambiguo: n·lg n o n^1.25"),
    // whether the law expected is one that fits as well as the best, and the
    // mean measured at the largest size.
    std::string veredicto;
    bool acertada = false;
    double medida = 0;
    bool Hecha() const { return !ley.empty() || hayValor; }
    bool operator==(const TPrediccion&) const = default;
};

struct TSerieDoc {
    int algoritmo = 0;
    std::string titulo;        // its title line, once frozen
    TAjustesMedida medidoCon;  // what its points were measured with
    TPuntos puntos;            // in the order measured
    std::vector<TEstadistica> estad;  // by index of medidoCon.tams
    int iteraciones = 0;
    // The algorithms measured with it, by live position, itself among them;
    // and the generator's state at the start of each iteration that added
    // points to it: with them every point can be measured again.
    std::vector<int> grupo;
    std::vector<std::uint32_t> semillas;
    TPrediccion prediccion;

    // An empty series, to be measured with these settings beside the grupo.
    static TSerieDoc Nueva(int algoritmo, const TAjustesMedida& ajustes, std::vector<int> grupo);
    // The statistics counted afresh from the points, in the order measured:
    // the very sums that counting them one by one gave.
    void Recontar();
    bool operator==(const TSerieDoc&) const = default;
};

// A reference curve K·n^a·(lg n)^b, and how K is obtained.
struct TCurvaDoc {
    double K = 1.0, a = 1.0, b = 0.0;
    double maxK = 20.0;  // the K track bar's end
    int maxAB = 2;       // the a and b track bars' end
    TModoK modoK = mkManual;
    bool ptoMedio = false;
    bool visible = false;
    bool operator==(const TCurvaDoc&) const = default;
};

struct TVistaDoc {
    bool puntos = false;  // "Mostrar como puntos"
    bool medias = false;
    bool vista3D = false;
    bool escalaLog = false;
    bool minMax = false;
    bool leyes = false;   // the law panel is open
    int desdeN = 0;       // the laws are fitted to the sizes from this one up
    std::string leyCociente = "n·lg n";  // the law the means are divided by
    bool operator==(const TVistaDoc&) const = default;
};

class TDocumento {
public:
    static constexpr int MaxSeries = 9;

    // What the next iteration measures.
    TAjustesMedida FAjustes;
    // The statistics must be cleared before the next iteration.
    bool FReiniciar = false;
    // FNumCong frozen series, then FNumSel live ones, one per algorithm
    // checked, in list order.
    std::array<TSerieDoc, MaxSeries> FSeries;
    int FNumCong = 0;
    int FNumSel = 0;
    // Iterations completed since the live series were last cleared.
    int FIteracion = 0;
    // Curves 1 and 2 (index 0 unused), the one the dialog shows, and whether
    // a change of a or b goes to both.
    std::array<TCurvaDoc, 3> FCurvas;
    int FNumCurva = 1;
    bool FUnir = false;
    TVistaDoc FVista;
    // The state of the engine's generator after the last iteration, and the
    // one the experiment started from ("Semilla").
    std::uint32_t FSemilla = 0;
    std::uint32_t FSemillaInicial = 0;
    // The teacher's statement of the assignment.
    std::string FEnunciado;

    // Live position p (1..FNumSel).
    TSerieDoc& Viva(int p) { return FSeries[FNumCong + p - 1]; }
    const TSerieDoc& Viva(int p) const { return FSeries[FNumCong + p - 1]; }
    // The algorithms of the live series, in list order.
    std::vector<int> Seleccion() const;
    bool HayPuntosVivos() const;
    // Some series, frozen or live, has points.
    bool HayPuntos() const;
    // A live series measured with other settings than the next iteration's.
    bool Desfasada(int p) const;

    // The title line of series s: frozen, as saved; live, what its points
    // were measured with and, when the next iteration measures something
    // else, that too ("… [Comp PA] → próxima: [Movs PA]"). With the decimal
    // mark given.
    std::string Titulo(int s, char decimal) const;
    // What the points of series s were measured with, as a title line says it.
    std::string DescripcionPuntos(int s, char decimal) const;

    bool operator==(const TDocumento&) const = default;
};
