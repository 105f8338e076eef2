#include "grafico.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QPrinter>
#include <QScopeGuard>
#include <QStackedLayout>
#include <QTimer>
#include <QToolTip>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>
#include <qcustomplot.h>

#include "numeros.h"
#include "uAlgs.h"

namespace {

const QColor ColorPanel(223, 223, 223);

// A colour drawn fainter, or fully again: of points, and their mean, measured
// with other settings than their title's.
QColor Aclarada(QColor c, bool tenue = true)
{
    c.setAlpha(tenue ? 70 : 255);
    return c;
}

QCPScatterStyle::ScatterShape Forma(TEstiloPuntero e)
{
    switch (e) {
    case psRectangle: return QCPScatterStyle::ssSquare;
    case psCircle: return QCPScatterStyle::ssCircle;
    case psTriangle: return QCPScatterStyle::ssTriangle;
    case psCross: return QCPScatterStyle::ssPlus;
    case psDiagCross: return QCPScatterStyle::ssCross;
    case psStar: return QCPScatterStyle::ssStar;
    case psDiamond: return QCPScatterStyle::ssDiamond;
    case psSmallDot: default: return QCPScatterStyle::ssDisc;
    }
}

// Where a coordinate lies along an axis, from 0 at its lower end to 1 at its
// upper end. NaN where a logarithmic axis cannot show it: at 0 or below.
double Fraccion(const QCPAxis* eje, double v)
{
    const QCPRange r = eje->range();
    if (eje->scaleType() == QCPAxis::stLinear) return (v - r.lower) / r.size();
    if (v <= 0) return qQNaN();
    return std::log(v / r.lower) / std::log(r.upper / r.lower);
}

// Tick labels in the program's number format, one notation per axis.
template <class Base>
class TMarcas : public Base {
protected:
    QVector<QString> createLabelVector(const QVector<double>& ticks, const QLocale&, QChar, int) override
    {
        const QStringList e = EtiquetasEje(std::vector<double>(ticks.begin(), ticks.end()));
        return QVector<QString>(e.begin(), e.end());
    }
};

// Decades on a logarithmic axis; over a range with fewer than two of them,
// evenly spaced values instead, so that at least three are labelled.
class TMarcasLog : public TMarcas<QCPAxisTickerLog> {
protected:
    static bool PocasDecadas(const QCPRange& r)
    {
        return r.lower > 0 && std::floor(std::log10(r.upper)) - std::ceil(std::log10(r.lower)) < 1;
    }
    QVector<double> createTickVector(double paso, const QCPRange& r) override
    {
        if (PocasDecadas(r)) return QCPAxisTicker::createTickVector(QCPAxisTicker::getTickStep(r), r);
        return QCPAxisTickerLog::createTickVector(paso, r);
    }
    int getSubTickCount(double paso) override
    {
        return FLineal ? QCPAxisTicker::getSubTickCount(paso) : QCPAxisTickerLog::getSubTickCount(paso);
    }
    void generate(const QCPRange& r, const QLocale& local, QChar formato, int precision, QVector<double>& ticks,
                  QVector<double>* subticks, QVector<QString>* etiquetas) override
    {
        FLineal = PocasDecadas(r);
        TMarcas<QCPAxisTickerLog>::generate(r, local, formato, precision, ticks, subticks, etiquetas);
    }

private:
    bool FLineal = false;
};

QSharedPointer<QCPAxisTicker> Marcas(bool logaritmica)
{
    if (!logaritmica) return QSharedPointer<TMarcas<QCPAxisTicker>>::create();
    auto m = QSharedPointer<TMarcasLog>::create();
    m->setLogBase(10);
    m->setSubTickCount(8);
    return m;
}

// A mean or curve line. On logarithmic axes the points at 0 or below leave a
// gap instead of a line to nowhere.
class TLinea : public QCPGraph {
public:
    using QCPGraph::QCPGraph;

protected:
    void getOptimizedLineData(QVector<QCPGraphData>* datos, const QCPGraphDataContainer::const_iterator& desde,
                              const QCPGraphDataContainer::const_iterator& hasta) const override
    {
        QCPGraph::getOptimizedLineData(datos, desde, hasta);
        if (keyAxis()->scaleType() == QCPAxis::stLinear && valueAxis()->scaleType() == QCPAxis::stLinear) return;
        for (QCPGraphData& d : *datos)
            if (d.key <= 0 || d.value <= 0) d.value = qQNaN();
    }
};

// Cells of lado x lado pixels over an area, each holding the index + 1 of the
// first point that fell in it, or 0: a million points draw no more than the
// cells they cover, and the point under the mouse is found among a few.
struct TRejilla {
    QRect area;
    int lado = 1;
    int ancho = 0;
    std::vector<std::uint32_t> celdas;

