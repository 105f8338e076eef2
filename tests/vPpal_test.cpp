// The main window: start-up, the experiment loop, selection and presentation.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <QClipboard>
#include <QInputDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolTip>
#include <qcustomplot.h>

#include <QScopeGuard>
#include <QSettings>

#include "aplicacion.h"
#include "claves.h"
#include "marcha.h"
#include "reparto.h"
#include "dAyuda.h"
#include "ventana.h"

// The chart's insides: its axes, and where a value is drawn.
struct TAccesoGrafico {
    // Gives tests the chart's QCustomPlot, so they can read axis ranges and scale types and send
    // events straight to the plot widget.
    static QCustomPlot* Plot(TGrafico* g) { return g->FPlot; }
    // Outer rectangle of the title block. nueveSeries checks that it stays above the axes and
    // within a quarter of the chart's height.
    static QRect Titulo(TGrafico* g) { return g->FTitulos->outerRect(); }
    static QRect Leyenda(TGrafico* g) { return g->FPlot->legend->outerRect(); }
    // Outer rectangle of the axis area. otraMedidaMasTenue grabs only this region, and nueveSeries
    // checks that neither the title nor the legend covers it.
    static QRect Ejes(TGrafico* g) { return g->FPlot->axisRect()->outerRect(); }
    // Maps a data point to widget pixels through each axis's coordToPixel and rounds to a QPoint.
    // The result holds only for the current axis ranges, which is why pistaYMenu waits for the
    // final range before calling it.
    static QPoint Lugar(TGrafico* g, double x, double y)
    {
        return QPointF(g->FPlot->xAxis->coordToPixel(x), g->FPlot->yAxis->coordToPixel(y)).toPoint();
    }
};

// Qt Test case for the main window: each private slot is one test, and init runs before every one.
// Each test builds its own TVentanas, so no window state passes from test to test; only settings,
// locale and global hooks do.
class TPruebaVentPpal : public QObject {
    Q_OBJECT

    // Point cloud off, keys of the given kind, the sizes minimo..maximo by
    // incremento.
    static void Preparar(TVentanas& w, TTipoIni tipo, int minimo, int maximo, int incremento)
    {
        // All three settings go in through one Ajustar call on the application, with a lambda that
        // edits its TAjustesMedida in place.
        w.a.Ajustar([&](TAjustesMedida& a) {
            a.nube = false;
            a.tipoIni = tipo;
            // The sizes run from minimo to maximo by incremento. For example, 50 000..200 000 by
            // 50 000 gives four sizes, so each whole iteration adds four points to each live
            // series.
            a.tams = ListaTams(minimo, maximo, incremento);
        });
    }

    // Sorted keys and the list 10, 20, 30: every value is known.
    static void Pequena(TVentanas& w) { Preparar(w, tiOrdenado, 10, 30, 10); }

    // Insertion and merge sort on 50 000 to 200 000 keys: an iteration is over
    // at once on sorted keys and takes seconds on reversed ones.
    static void Larga(TVentanas& w)
    {
        // Starts on sorted keys, so the Steps that set up a test finish at once.
        // EnMedioDeUnaIteracion later switches to reversed keys to make one iteration slow.
        Preparar(w, tiOrdenado, 50000, 200000, 50000);
        // Rows 0 and 6 of the list, insertion and merge sort, take selection slots 1 and 2, whose
        // points go to series 0 and 1.
        Marcar(w.v, 0);
        Marcar(w.v, 6);
    }

    // Starts a slow iteration and returns once it has measured something.
    static void EnMedioDeUnaIteracion(TVentanas& w, QAction* comenzar)
    {
        // Reversed keys make insertion sort quadratic, so at 200 000 keys the iteration lasts long
        // enough to be interrupted.
        w.a.OtrasClaves(tiInverso);
        // After the two set-up Steps on four sizes, both series hold 8 points. Once series 1
        // passes that count, a point of the new iteration has been drawn.
        const int antes = w.v->Chart1->Serie(0)->NumPuntos();
        comenzar->trigger();
        // The trigger returns while the measurement is still running, so the test can act in the
        // middle of an iteration.
        QVERIFY(w.a.Midiendo());
        QTRY_VERIFY_WITH_TIMEOUT(w.v->Chart1->Serie(1)->NumPuntos() > antes, 20000);
        // Checked a second time, so the cancel that follows lands inside the iteration and not
        // after it has finished.
        QVERIFY(w.a.Midiendo());
    }

    // Everything an iteration may change.
    struct TEstado {
        // The (x, y) points of every chart series, in series order.
        std::vector<std::vector<std::pair<double, double>>> series;
        // For each selection slot 1..9, the Suma, Min and Max vectors in that order: 27 vectors in
        // all.
        std::vector<std::vector<double>> estadisticas;
        int iteracion;
        QString panel0;
        // The defaulted comparison checks every member, so a single QVERIFY covers points,
        // statistics, iteration and panel.
        bool operator==(const TEstado&) const = default;
    };

    static TEstado Estado(TVentanas& w)
    {
        TEstado e;
        // Walks all TGrafico::NumSeries series, not only the nine of points, so mean lines and
        // curves are compared too.
        for (int s = 0; s < TGrafico::NumSeries; s++) {
            e.series.emplace_back();
            for (int i = 0; i < w.v->Chart1->Serie(s)->NumPuntos(); i++)
                e.series.back().emplace_back(w.v->Chart1->Serie(s)->X(i), w.v->Chart1->Serie(s)->Y(i));
        }
        // Selection slots are numbered from 1, as Sel(1) and Suma(1) are in the other tests.
        for (int p = 1; p <= 9; p++) e.estadisticas.insert(e.estadisticas.end(), {w.a.Suma(p), w.a.Min(p), w.a.Max(p)});
        e.iteracion = w.a.Iteracion();
        e.panel0 = w.v->TextoPanel(0);
        return e;
    }

private slots:
    // Runs before each test. The C locale gives '.' as the decimal mark, unless a test sets the
    // Spanish locale before building its window.
    void init() { QLocale::setDefault(QLocale::c()); }

    // Escape or Stop in the middle of an iteration, in a Step or a Run: what
    // the last whole iteration left stays exactly as it was.
    void cancelarNoDejaNada_data()
    {
        QTest::addColumn<bool>("ejecutar");
        QTest::addColumn<bool>("detener");
        // Each row pairs Step or Run with Escape or Stop, so all four ways of breaking off an
        // iteration are tried.
        QTest::newRow("paso, escape") << false << false;
        QTest::newRow("ejecutar, escape") << true << false;
        QTest::newRow("paso, detener") << false << true;
        QTest::newRow("ejecutar, detener") << true << true;
    }

