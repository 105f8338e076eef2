/*
 * Evaluates growth curves of the form k·n^a·lg(n)^b and fits k to measured statistics. Every
 * non-finite or invalid floating-point step becomes an EVartelo with a Spanish message instead of
 * letting an infinity or NaN through.
 */
#include "curvas.h"

#include <cmath>

#include "documento.h"
#include "uAlgs.h"

namespace {

double Finito(double x)
{
    if (!std::isfinite(x)) throw EVartelo(Traducir("Mensajes", "¡Error de coma flotante: desbordamiento!"));
    return x;
}

double Dividir(double x, double y)
{
    if (y == 0) {
        if (x == 0) throw EVartelo(Traducir("Mensajes", "¡Error de coma flotante: operación no válida (0/0)!"));
        throw EVartelo(Traducir("Mensajes", "¡Error de coma flotante: división por cero!"));
    }
    return Finito(x / y);
}

double Potencia(double x, double y)
{
    // A zero exponent gives 1, even for 0^0, and 0 to a positive power gives 0. A negative power
    // of 0 overflows and is refused by Finito.
    if (y == 0) return 1;
    if (x == 0 && y > 0) return 0;
    const double r = std::pow(x, y);
    // NaN arises, for example, from a negative base with a fractional exponent.
    if (std::isnan(r)) throw EVartelo(Traducir("Mensajes", "¡Error de coma flotante: operación no válida!"));
    return Finito(r);
}

double Lg(double n)
{
    if (n == 0) throw EVartelo(Traducir("Mensajes", "¡Error de coma flotante: logaritmo de cero!"));
    if (n < 0) throw EVartelo(Traducir("Mensajes", "¡Error de coma flotante: logaritmo de un número negativo!"));
    return std::log2(n);
}

// The statistics of size i; a size they do not hold is out of range.
const TEstadistica& En(const std::vector<TEstadistica>& v, int i)
{
    if (i < 0 || i >= static_cast<int>(v.size())) throw EVartelo(Traducir("Mensajes", "¡Indice de tamaño fuera de rango!"));
    return v[i];
}

}  // namespace

// With b = 0 there is no logarithm to take: a size of 0 is no error.
double FCurva(double n, double a, double b) { return Finito(Potencia(n, a) * (b == 0 ? 1 : Potencia(Lg(n), b))); }

double ValorCurva(double k, double n, double a, double b) { return Finito(k * FCurva(n, a, b)); }

double AjustarK(TModoK modo, double a, double b, bool ptoMedio, const std::vector<std::int32_t>& tams,
                const std::vector<TEstadistica>& estad)
{
    const int numTams = static_cast<int>(tams.size());
    // Manual mode passes this check but still ends at the default refusal below.
    if (numTams == 0 && modo != mkManual) throw EVartelo(Traducir("Mensajes", "¡No hay tamaños de medida: K no se puede ajustar!"));
    switch (modo) {
    case mkAutoMin: {
        double k = 1e10;  // also caps the fitted K
        // The first third of the sizes, rounded down, is skipped: with 9 sizes the fit uses
        // indices 3 to 8, and with 1 or 2 sizes it uses them all.
        for (int i = numTams / 3; i < numTams; i++) {
            // A size of 1 with b > 0 gives lg 1 = 0, so the curve is 0 there and Dividir refuses
            // the fit.
            const double r = Dividir(En(estad, i).min, FCurva(tams[i], a, b));
            if (r < k) k = r;
        }
        return k;
    }
    case mkAutoMax: {
        // Because the search starts at 0, the fitted K is never negative.
        double k = 0;
        for (int i = numTams / 3; i < numTams; i++) {
            const double r = Dividir(En(estad, i).max, FCurva(tams[i], a, b));
            if (r > k) k = r;
        }
        return k;
    }
    case mkAutoMed: {
        const int h = numTams - 1;
        // With 5 sizes, h is 4: the midpoint index is 2, and without ptoMedio the last size, 4, is
        // used.
        const int m = ptoMedio ? (h + 1) / 2 : h;
        if (En(estad, m).cuenta == 0) throw EVartelo(Traducir("Mensajes", "¡Auto Med: todavía no hay nada medido en ese tamaño!"));
        return Dividir(estad[m].Media(), FCurva(tams[m], a, b));
    }
    default:
        throw EVartelo(Traducir("Mensajes", "¡Modo de K sin ajuste!"));
    }
}
