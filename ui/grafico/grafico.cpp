// The chart: its layout, title and legend, the hover text and the zoom.
#include "grafico.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QStackedLayout>
#include <QTimer>
#include <QToolTip>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

#include "comun.h"
#include "marcas.h"
#include "nube.h"
#include "numeros.h"
#include "titulo.h"
#include "vista3d.h"

TGrafico::TGrafico(QWidget* parent) : QWidget(parent)
{
    FPlot = new QCustomPlot(this);
    FPlot->setObjectName("Chart1Plot");
    FPlot->setFocusPolicy(Qt::NoFocus);  // the chart takes the keyboard
    FVista = new TVista3D(this);
    auto* capas = new QStackedLayout(this);
    capas->addWidget(FPlot);
    capas->addWidget(FVista);
    // Around them, room for the frame that shows the chart has the keyboard.
    setContentsMargins(2, 2, 2, 2);
    setFocusPolicy(Qt::StrongFocus);

    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    FPlot->setLocale(local);
    FPlot->setBackground(ColorPanel);
    FPlot->axisRect()->setBackground(Qt::white);
    FPlot->yAxis->setLabel(tr("Número de Operaciones"));
    FPlot->xAxis->setTicker(Marcas(false));
    FPlot->yAxis->setTicker(Marcas(false));
    FPlot->installEventFilter(this);
    // The title lines above; below them the axes, with the legend beside
    // them, where it never covers the data or the axis labels.
    QCPAxisRect* ejes = FPlot->axisRect();
    FPlot->plotLayout()->take(ejes);
    FPlot->plotLayout()->simplify();
    FTitulos = new QCPLayoutGrid;
    FPlot->plotLayout()->addElement(0, 0, FTitulos);
    FLineasTitulo = new TTitulo(FPlot);
    FTitulos->addElement(0, 0, FLineasTitulo);
    FCuerpo = new QCPLayoutGrid;
    FPlot->plotLayout()->addElement(1, 0, FCuerpo);
    FPlot->plotLayout()->setRowStretchFactor(0, 0.001);
    FCuerpo->addElement(0, 0, ejes);
    FCuerpo->setMargins(QMargins(0, 0, 6, 0));
    // The legend at the top of a column of its own, as tall as its entries.
    ejes->insetLayout()->take(FPlot->legend);
    FLado = new QCPLayoutGrid;
    FLado->addElement(0, 0, FPlot->legend);
    FLado->addElement(1, 0, new QCPLayoutElement(FPlot));
    FLado->setRowStretchFactor(0, 0.001);
    FPlot->legend->setVisible(false);
    // Wide enough for the longest dashes to show whole.
    FPlot->legend->setIconSize(40, 18);
    FPlot->legend->setFillOrder(QCPLayoutGrid::foRowsFirst);
    FTitulo = QStringList{""};
    ColocarTitulo();

    for (int i = 0; i < NumSeries; i++) FSeries.push_back(new TSerie(this, i));
    FLeyendaMarcas = new QCPGraph(FPlot->xAxis, FPlot->yAxis);
    FLeyendaMarcas->setLineStyle(QCPGraph::lsNone);
    FLeyendaMarcas->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDiamond, QPen(Qt::black, 1.5), Qt::white, 11));
    FLeyendaMarcas->removeFromLegend();
    Rotular();

    FPlot->setSelectionRectMode(QCP::srmCustom);
    FPlot->selectionRect()->setPen(QPen(Qt::black, 1, Qt::DashLine));
    FPlot->selectionRect()->setBrush(QColor(80, 120, 200, 40));
    connect(FPlot->selectionRect(), &QCPSelectionRect::accepted, this,
            [this](const QRect& r, QMouseEvent*) { ZoomRectangulo(r); });
    connect(FPlot, &QCustomPlot::mouseDoubleClick, this, [this](QMouseEvent*) { Desampliar(); });
}

void TGrafico::FijarMarcasEjecucion(const std::vector<TMarca>& marcas)
{
    if (marcas == FMarcas) return;
    FMarcas = marcas;
    for (QCPGraph* g : FGraficosMarcas) FPlot->removePlottable(g);
    FGraficosMarcas.clear();
    for (const TMarca& m : marcas) {
        auto* g = new QCPGraph(FPlot->xAxis, FPlot->yAxis);
        g->setLineStyle(QCPGraph::lsNone);
        g->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDiamond, QPen(Qt::black, 1.5), m.color, 11));
        g->removeFromLegend();
        g->setData(QVector<double>{m.x}, QVector<double>{m.y});
        FGraficosMarcas.push_back(g);
    }
    // Last in the legend, whatever came in before.
    FLeyendaMarcas->removeFromLegend();
    if (!marcas.empty()) FLeyendaMarcas->addToLegend();
    Redibujar();
}