    void cancelarNoDejaNada()
    {
        QFETCH(bool, ejecutar);
        QFETCH(bool, detener);
        TVentanas w;
        TVentPpal* v = w.v;
        // Two whole Steps on sorted keys leave iteration 2, with 8 points per live series, as the
        // state the cancel must preserve.
        Larga(w);
        Paso(w);
        Paso(w);
        const TEstado antes = Estado(w);
        // Cancel is available only while something is being measured.
        QVERIFY(!v->ActCancelar->isEnabled());
        EnMedioDeUnaIteracion(w, ejecutar ? v->ActEjecutar : v->ActPaso);
        QVERIFY(v->ActCancelar->isEnabled());
        QVERIFY(v->ActDetener->isEnabled());
        // Pause is offered only in a Run, never in a single Step.
        QCOMPARE(v->ActPausar->isEnabled(), ejecutar);
        (detener ? v->ActDetener : v->ActCancelar)->trigger();
        // Waits until the engine is idle again; the test requires that to report true.
        QVERIFY(Esperar(w));
        // The broken-off iteration left no point, statistic, iteration count or panel text behind.
        QVERIFY(Estado(w) == antes);
        QCOMPARE(v->TextoPanel(2), QString("Iteración cancelada"));
        // Only Stop marks the next start as a fresh one. Escape keeps the two whole iterations.
        QCOMPARE(w.a.Reiniciar(), detener);
        for (QAction* a : {v->ActCancelar, v->ActDetener, v->ActPausar}) QVERIFY(!a->isEnabled());
        QVERIFY(v->ActEjecutar->isEnabled());
        QVERIFY(v->lisAlgs->isEnabled());
        // The next Step counts on from the last whole iteration, or starts afresh after Stop.
        w.a.OtrasClaves(tiOrdenado);
        // Back on sorted keys, this Step is quick. After Escape it is iteration 3, with 3 × 4 = 12
        // points; after Stop it is iteration 1, with 4 points.
        Paso(w);
        QCOMPARE(w.a.Iteracion(), detener ? 1 : 3);
        QCOMPARE(v->Chart1->Serie(0)->NumPuntos(), detener ? 4 : 12);
    }

    void cerrarDuranteUnaMedida()
    {
        TVentanas w;
        Larga(w);
        w.v->show();
        EnMedioDeUnaIteracion(w, w.v->ActEjecutar);
        QStringList preguntas;
        // Global hook that answers the window's questions instead of a dialog; index 1 is the
        // "don't save" answer.
        RespuestaPregunta = [&](const QString& p) {
            preguntas << p;
            return 1;  // No guardar
        };
        // Clears the hook when the test leaves, even through a failed QVERIFY, so later tests get
        // real dialogs again.
        const auto fin = qScopeGuard([] { RespuestaPregunta = nullptr; });
        // While a measurement runs, close() declines at first. The window then goes away on its
        // own, which the QTRY_VERIFY below waits for.
        QVERIFY(!w.v->close());
        QCOMPARE(preguntas, QStringList{"¿Guardar los cambios del experimento?"});
        QTRY_VERIFY(!w.v->isVisible());
        QVERIFY(!w.a.Midiendo());
        // No iteration had completed before the close, so the count is still 0.
        QCOMPARE(w.a.Iteracion(), 0);
    }

    void arranque()
    {
        TVentanas w;
        TVentPpal* v = w.v;
        QCOMPARE(v->windowTitle(), QString("Vartelo"));
        // A minimum size of 638 × 450, yet the frame must still fit the screen's available width.
        QVERIFY(v->width() >= 638 && v->height() >= 450);
        QVERIFY(v->frameGeometry().width() <= v->screen()->availableGeometry().width());
        // One row per algorithm, matching the 14 rows of the algorithm table. None are checked at
        // start.
        QCOMPARE(v->lisAlgs->count(), 14);
        for (int i = 0; i < 14; i++) QCOMPARE(v->lisAlgs->item(i)->checkState(), Qt::Unchecked);
        QCOMPARE(v->lisAlgs->currentRow(), 0);
        QCOMPARE(v->lisAlgs->item(13)->text(), QString("Ordenación Dos Tercios"));
        QCOMPARE(v->lisMedida->currentText(), QString("Comparaciones"));
        QCOMPARE(v->lisMedida->count(), 6);
        // Settings and printing work with nothing selected. Every action listed next needs at
        // least one selected algorithm.
        for (QAction* a : {v->ActImprimir, v->ActOpcIni, v->ActOpcPtos, v->ActNube, v->ActOpcPesos})
            QVERIFY(a->isEnabled());
        for (QAction* a : {v->ActPaso, v->ActEjecutar, v->ActPausar, v->ActDetener, v->ActCongelar,
                           v->ActDescongelar, v->ActCancelar})
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        QVERIFY(v->ActNube->isChecked());
        // The "Imagen" property is 4 while the cloud is on and 3 while it is off, as nubeDosVeces
        // shows.
        QCOMPARE(v->ActNube->property("Imagen").toInt(), 4);
        QCOMPARE(v->TextoPanel(0), QString("Iteración:"));
        QCOMPARE(v->TextoPanel(1), QString("N = "));
        QCOMPARE(v->TextoPanel(2), QString());
        // With nothing ever selected the title is a single empty line. After deselecting, as in
        // marcarElPrimero, it is an empty list.
        QCOMPARE(Titulo(v), QStringList{""});
        for (int s = 0; s < TGrafico::NumSeries; s++) QVERIFY(!v->Chart1->Serie(s)->Activa());
        QCOMPARE(v->ActPaso->shortcut(), QKeySequence(Qt::Key_F2));
        QCOMPARE(v->ActOpcIni->shortcut(), QKeySequence(Qt::Key_F10));
        QCOMPARE(v->ActEjecutar->toolTip(), QString("Ejecutar algoritmo(s) (F3)"));
        QCOMPARE(v->ActCongelar->text(), QString("Congelar gráficos"));
        QCOMPARE(v->ActPaso->property("Categoria").toString(), QString("Animacion"));
        // Widgets and actions are found by objectName, so renaming any of them breaks the lookups
        // here.
        for (const char* nombre : {"ToolBar1", "lisAlgs", "lisMedida", "Label3", "StatusBar1", "Chart1",
                                   "PopupMenu1", "ToolButton15", "ActPaso", "Curva1", "N3D1", "Series1",
                                   "Series20", "ToolButton1", "ToolButton17"})
            QVERIFY2(v->findChild<QObject*>(nombre), nombre);
        // Series 0..8 hold points and are named by slot ("Alg. 3" is index 2). Series 9..17 are
        // their means, and 18 onward are the curves.
        QCOMPARE(v->Chart1->Serie(2)->Titulo(), QString("Alg. 3"));
        QCOMPARE(v->Chart1->Serie(18)->Titulo(), QString("Curva 1"));
        QCOMPARE(v->Chart1->Serie(15)->Color(), QColor(255, 0, 128));
        QCOMPARE(v->Chart1->Serie(0)->Estilo(), psCross);
        // The default list of sizes has 50 entries.
        QCOMPARE(w.a.Doc().FAjustes.tams.size(), std::size_t(50));
    }

