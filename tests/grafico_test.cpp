// The chart on its own, without the main window.
#include <QtTest>
#include <qcustomplot.h>

#include "grafico.h"
#include "numeros.h"
#include "grafico/vista3d.h"

// The chart's insides.
struct TAccesoGrafico {
    static QCustomPlot* Plot(TGrafico& g) { return g.FPlot; }
    static TVista3D* Vista(TGrafico& g) { return g.FVista; }
    static void Redibujar(TGrafico& g) { g.Actualizar(); }
    static QString Pista(TGrafico& g, const QPoint& lugar) { return g.Pista(lugar); }
    // Where a value is drawn, in the plot's pixels.
    static QPoint Lugar(TGrafico& g, double x, double y)
    {
        return QPointF(g.FPlot->xAxis->coordToPixel(x), g.FPlot->yAxis->coordToPixel(y)).toPoint();
    }
    static QCPRange X(TGrafico& g) { return g.FPlot->xAxis->range(); }
    static QCPRange Y(TGrafico& g) { return g.FPlot->yAxis->range(); }
    static QImage Imagen(TGrafico& g) { return g.FPlot->grab().toImage(); }
};

class TPruebaGrafico : public QObject {
    Q_OBJECT

    // A chart on screen, with the points of the clouds it is given.
    struct TFijo {
        TGrafico g;
        std::vector<TPuntos> nubes = std::vector<TPuntos>(9);
        TFijo()
        {
            g.resize(800, 500);
            for (int s = 0; s < 9; s++) g.Serie(s)->FijarPuntos(&nubes[s]);
            g.show();
        }
        // Points (n, y) in cloud s, shown.
        void Nube(int s, const std::vector<std::pair<int, double>>& puntos)
        {
            for (auto [n, y] : puntos) nubes[s].push_back({y, n, 0});
            g.Serie(s)->PuntosCambiados(false);
            g.Serie(s)->FijarActiva(true);
        }
    };

private slots:
    // In 3D a point series and its mean stand in one depth row, the rows of
    // the active series from the front, the curves behind them.
    void filas3D()
    {
        TFijo f;
        for (int s : {1, 3, TGrafico::SerieMedia(1), TGrafico::SerieMedia(3), TGrafico::SerieMedia(5),
                      TGrafico::SerieCurva(2)})
            f.g.Serie(s)->FijarActiva(true);
        int numFilas = 0;
        std::map<const TSerie*, int> fila;
        for (const auto& [serie, k] : TAccesoGrafico::Vista(f.g)->Filas(numFilas)) fila[serie] = k;
        QCOMPARE(numFilas, 4);
        const std::map<const TSerie*, int> esperada = {
            {f.g.Serie(1), 0}, {f.g.Serie(TGrafico::SerieMedia(1)), 0}, {f.g.Serie(3), 1},
            {f.g.Serie(TGrafico::SerieMedia(3)), 1}, {f.g.Serie(TGrafico::SerieMedia(5)), 2},
            {f.g.Serie(TGrafico::SerieCurva(2)), 3}};
        QCOMPARE(fila, esperada);
    }

    // A line of one point is drawn as a dot where it lies, and the axes take
    // it in; an active line with no points draws nothing and spans nothing.
    void lineaDeUnPuntoYLineaVacia()
    {
        TFijo f;
        f.Nube(0, {{1000, 100}, {2000, 200}});
        TSerie* uno = f.g.Serie(TGrafico::SerieMedia(0));
        uno->FijarLinea({3000}, {5000});
        uno->FijarActiva(true);
        f.g.Serie(TGrafico::SerieMedia(1))->FijarActiva(true);
        TAccesoGrafico::Redibujar(f.g);
        QVERIFY(TAccesoGrafico::X(f.g).contains(3000) && TAccesoGrafico::Y(f.g).contains(5000));
        QVERIFY(TAccesoGrafico::X(f.g).upper < 3500 && TAccesoGrafico::Y(f.g).upper < 6000);
        const QPoint lugar = TAccesoGrafico::Lugar(f.g, 3000, 5000);
        QCOMPARE(TAccesoGrafico::Imagen(f.g).pixelColor(lugar), uno->Color());
        QVERIFY(TAccesoGrafico::Pista(f.g, lugar).endsWith(QString("N = %1: %2").arg(TextoAgrupado(3000), TextoValor(5000))));
    }

    // The spread of a mean line is drawn, and spanned by the axes, only
    // while the line is; whiskers of more points than the line has are
    // left out.
    void dispersionSoloDeLaLineaActiva()
    {
        TFijo f;
        f.Nube(0, {{1000, 100}, {2000, 200}});
        TSerie* media = f.g.Serie(TGrafico::SerieMedia(0));
        media->FijarLinea({1000, 2000}, {100, 200});
        media->FijarDispersion({50, 150, 0}, {1e6, 250, 9e9});
        media->MostrarDispersion(true);
        TAccesoGrafico::Redibujar(f.g);
        QVERIFY(TAccesoGrafico::Y(f.g).upper < 1000);
        media->FijarActiva(true);
        TAccesoGrafico::Redibujar(f.g);
        QVERIFY(TAccesoGrafico::Y(f.g).contains(1e6));
        QVERIFY(TAccesoGrafico::Y(f.g).upper < 2e6);
        media->FijarActiva(false);
        TAccesoGrafico::Redibujar(f.g);
        QVERIFY(TAccesoGrafico::Y(f.g).upper < 1000);
    }

    // On logarithmic axes a line leaves a gap at 0: no place of the chart
    // tells of that point.
    void nadaQueDecirDondeNoSeDibuja()
    {
        TFijo f;
        f.Nube(0, {{1000, 10}, {3000, 1e5}});
        TSerie* media = f.g.Serie(TGrafico::SerieMedia(0));
        media->FijarLinea({1000, 2000, 3000}, {0, 1e3, 1e5});
        media->FijarActiva(true);
        f.g.FijarEscalaLog(true);
        TAccesoGrafico::Redibujar(f.g);
        const QRect ejes = TAccesoGrafico::Plot(f.g)->axisRect()->rect();
        int dichas = 0;
        for (int x = ejes.left(); x <= ejes.right(); x += 2)
            for (int y = ejes.top(); y <= ejes.bottom(); y += 2) {
                const QString pista = TAccesoGrafico::Pista(f.g, QPoint(x, y));
                QVERIFY2(!pista.endsWith(": 0"), qPrintable(pista));
                dichas += pista.endsWith(": " + TextoValor(1000));
            }
        QVERIFY(dichas > 0);
    }
};

QTEST_MAIN(TPruebaGrafico)
#include "grafico_test.moc"