void TGrafico::Rotular()
{
    setAccessibleName(tr("Gráfico"));
    FPlot->xAxis->setLabel(tr("Tamaño del Vector"));
    FLeyendaMarcas->setName(tr("Esta ejecución"));
    for (TSerie* s : FSeries) s->Rotular();
    Redibujar();
}

// The y axis and the title lines are the presenter's.
void TGrafico::changeEvent(QEvent* evento)
{
    QWidget::changeEvent(evento);
    if (evento->type() == QEvent::LanguageChange) Rotular();
}

QString TGrafico::EtiquetaY() const { return FPlot->yAxis->label(); }

void TGrafico::FijarEtiquetaY(const QString& etiqueta)
{
    if (etiqueta == EtiquetaY()) return;
    FPlot->yAxis->setLabel(etiqueta);
    Redibujar();
}

void TGrafico::FijarTitulo(const QStringList& lineas)
{
    FTitulo = lineas;
    ColocarTitulo();
    Redibujar();
}

// The title lines take at most a quarter of the chart's height, and no more
// than its width.
void TGrafico::ColocarTitulo() { FLineasTitulo->Colocar(FTitulo, font(), width() - 16, height() / 4); }

void TGrafico::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    ColocarTitulo();
    Redibujar();
}

// The legend, when it has entries, beside the axes, in as many columns as
// its entries need to fit their height.
void TGrafico::ColocarLeyenda()
{
    QCPLegend* leyenda = FPlot->legend;
    const bool hay = leyenda->itemCount() > 0;
    if (hay != FCuerpo->hasElement(0, 1)) {
        if (hay) FCuerpo->addElement(0, 1, FLado);
        else FCuerpo->take(FLado);
        FCuerpo->simplify();
        FCuerpo->setColumnStretchFactors(hay ? QList<double>{1, 0.001} : QList<double>{1});
    }
    leyenda->setVisible(hay);
    if (!hay) return;
    // As many entries in a column as the axes were high at the last replot.
    const QMargins m = leyenda->margins();
    const int alto = leyenda->item(0)->minimumOuterSizeHint().height() + leyenda->rowSpacing();
    const int disponible = FCuerpo->rect().height() - m.top() - m.bottom() - 30;
    leyenda->setWrap(std::max(1, (disponible + leyenda->rowSpacing()) / std::max(1, alto)));
    // Entries taken out leave no holes: they are laid out afresh.
    leyenda->setFillOrder(QCPLayoutGrid::foRowsFirst, true);
}

void TGrafico::FijarVista3D(bool v)
{
    FVista3D = v;
    static_cast<QStackedLayout*>(layout())->setCurrentIndex(v ? 1 : 0);
    Redibujar();
}

void TGrafico::FijarPaleta(bool accesible)
{
    if (accesible == FAccesible) return;
    FAccesible = accesible;
    for (TSerie* s : FSeries) s->Aplicar();
    Redibujar();
    emit PaletaCambiada();
}

