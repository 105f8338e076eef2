/*
 * Turns 8-bit sRGB colours into what an eye with one kind of vision sees, and measures how far
 * apart two colours are. Each channel is decoded to linear light, multiplied by the matrix for
 * that vision and clamped to the screen's range. From there Lab goes through XYZ to CIELAB, and
 * Simulado encodes back to 8-bit sRGB. DeltaE2000 compares two Lab values. Contraste works on the
 * colours as given, with no simulation. Only constant tables are shared.
 */
#include "vision.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

using TVector = std::array<double, 3>;
using TMatriz = std::array<TVector, 3>;

// On linear sRGB, by kind of vision.
const TMatriz Machado[] = {
    {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
    {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}},
    {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}},
    {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}},
};

// sRGB primaries to XYZ, D65.
const TMatriz AXyz = {{{0.4124564, 0.3575761, 0.1804375},
                       {0.2126729, 0.7151522, 0.0721750},
                       {0.0193339, 0.1191920, 0.9503041}}};
// The reference white in XYZ with Y = 1. Lab divides by it, so white itself maps to L = 100, a = b
// = 0.
const TVector Blanco = {0.95047, 1.0, 1.08883};

// Row i of the matrix times the column vector.
TVector Por(const TMatriz& m, const TVector& v)
{
    TVector r{};
    for (int i = 0; i < 3; i++) r[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return r;
}

// The sRGB decoding curve: linear near black, a 2.4 power above. For example, c = 10 gives v ≈
// 0.0392, which is under 0.04045, so the result is ≈ 0.00304; c = 255 gives 1.
double Lineal(int c)
{
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// The inverse curve. The value is clamped first, so anything out of range encodes as 0 or 255; v =
// 1 gives 1.055 − 0.055 = 1, which rounds to 255.
int Codificado(double v)
{
    v = std::clamp(v, 0.0, 1.0);
    const double c = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    return static_cast<int>(std::lround(c * 255));
}

// Linear sRGB as the eye sees it, within the screen's gamut.
TVector Visto(TRgb c, TVision vision)
{
    // The matrix is chosen by the enum value. viNormal is 0, the identity, so normal vision passes
    // through unchanged. The negative entries can push a channel below 0 or above 1, hence the
    // clamp.
    TVector v = Por(Machado[vision], {Lineal(c.r), Lineal(c.g), Lineal(c.b)});
    for (double& x : v) x = std::clamp(x, 0.0, 1.0);
    return v;
}

double Grados(double radianes) { return radianes * 180 / std::numbers::pi; }
double Radianes(double grados) { return grados * std::numbers::pi / 180; }

}  // namespace

TLab Lab(TRgb c, TVision vision)
{
    const TVector xyz = Por(AXyz, Visto(c, vision));
    // Cube root above the threshold and a straight line below it, which meet at the threshold, so
    // very dark colours still get finite values.
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    const double fx = f(xyz[0] / Blanco[0]), fy = f(xyz[1] / Blanco[1]), fz = f(xyz[2] / Blanco[2]);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

TRgb Simulado(TRgb c, TVision vision)
{
    const TVector v = Visto(c, vision);
    // With viNormal this returns the input colour, since decode then encode round back to the same
    // 8-bit value.
    return {Codificado(v[0]), Codificado(v[1]), Codificado(v[2])};
}

// As Sharma, Wu and Dalal (2005) write it down, hue angles in degrees.
double DeltaE2000(const TLab& x, const TLab& y)
{
    // Near 0 for a grey and near 1 for strong chroma, since 25^7 then becomes small against c^7.
    auto Septima = [](double c) { return std::sqrt(std::pow(c, 7) / (std::pow(c, 7) + std::pow(25.0, 7))); };
    const double cMedia = (std::hypot(x.a, x.b) + std::hypot(y.a, y.b)) / 2;
    // For greys g reaches 0.5, so a is stretched by 1.5 and near-neutral colours separate more.
    const double g = 0.5 * (1 - Septima(cMedia));
    const double a1 = (1 + g) * x.a, a2 = (1 + g) * y.a;
    const double c1 = std::hypot(a1, x.b), c2 = std::hypot(a2, y.b);
    auto Tono = [](double b, double a) {
        // A colour with no chroma has no hue; 0 is used.
        if (a == 0 && b == 0) return 0.0;
        const double h = Grados(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = Tono(x.b, a1), h2 = Tono(y.b, a2);

    const double dL = y.L - x.L, dC = c2 - c1;
    double dh = 0;
    // If either chroma is 0, the hue difference is 0. Otherwise it is wrapped into [−180, 180]: h1
    // = 350 and h2 = 10 give −340, then 20.
    if (c1 * c2 != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        else if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(Radianes(dh / 2));

    const double lMedia = (x.L + y.L) / 2, cpMedia = (c1 + c2) / 2;
    double hMedia = h1 + h2;
    // The mean hue goes the short way round: for 350 and 10, |h1 − h2| = 340 and the sum 360 is
    // not under 360, so (360 − 360) / 2 = 0. With a zero chroma it stays h1 + h2.
    if (c1 * c2 != 0) {
        if (std::abs(h1 - h2) <= 180) hMedia = (h1 + h2) / 2;
        else hMedia = (h1 + h2 < 360 ? h1 + h2 + 360 : h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(Radianes(hMedia - 30)) + 0.24 * std::cos(Radianes(2 * hMedia)) +
                     0.32 * std::cos(Radianes(3 * hMedia + 6)) - 0.20 * std::cos(Radianes(4 * hMedia - 63));
    // At most 30 degrees, at a mean hue of 275, and it fades within about ±50 of it. rT then
    // couples the chroma and hue terms only in that blue region.
    const double giro = 30 * std::exp(-std::pow((hMedia - 275) / 25, 2));
    const double rT = -std::sin(Radianes(2 * giro)) * 2 * Septima(cpMedia);
    const double sL = 1 + 0.015 * std::pow(lMedia - 50, 2) / std::sqrt(20 + std::pow(lMedia - 50, 2));
    const double sC = 1 + 0.045 * cpMedia, sH = 1 + 0.015 * cpMedia * t;
    const double l = dL / sL, c = dC / sC, h = dH / sH;
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

double Contraste(TRgb x, TRgb y)
{
    // The relative luminance from linear sRGB, with the Rec. 709 weights.
    auto Luminancia = [](TRgb c) { return 0.2126 * Lineal(c.r) + 0.7152 * Lineal(c.g) + 0.0722 * Lineal(c.b); };
    const double lx = Luminancia(x), ly = Luminancia(y);
    // The 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21, and equal
    // luminances give 1.
    return (std::max(lx, ly) + 0.05) / (std::min(lx, ly) + 0.05);
}
