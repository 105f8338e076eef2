// The chart: twenty series by index (nine point series, nine mean lines, two
// curves), title lines, a 2D or 3D view and printing. The only place that
// knows the plotting library.
#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QPixmap>
#include <QStringList>
#include <QWidget>
#include <utility>
#include <vector>

#include "puntos.h"

class QCustomPlot;
class QCPLayoutGrid;
class QCPPainter;
class QCPRange;
class QIODevice;
class QVariantAnimation;
class QCPAbstractPlottable;
class QCPErrorBars;
class QCPGraph;
class QPainter;
class QPrinter;
class TGrafico;
class TNube;
class TTitulo;
class TVista3D;

enum TEstiloPuntero {
    psRectangle, psCircle, psTriangle, psCross, psDiagCross, psStar, psDiamond, psSmallDot, psDownTriangle, psLeftTriangle
};

class TSerie : public QObject {
    Q_OBJECT
public:
    bool EsDePuntos() const { return FDePuntos; }
    QString Titulo() const { return FTitulo; }
    // Its colour in the palette in use: of its points, its line, its legend
    // entry and its marks.
    QColor Color() const;
    // What the series shows, as its tool tip names it; its title until set.
    QString Descripcion() const { return FDescripcion.isEmpty() ? FTitulo : FDescripcion; }
    void FijarDescripcion(const QString& descripcion) { FDescripcion = descripcion; }

    bool Activa() const { return FActiva; }
    void FijarActiva(bool activa);
    // A point series draws the points of a document's series, which it reads
    // and never copies. After they change, it is told: only new points at the
    // end, or others.
    void FijarPuntos(const TPuntos* puntos);
    void PuntosCambiados(bool soloNuevos);
    // Points measured with other settings than the series now has are drawn
    // fainter, and so is their mean.
    bool Tenue() const { return FTenue; }
    void FijarTenue(bool tenue);
    // A frozen series says so in the legend.
    void FijarCongelada(bool congelada);
    // The points of a line series, at ascending x.
    void FijarLinea(const std::vector<double>& x, const std::vector<double>& y);
    // The smallest and largest value at each point of a mean line, drawn as
    // whiskers in its colour when shown and the line is active.
    void FijarDispersion(const std::vector<double>& min, const std::vector<double>& max);
    void MostrarDispersion(bool mostrar);
    int NumPuntos() const;
    // Point i: of a cloud in the order measured, of a line at ascending x.
    double X(int i) const;
    double Y(int i) const;

    TEstiloPuntero Estilo() const { return FEstilo; }
    // Its own pointer style, the same in either palette.
    TEstiloPuntero EstiloInicial() const;
    void FijarEstilo(TEstiloPuntero estilo);

    // Its legend entry's picture as the chart draws it in the palette in use
    // (its pointer, or a stretch of its line), alto pixels high and twice as
    // wide: for whatever else names the series.
    QPixmap Muestra(int alto) const;

private:
    friend class TGrafico;
    friend class TVista3D;
    TSerie(TGrafico* grafico, int indice);
    // Pens and pointer from the palette in use, the style and the faintness.
    void Aplicar();
    // Its title and legend entry in the language in use.
    void Rotular();
    void DibujarIcono(QCPPainter& p, const QRectF& r) const;

    TGrafico* FGrafico;
    int FIndice;
    TNube* FNube = nullptr;     // point series
    QCPGraph* FLinea = nullptr;  // line series
    QCPErrorBars* FBarras = nullptr;  // the spread of a mean line
    QCPAbstractPlottable* FTrazo;
    bool FDePuntos;
    QString FTitulo, FDescripcion;
    TEstiloPuntero FEstilo;
    bool FActiva = false;
    bool FCongelada = false;
    bool FTenue = false;
    bool FDispersion = false;
};

class TGrafico : public QWidget {
    Q_OBJECT
public:
    static constexpr int NumSeries = 20;
    // Nine point series, then the mean of each, then the two curves.
    static constexpr int PrimeraMedia = 9;
    static constexpr int PrimeraCurva = 18;
    static constexpr int SerieMedia(int puntos) { return PrimeraMedia + puntos; }
    static constexpr int SerieCurva(int c) { return PrimeraCurva + c - 1; }

    explicit TGrafico(QWidget* parent = nullptr);

    TSerie* Serie(int i) const { return FSeries[i]; }

    QStringList Titulo() const { return FTitulo; }
    void FijarTitulo(const QStringList& lineas);
    QString EtiquetaY() const;
    void FijarEtiquetaY(const QString& etiqueta);

