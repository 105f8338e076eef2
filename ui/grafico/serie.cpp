// The series: a cloud of points or a line, in its own colour and style.
#include "grafico.h"

#include <QApplication>
#include <algorithm>

#include "comun.h"
#include "nube.h"

namespace {

// How each series is drawn. In the default palette: its colour, and its
// pointer's fill and outline. In the accessible one, a colour for all three:
// CARTO's colour-blind safe qualitative set "Safe" (Paul Tol's muted colours
// and three more), the eight of it that stand out 3:1 against white, and
// black in place of its grey; the curves in that grey. In both: each point
// series its own pointer, each line its own dashes (in pen widths; none:
// solid), so that a page printed in grey still tells them apart.
struct TAspecto {
    QColor color, relleno, contorno, accesible;
    TEstiloPuntero estilo;
    QVector<qreal> trazo;
};

const TAspecto Aspectos[TGrafico::NumSeries] = {
    {QColor(255, 0, 0), QColor(255, 0, 0), QColor(255, 0, 0), QColor(0xCC6677), psCross, {}},
    {QColor(0, 128, 0), QColor(0, 128, 0), QColor(0, 128, 0), QColor(0x117733), psDiagCross, {}},
    {QColor(128, 255, 255), QColor(0, 255, 255), QColor(0, 0, 160), QColor(0x6699CC), psCircle, {}},
    {QColor(0, 0, 255), QColor(0, 0, 255), QColor(0, 0, 255), QColor(0x332288), psStar, {}},
    {QColor(255, 255, 255), QColor(255, 255, 255), QColor(0, 0, 0), QColor(0, 0, 0), psRectangle, {}},
    {QColor(128, 128, 128), QColor(128, 128, 128), QColor(64, 64, 64), QColor(0x999933), psDiamond, {}},
    {QColor(255, 0, 255), QColor(255, 0, 255), QColor(128, 0, 128), QColor(0xAA4499), psTriangle, {}},
    {QColor(0, 128, 128), QColor(0, 128, 128), QColor(0, 64, 64), QColor(0x882255), psDownTriangle, {}},
    {QColor(0, 0, 128), QColor(0, 0, 128), QColor(0, 0, 64), QColor(0x661100), psLeftTriangle, {}},
    {QColor(255, 0, 0), {}, {}, QColor(0xCC6677), psRectangle, {}},
    {QColor(0, 128, 0), {}, {}, QColor(0x117733), psRectangle, {4, 2}},
    {QColor(0, 255, 255), {}, {}, QColor(0x6699CC), psRectangle, {1, 1.5}},
    {QColor(0, 0, 255), {}, {}, QColor(0x332288), psRectangle, {6, 1.5, 1, 1.5}},
    {QColor(0, 0, 0), {}, {}, QColor(0, 0, 0), psRectangle, {6, 1.5, 1, 1.5, 1, 1.5}},
    {QColor(128, 128, 128), {}, {}, QColor(0x999933), psRectangle, {10, 2.5}},
    {QColor(255, 0, 128), {}, {}, QColor(0xAA4499), psRectangle, {10, 2, 3, 2}},
    {QColor(0, 128, 128), {}, {}, QColor(0x882255), psRectangle, {2, 1.5}},
    {QColor(0, 0, 128), {}, {}, QColor(0x661100), psRectangle, {3, 1.5, 3, 1.5, 1, 1.5}},
    {QColor(128, 0, 0), {}, {}, QColor(0x888888), psRectangle, {0.5, 1}},
    {QColor(0, 128, 64), {}, {}, QColor(0x888888), psRectangle, {10, 2, 1, 2, 1, 2}},
};

QCPScatterStyle::ScatterShape Forma(TEstiloPuntero e)
{
    switch (e) {
    case psRectangle: return QCPScatterStyle::ssSquare;
    case psCircle: return QCPScatterStyle::ssCircle;
    case psTriangle: return QCPScatterStyle::ssTriangle;
    case psDownTriangle: return QCPScatterStyle::ssTriangleInverted;
    case psCross: return QCPScatterStyle::ssPlus;
    case psDiagCross: return QCPScatterStyle::ssCross;
    case psStar: return QCPScatterStyle::ssStar;
    case psDiamond: return QCPScatterStyle::ssDiamond;
    case psLeftTriangle: return QCPScatterStyle::ssCustom;
    case psSmallDot: default: return QCPScatterStyle::ssDisc;
    }
}

// The pointer of a style in its outline and fill: a figure of 7 x 7 pixels
// (half-size 3), the small dot of 2.
QCPScatterStyle Puntero(TEstiloPuntero e, const QColor& contorno, const QColor& relleno)
{
    QCPScatterStyle puntero(Forma(e), contorno, relleno, e == psSmallDot ? 2 : 7);
    if (e == psLeftTriangle) {
        // The library's triangle turned, in units of a sixth of the size.
        QPainterPath triangulo(QPointF(-2.93, 0));
        triangulo.lineTo(2.265, -3);
        triangulo.lineTo(2.265, 3);
        triangulo.closeSubpath();
        puntero.setCustomPath(triangulo);
    }
    return puntero;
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

QString TituloSerie(int indice)
{
    if (indice < TGrafico::PrimeraMedia) return TSerie::tr("Alg. %1").arg(indice + 1);
    if (indice < TGrafico::PrimeraCurva) return TSerie::tr("Media %1").arg(indice - TGrafico::PrimeraMedia + 1);
    return TSerie::tr("Curva %1").arg(indice - TGrafico::PrimeraCurva + 1);
}

}  // namespace

TSerie::TSerie(TGrafico* grafico, int indice)
    : QObject(grafico), FGrafico(grafico), FIndice(indice), FDePuntos(indice < TGrafico::PrimeraMedia),
      FTitulo(TituloSerie(indice)), FEstilo(EstiloInicial())
{
    setObjectName(QString("Series%1").arg(indice + 1));
    QCustomPlot* plot = grafico->FPlot;
    if (FDePuntos) {
        FNube = new TNube(plot->xAxis, plot->yAxis);
        FTrazo = FNube;
    } else {
        FLinea = new TLinea(plot->xAxis, plot->yAxis);
        FTrazo = FLinea;
        FBarras = new QCPErrorBars(plot->xAxis, plot->yAxis);
        FBarras->setDataPlottable(FLinea);
        FBarras->setWhiskerWidth(7);
        FBarras->removeFromLegend();
        FBarras->setVisible(false);
    }
    Aplicar();
    FTrazo->setName(FTitulo);
    FTrazo->setVisible(false);
    FTrazo->removeFromLegend();
}

QColor TSerie::Color() const
{
    const TAspecto& a = Aspectos[FIndice];
    return FGrafico->PaletaAccesible() ? a.accesible : a.color;
}

TEstiloPuntero TSerie::EstiloInicial() const { return Aspectos[FIndice].estilo; }

void TSerie::Aplicar()
{
    const TAspecto& a = Aspectos[FIndice];
    const bool accesible = FGrafico->PaletaAccesible();
    if (FNube) {
        FNube->FEstilo = Puntero(FEstilo, accesible ? a.accesible : a.contorno, accesible ? a.accesible : a.relleno);
        FNube->setPen(FNube->FEstilo.pen());
        FNube->FTenue = FTenue;
        return;
    }
    const QColor color = Aclarada(Color(), FTenue);
    QPen pluma(color, 2);
    if (!a.trazo.isEmpty()) {
        pluma.setDashPattern(a.trazo);
        pluma.setCapStyle(Qt::FlatCap);
    }
    FLinea->setPen(pluma);
    FBarras->setPen(QPen(color, 1.5));
}

// As the legend draws it: the pointer, or a stretch of the line.
void TSerie::DibujarIcono(QCPPainter& p, const QRectF& r) const
{
    if (FNube) {
        FNube->FEstilo.applyTo(&p, FNube->pen());
        FNube->FEstilo.drawShape(&p, r.center());
        return;
    }
    p.setPen(FLinea->pen());
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
}

QPixmap TSerie::Muestra(int alto) const
{
    const qreal escala = qApp->devicePixelRatio();
    QPixmap muestra(QSize(2 * alto, alto) * escala);
    muestra.setDevicePixelRatio(escala);
    muestra.fill(Qt::transparent);
    QCPPainter p(&muestra);
    p.setRenderHint(QPainter::Antialiasing);
    DibujarIcono(p, QRectF(0, 0, 2 * alto, alto));
    return muestra;
}

void TSerie::FijarActiva(bool activa)
{
    if (activa == FActiva) return;
    FActiva = activa;
    FTrazo->setVisible(activa);
    if (FBarras) FBarras->setVisible(activa && FDispersion);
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
    FCongelada = congelada;
    Rotular();
}

void TSerie::Rotular()
{
    FTitulo = TituloSerie(FIndice);
    const QString nombre = FCongelada ? tr("%1 (congelada)").arg(FTitulo) : FTitulo;
    if (FTrazo->name() == nombre) return;
    FTrazo->setName(nombre);
    FGrafico->Redibujar();
}

void TSerie::FijarTenue(bool tenue)
{
    if (FTenue == tenue) return;
    FTenue = tenue;
    Aplicar();
    FGrafico->Redibujar();
}

void TSerie::FijarDispersion(const std::vector<double>& min, const std::vector<double>& max)
{
    const int n = std::min({static_cast<int>(min.size()), static_cast<int>(max.size()), NumPuntos()});
    QVector<double> abajo(n), arriba(n);
    for (int i = 0; i < n; i++) {
        const double media = (FLinea->data()->constBegin() + i)->value;
        abajo[i] = media - min[i];
        arriba[i] = max[i] - media;
    }
    FBarras->setData(abajo, arriba);
    FGrafico->Redibujar();
}

void TSerie::MostrarDispersion(bool mostrar)
{
    if (FDispersion == mostrar) return;
    FDispersion = mostrar;
    FBarras->setVisible(FActiva && mostrar);
    FGrafico->Redibujar();
}

void TSerie::FijarLinea(const std::vector<double>& x, const std::vector<double>& y)
{
    const int n = static_cast<int>(std::min(x.size(), y.size()));
    QVector<QCPGraphData> datos(n);
    for (int i = 0; i < n; i++) datos[i] = {x[i], y[i]};
    FLinea->data()->set(datos, true);
    // Whiskers of other points than these are not drawn against them.
    if (FBarras->dataCount() != n) FBarras->data()->clear();
    // A line of one point is a dot.
    FLinea->setScatterStyle(n == 1 ? QCPScatterStyle(QCPScatterStyle::ssDisc, 6) : QCPScatterStyle());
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
    Aplicar();
    FGrafico->Redibujar();
}
