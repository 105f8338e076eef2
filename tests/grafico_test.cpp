// The chart on its own, without the main window.
#include <QAccessible>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QtTest>
#include <algorithm>
#include <qcustomplot.h>

#include "grafico.h"
#include "numeros.h"
#include "vision.h"
#include "grafico/titulo.h"
#include "grafico/vista3d.h"

// The chart's insides.
struct TAccesoGrafico {
    static QCustomPlot* Plot(TGrafico& g) { return g.FPlot; }
    static TVista3D* Vista(TGrafico& g) { return g.FVista; }
    static void Redibujar(TGrafico& g) { g.Actualizar(); }
    static constexpr int LargoPista = TGrafico::LargoPista;
    static QString Pista(TGrafico& g, const QPoint& lugar) { return g.Pista(lugar); }
    // Where a value is drawn, in the plot's pixels.
    static QPoint Lugar(TGrafico& g, double x, double y)
    {
        return QPointF(g.FPlot->xAxis->coordToPixel(x), g.FPlot->yAxis->coordToPixel(y)).toPoint();
    }
    static QCPRange X(TGrafico& g) { return g.FPlot->xAxis->range(); }
    static QCPRange Y(TGrafico& g) { return g.FPlot->yAxis->range(); }
    static QImage Imagen(TGrafico& g) { return g.FPlot->grab().toImage(); }
    static QRect Ejes(TGrafico& g) { return g.FPlot->axisRect()->outerRect(); }
    static QRect Titulo(TGrafico& g) { return g.FLineasTitulo->outerRect(); }
};