    bool Vista3D() const { return FVista3D; }
    void FijarVista3D(bool v);
    // Both axes of the 2D chart on base-10 logarithmic scales, or linear.
    bool EscalaLog() const { return FEscalaLog; }
    void FijarEscalaLog(bool v);

    // The series in their default colours, or in colours that eyes with any
    // common colour-vision deficiency tell apart. In either, each point
    // series has a pointer and each line dashes of its own.
    bool PaletaAccesible() const { return FAccesible; }
    void FijarPaleta(bool accesible);

    // What the chart shows, in words, for a screen reader: the accessible
    // description of the chart, whose accessible name is "Gráfico" (in the
    // language in use).
    void FijarResumen(const QString& resumen) { setAccessibleDescription(resumen); }

    // The chart as shown, on a white page that it fills.
    void Imprimir(QPrinter& impresora);
    // The chart as shown, at its size on screen, as a PNG (at twice the
    // pixels), SVG or PDF file, by formato.
    bool EscribirImagen(QIODevice& destino, const QString& formato);

    // Where single runs land, apart from what was measured: a diamond in
    // the colour of the run's series, all under one legend entry.
    struct TMarca {
        double x, y;
        QColor color;
        QString descripcion;
        bool operator==(const TMarca&) const = default;
    };
    void FijarMarcasEjecucion(const std::vector<TMarca>& marcas);
    const std::vector<TMarca>& MarcasEjecucion() const { return FMarcas; }

    // Redraws once the window gets to it, however many changes come before.
    void Redibujar();

signals:
    // A right-click on the chart, at that place of the screen.
    void MenuContextual(const QPoint& global);
    // The series have other colours: whatever else shows them redraws.
    void PaletaCambiada();

protected:
    void contextMenuEvent(QContextMenuEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    // Once it has the keyboard (a click, or Tab), which a frame shows: + and
    // − zoom in and out, the arrows move the view and Home shows everything,
    // with the mouse zoom's animation.
    void keyPressEvent(QKeyEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    friend class TSerie;
    friend class TVista3D;
    friend struct TAccesoGrafico;
    static constexpr int IntervaloMs = 80;
    // The most of a series' description that the hover text shows.
    static constexpr int LargoPista = 200;
    // Its own texts: the x axis, its name, the runs' legend entry, the series.
    void Rotular();
    QCustomPlot* FPlot;
    TVista3D* FVista;
    std::vector<TSerie*> FSeries;
    QStringList FTitulo;
    QCPLayoutGrid* FTitulos;  // the row of the title lines
    TTitulo* FLineasTitulo;
    QCPLayoutGrid* FCuerpo;   // the axes and the legend beside them
    QCPLayoutGrid* FLado;     // the legend's column
    bool FVista3D = false;
    bool FEscalaLog = false;
    bool FAccesible = false;
    bool FPendiente = false;
    QElapsedTimer FUltimo;   // since the last redraw began
    qint64 FDuracion = 0;    // how long it took, in ms
    bool FZoom = false;
    QVariantAnimation* FAnimacion = nullptr;
    std::vector<TMarca> FMarcas;
    std::vector<QCPGraph*> FGraficosMarcas;
    QCPGraph* FLeyendaMarcas;  // no points: only its legend entry

    void Actualizar();
    void ColocarTitulo();
    void ColocarLeyenda();
    void Dibujar(QCPPainter& p, QSize tam, const QColor& fondo);
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    QString Pista(const QPoint& lugar) const;
    std::pair<QCPRange, QCPRange> RangosCompletos() const;
    void ZoomRectangulo(const QRect& r);
    void Desampliar();
    void Mover(double factor, double dx, double dy);
    void Animar(QCPRange x, QCPRange y);
};

// A small chart of lines, one per series, in the series' colours: the ratio
// of each mean to a law, which flattens to a constant when the law is right.
// The constant of each, where known, is drawn as a dashed level line.
class TGraficoLineas : public QWidget {
    Q_OBJECT
public:
    struct TLinea {
        QString nombre;
        QColor color;
        std::vector<double> x, y;
        bool hayNivel = false;
        double nivel = 0;
    };

    explicit TGraficoLineas(QWidget* parent = nullptr);
    void FijarLineas(const std::vector<TLinea>& lineas);
    void FijarEtiquetas(const QString& x, const QString& y);

protected:
    void changeEvent(QEvent* evento) override;

private:
    QCustomPlot* FPlot;
};
