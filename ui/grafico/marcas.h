// Tick marks and their labels on the chart's axes.
#pragma once

#include <qcustomplot.h>

// Tick labels in the program's number format, on a linear or a base-10
// logarithmic axis.
QSharedPointer<QCPAxisTicker> Marcas(bool logaritmica);
