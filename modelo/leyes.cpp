#include "leyes.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "textos.h"

const std::vector<TLey>& Leyes()
{
    static const std::vector<TLey> leyes = {
        {"1", 0, 0},        {"lg n", 0, 1},       {"n", 1, 0},   {"n·lg n", 1, 1},
        {"n·(lg n)^2", 1, 2}, {"n^1.25", 1.25, 0}, {"n^1.5", 1.5, 0}, {"n^2", 2, 0},
        {"n^2.71", std::log(3.0) / std::log(1.5), 0}, {"n^3", 3, 0}};
    return leyes;
}

int IndiceLey(const std::string& nombre)
{
    for (std::size_t i = 0; i < Leyes().size(); i++)
        if (Leyes()[i].nombre == nombre) return static_cast<int>(i);
    return -1;
}

double ValorLey(int ley, double n)
{
    const TLey& l = Leyes().at(ley);
    if (l.b != 0 && n <= 1) return 0;
    return std::pow(n, l.a) * (l.b == 0 ? 1 : std::pow(std::log2(n), l.b));
}

std::string NombreLey(int ley, char decimal)
{
    std::string nombre = Leyes().at(ley).nombre;
    std::replace(nombre.begin(), nombre.end(), '.', decimal);
    return nombre;
}

bool TAjuste::ComoLaMejor(int ley) const
{
    for (int i = 0; i < iguales; i++)
        if (leyes[i].ley == ley) return true;
    return false;
}

namespace {

// Relative errors below this are rounding: laws that fit as closely are
// equally exact.
constexpr double ErrorMinimo = 1e-12;

// A law's fit and its residuals 1 - K f(n) / y, size by size.
struct TResiduos {
    TAjusteLey ajuste;
    std::vector<double> r;
};

// K minimising the relative errors (y - K f) / y, and their RMS. The ratios
// f / y are taken on logarithms and scaled by the largest, so that no sum
// overflows: the error does not depend on their scale.
TResiduos Comparar(int ley, const std::vector<double>& n, const std::vector<double>& y)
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
    TResiduos r;
    r.ajuste.ley = ley;
    const double k = suma / suma2;
    r.ajuste.k = k * std::exp(-escala);
    double e2 = 0;
    for (double qi : q) {
        r.r.push_back(1 - k * qi);
        e2 += r.r.back() * r.r.back();
    }
    r.ajuste.error = std::max(std::sqrt(e2 / q.size()), ErrorMinimo);
    // AICc with one parameter, K: m·ln(RSS/m) + 2 + 4/(m − 2).
    const double m = static_cast<double>(q.size());
    r.ajuste.criterio = m * std::log(r.ajuste.error * r.ajuste.error) + 2 + 4 / (m - 2);
    return r;
}

// Student's t at 97.5 % for 1 to 30 degrees of freedom; past them, the normal's.
double T975(std::size_t grados)
{
    static const double t[] = {12.71, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365, 2.306, 2.262, 2.228,
                               2.201, 2.179, 2.160, 2.145, 2.131, 2.120, 2.110, 2.101, 2.093, 2.086,
                               2.080, 2.074, 2.069, 2.064, 2.060, 2.056, 2.052, 2.048, 2.045, 2.042};
    return grados >= 1 && grados <= 30 ? t[grados - 1] : 1.960;
}

// Whether law o fits as well as the best law b.
bool TanBuena(const TResiduos& o, const TResiduos& b)
{
    if (o.ajuste.criterio - b.ajuste.criterio <= UmbralCriterio) return true;
    const std::size_t m = b.r.size();
    double rss = 0, distancia = 0;
    for (std::size_t i = 0; i < m; i++) {
        rss += o.r[i] * o.r[i] - b.r[i] * b.r[i];
        distancia += (o.r[i] - b.r[i]) * (o.r[i] - b.r[i]);
    }
    const double sigma = b.ajuste.error * std::sqrt(m / (m - 1.0));
    return !(rss > T975(m - 1) * 2 * sigma * std::sqrt(distancia));
}

}  // namespace