    TRejilla() = default;
    TRejilla(const QRect& a, int l) : area(a), lado(l), ancho(a.width() / l + 1)
    {
        celdas.assign(area.isEmpty() ? 0 : std::size_t(ancho) * (area.height() / l + 1), 0);
    }
    // The cell of the place q, or null outside the area.
    std::uint32_t* Celda(const QPointF& q)
    {
        const double x = q.x() - area.left(), y = q.y() - area.top();
        if (!(x >= 0 && y >= 0 && x < area.width() && y < area.height())) return nullptr;
        return &celdas[std::size_t(int(y) / lado) * ancho + int(x) / lado];
    }
    // Takes the cell of q for point i; false when another point has it.
    bool Tomar(const QPointF& q, std::size_t i)
    {
        std::uint32_t* c = Celda(q);
        if (!c || *c) return false;
        *c = static_cast<std::uint32_t>(i + 1);
        return true;
    }
};

}  // namespace

// ---------------------------------------------------------------------------
// A cloud of points. Points are appended as they come, in no order: adding is
// constant time however many the cloud holds. Drawing puts one pointer on each
// place that some point falls on, however many points share it.

class TNube : public QCPAbstractPlottable {
public:
    TNube(QCPAxis* x, QCPAxis* y) : QCPAbstractPlottable(x, y) {}

    const TPuntos* FPuntos = nullptr;
    QCPScatterStyle FEstilo;
    bool FTenue = false;

    std::size_t NumPuntos() const { return FPuntos ? FPuntos->size() : 0; }
    QPointF Punto(std::size_t i) const { return {double((*FPuntos)[i].n), (*FPuntos)[i].y}; }

    // The span of the points, extended by those added since the last time,
    // or taken afresh.
    void Extender(bool soloNuevos)
    {
        if (!soloNuevos || NumPuntos() < FContados) {
            FX = FY = FXPositivos = FYPositivos = TExtension();
            FContados = 0;
        }
        for (; FContados < NumPuntos(); FContados++) {
            const QPointF p = Punto(FContados);
            FX.Extender(p.x());
            FY.Extender(p.y());
            if (p.x() > 0) FXPositivos.Extender(p.x());
            if (p.y() > 0) FYPositivos.Extender(p.y());
        }
    }

    // dibujar(place) once for each cell of the grid that some point falls
    // in, the grid filled on the way.
    template <class Proyectar, class Dibujar>
    void PorCeldas(TRejilla& rejilla, Proyectar proyectar, Dibujar dibujar) const
    {
        if (!FPuntos) return;
        std::size_t i = 0;
        FPuntos->ParaCada([&](const TPunto& p) {
            const QPointF q = proyectar(QPointF(p.n, p.y));
            if (rejilla.Tomar(q, i++)) dibujar(q);
        });
    }

    // The points of the cells drawn last on screen: what the chart shows,
    // whatever the number of points measured.
    template <class F>
    void ParaCadaCelda(F f) const
    {
        for (std::uint32_t c : FRejilla.celdas)
            if (c && c <= NumPuntos()) f(Punto(c - 1));
    }