void TGrafico::FijarEscalaLog(bool v)
{
    FEscalaLog = v;
    for (QCPAxis* eje : {FPlot->xAxis, FPlot->yAxis}) {
        eje->setScaleType(v ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
        eje->setTicker(Marcas(v));
    }
    FZoom = false;
    Redibujar();
}

void TGrafico::contextMenuEvent(QContextMenuEvent* evento) { emit MenuContextual(evento->globalPos()); }

// The pointer resting on a point of a cloud, or on a mean or curve line,
// tells what is there.
bool TGrafico::eventFilter(QObject* objeto, QEvent* evento)
{
    // The 2D chart takes every mouse press, so a right-click is caught here.
    if (objeto == FPlot && evento->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton) {
        emit MenuContextual(static_cast<QMouseEvent*>(evento)->globalPosition().toPoint());
        return true;
    }
    if (objeto != FPlot || evento->type() != QEvent::ToolTip) return QWidget::eventFilter(objeto, evento);
    const auto* ayuda = static_cast<QHelpEvent*>(evento);
    const QString texto = Pista(ayuda->pos());
    if (texto.isEmpty()) QToolTip::hideText();
    // A tool tip whose first line looks like markup is taken for rich text:
    // such a text goes escaped, to be shown as it is.
    else QToolTip::showText(ayuda->globalPos(),
                            Qt::mightBeRichText(texto) ? "<p style='white-space:pre-wrap'>" + texto.toHtmlEscaped() + "</p>" : texto,
                            FPlot);
    return true;
}

// The point nearest to the place, within a few pixels, of the active series
// drawn last; on a line, the nearer end of the stretch under the pointer.
QString TGrafico::Pista(const QPoint& lugar) const
{
    const QPointF l(lugar);
    QString mejor;
    QPointF punto;
    double menor = 5;  // pixels
    // The value drawn at pixel, if it lies nearer than any so far.
    auto Proponer = [&](const QPointF& pixel, const QString& descripcion, const QPointF& valor) {
        const double d = std::hypot(pixel.x() - l.x(), pixel.y() - l.y());
        if (!(d <= menor)) return;
        menor = d;
        mejor = descripcion;
        punto = valor;
    };
    // A line leaves a gap at a value it cannot draw: nothing to tell there.
    auto Dibujado = [this](const QPointF& p) { return std::isfinite(p.y()) && (!FEscalaLog || (p.x() > 0 && p.y() > 0)); };
    for (const TSerie* s : FSeries) {
        if (!s->Activa()) continue;
        if (s->FNube) {
            s->FNube->Cerca(l, menor, [&](const QPointF& p) { Proponer(s->FNube->Proyectar(p), s->Descripcion(), p); });
            continue;
        }
        for (int i = 0; i < s->NumPuntos(); i++) {
            const QPointF p(s->X(i), s->Y(i));
            if (!Dibujado(p)) continue;
            const QPointF a = s->FLinea->coordsToPixels(p.x(), p.y());
            Proponer(a, s->Descripcion(), p);
            if (i + 1 == s->NumPuntos()) break;
            // Over the stretch to the next point: its nearer end.
            const QPointF q(s->X(i + 1), s->Y(i + 1));
            if (!Dibujado(q)) continue;
            const QPointF ab = s->FLinea->coordsToPixels(q.x(), q.y()) - a;
            const double largo2 = QPointF::dotProduct(ab, ab);
            if (largo2 == 0) continue;
            const double t = std::clamp(QPointF::dotProduct(l - a, ab) / largo2, 0.0, 1.0);
            Proponer(a + t * ab, s->Descripcion(), t < 0.5 ? p : q);
        }
    }
    for (const TMarca& m : FMarcas)
        Proponer(QPointF(FPlot->xAxis->coordToPixel(m.x), FPlot->yAxis->coordToPixel(m.y)),
                 tr("Esta ejecución, %1").arg(m.descripcion), QPointF(m.x, m.y));
    if (mejor.isEmpty()) return {};
    if (mejor.size() > LargoPista) mejor = mejor.left(LargoPista - 1) + "…";
    return QString("%1 — N = %2: %3").arg(mejor, TextoAgrupado(punto.x()), TextoValor(punto.y()));
}

// Full view: every active point in sight, with room for the pointers at the
// edges to be drawn whole.
std::pair<QCPRange, QCPRange> TGrafico::RangosCompletos() const
{
    const QCPRange x0 = FPlot->xAxis->range(), y0 = FPlot->yAxis->range();
    FPlot->rescaleAxes(true);
    QCPRange r[2] = {FPlot->xAxis->range(), FPlot->yAxis->range()};
    FPlot->xAxis->setRange(x0);
    FPlot->yAxis->setRange(y0);
    // An axis with nothing to show spans what it spans at a fresh start,
    // not what was shown last.
    const QCP::SignDomain dominio = FEscalaLog ? QCP::sdPositive : QCP::sdBoth;
    bool hay[2] = {false, false};
    for (int i = 0; i < FPlot->plottableCount(); i++) {
        const QCPAbstractPlottable* p = FPlot->plottable(i);
        if (!p->visible()) continue;
        bool h = false;
        p->getKeyRange(h, dominio);
        hay[0] |= h;
        p->getValueRange(h, dominio);
        hay[1] |= h;
    }
    for (int e = 0; e < 2; e++)
        if (!hay[e]) r[e] = FEscalaLog ? QCPRange(1, 10) : QCPRange(0, 5);
    for (QCPRange& rango : r) {
        if (FEscalaLog) {
            rango = QCPRange(rango.lower / 1.2, rango.upper * 1.2);
            continue;
        }
        const double margen = rango.size() > 0 ? rango.size() * 0.03 : 1;
        rango = QCPRange(rango.lower - margen, rango.upper + margen);
    }
    return {r[0], r[1]};
}

// A steady rate of redraws, however fast points come in: one every IntervaloMs
// at most, and never more than a tenth of the time when redrawing takes long.
void TGrafico::Redibujar()
{
    if (FPendiente) return;
    FPendiente = true;
    const qint64 intervalo = std::max<qint64>(IntervaloMs, 10 * FDuracion);
    const qint64 espera = FUltimo.isValid() ? std::max<qint64>(0, intervalo - FUltimo.elapsed()) : 0;
    QTimer::singleShot(espera, this, &TGrafico::Actualizar);
}

void TGrafico::Actualizar()
{
    FPendiente = false;
    FUltimo.start();
    const auto medir = qScopeGuard([this] { FDuracion = FUltimo.elapsed(); });
    ColocarLeyenda();
    if (!FZoom && !FAnimacion) {
        const auto [x, y] = RangosCompletos();
        FPlot->xAxis->setRange(x);
        FPlot->yAxis->setRange(y);
    }
    FPlot->replot();
    // The first replot at a new size lays the axes out: the legend then
    // knows its height.
    const int filas = FPlot->legend->wrap();
    ColocarLeyenda();
    if (FPlot->legend->wrap() != filas) FPlot->replot();
    if (FVista3D) FVista->update();
}

// A drag to the right and down zooms into the rectangle; a drag the other way,
// or a double click, goes back to the whole view.
// +, − and the arrows zoom and move the view from where it stands, or is
// going; Home shows everything again.
void TGrafico::keyPressEvent(QKeyEvent* evento)
{
    switch (evento->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: Mover(1 / 1.5, 0, 0); break;
    case Qt::Key_Minus: Mover(1.5, 0, 0); break;
    case Qt::Key_Left: Mover(1, -0.1, 0); break;
    case Qt::Key_Right: Mover(1, 0.1, 0); break;
    case Qt::Key_Down: Mover(1, 0, -0.1); break;
    case Qt::Key_Up: Mover(1, 0, 0.1); break;
    case Qt::Key_Home: Desampliar(); break;
    default: QWidget::keyPressEvent(evento);
    }
}

// The view scaled about its middle by factor and moved by a fraction of its
// span along each axis, in the axes' own scale.
void TGrafico::Mover(double factor, double dx, double dy)
{
    // One still under way ends where it was going: keys pressed in a row add up.
    if (FAnimacion) FAnimacion->setCurrentTime(FAnimacion->duration());
    auto Nuevo = [this, factor](const QCPRange& r, double paso) {
        auto Escala = [this](double v) { return FEscalaLog ? std::log10(v) : v; };
        auto Valor = [this](double e) { return FEscalaLog ? std::pow(10, e) : e; };
        const double a = Escala(r.lower), b = Escala(r.upper);
        const double centro = (a + b) / 2 + paso * (b - a), medio = (b - a) / 2 * factor;
        return QCPRange(Valor(centro - medio), Valor(centro + medio));
    };
    FZoom = true;
    Animar(Nuevo(FPlot->xAxis->range(), dx), Nuevo(FPlot->yAxis->range(), dy));
}

// A frame around the chart while it has the keyboard: the margin around
// the plot, the one place left to paint.
void TGrafico::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), hasFocus() ? palette().color(QPalette::Highlight) : ColorPanel);
}

