// What the chart's own classes share: the plotting library, the panel's
// colour, a fainter colour and where a value lies along an axis.
#pragma once

#include <QColor>
#include <cmath>
#include <qcustomplot.h>

inline const QColor ColorPanel(223, 223, 223);

// A colour drawn fainter, or fully again: of points, and their mean, measured
// with other settings than their title's.
inline QColor Aclarada(QColor c, bool tenue = true)
{
    c.setAlpha(tenue ? 70 : 255);
    return c;
}

// Where a coordinate lies along an axis, from 0 at its lower end to 1 at its
// upper end. NaN where a logarithmic axis cannot show it: at 0 or below.
inline double Fraccion(const QCPAxis* eje, double v)
{
    const QCPRange r = eje->range();
    if (eje->scaleType() == QCPAxis::stLinear) return (v - r.lower) / r.size();
    if (v <= 0) return qQNaN();
    return std::log(v / r.lower) / std::log(r.upper / r.lower);
}