    // The points drawn within radio pixels of the place.
    template <class F>
    void Cerca(const QPointF& lugar, double radio, F f) const
    {
        if (FRejilla.celdas.empty()) return;
        const int l = FRejilla.lado, r = int(std::ceil(radio / l));
        const int cx = int(lugar.x() - FRejilla.area.left()) / l, cy = int(lugar.y() - FRejilla.area.top()) / l;
        const int alto = int(FRejilla.celdas.size()) / FRejilla.ancho;
        for (int y = std::max(0, cy - r); y <= std::min(alto - 1, cy + r); y++)
            for (int x = std::max(0, cx - r); x <= std::min(FRejilla.ancho - 1, cx + r); x++) {
                const std::uint32_t c = FRejilla.celdas[std::size_t(y) * FRejilla.ancho + x];
                if (c && c <= NumPuntos()) f(Punto(c - 1));
            }
    }

    // The place of a point inside the axis rectangle; NaN where it cannot be drawn.
    QPointF Proyectar(const QPointF& p) const
    {
        const QRect ejes = keyAxis()->axisRect()->rect();
        return QPointF(ejes.left() + Fraccion(keyAxis(), p.x()) * ejes.width(),
                       ejes.bottom() - Fraccion(valueAxis(), p.y()) * ejes.height());
    }

    double selectTest(const QPointF&, bool, QVariant*) const override { return -1; }

    QCPRange getKeyRange(bool& hay, QCP::SignDomain dominio) const override
    {
        const TExtension& e = dominio == QCP::sdPositive ? FXPositivos : FX;
        hay = e.hay;
        return e.r;
    }

    QCPRange getValueRange(bool& hay, QCP::SignDomain dominio, const QCPRange&) const override
    {
        const TExtension& e = dominio == QCP::sdPositive ? FYPositivos : FY;
        hay = e.hay;
        return e.r;
    }

protected:
    void draw(QCPPainter* pintor) override
    {
        auto Proyectar = [this](const QPointF& p) { return this->Proyectar(p); };
        QPen pluma = mPen;
        QCPScatterStyle estilo = FEstilo;
        if (FTenue) {
            // The style's own outline is the one drawn, not the series' pen.
            pluma.setColor(Aclarada(pluma.color()));
            QPen contorno = estilo.pen();
            contorno.setColor(Aclarada(contorno.color()));
            estilo.setPen(contorno);
            estilo.setBrush(Aclarada(estilo.brush().color()));
        }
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
        FRejilla = TRejilla(clipRect(), 2);
        PorCeldas(FRejilla, Proyectar, [&](const QPointF& q) { pintor->drawPixmap(q - centro, marca); });
    }

    void drawLegendIcon(QCPPainter* pintor, const QRectF& rect) const override
    {
        FEstilo.applyTo(pintor, mPen);
        FEstilo.drawShape(pintor, rect.center());
    }

private:
    // The span of the coordinates, of all of them or of the positive ones.
    struct TExtension {
        bool hay = false;
        QCPRange r;
        void Extender(double v)
        {
            r = hay ? QCPRange(std::min(r.lower, v), std::max(r.upper, v)) : QCPRange(v, v);
            hay = true;
        }
    };
    TExtension FX, FY, FXPositivos, FYPositivos;
    std::size_t FContados = 0;  // the points the spans have seen
    TRejilla FRejilla;          // of the last drawing on screen
};

// ---------------------------------------------------------------------------
// 3D view: the same series in perspective, each active series at its own
// depth, painted with QPainter so that it prints as shown.

class TVista3D : public QWidget {
public:
    explicit TVista3D(TGrafico* grafico) : QWidget(grafico), FGrafico(grafico) {}

    void Pintar(QCPPainter& p, const QRectF& r, const QColor& fondo);

protected:
    void paintEvent(QPaintEvent*) override
    {
        QCPPainter p(this);
        Pintar(p, rect(), ColorPanel);
    }

private:
    TGrafico* FGrafico;

    // Settings of the view: depth 75 %, elevation 329 degrees, rotation 350
    // degrees, perspective 19 %, zoom 97 %.
    static constexpr double Profundidad = 0.75, Elevacion = 329, Rotacion = 350;
    static constexpr double Perspectiva = 0.19, Zoom = 0.97;

