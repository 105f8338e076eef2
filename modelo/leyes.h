// Growth laws fitted to the per-size means of a series: the free power law
// K·n^a, and the best of a few laws that sorting algorithms follow.
#pragma once

#include <string>
#include <vector>

// K·n^a·(lg n)^b with its name: "1", "lg n", "n", "n·lg n", "n^1.5", "n^2",
// "n^2.71", "n^3" (the decimal mark is the locale's when shown).
struct TLey {
    std::string nombre;
    double a, b;
};

// The laws compared, from the slowest growth to the fastest.
const std::vector<TLey>& Leyes();

// Above this relative error no law of the list fits.
constexpr double ErrorMaximoLey = 0.10;

struct TAjusteLey {
    int ley = -1;       // index into Leyes()
    double k = 0;       // K fitted by least squares on the relative errors
    double error = 0;   // relative RMS of the means against K·f(n)
};

struct TAjuste {
    bool suficiente = false;  // at least three usable sizes
    bool ceros = false;       // the means are 0 at every size
    // K·n^a by least squares on log n, log mean.
    double k = 0, a = 0, r2 = 0;
    TAjusteLey mejor, segunda;
    // The best law is within ErrorMaximoLey of the means.
    bool Encaja() const { return suficiente && mejor.error <= ErrorMaximoLey; }
};

// The fits to the means y at the sizes n. Sizes of 1 or less and means of 0
// or less, or not finite, are left out; fewer than three usable sizes give no
// fit.
TAjuste AjustarLeyes(const std::vector<double>& n, const std::vector<double>& y);