    // The window opens as it was closed last.
    void recuerdaSuTamano()
    {
        {
            // The first window lives only in this block, so it is closed and destroyed before the
            // second one reads the saved size.
            TVentanas w;
            w.v->show();
            w.v->resize(700, 500);
            w.v->close();
            QTRY_VERIFY(!w.v->isVisible());
        }
        TVentanas w;
        QCOMPARE(w.v->size(), QSize(700, 500));
        // Clears the stored settings, so the saved size does not leak into later tests.
        QSettings().clear();  // the next tests open as at a first start
    }

    void nubeDosVeces()
    {
        TVentanas w;
        w.v->ActNube->trigger();
        QVERIFY(!w.a.Doc().FAjustes.nube);
        QCOMPARE(w.v->ActNube->property("Imagen").toInt(), 3);
        w.v->ActNube->trigger();
        QVERIFY(w.a.Doc().FAjustes.nube);
        QCOMPARE(w.v->ActNube->property("Imagen").toInt(), 4);
        // Changing the cloud setting marks the next start as a fresh one.
        QVERIFY(w.a.Reiniciar());
    }

    void marcarElPrimero()
    {
        TVentanas w;
        Marcar(w.v, 0);
        for (QAction* a : {w.v->ActPaso, w.v->ActEjecutar, w.v->ActCongelar}) QVERIFY(a->isEnabled());
        QVERIFY(!w.v->ActDescongelar->isEnabled());
        QVERIFY(w.v->Chart1->Serie(0)->Activa());
        // Once something is selected the panel shows iteration 0, and "---" stands for the size
        // until one is measured.
        QCOMPARE(w.v->TextoPanel(0), QString("Iteración: 0"));
        QCOMPARE(w.v->TextoPanel(1), QString("---"));
        QCOMPARE(Titulo(w.v), QStringList{"Alg. 1: Ordenación Inserción [Comp PA]"});
        // The third argument false unchecks the row, and the window resets at once.
        Marcar(w.v, 0, false);
        QCOMPARE(Titulo(w.v), QStringList{});
        QVERIFY(!w.v->ActPaso->isEnabled());
        QVERIFY(!w.v->Chart1->Serie(0)->Activa());
    }

    void posicionesEnOrdenDeLista()
    {
        TVentanas w;
        Marcar(w.v, 5);
        Marcar(w.v, 2);
        // Slots follow list order, not click order: row 5 was checked first yet takes slot 2.
        QCOMPARE(w.a.NumSel(), 2);
        QCOMPARE(w.a.Sel(1), 2);
        QCOMPARE(w.a.Sel(2), 5);
        // A title counts its algorithm by slot, so row 2 (bubble sort) is "Alg. 1".
        QCOMPARE(Titulo(w.v)[0], QString("Alg. 1: Ordenación Burbuja [Comp PA]"));
    }

    void pasos()
    {
        TVentanas w;
        Pequena(w);
        Marcar(w.v, 0);  // insertion on sorted keys: n - 1 comparisons
        Marcar(w.v, 6);  // merge sort
        Paso(w);
        Paso(w);
        QCOMPARE(w.v->TextoPanel(0), QString("Iteración: 2"));
        QCOMPARE(w.v->TextoPanel(1), QString("N = 30"));
        TSerie* puntos = w.v->Chart1->Serie(0);
        TSerie* media = w.v->Chart1->Serie(9);
        // Two iterations × three sizes = 6 points in series 0, and the same in series 1.
        QCOMPARE(puntos->NumPuntos(), 6);
        QCOMPARE(w.v->Chart1->Serie(1)->NumPuntos(), 6);
        // The mean line of slot 1 (series 9) has one point per size, whatever the iteration count.
        QCOMPARE(media->NumPuntos(), 3);
        const double n[3] = {10, 20, 30};
        for (int j = 0; j < 3; j++) {
            QCOMPARE(media->X(j), n[j]);
            QCOMPARE(media->Y(j), n[j] - 1);
            QCOMPARE(w.a.Min(1)[j], n[j] - 1);
            QCOMPARE(w.a.Max(1)[j], n[j] - 1);
            // Sum over two iterations of n − 1 comparisons each: for example, 2 × 9 = 18 at n =
            // 10.
            QCOMPARE(w.a.Suma(1)[j], 2 * (n[j] - 1));
        }
        QCOMPARE(puntos->X(0), 10.0);
        QCOMPARE(puntos->X(5), 30.0);
        // A change of selection resets at once.
        Marcar(w.v, 6, false);
        QCOMPARE(w.a.Iteracion(), 0);
        QCOMPARE(puntos->NumPuntos(), 0);
        QCOMPARE(media->NumPuntos(), 0);  // no mean where nothing was measured
        // After the reset, Min holds the sentinel 1e20 until the first measurement.
        QCOMPARE(w.a.Min(1)[0], 1e20);
        // Removing row 6 frees slot 2, so its series goes inactive.
        QVERIFY(!w.v->Chart1->Serie(1)->Activa());
    }

    void ejecutarPausarYDetener()
    {
        TVentanas w;
        Pequena(w);
        Marcar(w.v, 1);
        Marcar(w.v, 3);
        TVentPpal* v = w.v;
        v->ActEjecutar->trigger();
        // During a Run, Step, Pause, Stop and Cancel are live, while the selection, the measure,
        // the cloud and freezing are locked.
        QVERIFY(!v->ActEjecutar->isEnabled() && v->ActPausar->isEnabled() && v->ActDetener->isEnabled() &&
                v->ActPaso->isEnabled() && !v->ActCongelar->isEnabled() && !v->lisAlgs->isEnabled() &&
                !v->lisMedida->isEnabled() && !v->ActNube->isEnabled() && v->ActCancelar->isEnabled());
        // Pause lets the iteration under way end, and says so at once.
        v->ActPausar->trigger();
        // The notice shows at once, before the iteration has ended.
        QCOMPARE(v->TextoPanel(2), QString("Pausa pendiente: termina la iteración en curso"));
        QVERIFY(Esperar(w));
        // The Run ended after finishing exactly the iteration that was under way.
        QCOMPARE(w.a.Iteracion(), 1);
        QVERIFY(v->ActEjecutar->isEnabled());
        QVERIFY(v->ActCongelar->isEnabled());
        for (QAction* a : {v->ActPausar, v->ActDetener, v->ActCancelar}) QVERIFY(!a->isEnabled());
        QVERIFY(v->lisAlgs->isEnabled());

        // Pause keeps the statistics; Run goes on from them.
        v->ActEjecutar->trigger();
        v->ActPausar->trigger();
        QVERIFY(Esperar(w));
        QCOMPARE(w.a.Iteracion(), 2);
        // 2 × 3 = 6 points: the second Run added to the first.
        QCOMPARE(v->Chart1->Serie(0)->NumPuntos(), 6);

        // Stop: the next start clears first.
        v->ActEjecutar->trigger();
        v->ActDetener->trigger();
        QVERIFY(Esperar(w));
        // After Stop the next start clears first, so the following Run leaves one iteration and 3
        // points.
        QVERIFY(w.a.Reiniciar());
        v->ActEjecutar->trigger();
        v->ActPausar->trigger();
        QVERIFY(Esperar(w));
        QCOMPARE(w.a.Iteracion(), 1);
        QCOMPARE(v->Chart1->Serie(0)->NumPuntos(), 3);
        QCOMPARE(v->TextoPanel(0), QString("Iteración: 1"));
    }

