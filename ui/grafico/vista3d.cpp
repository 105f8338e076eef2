/*
 * Draws the chart as a box seen from above and to the side. Each active series gets its own slice
 * of the box's depth, in front of walls that carry the 2D axes' ticks and grid. TCamara maps unit
 * coordinates (u across x, v up y, w into the depth) onto the drawing area. Filas orders the
 * series from back to front. Pintar draws the title, walls, ticks, series and legend in that
 * order, each over the last. Ranges, labels, title lines and the clouds' cells come from the 2D
 * chart as it was last laid out and drawn.
 */
#include "vista3d.h"

#include <algorithm>
#include <array>

#include "grafico.h"
#include "nube.h"
#include "titulo.h"

TVista3D::TVista3D(TGrafico* grafico) : QWidget(grafico), FGrafico(grafico) {}

TVista3D::TCamara::TCamara(const QRectF& area)
    : FAncho(area.width()), FAlto(area.height()), FFondo(Profundidad * std::min(area.width(), area.height()))
{
    // The eight corners of the unit box are projected, the three bits of e choosing u, v and w.
    // Their bounding box is then fitted into the area.
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (int e = 0; e < 8; e++) {
        const QPointF q = Crudo(e & 1, (e >> 1) & 1, (e >> 2) & 1);
        x0 = std::min(x0, q.x());
        x1 = std::max(x1, q.x());
        y0 = std::min(y0, q.y());
        y1 = std::max(y1, q.y());
    }
    const QRectF caja(QPointF(x0, y0), QPointF(x1, y1));
    // The smaller ratio fits the whole box while keeping its proportions; the origin then moves
    // the box's centre onto the area's centre.
    FEscala = Zoom * std::min(area.width() / caja.width(), area.height() / caja.height());
    FOrigen = area.center() - caja.center() * FEscala;
}

QPointF TVista3D::TCamara::Crudo(double u, double v, double w) const
{
    // The box is centred on zero, as wide and high as the area and Profundidad times its smaller
    // side deep. It is turned by Rotacion about the vertical, then tilted by Elevacion.
    const double x = (u - 0.5) * FAncho, y = (v - 0.5) * FAlto, z = (w - 0.5) * FFondo;
    const double rot = qDegreesToRadians(Rotacion), ele = qDegreesToRadians(Elevacion);
    const double x1 = x * std::cos(rot) - z * std::sin(rot);
    const double z1 = x * std::sin(rot) + z * std::cos(rot);
    // Looking down on the chart: what lies further in stands higher.
    const double y2 = y * std::cos(ele) - z1 * std::sin(ele);
    const double z2 = y * std::sin(ele) + z1 * std::cos(ele);
    // Points with larger z2 are divided by more and so drawn smaller, closer to the centre.
    const double f = 1.0 / (1.0 + Perspectiva * z2 / std::max(FAncho, FAlto));
    // Screen y grows downward, so the height is negated.
    return {x1 * f, -y2 * f};
}

std::vector<TVista3D::TEnFila> TVista3D::Filas(int& numFilas) const
{
    std::vector<TEnFila> filas;
    numFilas = 0;
    for (int s = 0; s < TGrafico::PrimeraMedia; s++) {
        const TSerie* puntos = FGrafico->Serie(s);
        const TSerie* media = FGrafico->Serie(TGrafico::SerieMedia(s));
        // A point series and its mean share one row when either is active, so the mean lies in the
        // slice of its points; each curve takes a row of its own after them.
        if (!puntos->Activa() && !media->Activa()) continue;
        for (const TSerie* t : {puntos, media})
            if (t->Activa()) filas.push_back({t, numFilas});
        numFilas++;
    }
    for (int c = TGrafico::PrimeraCurva; c < TGrafico::NumSeries; c++)
        if (FGrafico->Serie(c)->Activa()) filas.push_back({FGrafico->Serie(c), numFilas++});
    // Painted from the back; within a row the mean over its points, as in 2D.
    std::stable_sort(filas.begin(), filas.end(), [](const TEnFila& a, const TEnFila& b) { return a.fila > b.fila; });
    return filas;
}

