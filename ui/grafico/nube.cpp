/*
 * Keeps a cloud's spans of coordinates up to date as points arrive, and draws the cloud with one
 * pointer in each grid cell that some point falls in. Extender is what the axes' range queries
 * read, so it must run after the points change. Drawing on screen leaves its grid in FRejilla,
 * which the lookups in the header read afterwards.
 */
#include "nube.h"

void TNube::Extender(bool soloNuevos)
{
    // Spans restart when all points are asked for, or when the store holds fewer points than were
    // counted, so it was emptied or replaced. Otherwise only the points from FContados on are
    // added: with 1000 counted and 1200 held, 200 are read.
    if (!soloNuevos || NumPuntos() < FContados) {
        FX = FY = FXPositivos = FYPositivos = TExtension();
        FContados = 0;
    }
    for (; FContados < NumPuntos(); FContados++) {
        const QPointF p = Punto(FContados);
        FX.Extender(p.x());
        FY.Extender(p.y());
        // The positive-only spans answer range queries with sdPositive, which QCustomPlot makes
        // for logarithmic axes.
        if (p.x() > 0) FXPositivos.Extender(p.x());
        if (p.y() > 0) FYPositivos.Extender(p.y());
    }
}

QCPRange TNube::getKeyRange(bool& hay, QCP::SignDomain dominio) const
{
    const TExtension& e = dominio == QCP::sdPositive ? FXPositivos : FX;
    hay = e.hay;
    return e.r;
}

QCPRange TNube::getValueRange(bool& hay, QCP::SignDomain dominio, const QCPRange&) const
{
    const TExtension& e = dominio == QCP::sdPositive ? FYPositivos : FY;
    hay = e.hay;
    return e.r;
}

QCPScatterStyle TNube::EstiloDibujado() const
{
    QCPScatterStyle estilo = FEstilo;
    if (!FTenue) return estilo;
    // The style's own outline is the one drawn, not the series' pen.
    QPen contorno = estilo.pen();
    contorno.setColor(Aclarada(contorno.color()));
    estilo.setPen(contorno);
    estilo.setBrush(Aclarada(estilo.brush().color()));
    return estilo;
}

void TNube::draw(QCPPainter* pintor)
{
    auto Proyectar = [this](const QPointF& p) { return this->Proyectar(p); };
    const QCPScatterStyle estilo = EstiloDibujado();
    const QPen pluma = estilo.pen();
    // For a painter that is vectorized or must not cache, each shape goes on a 1-pixel grid in a
    // local variable, so exporting leaves the screen's grid untouched.
    if (pintor->modes().testFlag(QCPPainter::pmNoCaching) || pintor->modes().testFlag(QCPPainter::pmVectorized)) {
        // Printing: every pointer drawn as a figure, so that it stays sharp.
        estilo.applyTo(pintor, pluma);
        TRejilla fina(clipRect(), 1);
        PorCeldas(fina, Proyectar, [&](const QPointF& q) { estilo.drawShape(pintor, q); });
        return;
    }
    // On screen the pointer is drawn once and copied to each place; within
    // a dense cloud, places a pixel apart look the same.
    const qreal escala = pintor->device()->devicePixelRatioF();
    // Three pixels over the pointer size leave room for the antialiased outline: a size-7 pointer
    // gets a 10 x 10 pixmap, 20 x 20 device pixels at ratio 2.
    const int lado = int(estilo.size()) + 3;
    QPixmap marca(QSize(lado, lado) * escala);
    marca.setDevicePixelRatio(escala);
    marca.fill(Qt::transparent);
    {
        QCPPainter p(&marca);
        p.setAntialiasing(true);
        estilo.applyTo(&p, pluma);
        estilo.drawShape(&p, lado / 2.0, lado / 2.0);
    }
    const QPointF centro(lado / 2.0, lado / 2.0);
    // Cells of 2 pixels on screen, kept in FRejilla for the lookups that follow a drawing.
    FRejilla = TRejilla(clipRect(), 2);
    PorCeldas(FRejilla, Proyectar, [&](const QPointF& q) { pintor->drawPixmap(q - centro, marca); });
}

void TNube::drawLegendIcon(QCPPainter* pintor, const QRectF& rect) const
{
    // The legend uses FEstilo rather than EstiloDibujado, so its icon keeps full colour while the
    // cloud is faint.
    FEstilo.applyTo(pintor, mPen);
    FEstilo.drawShape(pintor, rect.center());
}