// Which laws: the corrected Akaike criterion (AICc) of each law's relative
// residuals 1 − K·f(n)/y, which for errors of a few per cent are its
// log-residuals. Every law of the list has one parameter, K, so the
// criterion ranks them by their residuals alone; what it adds is the scale:
// m·ln(RSS) weighs a law's misfit against the scatter the best law leaves,
// and a law within 2 of the best is as good as the best.
// On a few noisy sizes that is not enough: the difference of two laws' RSS
// is itself noisy, and the wrong law of two close ones comes out more than 2
// ahead of the right one in a quarter of the draws of five sizes over a
// factor of two with 5 % of noise. So a law also fits as well as the best
// while their difference is within what the noise makes it vary: with δ the
// difference of the two fitted curves (relative to the means) and σ the
// scatter the best leaves, RSS − RSS_best spreads as 2·σ·|δ|, and within
// Student's 97.5 % quantile of that the data cannot tell the two apart.
// The comparison is honest only between rivals of one kind, and both ways of
// giving the laws a second parameter make it less so. With a constant term
// each law bends to the data: the comparisons of Shell's 3h+1 sort, where
// n^1.25 leads by a wide margin, read n·(lg n)^2 + C or n·lg n + C as the fit
// starts higher. The free power law K·n^a beats the true law of any count
// with lower terms (merge and heap sort, n·lg n + c·n, read as n^1.1 or
// n^1.2), so it stays the reading beside the verdict, not a rival in it. The
// small sizes, where constant and lower terms weigh most, are left out
// instead: the fit starts at desdeN.
TAjuste AjustarLeyes(const std::vector<double>& tams, const std::vector<double>& medias, double desdeN)
{
    std::vector<double> n, y;
    TAjuste r;
    int enRango = 0;
    bool ceros = true;
    for (std::size_t i = 0; i < tams.size() && i < medias.size(); i++) {
        if (!(tams[i] >= desdeN)) continue;
        enRango++;
        ceros = ceros && medias[i] == 0;
        if (tams[i] > 1 && std::isfinite(tams[i]) && medias[i] > 0 && std::isfinite(medias[i])) {
            n.push_back(tams[i]);
            y.push_back(medias[i]);
        }
    }
    r.ceros = enRango > 0 && ceros;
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

    std::vector<TResiduos> leyes;
    for (int l = 0; l < static_cast<int>(Leyes().size()); l++) leyes.push_back(Comparar(l, n, y));
    // The criterion grows with the error; where rounding makes two equal,
    // the smaller error goes first.
    std::stable_sort(leyes.begin(), leyes.end(), [](const TResiduos& p, const TResiduos& q) {
        return std::tie(p.ajuste.criterio, p.ajuste.error) < std::tie(q.ajuste.criterio, q.ajuste.error);
    });
    // Those as good as the best go first, each part by its criterion.
    const auto iguales = std::stable_partition(leyes.begin() + 1, leyes.end(),
                                               [&](const TResiduos& l) { return TanBuena(l, leyes[0]); });
    r.iguales = static_cast<int>(iguales - leyes.begin());
    for (const TResiduos& l : leyes) r.leyes.push_back(l.ajuste);
    return r;
}

std::string Veredicto(const TAjuste& r, char decimal)
{
    if (!r.suficiente) return r.ceros ? Traducir("Textos", "0 en todos los tamaños") : Traducir("Textos", "datos insuficientes");
    if (!r.Encaja())
        return Completar(Traducir("Textos", "ninguna ley de la lista encaja: error %1 %"),
                         {TextoReal(100 * r.Mejor().error, 0, decimal)});
    if (!r.Ambiguo()) return NombreLey(r.Mejor().ley, decimal);
    // "n, n·lg n o n^1,25": the last two joined by the word for "or".
    std::string leyes = NombreLey(r.leyes[0].ley, decimal);
    for (int i = 1; i < r.iguales; i++)
        leyes = Completar(i + 1 < r.iguales ? Traducir("Textos", "%1, %2") : Traducir("Textos", "%1 o %2"),
                          {leyes, NombreLey(r.leyes[i].ley, decimal)});
    return Completar(Traducir("Textos", "ambiguo: %1"), {leyes});
}