namespace {

TRgb Rgb(const QColor& c) { return {c.red(), c.green(), c.blue()}; }

// Where the picture has paint: the shape of what it draws, whatever its colour.
QVector<bool> Silueta(const QPixmap& muestra)
{
    const QImage imagen = muestra.toImage().convertToFormat(QImage::Format_ARGB32);
    QVector<bool> silueta;
    for (int y = 0; y < imagen.height(); y++)
        for (int x = 0; x < imagen.width(); x++) silueta << (qAlpha(imagen.pixel(x, y)) > 128);
    return silueta;
}

// The most the colour of a painted pixel of the picture stands out against
// white.
double MayorContraste(const QPixmap& muestra)
{
    const QImage imagen = muestra.toImage().convertToFormat(QImage::Format_ARGB32);
    double mayor = 1;
    for (int y = 0; y < imagen.height(); y++)
        for (int x = 0; x < imagen.width(); x++)
            if (qAlpha(imagen.pixel(x, y)) > 128) mayor = std::max(mayor, Contraste(Rgb(imagen.pixelColor(x, y)), {255, 255, 255}));
    return mayor;
}

}  // namespace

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

    // The colour difference against published worked pairs (Sharma, Wu and
    // Dalal, 2005), hue angles about 0 and 180 degrees among them.
    void cieDe2000_data()
    {
        QTest::addColumn<double>("L1");
        QTest::addColumn<double>("a1");
        QTest::addColumn<double>("b1");
        QTest::addColumn<double>("L2");
        QTest::addColumn<double>("a2");
        QTest::addColumn<double>("b2");
        QTest::addColumn<double>("esperada");
        const double pares[][7] = {
            {50, 2.6772, -79.7751, 50, 0, -82.7485, 2.0425},
            {50, 0, 0, 50, -1, 2, 2.3669},
            {50, 2.49, -0.001, 50, -2.49, 0.0009, 7.1792},
            {50, 2.49, -0.001, 50, -2.49, 0.0012, 7.2195},
            {50, -0.001, 2.49, 50, 0.0009, -2.49, 4.8045},
            {50, -0.001, 2.49, 50, 0.0011, -2.49, 4.7461},
            {50, 2.5, 0, 73, 25, -18, 27.1492},
            {50, 2.5, 0, 56, -27, -3, 31.9030},
            {50, 2.5, 0, 50, 3.1736, 0.5854, 1.0000},
            {60.2574, -34.0099, 36.2677, 60.4626, -34.1751, 39.4387, 1.2644},
            {22.7233, 20.0904, -46.6940, 23.0331, 14.9730, -42.5619, 2.0373},
            {2.0776, 0.0795, -1.1350, 0.9033, -0.0636, -0.5514, 0.9082},
        };
        int k = 0;
        for (const auto& p : pares)
            QTest::addRow("%d", ++k) << p[0] << p[1] << p[2] << p[3] << p[4] << p[5] << p[6];
    }

    void cieDe2000()
    {
        QFETCH(double, L1);
        QFETCH(double, a1);
        QFETCH(double, b1);
        QFETCH(double, L2);
        QFETCH(double, a2);
        QFETCH(double, b2);
        QFETCH(double, esperada);
        const TLab x{L1, a1, b1}, y{L2, a2, b2};
        QVERIFY2(std::abs(DeltaE2000(x, y) - esperada) < 5e-5, qPrintable(QString::number(DeltaE2000(x, y), 'f', 6)));
        QVERIFY(std::abs(DeltaE2000(y, x) - esperada) < 5e-5);
    }

    // The simulated colours against those of a browser's emulation of the
    // same deficiencies, which applies the same matrices.
    void simulacion_data()
    {
        QTest::addColumn<int>("vision");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QColor>("visto");
        QTest::newRow("protanopia rojo") << int(viProtanopia) << QColor(255, 0, 0) << QColor(109, 95, 0);
        QTest::newRow("protanopia amarillo") << int(viProtanopia) << QColor(255, 255, 0) << QColor(255, 244, 0);
        QTest::newRow("protanopia azul") << int(viProtanopia) << QColor(0, 0, 255) << QColor(0, 88, 255);
        QTest::newRow("protanopia magenta") << int(viProtanopia) << QColor(255, 0, 255) << QColor(0, 128, 255);
        QTest::newRow("deuteranopia rojo") << int(viDeuteranopia) << QColor(255, 0, 0) << QColor(163, 144, 0);
        QTest::newRow("deuteranopia verde") << int(viDeuteranopia) << QColor(0, 255, 0) << QColor(239, 214, 59);
        QTest::newRow("deuteranopia magenta") << int(viDeuteranopia) << QColor(255, 0, 255) << QColor(104, 155, 250);
        QTest::newRow("tritanopia rojo") << int(viTritanopia) << QColor(255, 0, 0) << QColor(255, 0, 13);
        QTest::newRow("tritanopia verde") << int(viTritanopia) << QColor(0, 255, 0) << QColor(0, 247, 216);
        QTest::newRow("tritanopia azul") << int(viTritanopia) << QColor(0, 0, 255) << QColor(0, 108, 150);
        QTest::newRow("blanco") << int(viTritanopia) << QColor(255, 255, 255) << QColor(255, 255, 255);
    }

    void simulacion()
    {
        QFETCH(int, vision);
        QFETCH(QColor, color);
        QFETCH(QColor, visto);
        const TRgb v = Simulado(Rgb(color), TVision(vision));
        const QString texto = QString("%1, %2, %3").arg(v.r).arg(v.g).arg(v.b);
        QVERIFY2(std::abs(v.r - visto.red()) <= 2 && std::abs(v.g - visto.green()) <= 2 &&
                     std::abs(v.b - visto.blue()) <= 2,
                 qPrintable(texto));
    }

    // Every pair of the nine point colours of the accessible palette stays
    // 10 apart (CIEDE2000) to every eye simulated, and every colour stands
    // out 3:1 against the white axes. The smallest differences of both
    // palettes are written out.
    void diferenciasDeLasPaletas()
    {
        TGrafico g;
        for (bool accesible : {false, true}) {
            g.FijarPaleta(accesible);
            QString informe = accesible ? "accesible:" : "por defecto:";
            for (TVision v : {viNormal, viProtanopia, viDeuteranopia, viTritanopia}) {
                double menor = 1e9;
                int a = 0, b = 0;
                for (int i = 0; i < TGrafico::PrimeraMedia; i++)
                    for (int j = i + 1; j < TGrafico::PrimeraMedia; j++) {
                        const double d = DeltaE2000(Lab(Rgb(g.Serie(i)->Color()), v), Lab(Rgb(g.Serie(j)->Color()), v));
                        if (d < menor) std::tie(menor, a, b) = std::make_tuple(d, i + 1, j + 1);
                    }
                informe += QString(" %1 (Alg. %2 y %3)").arg(menor, 0, 'f', 2).arg(a).arg(b);
                if (accesible) QVERIFY2(menor >= 10, qPrintable(informe));
            }
            qInfo().noquote() << informe;
        }
        for (int s = 0; s < TGrafico::NumSeries; s++)
            QVERIFY2(Contraste(Rgb(g.Serie(s)->Color()), {255, 255, 255}) >= 3, qPrintable(g.Serie(s)->Titulo()));
    }

    // In either palette each point series has a pointer and each line its
    // dashes of its own: a page in grey tells them apart by shape. Every
    // pointer shows on white, a white one by its outline.
    void seDistinguenEnGris_data()
    {
        QTest::addColumn<bool>("accesible");
        QTest::newRow("por defecto") << false;
        QTest::newRow("accesible") << true;
    }

    void seDistinguenEnGris()
    {
        QFETCH(bool, accesible);
        TGrafico g;
        g.FijarPaleta(accesible);
        for (int primera : {0, TGrafico::PrimeraMedia}) {
            std::vector<QVector<bool>> siluetas;
            for (int s = primera; s < primera + 9; s++) {
                const QPixmap muestra = g.Serie(s)->Muestra(20);
                for (const QVector<bool>& otra : siluetas)
                    QVERIFY2(Silueta(muestra) != otra, qPrintable(g.Serie(s)->Titulo()));
                siluetas.push_back(Silueta(muestra));
                if (primera == 0) QVERIFY2(MayorContraste(muestra) >= 3, qPrintable(g.Serie(s)->Titulo()));
            }
        }
    }

    // A change of palette redraws the chart, the 3D view and the saved
    // image in the new colours, and says so once.
    void cambioDePaleta()
    {
        TFijo f;
        f.Nube(2, {{1000, 100}, {2000, 200}, {3000, 300}});
        TAccesoGrafico::Redibujar(f.g);
        const QColor antes = f.g.Serie(2)->Color();
        QSignalSpy cambio(&f.g, &TGrafico::PaletaCambiada);
        f.g.FijarPaleta(true);
        f.g.FijarPaleta(true);
        QCOMPARE(cambio.count(), 1);
        const QColor ahora = f.g.Serie(2)->Color();
        QVERIFY(ahora != antes);
        TAccesoGrafico::Redibujar(f.g);
        const QPoint lugar = TAccesoGrafico::Lugar(f.g, 2000, 200);
        QCOMPARE(TAccesoGrafico::Imagen(f.g).pixelColor(lugar), ahora);

        QBuffer png;
        png.open(QIODevice::WriteOnly);
        QVERIFY(f.g.EscribirImagen(png, "png"));
        const QImage imagen = QImage::fromData(png.data(), "PNG");
        const QPoint enImagen = TAccesoGrafico::Plot(f.g)->mapTo(&f.g, lugar) * 2;
        QCOMPARE(imagen.pixelColor(enImagen), ahora);

        f.g.FijarVista3D(true);
        const QImage vista = TAccesoGrafico::Vista(f.g)->grab().toImage();
        int nuevos = 0, viejos = 0;
        for (int y = 0; y < vista.height(); y++)
            for (int x = 0; x < vista.width(); x++) {
                nuevos += vista.pixelColor(x, y) == ahora;
                viejos += vista.pixelColor(x, y) == antes;
            }
        QVERIFY(nuevos > 0);
        QCOMPARE(viejos, 0);
    }

    // From the keyboard: + and − zoom about the middle, the arrows move by a
    // tenth of the view, on either scale; Home shows everything again. The
    // rows give where the new ends lie along the old view, 0 at its lower
    // end and 1 at its upper, in the axis' own scale.
    void teclado_data()
    {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<bool>("log");
        QTest::addColumn<QPointF>("x");
        QTest::addColumn<QPointF>("y");
        const QPointF quieto(0, 1), ampliado(0.5 - 1 / 3.0, 0.5 + 1 / 3.0), reducido(-0.25, 1.25);
        for (bool log : {false, true}) {
            const char* escala = log ? "log" : "lineal";
            QTest::addRow("+ %s", escala) << int(Qt::Key_Plus) << log << ampliado << ampliado;
            QTest::addRow("- %s", escala) << int(Qt::Key_Minus) << log << reducido << reducido;
            QTest::addRow("izquierda %s", escala) << int(Qt::Key_Left) << log << QPointF(-0.1, 0.9) << quieto;
            QTest::addRow("derecha %s", escala) << int(Qt::Key_Right) << log << QPointF(0.1, 1.1) << quieto;
            QTest::addRow("arriba %s", escala) << int(Qt::Key_Up) << log << quieto << QPointF(0.1, 1.1);
            QTest::addRow("abajo %s", escala) << int(Qt::Key_Down) << log << quieto << QPointF(-0.1, 0.9);
        }
    }

    void teclado()
    {
        QFETCH(int, tecla);
        QFETCH(bool, log);
        QFETCH(QPointF, x);
        QFETCH(QPointF, y);
        TFijo f;
        f.Nube(0, {{1000, 100}, {2000, 400}, {3000, 900}});
        f.g.FijarEscalaLog(log);
        TAccesoGrafico::Redibujar(f.g);
        const QCPRange x0 = TAccesoGrafico::X(f.g), y0 = TAccesoGrafico::Y(f.g);
        auto Donde = [log](const QCPRange& antes, const QCPRange& ahora) {
            auto F = [&](double v) {
                return log ? std::log(v / antes.lower) / std::log(antes.upper / antes.lower)
                           : (v - antes.lower) / antes.size();
            };
            return QPointF(F(ahora.lower), F(ahora.upper));
        };
        auto Cerca = [](QPointF a, QPointF b) { return std::abs(a.x() - b.x()) < 1e-6 && std::abs(a.y() - b.y()) < 1e-6; };
        QTest::keyClick(&f.g, Qt::Key(tecla));
        QTRY_VERIFY(Cerca(Donde(x0, TAccesoGrafico::X(f.g)), x) && Cerca(Donde(y0, TAccesoGrafico::Y(f.g)), y));
        QTest::keyClick(&f.g, Qt::Key_Home);
        QTRY_VERIFY(Cerca(Donde(x0, TAccesoGrafico::X(f.g)), {0, 1}) && Cerca(Donde(y0, TAccesoGrafico::Y(f.g)), {0, 1}));
    }

    // Keys pressed while the view is still moving add up.
    void teclasSeguidas()
    {
        TFijo f;
        f.Nube(0, {{1000, 100}, {3000, 900}});
        TAccesoGrafico::Redibujar(f.g);
        const QCPRange x0 = TAccesoGrafico::X(f.g);
        QTest::keyClick(&f.g, Qt::Key_Right);
        QTest::keyClick(&f.g, Qt::Key_Right);
        QTRY_VERIFY(std::abs(TAccesoGrafico::X(f.g).lower - (x0.lower + 0.2 * x0.size())) < 1e-6);
    }

    // A click or Tab gives the chart the keyboard, and a frame around it
    // shows so.
    void foco()
    {
        QWidget ventana;
        auto* caja = new QLineEdit(&ventana);
        auto* g = new TGrafico(&ventana);
        auto* capas = new QVBoxLayout(&ventana);
        capas->addWidget(caja);
        capas->addWidget(g);
        ventana.resize(600, 400);
        ventana.show();
        ventana.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ventana));
        caja->setFocus();
        const QColor sinFoco = g->grab().toImage().pixelColor(0, 0);
        QTest::keyClick(caja, Qt::Key_Tab);
        QVERIFY(g->hasFocus());
        QCOMPARE(g->grab().toImage().pixelColor(0, 0), g->palette().color(QPalette::Highlight));
        caja->setFocus();
        QCOMPARE(g->grab().toImage().pixelColor(0, 0), sinFoco);
        QWidget* plot = TAccesoGrafico::Plot(*g);
        QTest::mouseClick(plot, Qt::LeftButton, {}, plot->rect().center());
        QVERIFY(g->hasFocus());
    }

    // Descriptions may come from a file: the hover text shows them as
    // written, markup and all, and no more than its limit of them.
    void pistaComoTexto()
    {
        TFijo f;
        f.Nube(0, {{1000, 100}, {2000, 200}});
        TAccesoGrafico::Redibujar(f.g);
        QWidget* plot = TAccesoGrafico::Plot(f.g);
        const QPoint lugar = TAccesoGrafico::Lugar(f.g, 2000, 200);
        auto Mostrada = [&] {
            QHelpEvent ayuda(QEvent::ToolTip, lugar, plot->mapToGlobal(lugar));
            QApplication::sendEvent(plot, &ayuda);
            const QString texto = QToolTip::text();
            QToolTip::hideText();
            return Qt::mightBeRichText(texto) ? QTextDocumentFragment::fromHtml(texto).toPlainText() : texto;
        };
        const QString cola = QString(" — N = %1: %2").arg(TextoAgrupado(2000), TextoValor(200));
        for (const QString& descripcion : {QString("<img src=\"x.png\">Alg. 1"), QString("Alg. 1 &lt; 2  <b>b</b>"),
                                           QString("Alg. 1: Inserción [Comp PA]")}) {
            f.g.Serie(0)->FijarDescripcion(descripcion);
            QCOMPARE(Mostrada(), descripcion + cola);
        }
        f.g.Serie(0)->FijarDescripcion(QString(5000, 'x'));
        QCOMPARE(Mostrada(), QString(TAccesoGrafico::LargoPista - 1, 'x') + "…" + cola);
    }

    // A title line, however long, is cut short to the chart's width: it
    // widens nothing and takes no more room than a short one.
    void tituloLargo()
    {
        TFijo f;
        f.Nube(0, {{1000, 100}, {2000, 200}});
        f.g.FijarTitulo({"Alg. 1: corto", "Alg. 2: corto"});
        TAccesoGrafico::Redibujar(f.g);
        const QRect ejes = TAccesoGrafico::Ejes(f.g), titulo = TAccesoGrafico::Titulo(f.g);
        f.g.FijarTitulo({"Alg. 1: " + QString(100000, 'x'), "Alg. 2: corto"});
        TAccesoGrafico::Redibujar(f.g);
        QCOMPARE(TAccesoGrafico::Ejes(f.g), ejes);
        QCOMPARE(TAccesoGrafico::Titulo(f.g), titulo);
    }

    // Title lines are drawn as plain text on one line each: markup shows as
    // written, a line break as a space.
    void tituloComoTexto()
    {
        QCustomPlot plot;
        TTitulo titulo(&plot);
        const QFont fuente;
        const QString marcado = "<b>negrita</b><img src=\"x.png\">";
        auto Dibujado = [&](const QStringList& lineas) {
            titulo.Colocar(lineas, fuente, 2000, 500);
            QImage imagen(1000, 100, QImage::Format_ARGB32);
            imagen.fill(Qt::white);
            QPainter p(&imagen);
            return std::make_pair(imagen, titulo.Dibujar(p, QRectF(0, 0, 1000, 100)));
        };
        const auto [imagen, alto] = Dibujado({marcado});
        int izquierda = imagen.width(), derecha = 0;
        for (int y = 0; y < imagen.height(); y++)
            for (int x = 0; x < imagen.width(); x++)
                if (imagen.pixelColor(x, y) != Qt::white) {
                    izquierda = std::min(izquierda, x);
                    derecha = std::max(derecha, x);
                }
        QVERIFY(derecha - izquierda >= 0.9 * QFontMetrics(fuente).horizontalAdvance(marcado));
        QCOMPARE(Dibujado({"una\ndos\r\ttres"}).second, alto);
    }

    // A screen reader finds the chart by its name and reads the summary the
    // window gives it.
    void lectorDePantalla()
    {
        TGrafico g;
        QAccessibleInterface* accesible = QAccessible::queryAccessibleInterface(&g);
        QCOMPARE(accesible->text(QAccessible::Name), QString("Gráfico"));
        g.FijarResumen("Alg. 1: Ordenación Inserción, comparaciones, 3 iteraciones, ley n²");
        QCOMPARE(accesible->text(QAccessible::Description), QString("Alg. 1: Ordenación Inserción, comparaciones, 3 iteraciones, ley n²"));
    }
};

QTEST_MAIN(TPruebaGrafico)
#include "grafico_test.moc"
