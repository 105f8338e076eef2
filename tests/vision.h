// Colours as different eyes see them: the colour difference CIEDE2000, the
// simulation of dichromacy of Machado, Oliveira and Fernandes (2009) at full
// severity, and the contrast ratio of two colours. Standard C++ only.
#pragma once

struct TRgb {
    int r, g, b;  // sRGB, 0..255
};

struct TLab {
    double L, a, b;  // CIELAB under D65
};

enum TVision { viNormal, viProtanopia, viDeuteranopia, viTritanopia };

// The colour as an eye of that kind sees it, in CIELAB, unrounded.
TLab Lab(TRgb c, TVision vision = viNormal);
// The same, back in sRGB: what a simulation on screen shows.
TRgb Simulado(TRgb c, TVision vision);
double DeltaE2000(const TLab& x, const TLab& y);
// From 1 (the same luminance) to 21 (black on white).
double Contraste(TRgb x, TRgb y);