    // Projection of the chart's cube, fitted into a rectangle.
    class TCamara {
    public:
        explicit TCamara(const QRectF& area);
        // u, v, w in 0..1: across, up and into the chart.
        QPointF Proyectar(double u, double v, double w) const { return FOrigen + Crudo(u, v, w) * FEscala; }

    private:
        double FAncho, FAlto, FFondo;
        QPointF FOrigen;
        double FEscala = 1;
        QPointF Crudo(double u, double v, double w) const;
    };
};

TVista3D::TCamara::TCamara(const QRectF& area)
    : FAncho(area.width()), FAlto(area.height()), FFondo(Profundidad * std::min(area.width(), area.height()))
{
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (int e = 0; e < 8; e++) {
        const QPointF q = Crudo(e & 1, (e >> 1) & 1, (e >> 2) & 1);
        x0 = std::min(x0, q.x());
        x1 = std::max(x1, q.x());
        y0 = std::min(y0, q.y());
        y1 = std::max(y1, q.y());
    }
    const QRectF caja(QPointF(x0, y0), QPointF(x1, y1));
    FEscala = Zoom * std::min(area.width() / caja.width(), area.height() / caja.height());
    FOrigen = area.center() - caja.center() * FEscala;
}

QPointF TVista3D::TCamara::Crudo(double u, double v, double w) const
{
    const double x = (u - 0.5) * FAncho, y = (v - 0.5) * FAlto, z = (w - 0.5) * FFondo;
    const double rot = qDegreesToRadians(Rotacion), ele = qDegreesToRadians(Elevacion);
    const double x1 = x * std::cos(rot) - z * std::sin(rot);
    const double z1 = x * std::sin(rot) + z * std::cos(rot);
    // Looking down on the chart: what lies further in stands higher.
    const double y2 = y * std::cos(ele) - z1 * std::sin(ele);
    const double z2 = y * std::sin(ele) + z1 * std::cos(ele);
    const double f = 1.0 / (1.0 + Perspectiva * z2 / std::max(FAncho, FAlto));
    return {x1 * f, -y2 * f};
}

