// The series: a cloud of points or a line, in its own colour and style.
#include "grafico.h"

#include <algorithm>

#include "comun.h"
#include "nube.h"

namespace {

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

}  // namespace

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
    // Pointers of half-size 3: a figure of 7 x 7 pixels; the small dot is 2.
    if (FNube) FNube->FEstilo = QCPScatterStyle(Forma(estilo), FContorno, FRelleno, estilo == psSmallDot ? 2 : 7);
    FGrafico->Redibujar();
}