void TVista3D::Pintar(QCPPainter& p, const QRectF& r, const QColor& fondo)
{
    QCustomPlot* plot = FGrafico->FPlot;
    p.fillRect(r, fondo);
    p.setRenderHint(QPainter::Antialiasing);

    // The title lines as the 2D chart lays them out.
    const double arriba = r.top() + 6 + FGrafico->FLineasTitulo->Dibujar(p, QRectF(r.left() + 8, r.top() + 6, r.width() - 16, 0));
    p.setFont(FGrafico->font());
    const QFontMetricsF fm(p.font());

    std::vector<TSerie*> activas;
    for (TSerie* s : FGrafico->FSeries)
        if (s->Activa()) activas.push_back(s);
    // The legend names the series as the 2D legend does, frozen ones as such.
    double anchoLeyenda = 0;
    // 46 is the 40-pixel icon plus a 6-pixel gap, as the legend is drawn below; 10 more keep it
    // off the edge.
    for (TSerie* s : activas) anchoLeyenda = std::max(anchoLeyenda, 46 + fm.horizontalAdvance(s->FTrazo->name()) + 10);

    // Room for the y tick labels and label on the left, the legend on the right and the x labels
    // below.
    const QRectF area(r.left() + 80, arriba + 10, r.width() - 100 - anchoLeyenda, r.bottom() - arriba - 50);
    const TCamara cam(area);
    auto U = [plot](double x) { return Fraccion(plot->xAxis, x); };
    auto V = [plot](double y) { return Fraccion(plot->yAxis, y); };

    // Walls: the back one white, floor and left side in a lighter grey.
    auto Cara = [&](std::initializer_list<std::array<double, 3>> esquinas, QColor c) {
        QPolygonF pol;
        for (auto e : esquinas) pol << cam.Proyectar(e[0], e[1], e[2]);
        p.setPen(QPen(Qt::darkGray, 1));
        p.setBrush(c);
        p.drawPolygon(pol);
    };
    // The back wall lies at w = 1, the floor at v = 0 and the left side at u = 0.
    Cara({{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}, Qt::white);
    Cara({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, QColor(240, 240, 240));
    Cara({{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}}, QColor(232, 232, 232));

    // Ticks and grid lines from the 2D axes.
    QVector<double> ticks;
    QVector<QString> etiquetas;
    p.setFont(plot->xAxis->tickLabelFont());
    auto Marcas = [&](QCPAxis* eje) {
        ticks.clear();
        etiquetas.clear();
        // The axes' own tickers give the same ticks and labels as the 2D chart.
        eje->ticker()->generate(eje->range(), eje->parentPlot()->locale(), eje->numberFormat().at(0),
                                eje->numberPrecision(), ticks, nullptr, &etiquetas);
    };
    Marcas(plot->xAxis);
    for (int k = 0; k < ticks.size(); k++) {
        const double u = U(ticks[k]);
        // Ticks a rounding error outside the box are kept; others are skipped.
        if (u < -1e-9 || u > 1 + 1e-9) continue;
        p.setPen(QPen(QColor(200, 200, 200), 1, Qt::DotLine));
        // Grid lines run across the back wall, while the ticks and labels sit on the front edge at
        // w = 0.
        p.drawLine(cam.Proyectar(u, 0, 1), cam.Proyectar(u, 1, 1));
        p.setPen(Qt::black);
        const QPointF q = cam.Proyectar(u, 0, 0);
        p.drawLine(q, q + QPointF(0, 4));
        p.drawText(QRectF(q.x() - 40, q.y() + 5, 80, fm.height()), Qt::AlignHCenter, etiquetas[k]);
    }
    Marcas(plot->yAxis);
    for (int k = 0; k < ticks.size(); k++) {
        const double v = V(ticks[k]);
        if (v < -1e-9 || v > 1 + 1e-9) continue;
        p.setPen(QPen(QColor(200, 200, 200), 1, Qt::DotLine));
        p.drawLine(cam.Proyectar(0, v, 1), cam.Proyectar(1, v, 1));
        p.setPen(Qt::black);
        const QPointF q = cam.Proyectar(0, v, 0);
        p.drawLine(q, q - QPointF(4, 0));
        p.drawText(QRectF(q.x() - 70, q.y() - fm.height() / 2, 64, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, etiquetas[k]);
    }
    p.drawText(QRectF(area.left(), r.bottom() - fm.height() - 6, area.width(), fm.height()),
               Qt::AlignCenter, plot->xAxis->label());
    p.save();
    // Rotated by -90 degrees about the middle of the box's left side, so the y label reads from
    // bottom to top.
    p.translate(r.left() + 4 + fm.height(), area.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-area.height() / 2, -fm.height(), area.height(), fm.height()),
               Qt::AlignCenter, plot->yAxis->label());
    p.restore();

    // Series, from the back row to the front one; each row one slice of the depth.
    p.setClipRect(r);
    int numFilas = 0;
    for (const auto& [s, fila] : Filas(numFilas)) {
        // The middle of the row's slice: with 3 rows, w is 1/6, 1/2 and 5/6.
        const double w = (fila + 0.5) / numFilas;
        auto Dentro = [](double u, double v) { return u >= 0 && u <= 1 && v >= 0 && v <= 1; };
        if (s->FNube) {
            // The cells the 2D chart drew, not every point: the cost is that
            // of what is shown.
            const QCPScatterStyle estilo = s->FNube->EstiloDibujado();
            estilo.applyTo(&p, s->FNube->pen());
            // One-pixel cells over the whole drawing, so cells that land on the same pixel after
            // projection are drawn once; 0 stands for every point, since only whether a cell is
            // taken matters.
            TRejilla rejilla(r.toRect(), 1);
            // These are the cells of the last on-screen drawing; a cloud not yet drawn on screen
            // has an empty grid and shows no points here.
            s->FNube->ParaCadaCelda([&](const QPointF& q) {
                const double u = U(q.x()), v = V(q.y());
                if (!Dentro(u, v)) return;
                const QPointF lugar = cam.Proyectar(u, v, w);
                if (rejilla.Tomar(lugar, 0)) estilo.drawShape(&p, lugar);
            });
        } else {
            QPolygonF linea;
            for (int i = 0; i < s->NumPuntos(); i++) {
                const double u = U(s->X(i)), v = V(s->Y(i));
                // Points outside the box are left out, and the line goes straight from the point
                // before to the point after.
                if (Dentro(u, v)) linea << cam.Proyectar(u, v, w);
            }
            p.setPen(s->FLinea->pen());
            p.drawPolyline(linea);
            // A single point would draw no line, so it is marked by a dot.
            if (linea.size() == 1) {
                p.setPen(s->FLinea->pen().color());
                p.setBrush(s->FLinea->pen().color());
                p.drawEllipse(linea[0], 2.5, 2.5);
            }
        }
    }
    p.setClipping(false);

    // Legend: one entry per active series.
    double y = area.top();
    const double x = r.right() - anchoLeyenda;
    for (TSerie* s : activas) {
        s->DibujarIcono(p, QRectF(x, y, 40, fm.height()));
        p.setPen(Qt::black);
        p.drawText(QPointF(x + 46, y + fm.ascent()), s->FTrazo->name());
        y += fm.height() + 2;
    }
}