    void pasoTrasDetenerReinicia()
    {
        TVentanas w;
        Pequena(w);
        Marcar(w.v, 0);
        Paso(w);
        Paso(w);
        // Stop is called directly while idle, and it still makes the next Step begin again at
        // iteration 1.
        w.v->ActDetenerExecute();
        Paso(w);
        QCOMPARE(w.v->TextoPanel(0), QString("Iteración: 1"));
        QCOMPARE(w.v->Chart1->Serie(0)->NumPuntos(), 3);
    }

    // Weights too large for the counts: the engine refuses the measurement.
    void errorEnLaEjecucionDevuelveLosEstados()
    {
        TVentanas w;
        TRespuestas r;
        Pequena(w);
        Marcar(w.v, 0);
        // Weights of 1e308 make any count of a few units, times its weight, exceed the largest
        // double (about 1.8e308), so the weighted sum overflows.
        w.a.Ajustar([](TAjustesMedida& a) {
            a.medida = mSumaPonderada;
            a.pesos = {1e308, 1e308, 1e308};
        });
        w.v->ActEjecutar->trigger();
        QVERIFY(Esperar(w));
        // TRespuestas collects the message boxes the window would show: their texts, icons and
        // titles.
        QCOMPARE(r.textos, QStringList{"¡Desbordamiento de coma flotante en la suma ponderada!"});
        QCOMPARE(r.iconos.value(0), QMessageBox::Critical);
        QCOMPARE(r.titulos.value(0), QString("Vartelo"));
        // After the error the window is back at rest, with Run available and nothing counted.
        QVERIFY(w.v->ActEjecutar->isEnabled());
        QVERIFY(!w.v->ActPausar->isEnabled());
        QVERIFY(w.v->lisAlgs->isEnabled());
        QCOMPARE(w.a.Iteracion(), 0);
    }

    void puntoFinalDelMensaje_data()
    {
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("mostrado");
        // Text ending in '!' is shown as it is.
        QTest::newRow("exclamación") << "¡Indice de tamaño fuera de rango!" << "¡Indice de tamaño fuera de rango!";
        // Text ending in a letter or a digit gains a final period. A period, a trailing blank or
        // empty text are left alone.
        QTest::newRow("letra") << "División por cero" << "División por cero.";
        QTest::newRow("punto") << "Hecho." << "Hecho.";
        QTest::newRow("blanco") << "Fin " << "Fin ";
        QTest::newRow("cifra") << "Límite 9" << "Límite 9.";
        QTest::newRow("vacío") << "" << "";
    }

    void puntoFinalDelMensaje()
    {
        QFETCH(QString, mensaje);
        QFETCH(QString, mostrado);
        // TextoError is static, so no window is needed for this check.
        QCOMPARE(TAplicacion::TextoError(mensaje), mostrado);
    }

    void limiteDeNueve()
    {
        TVentanas w;
        TRespuestas r;
        for (int i = 0; i < 9; i++) Marcar(w.v, i);
        QCOMPARE(w.a.NumSel(), 9);
        // A tenth row is refused with a message and is left unchecked, so the count stays at 9.
        Marcar(w.v, 12);
        QCOMPARE(r.textos, QStringList{"¡No se pueden comparar más de 9 algoritmos!"});
        QCOMPARE(w.v->lisAlgs->item(12)->checkState(), Qt::Unchecked);
        QCOMPARE(w.a.NumSel(), 9);
        QCOMPARE(Titulo(w.v).size(), 9);

        // With three frozen, the seventh live entry is already too many.
        TVentanas w2;
        // Three frozen series plus six live ones fill the nine places, so checking row 9 is the
        // second refusal.
        for (int i = 0; i < 3; i++) Marcar(w2.v, i);
        w2.v->ActCongelar->trigger();
        for (int i = 3; i < 9; i++) Marcar(w2.v, i);
        Marcar(w2.v, 9);
        QCOMPARE(r.textos.size(), 2);
        // Only the six live rows count as selected; the frozen three count separately, in NumCong.
        QCOMPARE(w2.a.NumSel(), 6);
        QCOMPARE(Titulo(w2.v).size(), 9);
        QVERIFY(!w2.v->Chart1->Serie(8)->Activa() || w2.a.NumCong() + w2.a.NumSel() == 9);
    }

