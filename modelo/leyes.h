// Growth laws fitted to the per-size means of a series: the free power law
// K·n^a, and the laws of a list that sorting algorithms follow, ranked by how
// well each fits, with the laws the data cannot tell from the best.
#pragma once

#include <string>
#include <vector>

// K·n^a·(lg n)^b with its name: "1", "lg n", "n", "n·lg n", "n·(lg n)^2",
// "n^1.25", "n^1.5", "n^2", "n^2.71", "n^3" (the decimal mark is the
// locale's when shown).
struct TLey {
    std::string nombre;
    double a, b;
};

// The laws compared, from the slowest growth to the fastest.
const std::vector<TLey>& Leyes();

// The index of the law with that name as the list writes it ("n^1.25"); -1
// when the list has none.
int IndiceLey(const std::string& nombre);

// f(n) = n^a·(lg n)^b of law ley, for n of 0 or more: 0 where the law has a
// logarithm and n is 1 or less.
double ValorLey(int ley, double n);

// The name of law ley with the decimal mark given: "n^1,25".
std::string NombreLey(int ley, char decimal);

// Above this relative error no law of the list fits.
constexpr double ErrorMaximoLey = 0.10;

// A law whose criterion is within this of the best's fits as well as the
// best: the usual threshold of the information criteria. (A law whose
// residuals differ from the best's by no more than noise explains does too.)
constexpr double UmbralCriterio = 2.0;

struct TAjusteLey {
    int ley = -1;        // index into Leyes()
    double k = 0;        // K fitted by least squares on the relative errors
    double error = 0;    // relative RMS of the means against K·f(n)
    double criterio = 0; // AICc of those relative errors: the lower, the better
};

struct TAjuste {
    bool suficiente = false;  // at least three usable sizes
    bool ceros = false;       // the means are 0 at every size fitted
    // K·n^a by least squares on log n, log mean.
    double k = 0, a = 0, r2 = 0;
    // Every law of the list (none without enough sizes): the best by the
    // criterion, the others that fit as well as it, then the rest, each part
    // from the lowest criterion up.
    std::vector<TAjusteLey> leyes;
    // How many of the first laws fit as well as the best, the best itself
    // included: more than one, and the data cannot tell which of them it is.
    int iguales = 0;

    const TAjusteLey& Mejor() const { return leyes.at(0); }
    const TAjusteLey& Segunda() const { return leyes.at(1); }
    bool Ambiguo() const { return iguales > 1; }
    // The best law is within ErrorMaximoLey of the means.
    bool Encaja() const { return suficiente && Mejor().error <= ErrorMaximoLey; }
    // Law ley is the best or one of those that fit as well.
    bool ComoLaMejor(int ley) const;
};

// The fits to the means y at the sizes n, from the size desdeN upwards. Sizes
// below desdeN or of 1 or less, and means of 0 or less, or not finite, are
// left out; fewer than three usable sizes give no fit.
TAjuste AjustarLeyes(const std::vector<double>& n, const std::vector<double>& y, double desdeN = 0);

// What the fit says, with the decimal mark given: the best law ("n·lg n"),
// "ambiguo: n·lg n o n^1,25" (with every law that fits as well), "ninguna ley
// de la lista encaja: error 14 %", "datos insuficientes" or "0 en todos los
// tamaños".
std::string Veredicto(const TAjuste& r, char decimal);
