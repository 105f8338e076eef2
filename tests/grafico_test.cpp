// The chart on its own, without the main window.
#include <QtTest>
#include <qcustomplot.h>

#include "grafico.h"
#include "grafico/vista3d.h"

// The chart's insides.
struct TAccesoGrafico {
    static QCustomPlot* Plot(TGrafico& g) { return g.FPlot; }
    static TVista3D* Vista(TGrafico& g) { return g.FVista; }
    static void Redibujar(TGrafico& g) { g.Actualizar(); }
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
};

QTEST_MAIN(TPruebaGrafico)
#include "grafico_test.moc"
