#include "curvas.h"

#include <cmath>

#include "uAlgs.h"

namespace {

double Finito(double x)
{
    if (!std::isfinite(x)) throw EVartelo("Error de coma flotante: desbordamiento!");
    return x;
}

double Dividir(double x, double y)
{
    if (y == 0) {
        if (x == 0) throw EVartelo("Error de coma flotante: operación no válida (0/0)!");
        throw EVartelo("Error de coma flotante: división por cero!");
    }
    return Finito(x / y);
}

double Potencia(double x, double y)
{
    if (y == 0) return 1;
    if (x == 0 && y > 0) return 0;
    const double r = std::pow(x, y);
    if (std::isnan(r)) throw EVartelo("Error de coma flotante: operación no válida!");
    return Finito(r);
}

double Lg(double n)
{
    if (n == 0) throw EVartelo("Error de coma flotante: logaritmo de cero!");
    if (n < 0) throw EVartelo("Error de coma flotante: logaritmo de un número negativo!");
    return std::log2(n);
}

// Statistic i of a position; a size the statistics do not hold is out of range.
double En(const std::vector<double>& v, int i)
{
    if (i < 0 || i >= static_cast<int>(v.size())) throw EVartelo("Indice de tamaño fuera de rango!");
    return v[i];
}

}  // namespace

double FCurva(double n, double a, double b) { return Finito(Potencia(n, a) * Potencia(Lg(n), b)); }

double ValorCurva(double k, double n, double a, double b) { return Finito(k * FCurva(n, a, b)); }

double AjustarK(TModoK modo, double a, double b, bool ptoMedio, const TDatosAjuste& d)
{
    const int numTams = static_cast<int>(d.tams.size());
    switch (modo) {
    case mkAutoMin: {
        double k = 1e10;  // also caps the fitted K
        for (int i = numTams / 3; i < numTams; i++) {
            const double r = Dividir(En(d.min, i), FCurva(d.tams[i], a, b));
            if (r < k) k = r;
        }
        return k;
    }
    case mkAutoMax: {
        double k = 0;
        for (int i = numTams / 3; i < numTams; i++) {
            const double r = Dividir(En(d.max, i), FCurva(d.tams[i], a, b));
            if (r > k) k = r;
        }
        return k;
    }
    case mkAutoMed: {
        const int h = numTams - 1;
        const int m = ptoMedio ? (h + 1) / 2 : h;
        const double suma = En(d.suma, m);
        return Dividir(suma, Finito(FCurva(d.tams[m], a, b) * d.iteracion));
    }
    default:
        throw EVartelo("Modo de K sin ajuste!");
    }
}