    void congelarYAnadir()
    {
        TVentanas w;
        Pequena(w);
        Marcar(w.v, 0);
        Marcar(w.v, 1);
        Paso(w);
        // Freezing unchecks the rows and disables Step until a new live row is checked; unfreezing
        // becomes possible.
        w.v->ActCongelar->trigger();
        QVERIFY(w.v->ActDescongelar->isEnabled());
        QVERIFY(!w.v->ActPaso->isEnabled());
        QCOMPARE(w.v->lisAlgs->item(0)->checkState(), Qt::Unchecked);
        // The new live row comes after the two frozen ones, so it is numbered "Alg. 3".
        Marcar(w.v, 6);
        QCOMPARE(Titulo(w.v), (QStringList{"Alg. 1: Ordenación Inserción [Comp ORD]",
                                           "Alg. 2: Ordenación Selección [Comp ORD]",
                                           "Alg. 3: Ordenación Fusión [Comp ORD]"}));
        // Only the live slot is measured: series 2 gets its 3 points, while the frozen series 0
        // and 1 keep the 3 they already had.
        Paso(w);
        QCOMPARE(w.v->Chart1->Serie(0)->NumPuntos(), 3);
        QCOMPARE(w.v->Chart1->Serie(1)->NumPuntos(), 3);
        QCOMPARE(w.v->Chart1->Serie(2)->NumPuntos(), 3);
        // Series 11 is the mean line of slot 3 (9 + 2).
        QCOMPARE(w.v->Chart1->Serie(11)->NumPuntos(), 3);

        // A new measure rewrites only the live line.
        w.v->lisMedida->setCurrentIndex(1);
        // The handler is called by hand after the index is set.
        w.v->lisMedidaChange();
        QCOMPARE(Titulo(w.v)[0], QString("Alg. 1: Ordenación Inserción [Comp ORD]"));
        // Only the live title announces the next measure, until the next start; the frozen titles
        // keep the measure they were measured with.
        QCOMPARE(Titulo(w.v)[2], QString("Alg. 3: Ordenación Fusión [Comp ORD] → próxima: [Movs ORD]"));
        QVERIFY(w.a.Reiniciar());

        // Means of two frozen and one live series.
        w.v->Mostrarmedia1->trigger();
        // Means appear for the three occupied slots, series 9..11, and for none of 12..17.
        for (int s = 9; s < 18; s++) QCOMPARE(w.v->Chart1->Serie(s)->Activa(), s < 12);

        // Unfrozen, every series goes, its mean line with it.
        w.v->ActDescongelar->trigger();
        // Unfreezing clears every series, frozen and live alike, so nothing is left to step, run
        // or freeze.
        QCOMPARE(Titulo(w.v), QStringList{});
        for (int s = 0; s < 9; s++) {
            QVERIFY(!w.v->Chart1->Serie(s)->Activa());
            QCOMPARE(w.v->Chart1->Serie(s)->NumPuntos(), 0);
            QVERIFY(!w.v->Chart1->Serie(TGrafico::SerieMedia(s))->Activa());
        }
        for (QAction* a : {w.v->ActPaso, w.v->ActEjecutar, w.v->ActCongelar, w.v->ActDescongelar})
            QVERIFY(!a->isEnabled());
    }

    void textoDeMedida_data()
    {
        // Each row gives the measure index, the initial key kind as an integer, its parameter (−1
        // for none), the locale and the expected text inside the brackets.
        QTest::addColumn<int>("medida");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<double>("param");
        QTest::addColumn<bool>("coma");
        QTest::addColumn<QString>("texto");
        QTest::newRow("movs inv") << 1 << 4 << -1.0 << false << "Movs INV";
        QTest::newRow("va punto") << 0 << 2 << 2.5 << false << "Comp VA 2.50";
        QTest::newRow("va coma") << 0 << 2 << 2.5 << true << "Comp VA 2,50";
        // For this kind the text has no space before the parameter, and the percentage uses the
        // locale's decimal mark.
        QTest::newRow("casi ordenado") << 0 << 5 << 5.0 << true << "CompORD 5,0 %";
        QTest::newRow("pendientes") << 3 << 1 << -1.0 << false << "Llam. Pen. VA 1.0";
        QTest::newRow("suma") << 4 << 3 << -1.0 << false << "Suma Pond. ORD";
        QTest::newRow("tiempo") << 5 << 0 << -1.0 << false << "Tiempo PA";
    }

    void textoDeMedida()
    {
        QFETCH(int, medida);
        QFETCH(int, tipo);
        QFETCH(double, param);
        QFETCH(bool, coma);
        QFETCH(QString, texto);
        // The locale must be set before the window is built, since the title is formatted with it.
        QLocale::setDefault(coma ? QLocale(QLocale::Spanish, QLocale::Spain) : QLocale::c());
        TVentanas w;
        w.a.Ajustar([&](TAjustesMedida& a) {
            a.tipoIni = static_cast<TTipoIni>(tipo);
            a.paramIni = param;
        });
        w.v->lisMedida->setCurrentIndex(medida);
        w.v->lisMedidaChange();
        // Row 4 is Shell sort. As the only selection it is "Alg. 1", in a title that includes the
        // measure text.
        Marcar(w.v, 4);
        QCOMPARE(Titulo(w.v), QStringList{"Alg. 1: Ordenación Shell (h,1) [" + texto + "]"});
        // Only the time measure changes the y-axis label.
        QCOMPARE(w.v->Chart1->EtiquetaY(), medida == mTiempo ? "Tiempo (µs)" : "Número de Operaciones");
    }