void TVista3D::Pintar(QCPPainter& p, const QRectF& r, const QColor& fondo)
{
    QCustomPlot* plot = FGrafico->FPlot;
    p.fillRect(r, fondo);
    p.setRenderHint(QPainter::Antialiasing);

    // The title lines as the 2D chart sets them: their font and columns.
    p.setFont(FGrafico->FFuenteTitulo);
    const QFontMetricsF ft(p.font());
    const int columnas = FGrafico->FColumnasTitulo;
    const int filas = (static_cast<int>(FGrafico->FTitulo.size()) + columnas - 1) / columnas;
    p.setPen(Qt::black);
    for (int k = 0; k < FGrafico->FTitulo.size(); k++) {
        const int c = k / filas, f = k % filas;
        const QRectF sitio(r.left() + c * r.width() / columnas, r.top() + 6 + f * ft.lineSpacing(), r.width() / columnas,
                           ft.height());
        p.drawText(sitio, (columnas == 1 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter, FGrafico->FTitulo[k]);
    }
    const double arriba = r.top() + 6 + filas * ft.lineSpacing();
    p.setFont(FGrafico->font());
    const QFontMetricsF fm(p.font());

    std::vector<TSerie*> activas;
    for (TSerie* s : FGrafico->FSeries)
        if (s->Activa()) activas.push_back(s);
    // The legend names the series as the 2D legend does, frozen ones as such.
    double anchoLeyenda = 0;
    for (TSerie* s : activas) anchoLeyenda = std::max(anchoLeyenda, 20 + fm.horizontalAdvance(s->FTrazo->name()) + 10);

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
        eje->ticker()->generate(eje->range(), eje->parentPlot()->locale(), eje->numberFormat().at(0),
                                eje->numberPrecision(), ticks, nullptr, &etiquetas);
    };
    Marcas(plot->xAxis);
    for (int k = 0; k < ticks.size(); k++) {
        const double u = U(ticks[k]);
        if (u < -1e-9 || u > 1 + 1e-9) continue;
        p.setPen(QPen(QColor(200, 200, 200), 1, Qt::DotLine));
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
    p.translate(r.left() + 4 + fm.height(), area.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-area.height() / 2, -fm.height(), area.height(), fm.height()),
               Qt::AlignCenter, plot->yAxis->label());
    p.restore();

    // Series, the first at the front; each occupies one slice of the depth.
    p.setClipRect(r);
    for (std::size_t k = activas.size(); k-- > 0;) {
        TSerie* s = activas[k];
        const double w = (k + 0.5) / activas.size();
        auto Dentro = [](double u, double v) { return u >= 0 && u <= 1 && v >= 0 && v <= 1; };
        if (s->FNube) {
            // The cells the 2D chart drew, not every point: the cost is that
            // of what is shown.
            const QCPScatterStyle& estilo = s->FNube->FEstilo;
            estilo.applyTo(&p, s->FNube->pen());
            TRejilla rejilla(r.toRect(), 1);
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
                if (Dentro(u, v)) linea << cam.Proyectar(u, v, w);
            }
            p.setPen(QPen(s->Color(), 2));
            p.drawPolyline(linea);
        }
    }
    p.setClipping(false);

    // Legend: one entry per active series.
    double y = area.top();
    const double x = r.right() - anchoLeyenda;
    for (TSerie* s : activas) {
        p.setPen(QPen(s->Color().darker(130), 1));
        p.setBrush(s->Color());
        p.drawRect(QRectF(x, y + 3, 14, fm.height() - 6));
        p.setPen(Qt::black);
        p.drawText(QPointF(x + 20, y + fm.ascent()), s->FTrazo->name());
        y += fm.height() + 2;
    }
}

// ---------------------------------------------------------------------------

TSerie::TSerie(TGrafico* grafico, int indice, bool dePuntos, const QString& titulo, QColor color,
               TEstiloPuntero estilo, QColor relleno, QColor contorno)
    : QObject(grafico), FGrafico(grafico), FDePuntos(dePuntos), FTitulo(titulo), FColor(color),
      FRelleno(relleno), FContorno(contorno), FEstilo(estilo), FEstiloInicial(estilo)
{
    setObjectName(QString("Series%1").arg(indice + 1));
    QCustomPlot* plot = grafico->FPlot;
    if (dePuntos) {
        FNube = new TNube(plot->xAxis, plot->yAxis);
        FNube->setPen(QPen(contorno, 1));
        FTrazo = FNube;
        FijarEstilo(estilo);
    } else {
        FLinea = new TLinea(plot->xAxis, plot->yAxis);
        FLinea->setPen(QPen(color, 2));
        FTrazo = FLinea;
        FBarras = new QCPErrorBars(plot->xAxis, plot->yAxis);
        FBarras->setDataPlottable(FLinea);
        FBarras->setPen(QPen(color, 1.5));
        FBarras->setWhiskerWidth(7);
        FBarras->removeFromLegend();
        FBarras->setVisible(false);
    }
    FTrazo->setName(titulo);
    FTrazo->setVisible(false);
    FTrazo->removeFromLegend();
}

void TSerie::FijarActiva(bool activa)
{
    if (activa == FActiva) return;
    FActiva = activa;
    FTrazo->setVisible(activa);
    if (FBarras && !activa) FBarras->setVisible(false);
    if (activa) FTrazo->addToLegend();
    else FTrazo->removeFromLegend();
    FGrafico->Redibujar();
}

void TSerie::FijarPuntos(const TPuntos* puntos)
{
    FNube->FPuntos = puntos;
    PuntosCambiados(false);
}

void TSerie::PuntosCambiados(bool soloNuevos)
{
    FNube->Extender(soloNuevos);
    FGrafico->Redibujar();
}

