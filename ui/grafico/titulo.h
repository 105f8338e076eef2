// The chart's title lines, laid out when they or the chart's size change and
// only then: a redraw draws what was laid out, however long a line was.
#pragma once

#include <QStaticText>
#include <vector>

#include "comun.h"

class TTitulo : public QCPLayoutElement {
public:
    explicit TTitulo(QCustomPlot* plot);

    // The lines within ancho x alto pixels, as they fit: in the base font or
    // a smaller one, in one column or two, each line cut short with "…"
    // where it is wider than its column. Shown as plain text, whatever it holds.
    void Colocar(const QStringList& lineas, const QFont& base, int ancho, int alto);
    // The lines drawn from the top of area across its width; their height.
    double Dibujar(QPainter& p, const QRectF& area) const;

    QSize minimumOuterSizeHint() const override;
    QSize maximumOuterSizeHint() const override;

protected:
    void draw(QCPPainter* p) override { Dibujar(*p, mRect); }

private:
    QFont FFuente;
    int FColumnas = 1;
    double FInterlinea = 0;
    std::vector<QStaticText> FLineas;

    int Filas() const { return (static_cast<int>(FLineas.size()) + FColumnas - 1) / FColumnas; }
};