void TGrafico::ZoomRectangulo(const QRect& r)
{
    if (r.width() < 0 || r.height() < 0) {
        Desampliar();
        return;
    }
    if (r.width() < 4 || r.height() < 4) return;
    QCPAxis* x = FPlot->xAxis;
    QCPAxis* y = FPlot->yAxis;
    FZoom = true;
    Animar(QCPRange(x->pixelToCoord(r.left()), x->pixelToCoord(r.right())),
           QCPRange(y->pixelToCoord(r.bottom()), y->pixelToCoord(r.top())));
}

void TGrafico::Desampliar()
{
    FZoom = false;
    const auto [x, y] = RangosCompletos();
    Animar(x, y);
}

void TGrafico::Animar(QCPRange x1, QCPRange y1)
{
    const QCPRange x0 = FPlot->xAxis->range(), y0 = FPlot->yAxis->range();
    delete FAnimacion;
    FAnimacion = new QVariantAnimation(this);
    FAnimacion->setDuration(220);
    FAnimacion->setStartValue(0.0);
    FAnimacion->setEndValue(1.0);
    FAnimacion->setEasingCurve(QEasingCurve::OutCubic);
    connect(FAnimacion, &QVariantAnimation::valueChanged, this, [=, this](const QVariant& v) {
        const double t = v.toDouble();
        auto Mezcla = [t](QCPRange a, QCPRange b) {
            return QCPRange(a.lower + (b.lower - a.lower) * t, a.upper + (b.upper - a.upper) * t);
        };
        FPlot->xAxis->setRange(Mezcla(x0, x1));
        FPlot->yAxis->setRange(Mezcla(y0, y1));
        FPlot->replot();
        if (FVista3D) FVista->update();
    });
    connect(FAnimacion, &QVariantAnimation::finished, this, [this] {
        FAnimacion->deleteLater();
        FAnimacion = nullptr;
    });
    FAnimacion->start();
}