void TSerie::FijarCongelada(bool congelada)
{
    const QString nombre = congelada ? FTitulo + " (congelada)" : FTitulo;
    if (FTrazo->name() == nombre) return;
    FTrazo->setName(nombre);
    FGrafico->Redibujar();
}

void TSerie::FijarTenue(bool tenue)
{
    if (FTenue == tenue) return;
    FTenue = tenue;
    if (FNube) FNube->FTenue = tenue;
    // A mean line and its whiskers: their pens.
    auto Aclarar = [tenue](QCPAbstractPlottable* trazo) {
        QPen pluma = trazo->pen();
        pluma.setColor(Aclarada(pluma.color(), tenue));
        trazo->setPen(pluma);
    };
    if (FLinea) Aclarar(FLinea);
    if (FBarras) Aclarar(FBarras);
    FGrafico->Redibujar();
}

void TSerie::FijarDispersion(const std::vector<double>& min, const std::vector<double>& max)
{
    QVector<double> abajo(static_cast<int>(min.size())), arriba(static_cast<int>(max.size()));
    for (int i = 0; i < abajo.size(); i++) {
        const double media = (FLinea->data()->constBegin() + i)->value;
        abajo[i] = media - min[i];
        arriba[i] = max[i] - media;
    }
    FBarras->setData(abajo, arriba);
    FGrafico->Redibujar();
}

void TSerie::MostrarDispersion(bool mostrar)
{
    if (FBarras->visible() == mostrar) return;
    FBarras->setVisible(mostrar);
    FGrafico->Redibujar();
}

void TSerie::FijarLinea(const std::vector<double>& x, const std::vector<double>& y)
{
    QVector<QCPGraphData> datos(static_cast<int>(x.size()));
    for (std::size_t i = 0; i < x.size(); i++) datos[int(i)] = {x[i], y[i]};
    FLinea->data()->set(datos, true);
    FGrafico->Redibujar();
}

int TSerie::NumPuntos() const
{
    return FNube ? static_cast<int>(FNube->NumPuntos()) : FLinea->data()->size();
}

double TSerie::X(int i) const { return FNube ? FNube->Punto(i).x() : (FLinea->data()->constBegin() + i)->key; }
double TSerie::Y(int i) const { return FNube ? FNube->Punto(i).y() : (FLinea->data()->constBegin() + i)->value; }

void TSerie::FijarEstilo(TEstiloPuntero estilo)
{
    FEstilo = estilo;
    // Pointers of half-size 3: a figure of 7 x 7 pixels; the small dot is 2.
    if (FNube) FNube->FEstilo = QCPScatterStyle(Forma(estilo), FContorno, FRelleno, estilo == psSmallDot ? 2 : 7);
    FGrafico->Redibujar();
}

// ---------------------------------------------------------------------------

