// Growth laws fitted to the per-size means of a series: the free power law
// K·n^a, and the best of a few laws that sorting algorithms follow.
#pragma once

#include <string>
#include <vector>

// K·n^a·(lg n)^b with its name: "n", "n·lg n", "n^1.5", "n²", "n^2.71", "n³"
// (the decimal mark is the locale's when shown).
struct TLey {
    std::string nombre;
    double a, b;
};

// The laws compared, from the slowest growth to the fastest.
const std::vector<TLey>& Leyes();

struct TAjusteLey {
    int ley = -1;       // index into Leyes()
    double k = 0;       // K fitted by least squares on the relative errors
    double error = 0;   // relative RMS of the means against K·f(n)
};

struct TAjuste {
    bool suficiente = false;  // at least three usable sizes
    // K·n^a by least squares on log n, log mean.
    double k = 0, a = 0, r2 = 0;
    TAjusteLey mejor, segunda;
};

// The per-size means of a cloud of points (x, y): each point belongs to the
// nominal size nearest to it, as the point cloud draws them; each size gives
// the mean of its points' sizes and of their values. Sizes without points are
// left out.
void MediasPorTamano(const std::vector<double>& tams, const std::vector<double>& x, const std::vector<double>& y,
                     std::vector<double>& n, std::vector<double>& medias);

// The fits to the means y at the sizes n. Sizes of 0 or 1 and means of 0 or
// below are left out; fewer than three usable sizes give no fit.
TAjuste AjustarLeyes(const std::vector<double>& n, const std::vector<double>& y);
