/*
 * A widget showing a set of named lines against a logarithmic x axis, each line optionally with a
 * dashed horizontal level across its x span. The constructor builds the plot and legend once,
 * FijarLineas replaces every graph on each call and sets both ranges from the data, and
 * FijarEtiquetas only names the axes.
 */
#include "comun.h"
#include "grafico.h"

#include <QVBoxLayout>

TGraficoLineas::TGraficoLineas(QWidget* parent) : QWidget(parent)
{
    FPlot = new QCustomPlot(this);
    FPlot->setObjectName("PlotLineas");
    FPlot->setAccessibleName(tr("Gráfico del cociente"));
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(FPlot);
    FPlot->xAxis->setScaleType(QCPAxis::stLogarithmic);
    FPlot->xAxis->setTicker(QSharedPointer<QCPAxisTickerLog>::create());
    FPlot->legend->setVisible(true);
    FPlot->legend->setFont(font());
    FPlot->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignRight);
}

void TGraficoLineas::changeEvent(QEvent* evento)
{
    QWidget::changeEvent(evento);
    // The accessible name is translated text, so it is set again when the language changes.
    if (evento->type() == QEvent::LanguageChange) FPlot->setAccessibleName(tr("Gráfico del cociente"));
}

void TGraficoLineas::FijarEtiquetas(const QString& x, const QString& y)
{
    FPlot->xAxis->setLabel(x);
    FPlot->yAxis->setLabel(y);
}

void TGraficoLineas::FijarLineas(const std::vector<TLinea>& lineas)
{
    FPlot->clearGraphs();
    QCPRange x, y;
    bool hay = false;
    for (const TLinea& l : lineas) {
        QCPGraph* g = FPlot->addGraph();
        g->setName(l.nombre);
        g->setPen(QPen(l.color, 2));
        g->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, l.color, l.color, 5));
        g->setData(QVector<double>(l.x.begin(), l.x.end()), QVector<double>(l.y.begin(), l.y.end()), true);
        for (std::size_t i = 0; i < l.x.size(); i++) {
            // The ranges start at the first point of any line and widen with each point after it,
            // so they cover all lines together; the level lines do not widen them.
            x = hay ? QCPRange(std::min(x.lower, l.x[i]), std::max(x.upper, l.x[i])) : QCPRange(l.x[i], l.x[i]);
            y = hay ? QCPRange(std::min(y.lower, l.y[i]), std::max(y.upper, l.y[i])) : QCPRange(l.y[i], l.y[i]);
            hay = true;
        }
        // A level needs a first and last x to span, so a line without points gets none.
        if (!l.hayNivel || l.x.empty()) continue;
        QCPGraph* nivel = FPlot->addGraph();
        nivel->removeFromLegend();
        nivel->setPen(QPen(l.color, 1, Qt::DashLine));
        nivel->setData({l.x.front(), l.x.back()}, {l.nivel, l.nivel}, true);
    }
    if (hay) {
        // On the logarithmic axis a factor gives an even margin on both sides, e.g. x from 10 to
        // 1000 shows 9 to 1100.
        FPlot->xAxis->setRange(x.lower * 0.9, x.upper * 1.1);
        // A tenth of the y span, but at least 5% of the top value, so flat data still gets room: y
        // all 4 gives span 0, margin 0.2, range 0 to 4.2. The 1e-300 keeps the margin above zero
        // when every y is 0.
        const double margen = std::max(y.size() * 0.1, std::fabs(y.upper) * 0.05 + 1e-300);
        FPlot->yAxis->setRange(std::min(0.0, y.lower - margen), y.upper + margen);
    } else {
        FPlot->xAxis->setRange(1, 10);
        FPlot->yAxis->setRange(0, 1);
    }
    FPlot->replot();
}