    // Points of another measure than the title's, and their mean, are drawn
    // fainter: nothing in the axes keeps the series' full colour.
    void otraMedidaMasTenue()
    {
        TVentanas w;
        Pequena(w);
        Marcar(w.v, 0);
        w.v->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.v));
        Paso(w);
        auto Vivos = [&] {
            // Gives the chart time to redraw before the grab.
            QTest::qWait(300);  // the chart has been redrawn
            const QImage imagen = w.v->Chart1->grab(TAccesoGrafico::Ejes(w.v->Chart1)).toImage();
            int vivos = 0;
            for (int y = 0; y < imagen.height(); y++)
                for (int x = 0; x < imagen.width(); x++) {
                    const QColor c = imagen.pixelColor(x, y);
                    // A pixel counts as vivid when its strongest and weakest channels differ by
                    // more than 150. For example (255, 0, 128) scores 255 and counts, while any
                    // grey scores 0.
                    vivos += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 150;
                }
            return vivos;
        };
        QVERIFY(Vivos() > 0);
        w.v->lisMedida->setCurrentIndex(mMovimientos);
        w.v->lisMedidaChange();
        // Under another measure not one pixel in the axes keeps full saturation.
        QCOMPARE(Vivos(), 0);
    }

    // With nothing left to show, the axes are those of a fresh start.
    void sinNadaLosEjesDelPrincipio()
    {
        TVentanas w;
        QCustomPlot* plot = TAccesoGrafico::Plot(w.v->Chart1);
        w.v->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.v));
        QTest::qWait(300);
        // The ranges after the first paint with nothing shown are what the chart must return to.
        const QCPRange x0 = plot->xAxis->range(), y0 = plot->yAxis->range();
        Pequena(w);
        Marcar(w.v, 0);
        Paso(w);
        // The axis has grown to take in the data up to n = 30.
        QTRY_VERIFY(plot->xAxis->range().upper > 30);
        Marcar(w.v, 0, false);
        // Unchecking the only row brings the axes back to exactly the first ranges.
        QTRY_COMPARE(plot->xAxis->range(), x0);
        QCOMPARE(plot->yAxis->range(), y0);
    }

    void comoPuntosDosVeces()
    {
        TVentanas w;
        std::vector<TEstiloPuntero> antes;
        // Records each point series' own style, so the second toggle can be checked against it.
        for (int s = 0; s < 9; s++) antes.push_back(w.v->Chart1->Serie(s)->Estilo());
        w.v->Mostrarcomopuntos1->trigger();
        for (int s = 0; s < 9; s++) QCOMPARE(w.v->Chart1->Serie(s)->Estilo(), psSmallDot);
        w.v->Mostrarcomopuntos1->trigger();
        for (int s = 0; s < 9; s++) QCOMPARE(w.v->Chart1->Serie(s)->Estilo(), antes[s]);
    }

    void vista3DYVuelta()
    {
        TVentanas w;
        Pequena(w);
        Marcar(w.v, 0);
        Paso(w);
        // A fixed size, so that the grabs before and after the 3D view compare pixel by pixel.
        w.v->resize(800, 500);
        const QImage antes = w.v->Chart1->grab().toImage();
        w.v->N3D1->trigger();
        QVERIFY(w.v->Chart1->Vista3D());
        QVERIFY(w.v->N3D1->isChecked());
        const QImage en3D = w.v->Chart1->grab().toImage();
        QVERIFY(en3D != antes);
        w.v->N3D1->trigger();
        QVERIFY(!w.v->Chart1->Vista3D());
        // Leaving 3D gives back an image identical to the first one.
        QCOMPARE(w.v->Chart1->grab().toImage(), antes);
    }

    void imprimirAPdf()
    {
        TVentanas w;
        Marcar(w.v, 0);
        const QString ruta = QDir::temp().filePath("vartelo-prueba.pdf");
        for (bool vista3D : {false, true}) {
            QFile::remove(ruta);
            w.v->Chart1->FijarVista3D(vista3D);
            QPrinter impresora(QPrinter::HighResolution);
            impresora.setOutputFormat(QPrinter::PdfFormat);
            impresora.setOutputFileName(ruta);
            w.v->Chart1->Imprimir(impresora);
            // More than 1000 bytes is taken as a sign that the chart was drawn into the PDF, in
            // both 2D and 3D.
            QVERIFY(QFileInfo(ruta).size() > 1000);
        }
        QFile::remove(ruta);
    }

    // "Núcleos…" sets the threads of the next iterations and is remembered.
    void nucleosRecordados()
    {
        // Resets the stored core count to 0 when the test ends, even on failure, so other tests
        // start with the machine's count.
        const auto limpiar = qScopeGuard([] { GuardarAjuste(TClave::Nucleos, 0); });
        {
            TVentanas w;
            QCOMPARE(w.a.S().Marcha().Nucleos(), NucleosMaquina());
            // The dialog is modal, so the trigger below blocks until this timer finds the dialog,
            // sets 1 and accepts it.
            QTimer::singleShot(50, w.v, [&] {
                auto* d = w.v->findChild<QInputDialog*>("DlgNucleos");
                QVERIFY(d && d->isVisible());
                QCOMPARE(d->intValue(), NucleosMaquina());
                d->setIntValue(1);
                d->accept();
            });
            w.v->ActNucleos->trigger();
            QCOMPARE(w.a.S().Marcha().Nucleos(), 1);
        }
        // A new window reads the saved value, so the choice survives a restart.
        TVentanas w;
        QCOMPARE(w.a.S().Marcha().Nucleos(), 1);
    }

    void imprimirCanceladoNoImprime()
    {
        TVentanas w;
        bool visto = false;
        // Rejects whatever modal dialog is up 50 ms later. Without one, visto stays false and the
        // test fails.
        QTimer::singleShot(50, w.v, [&] {
            if (QDialog* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                visto = true;
                d->reject();
            }
        });
        w.v->ActImprimirExecute();
        QVERIFY(visto);
    }

    // On log-log axes a power law is a straight line; what is not positive
    // there is left out without an error.
    void escalaLogaritmica()
    {
        TVentanas w;
        TRespuestas r;
        Pequena(w);
        Marcar(w.v, 0);
        Paso(w);
        w.v->Mostrarmedia1->trigger();
        // Points are given as {value, size used, size index}.
        w.a.Doc().FSeries[0].puntos.push_back({0, 1, 0});  // a count of 0 at n = 1
        // A value of 5 at n = 0: positive on y, but left out on a logarithmic x axis.
        w.a.Doc().FSeries[0].puntos.push_back({5, 0, 0});
        // Tells the series its point list changed, so the chart picks up the two added points.
        w.v->Chart1->Serie(0)->PuntosCambiados(true);
        w.v->resize(800, 500);
        w.v->show();
        const QImage lineal = w.v->Chart1->grab().toImage();
        w.v->EscalaLog1->trigger();
        QVERIFY(w.v->Chart1->EscalaLog());
        QCustomPlot* plot = TAccesoGrafico::Plot(w.v->Chart1);
        QCOMPARE(plot->xAxis->scaleType(), QCPAxis::stLogarithmic);
        // Every positive value in sight: the smallest is 5, at n = 0, which is itself left out.
        QTRY_VERIFY(plot->yAxis->range().lower > 4 && plot->yAxis->range().lower < 5 &&
                    plot->yAxis->range().upper > 29 && plot->xAxis->range().lower > 0);
        // The logarithmic chart must differ from the linear one drawn before.
        QVERIFY(w.v->Chart1->grab().toImage() != lineal);
        // A round trip through 3D while the axes are logarithmic must raise no error box, which is
        // checked at the end.
        w.v->N3D1->trigger();
        w.v->Chart1->grab();
        w.v->N3D1->trigger();
        w.v->EscalaLog1->trigger();
        // Turning the scale off brings back linear axes.
        QCOMPARE(plot->yAxis->scaleType(), QCPAxis::stLinear);
        QCOMPARE(r.textos, QStringList{});
    }

    // The table of every series shown, as it pastes into a spreadsheet.
    void copiarDatos_data()
    {
        QTest::addColumn<bool>("coma");
        QTest::addColumn<QString>("texto");
        // The two rows differ only in the decimal mark of the curve's K. Points are n − 1
        // comparisons on sorted keys, and the curve 2.5 n gives 25, 50 and 75.
        QTest::newRow("es") << true
                            << "serie\talgoritmo\tmedida\tinicialización\ttipo\tN\tvalor\n"
                               "Alg. 1\tOrdenación Inserción\tComparaciones\tOrdenado\tpunto\t10\t9\n"
                               "Alg. 1\tOrdenación Inserción\tComparaciones\tOrdenado\tpunto\t20\t19\n"
                               "Alg. 1\tOrdenación Inserción\tComparaciones\tOrdenado\tpunto\t30\t29\n"
                               "Curva 1\t2,500 n\t\t\tcurva\t10\t25\n"
                               "Curva 1\t2,500 n\t\t\tcurva\t20\t50\n"
                               "Curva 1\t2,500 n\t\t\tcurva\t30\t75\n";
        QTest::newRow("C") << false
                           << "serie\talgoritmo\tmedida\tinicialización\ttipo\tN\tvalor\n"
                              "Alg. 1\tOrdenación Inserción\tComparaciones\tOrdenado\tpunto\t10\t9\n"
                              "Alg. 1\tOrdenación Inserción\tComparaciones\tOrdenado\tpunto\t20\t19\n"
                              "Alg. 1\tOrdenación Inserción\tComparaciones\tOrdenado\tpunto\t30\t29\n"
                              "Curva 1\t2.500 n\t\t\tcurva\t10\t25\n"
                              "Curva 1\t2.500 n\t\t\tcurva\t20\t50\n"
                              "Curva 1\t2.500 n\t\t\tcurva\t30\t75\n";
    }

    void copiarDatos()
    {
        QFETCH(bool, coma);
        QFETCH(QString, texto);
        QLocale::setDefault(coma ? QLocale(QLocale::Spanish, QLocale::Spain) : QLocale::c());
        TVentanas w;
        Pequena(w);
        Marcar(w.v, 0);
        Paso(w);
        w.v->Curva1->trigger();
        // Sets the dialog's slider directly instead of dragging it.
        DlgCurva->BarraK->setValue(125);  // K = 2,5
        w.v->ActCopiarDatos->trigger();
        // Esperar must report true before the clipboard is read.
        QVERIFY(Esperar(w));
        QCOMPARE(QGuiApplication::clipboard()->text(), texto);
        // The table of means: a row per size, a column per series.
        w.v->ActCopiarMedias->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString("N\tAlg. 1: Ordenación Inserción [Comp ORD]\n10\t9\n20\t19\n30\t29\n"));
    }

    // Chosen in the file dialog, a CSV file in UTF-8; a place that cannot be
    // written says so and leaves nothing.
    void exportarDatos()
    {
        // Under the Spanish locale the exported fields are separated by ';', as the headers below
        // show.
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        TVentanas w;
        TRespuestas r;
        Pequena(w);
        Marcar(w.v, 0);
        Paso(w);
        QTemporaryDir dir;
        // Feeds the path to the file dialog through the hook, then clears the hook so later
        // dialogs are real.
        auto Exportar = [&](const QString& ruta) {
            RespuestaArchivo = [ruta] { return ruta; };
            w.v->ActExportarDatos->trigger();
            RespuestaArchivo = nullptr;
            QVERIFY(Esperar(w));
        };
        Exportar(dir.filePath("datos.csv"));
        QFile archivo(dir.filePath("datos.csv"));
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(archivo.readAll());
        // The file starts with the UTF-8 byte order mark EF BB BF.
        QVERIFY(texto.startsWith(QString::fromUtf8("\xEF\xBB\xBFserie;algoritmo;medida;inicialización;tipo;N;valor\n")));
        QVERIFY(texto.contains("Alg. 1;Ordenación Inserción;Comparaciones;Ordenado;punto;30;29\n"));
        QCOMPARE(r.textos, QStringList{});
        // The lab's tables, each under its own header.
        const char* cabeceras[] = {"serie;ley;N;N medio;media;cociente;parte plana;constante\n",
                                   "serie;N;2N;N medio;2N medio;media N;media 2N;cociente;exponente\n",
                                   "serie;ley predicha;veredicto;valor predicho;comprobada;acertada;media medida;"};
        // Filters 2, 3 and 4 give the ratio, doubling and prediction tables, in that order,
        // matching cabeceras[filtro − 2].
        for (int filtro : {2, 3, 4}) {
            RespuestaFiltro = filtro;
            Exportar(dir.filePath("practica.csv"));
            QFile tabla(dir.filePath("practica.csv"));
            QVERIFY(tabla.open(QIODevice::ReadOnly));
            QVERIFY2(QString::fromUtf8(tabla.readAll()).startsWith(QString::fromUtf8("\xEF\xBB\xBF") + cabeceras[filtro - 2]),
                     cabeceras[filtro - 2]);
        }
        // Back to the plain data table for the failing write.
        RespuestaFiltro = 0;
        // /proc cannot take new files, so saving fails, one message names the path, and no file is
        // left.
        Exportar("/proc/vartelo.csv");
        QCOMPARE(r.textos, QStringList{"No se pudo guardar «/proc/vartelo.csv»: no se puede escribir en esa carpeta."});
        QVERIFY(!QFile::exists("/proc/vartelo.csv"));
    }

    // The chart as shown, in 2D and 3D, to the three formats.
    void guardarImagen()
    {
        TVentanas w;
        TRespuestas r;
        Pequena(w);
        Marcar(w.v, 0);
        Paso(w);
        w.v->resize(700, 480);
        w.v->show();
        QTemporaryDir dir;
        const struct { const char* nombre; QByteArray firma; } formatos[] = {
            {"g.png", "\x89PNG"}, {"g.svg", "<?xml"}, {"g.pdf", "%PDF"}, {"g3d.png", "\x89PNG"}};
        for (const auto& f : formatos) {
            // The 3D view is chosen by whether the file name contains "3d", and N3D1Click applies
            // the new check state.
            w.v->N3D1->setChecked(QString(f.nombre).contains("3d"));
            w.v->N3D1Click();
            const QString ruta = dir.filePath(f.nombre);
            RespuestaArchivo = [ruta] { return ruta; };
            w.v->ActGuardarImagen->trigger();
            RespuestaArchivo = nullptr;
            QFile archivo(ruta);
            QVERIFY2(archivo.open(QIODevice::ReadOnly), f.nombre);
            QVERIFY2(archivo.read(f.firma.size()) == f.firma, f.nombre);
        }
        QImage png(dir.filePath("g.png"));
        // The PNG is saved at twice the chart's on-screen size.
        QCOMPARE(png.size(), w.v->Chart1->size() * 2);
        QCOMPARE(r.textos, QStringList{});
        // An extension other than .png, .svg or .pdf is refused with a message, and no file is
        // written.
        RespuestaArchivo = [&] { return dir.filePath("g.bmp"); };
        w.v->ActGuardarImagen->trigger();
        RespuestaArchivo = nullptr;
        QCOMPARE(r.textos, QStringList{"Formato de imagen no reconocido: el nombre debe acabar en .png, .svg o .pdf."});
        QVERIFY(!QFile::exists(dir.filePath("g.bmp")));
    }

    // The law window: a row per series on the chart, in title order; the
    // button puts the row's law on the chart as curve 1, through the dialog.
    void ajusteDeLeyes()
    {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        TVentanas w;
        // Reversed keys at 100..2000 by 100: twenty sizes, enough for the table to fit a law.
        Preparar(w, tiInverso, 100, 2000, 100);
        Marcar(w.v, 0);
        Marcar(w.v, 6);
        Paso(w);
        w.v->Leyes1->trigger();
        QVERIFY(!DlgLeyes->isHidden());
        QTableWidget* tabla = DlgLeyes->tabLeyes;
        QCOMPARE(tabla->rowCount(), 2);
        QCOMPARE(tabla->item(0, 0)->text(), QString("Alg. 1: Ordenación Inserción [Comp INV]"));
        // Column 1 holds the exponent, "2,00" for insertion sort under the Spanish decimal mark.
        // Column 3 holds the law chosen.
        QCOMPARE(tabla->item(0, 1)->text(), QString("2,00"));
        QCOMPARE(tabla->item(0, 3)->text(), QString("n^2"));
        QCOMPARE(tabla->item(1, 3)->text(), QString("n·lg n"));
        w.v->ActCongelar->trigger();
        Marcar(w.v, 1);
        QCOMPARE(tabla->rowCount(), 3);
        // A row for a series not yet measured says so, instead of giving a law.
        QCOMPARE(tabla->item(2, 3)->text(), QString("datos insuficientes"));
        Paso(w);
        QCOMPARE(tabla->item(2, 3)->text(), QString("n^2"));

        // Column 8 of each row holds the button that puts that row's law on the chart as a curve.
        auto* usar = qobject_cast<QPushButton*>(tabla->cellWidget(0, 8));
        QVERIFY(usar);
        usar->click();
        const TCurvaDoc& c = w.a.Doc().FCurvas[1];
        QCOMPARE(w.a.Doc().FNumCurva, 1);
        QCOMPARE(c.modoK, mkManual);
        QCOMPARE(c.a, 2.0);
        QCOMPARE(c.b, 0.0);
        // Insertion sort on reversed keys makes about n²/2 comparisons, so K comes out close to
        // 0.5.
        QVERIFY(std::fabs(c.K - 0.5) < 0.01);
        QVERIFY(DlgCurva->isVisible());
        QCOMPARE(DlgCurva->etqFormula->text(), FormulaCurva(c));
        QVERIFY(DlgCurva->etqFormula->text().endsWith(" n²"));
        TSerie* curva = w.v->Chart1->Serie(TGrafico::SerieCurva(1));
        QVERIFY(curva->Activa());
        // Point 19 is the twentieth size, 2000, so the curve's value there is K · 2000².
        QCOMPARE(curva->Y(19), c.K * 2000 * 2000);

        // A second trigger hides the law window again.
        w.v->Leyes1->trigger();
        QVERIFY(DlgLeyes->isHidden());
    }

    // Nine series at the default size: the title lines take at most a quarter
    // of the chart's height, and neither they nor the legend cover the axes.
    void nueveSeries()
    {
        TVentanas w;
        Pequena(w);
        // Rows 4..12 fill all nine slots, whose titles make the longest title block.
        for (int i = 4; i < 13; i++) Marcar(w.v, i);
        w.v->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.v));
        Paso(w);
        w.v->Mostrarmedia1->trigger();
        w.v->Curva1->trigger();
        TGrafico* g = w.v->Chart1;
        QTest::qWait(300);  // the chart has been redrawn
        const QRect titulo = TAccesoGrafico::Titulo(g), leyenda = TAccesoGrafico::Leyenda(g),
                    ejes = TAccesoGrafico::Ejes(g);
        // On failure the message gives the title's height against the chart's.
        QVERIFY2(titulo.height() <= g->height() / 4, qPrintable(QString("%1 de %2").arg(titulo.height()).arg(g->height())));
        QVERIFY(titulo.bottom() <= ejes.top());
        QVERIFY(!leyenda.intersects(ejes));
        QVERIFY(g->rect().contains(leyenda));
        // The window must still fit the screen width with all that shown.
        QVERIFY(w.v->size().width() <= w.v->screen()->availableGeometry().width());
    }

    // F1, or the menu's item, opens the guide: every key and every command of
    // a lab session is in it.
    void ayuda()
    {
        TVentanas w;
        QCOMPARE(w.v->ActAyuda->shortcut(), QKeySequence(Qt::Key_F1));
        w.v->ActAyuda->trigger();
        auto* ayuda = w.v->findChild<TDlgAyuda*>();
        QVERIFY(ayuda && ayuda->isVisible());
        const QString guia = ayuda->txtGuia->toPlainText();
        // Each key and command must appear somewhere in the guide's plain text.
        for (const char* texto : {"F1", "F2", "F3", "F4", "F5", "F6", "F10", "Esc", "Ctrl+C", "Ctrl+Mayús+C", "Ctrl+E",
                                  "Ctrl+S", "Ctrl+I", "Ctrl+O", "Ctrl+N", "Ctrl+Z", "Ctrl+Mayús+Z", "Ver una ejecución",
                                  "Mostrar mínimo y máximo", "Tiempo (µs)", "Rápida (m3*)", "Llam. Pen.", "ORD 5,0 %",
                                  "Congele", "Curva…", "Escala logarítmica", "Ajuste de leyes", "Clic derecho",
                                  "arrastre", "Comparaciones", "Movimientos", "Llam. pendientes", "Suma ponderada"})
            QVERIFY2(guia.contains(QString::fromUtf8(texto)), texto);
    }

    // Resting on a point tells what is there; a right-click opens the menu.
    void pistaYMenu()
    {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        TVentanas w;
        // Reversed keys at 1000, 2000 and 3000, so every value of the series is known in advance.
        Preparar(w, tiInverso, 1000, 3000, 1000);
        Marcar(w.v, 0);
        w.v->resize(800, 500);
        w.v->show();
        Paso(w);
        QCustomPlot* plot = TAccesoGrafico::Plot(w.v->Chart1);
        // The largest value is 3000 · 3001 / 2 − 1 = 4 501 499. Once the y range goes past 4 000
        // 000 the axes are final, and Lugar can be trusted.
        QTRY_VERIFY(plot->yAxis->range().upper > 4000000);
        // The point for n = 2000 sits at 2000 · 2001 / 2 − 1 = 2 000 999 comparisons.
        const QPoint lugar = TAccesoGrafico::Lugar(w.v->Chart1, 2000, 2000 * 2001 / 2 - 1);
        // A couple of pixels off the point is still close enough to hit it.
        QHelpEvent ayuda(QEvent::ToolTip, lugar + QPoint(2, 1), plot->mapToGlobal(lugar));
        QApplication::sendEvent(plot, &ayuda);
        // The tooltip uses the Spanish thousands separator.
        QCOMPARE(QToolTip::text(), QString("Alg. 1: Ordenación Inserción [Comp INV] — N = 2000: 2.000.999"));
        // A help event in the far corner, away from every point, leaves no tooltip.
        QHelpEvent lejos(QEvent::ToolTip, QPoint(5, 5), plot->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(plot, &lejos);
        QTRY_VERIFY(QToolTip::text().isEmpty());

        // A right-click anywhere on the chart opens its context menu.
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(100, 100), w.v->Chart1->mapToGlobal(QPoint(100, 100)));
        QApplication::sendEvent(w.v->Chart1, &menu);
        QVERIFY(w.v->PopupMenu1->isVisible());
        w.v->PopupMenu1->close();
    }
};

// Generates the main function, which builds the application and runs every test slot in order.
QTEST_MAIN(TPruebaVentPpal)
#include "vPpal_test.moc"