TGrafico::TGrafico(QWidget* parent) : QWidget(parent)
{
    FPlot = new QCustomPlot(this);
    FPlot->setObjectName("Chart1Plot");
    FVista = new TVista3D(this);
    auto* capas = new QStackedLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->addWidget(FPlot);
    capas->addWidget(FVista);

    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    FPlot->setLocale(local);
    FPlot->setBackground(ColorPanel);
    FPlot->axisRect()->setBackground(Qt::white);
    FPlot->xAxis->setLabel("Tamaño del Vector");
    FPlot->yAxis->setLabel("Número de Operaciones");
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
    FPlot->legend->setFillOrder(QCPLayoutGrid::foRowsFirst);
    FTitulo = QStringList{""};
    ColocarTitulo();

    struct TDef { const char* titulo; QColor color; TEstiloPuntero estilo; QColor relleno, contorno; };
    const TDef puntos[9] = {
        {"Alg. 1", QColor(255, 0, 0), psCross, QColor(255, 0, 0), QColor(255, 0, 0)},
        {"Alg. 2", QColor(0, 128, 0), psDiagCross, QColor(0, 128, 0), QColor(0, 128, 0)},
        {"Alg. 3", QColor(128, 255, 255), psCircle, QColor(0, 255, 255), QColor(0, 0, 160)},
        {"Alg. 4", QColor(0, 0, 255), psStar, QColor(0, 0, 255), QColor(0, 0, 255)},
        {"Alg. 5", QColor(255, 255, 255), psRectangle, QColor(255, 255, 255), QColor(0, 0, 0)},
        {"Alg. 6", QColor(128, 128, 128), psDiamond, QColor(128, 128, 128), QColor(64, 64, 64)},
        {"Alg. 7", QColor(255, 0, 255), psTriangle, QColor(255, 0, 255), QColor(128, 0, 128)},
        {"Alg. 8", QColor(0, 128, 128), psRectangle, QColor(0, 128, 128), QColor(0, 64, 64)},
        {"Alg. 9", QColor(0, 0, 128), psCircle, QColor(0, 0, 128), QColor(0, 0, 64)}};
    for (int i = 0; i < 9; i++)
        FSeries.push_back(new TSerie(this, i, true, puntos[i].titulo, puntos[i].color, puntos[i].estilo,
                                     puntos[i].relleno, puntos[i].contorno));
    const QColor lineas[11] = {
        QColor(255, 0, 0), QColor(0, 128, 0), QColor(0, 255, 255), QColor(0, 0, 255), QColor(0, 0, 0),
        QColor(128, 128, 128), QColor(255, 0, 128), QColor(0, 128, 128), QColor(0, 0, 128),
        QColor(128, 0, 0), QColor(0, 128, 64)};
    for (int i = 0; i < 11; i++) {
        const QString titulo = i < 9 ? QString("Media %1").arg(i + 1) : QString("Curva %1").arg(i - 8);
        FSeries.push_back(new TSerie(this, 9 + i, false, titulo, lineas[i], psRectangle, lineas[i], lineas[i]));
    }
    FLeyendaMarcas = new QCPGraph(FPlot->xAxis, FPlot->yAxis);
    FLeyendaMarcas->setName("Esta ejecución");
    FLeyendaMarcas->setLineStyle(QCPGraph::lsNone);
    FLeyendaMarcas->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDiamond, QPen(Qt::black, 1.5), Qt::white, 11));
    FLeyendaMarcas->removeFromLegend();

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

// The title lines take at most a quarter of the chart's height: in a smaller
// font when they need to, and in two columns when there are many.
void TGrafico::ColocarTitulo()
{
    const int lineas = static_cast<int>(FTitulo.size());
    const int alto = height() / 4, ancho = width() - 16;
    auto Cabe = [&](const QFont& f, int columnas) {
        const QFontMetrics fm(f);
        int mayor = 0;
        for (const QString& l : FTitulo) mayor = std::max(mayor, fm.horizontalAdvance(l));
        return (lineas + columnas - 1) / columnas * fm.lineSpacing() <= alto && mayor * columnas <= ancho;
    };
    auto Elegir = [&] {
        // One column down to 7 points, then two down to 6.
        for (int columnas = 1; columnas <= std::min(2, lineas); columnas++)
            for (qreal puntos = font().pointSizeF(); puntos >= 8 - columnas; puntos -= 0.5) {
                QFont f = font();
                f.setPointSizeF(puntos);
                if (Cabe(f, columnas)) return std::make_pair(f, columnas);
            }
        QFont f = font();
        f.setPointSizeF(6);
        return std::make_pair(f, std::min(2, std::max(lineas, 1)));
    };
    std::tie(FFuenteTitulo, FColumnasTitulo) = Elegir();
    FTitulos->clear();
    const int filas = (lineas + FColumnasTitulo - 1) / FColumnasTitulo;
    for (int c = 0; c < FColumnasTitulo; c++) {
        auto* texto = new QCPTextElement(FPlot, FTitulo.mid(c * filas, filas).join('\n'), FFuenteTitulo);
        texto->setTextFlags(FColumnasTitulo == 1 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        FTitulos->addElement(0, c, texto);
    }
}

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
    else QToolTip::showText(ayuda->globalPos(), texto, FPlot);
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
        if (d > menor) return;
        menor = d;
        mejor = descripcion;
        punto = valor;
    };
    for (const TSerie* s : FSeries) {
        if (!s->Activa()) continue;
        if (s->FNube) {
            s->FNube->Cerca(l, menor, [&](const QPointF& p) { Proponer(s->FNube->Proyectar(p), s->Descripcion(), p); });
            continue;
        }
        for (int i = 0; i < s->NumPuntos(); i++) {
            const QPointF p(s->X(i), s->Y(i));
            const QPointF a = s->FLinea->coordsToPixels(p.x(), p.y());
            Proponer(a, s->Descripcion(), p);
            if (i + 1 == s->NumPuntos()) break;
            // Over the stretch to the next point: its nearer end.
            const QPointF q(s->X(i + 1), s->Y(i + 1));
            const QPointF ab = s->FLinea->coordsToPixels(q.x(), q.y()) - a;
            const double largo2 = QPointF::dotProduct(ab, ab);
            if (largo2 == 0) continue;
            const double t = std::clamp(QPointF::dotProduct(l - a, ab) / largo2, 0.0, 1.0);
            Proponer(a + t * ab, s->Descripcion(), t < 0.5 ? p : q);
        }
    }
    for (const TMarca& m : FMarcas)
        Proponer(QPointF(FPlot->xAxis->coordToPixel(m.x), FPlot->yAxis->coordToPixel(m.y)),
                 "Esta ejecución, " + m.descripcion, QPointF(m.x, m.y));
    if (mejor.isEmpty()) return {};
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
    });
    connect(FAnimacion, &QVariantAnimation::finished, this, [this] {
        FAnimacion->deleteLater();
        FAnimacion = nullptr;
    });
    FAnimacion->start();
}

