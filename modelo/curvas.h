// The arithmetic of the reference curves K·n^a·(lg n)^b: the curve function
// and the fits of K. A floating-point failure is an error, never an infinity
// or a NaN.
#pragma once

#include <cstdint>
#include <vector>

// How K is obtained: typed in, or fitted to the minima, the maxima or the mean.
enum TModoK : std::uint8_t { mkManual, mkAutoMin, mkAutoMax, mkAutoMed };

// n^a (lg n)^b, with x^0 = 1 for every x and 0^y = 0 for y > 0.
double FCurva(double n, double a, double b);
// K f(n): the curve's value at n.
double ValorCurva(double k, double n, double a, double b);

struct TEstadistica;

// K of a curve in an automatic mode, from the statistics of a series at its
// sizes: the smallest ratio of the minima to f(n) (Auto Min) or the largest
// ratio of the maxima (Auto Max) over the upper two thirds of the sizes, or
// the mean at the last size, or at the middle one with ptoMedio (Auto Med).
double AjustarK(TModoK modo, double a, double b, bool ptoMedio, const std::vector<std::int32_t>& tams,
                const std::vector<TEstadistica>& estad);
