#include "leyes.h"

#include <algorithm>
#include <cmath>

const std::vector<TLey>& Leyes()
{
    static const std::vector<TLey> leyes = {
        {"1", 0, 0},   {"lg n", 0, 1}, {"n", 1, 0}, {"n·lg n", 1, 1}, {"n^1.5", 1.5, 0},
        {"n^2", 2, 0}, {"n^2.71", std::log(3.0) / std::log(1.5), 0}, {"n^3", 3, 0}};
    return leyes;
}

namespace {

// K minimising the relative errors (y - K f) / y, and their RMS. The ratios
// f / y are taken on logarithms and scaled by the largest, so that no sum
// overflows: the error does not depend on their scale.
TAjusteLey Comparar(int ley, const std::vector<double>& n, const std::vector<double>& y)
{
    const TLey& l = Leyes()[ley];
    std::vector<double> q(n.size());
    for (std::size_t i = 0; i < n.size(); i++)
        q[i] = l.a * std::log(n[i]) + (l.b == 0 ? 0 : l.b * std::log(std::log2(n[i]))) - std::log(y[i]);
    const double escala = *std::max_element(q.begin(), q.end());
    double suma = 0, suma2 = 0;
    for (double& qi : q) {
        qi = std::exp(qi - escala);
        suma += qi;
        suma2 += qi * qi;
    }
    TAjusteLey r;
    r.ley = ley;
    const double k = suma / suma2;
    r.k = k * std::exp(-escala);
    double e2 = 0;
    for (double qi : q) e2 += (1 - k * qi) * (1 - k * qi);
    r.error = std::sqrt(e2 / q.size());
    return r;
}

}  // namespace

TAjuste AjustarLeyes(const std::vector<double>& tams, const std::vector<double>& medias)
{
    std::vector<double> n, y;
    TAjuste r;
    r.ceros = !medias.empty();
    for (std::size_t i = 0; i < tams.size() && i < medias.size(); i++) {
        r.ceros = r.ceros && medias[i] == 0;
        if (tams[i] > 1 && std::isfinite(tams[i]) && medias[i] > 0 && std::isfinite(medias[i])) {
            n.push_back(tams[i]);
            y.push_back(medias[i]);
        }
    }
    if (n.size() < 3) return r;
    r.suficiente = true;

    // Least squares on the logarithms: log y = log K + a log n.
    double sx = 0, sy = 0, sxx = 0, sxy = 0, syy = 0;
    const double m = static_cast<double>(n.size());
    for (std::size_t i = 0; i < n.size(); i++) {
        const double lx = std::log(n[i]), ly = std::log(y[i]);
        sx += lx;
        sy += ly;
        sxx += lx * lx;
        sxy += lx * ly;
        syy += ly * ly;
    }
    const double vx = sxx - sx * sx / m, vy = syy - sy * sy / m, cxy = sxy - sx * sy / m;
    r.a = vx > 0 ? cxy / vx : 0;
    r.k = std::exp((sy - r.a * sx) / m);
    r.r2 = vx > 0 && vy > 0 ? cxy * cxy / (vx * vy) : 1;

    std::vector<TAjusteLey> todas;
    for (int l = 0; l < static_cast<int>(Leyes().size()); l++) todas.push_back(Comparar(l, n, y));
    std::sort(todas.begin(), todas.end(), [](const TAjusteLey& p, const TAjusteLey& q) { return p.error < q.error; });
    r.mejor = todas[0];
    r.segunda = todas[1];
    return r;
}