// The chart drawn at the size tam, on the colour fondo.
void TGrafico::Dibujar(QCPPainter& p, QSize tam, const QColor& fondo)
{
    if (FVista3D) {
        FVista->Pintar(p, QRect(QPoint(0, 0), tam), fondo);
        return;
    }
    FPlot->setBackground(fondo);
    FPlot->toPainter(&p, tam.width(), tam.height());
    FPlot->setBackground(ColorPanel);
}

void TGrafico::Imprimir(QPrinter& impresora)
{
    // At the screen's resolution fonts keep the size they have against the
    // chart; lines, pointers and texts stay vectors all the same.
    impresora.setResolution(logicalDpiX());
    QCPPainter pintor(&impresora);
    const QRect pagina = impresora.pageLayout().paintRectPixels(impresora.resolution());
    // Drawn at the width of a large window and scaled to the page: texts come
    // out at a size that reads well on paper, in the page's proportions.
    const double escala = pagina.width() / 1100.0;
    pintor.scale(escala, escala);
    Dibujar(pintor, QSize(1100, qRound(pagina.height() / escala)), Qt::white);
}

bool TGrafico::EscribirImagen(QIODevice& destino, const QString& formato)
{
    const QSize tam = size();
    if (formato == "svg") {
        QSvgGenerator svg;
        svg.setOutputDevice(&destino);
        svg.setSize(tam);
        svg.setViewBox(QRect(QPoint(0, 0), tam));
        svg.setTitle("Vartelo");
        QCPPainter pintor(&svg);
        Dibujar(pintor, tam, Qt::white);
        return pintor.end();
    }
    if (formato == "pdf") {
        QPdfWriter pdf(&destino);
        pdf.setResolution(logicalDpiX());
        pdf.setPageSize(QPageSize(QSizeF(tam) * 72.0 / logicalDpiX(), QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle("Vartelo");
        QCPPainter pintor(&pdf);
        Dibujar(pintor, tam, Qt::white);
        return pintor.end();
    }
    QImage imagen(tam * 2, QImage::Format_ARGB32);
    imagen.setDevicePixelRatio(2);
    {
        QCPPainter pintor(&imagen);
        Dibujar(pintor, tam, Qt::white);
    }
    return imagen.save(&destino, "PNG");
}
