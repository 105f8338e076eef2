// "Ver una ejecución": the runs side by side, their counters and clock, the
// typed vector, and the marks they leave on the main chart.
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

#include "numeros.h"
#include "ventana.h"

class TPruebaEjecucion : public QObject {
    Q_OBJECT

    static TPanelEjecucion* Panel(int a) { return DlgEjecucion->findChild<TPanelEjecucion*>(QString("panAlg%1").arg(a)); }

    // Types the vector as a user would: the text, then Enter.
    static void Escribir(const QString& texto)
    {
        DlgEjecucion->edtVector->setFocus();
        DlgEjecucion->edtVector->selectAll();
        QTest::keyClicks(DlgEjecucion->edtVector, texto);
        QTest::keyClick(DlgEjecucion->edtVector, Qt::Key_Return);
    }

    // A key pressed in the window, where the focus is.
    static void Tecla(Qt::Key tecla)
    {
        QApplication::setActiveWindow(DlgEjecucion);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : DlgEjecucion, tecla);
    }

    static std::vector<Clave> Ordenadas(std::vector<Clave> v)
    {
        std::sort(v.begin(), v.end());
        return v;
    }

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }

    // Every algorithm on typed, sorted, reversed and equal keys, and on two:
    // after the last step the counters say what the engine counts, and the
    // bars are in order.
    void alFinalLoQueCuentaElMotor_data()
    {
        QTest::addColumn<QString>("vector");
        QTest::newRow("escrito") << "5 3 8 1 9 2 7 7 -4 0";
        QTest::newRow("ordenado") << "1 2 3 4 5 6 7 8 9 10 11 12";
        QTest::newRow("inverso") << "12;11;10;9;8;7;6;5;4;3;2;1";
        QTest::newRow("iguales") << "4 4 4 4 4 4 4 4";
        QTest::newRow("dos") << "2 1";
    }

    void alFinalLoQueCuentaElMotor()
    {
        QFETCH(QString, vector);
        TVentanas w;
        for (int a : {0, 1, 2, 3, 4, 5, 6, 7, 8}) Marcar(w.v, a);  // nine at most: the rest in a second round
        w.v->ActVerEjecucion->trigger();
        Escribir(vector);
        for (int ronda = 0; ronda < 2; ronda++) {
            if (ronda == 1) {
                for (int a = 0; a < 9; a++) Marcar(w.v, a, false);
                for (int a : {9, 10, 11, 12, 13}) Marcar(w.v, a);
            }
            const std::vector<Clave> claves = LeerVector(vector.toStdString());
            QCOMPARE(DlgEjecucion->Carrera().claves, claves);
            DlgEjecucion->btnFin->click();
            TAlgoritmos m;
            for (const TEjecucion& e : DlgEjecucion->Carrera().ejecuciones) {
                std::vector<Clave> v = claves;
                const TCuentas c = m.Contar(e.Algoritmo(), v);
                TPanelEjecucion* p = Panel(e.Algoritmo());
                QVERIFY(p);
                QCOMPARE(p->lblComp->text(), "Comparaciones: " + TextoAgrupado(c.comp));
                QCOMPARE(p->lblMov->text(), "Movimientos: " + TextoAgrupado(c.mov));
                QCOMPARE(p->lblLlam->text(), "Llamadas: " + TextoAgrupado(c.llam));
                QCOMPARE(p->lblPend->text(), QString("Pendientes: 0 / máx. %1").arg(c.pend));
                QCOMPARE(p->lblSuma->text(), "Suma ponderada: " + TextoAgrupado(c.comp + c.mov + 5 * c.llam));
                QCOMPARE(p->lblFin->text(), QString("Terminado en %1 pasos").arg(TextoAgrupado(e.NumPasos())));
                QCOMPARE(std::vector<Clave>(p->Estado().V.begin() + 1, p->Estado().V.end()), Ordenadas(claves));
            }
        }
    }

    // Back k operations and forward k again: the very same state, in every
    // panel; the keys and the clock's buttons do the same.
    void atrasYAdelante()
    {
        TVentanas w;
        for (int a : {0, 6, 7, 10, 12}) Marcar(w.v, a);
        w.v->ActVerEjecucion->trigger();
        Escribir("9 3 7 1 8 2 6 4 5 0 11 10");
        DlgEjecucion->btnPlay->setFocus();
        const int pasos = DlgEjecucion->Carrera().NumPasos();
        for (int destino : {1, 17, 100, pasos / 2, pasos - 1}) {
            DlgEjecucion->IrA(destino);
            std::vector<TEstadoEjecucion> antes;
            for (TPanelEjecucion* p : DlgEjecucion->Paneles()) antes.push_back(p->Estado());
            const int k = std::min(destino, 40);
            for (int i = 0; i < k; i++) Tecla(Qt::Key_Left);
            QCOMPARE(DlgEjecucion->Paso(), destino - k);
            for (int i = 0; i < k; i++) DlgEjecucion->btnAdelante->click();
            QCOMPARE(DlgEjecucion->Paso(), destino);
            for (std::size_t i = 0; i < antes.size(); i++) QVERIFY(DlgEjecucion->Paneles()[i]->Estado() == antes[i]);
        }
        Tecla(Qt::Key_Home);
        QCOMPARE(DlgEjecucion->Paso(), 0);
        QVERIFY(!DlgEjecucion->btnAtras->isEnabled());
        Tecla(Qt::Key_End);
        QCOMPARE(DlgEjecucion->Paso(), pasos);
        QVERIFY(!DlgEjecucion->btnAdelante->isEnabled());
        // Played to the end at full speed, it stops there by itself.
        DlgEjecucion->sldVelocidad->setValue(DlgEjecucion->sldVelocidad->maximum());
        QCOMPARE(DlgEjecucion->Velocidad(), 10000);
        Tecla(Qt::Key_Space);
        QVERIFY(DlgEjecucion->Reproduciendo());
        QCOMPARE(DlgEjecucion->Paso(), 0);
        QVERIFY(QTest::qWaitFor([] { return !DlgEjecucion->Reproduciendo(); }, 10000));
        QCOMPARE(DlgEjecucion->Paso(), pasos);
    }

    // A bad entry is named and changes nothing; the vector drawn follows the
    // initialisation and the size chosen; with nothing checked, the one
    // chosen in the window runs.
    void vectorYAlgoritmo()
    {
        TVentanas w;
        TRespuestas r;
        w.a.Ajustar([](TAjustesMedida& a) { a.tipoIni = tiInverso; });
        w.v->ActVerEjecucion->trigger();
        QVERIFY(DlgEjecucion->cmbAlg->isVisible());
        QCOMPARE(DlgEjecucion->Paneles().size(), std::size_t(1));
        QVERIFY(Panel(0));
        QCOMPARE(DlgEjecucion->Carrera().claves.size(), std::size_t(24));
        QCOMPARE(DlgEjecucion->Carrera().claves.front(), 24);
        DlgEjecucion->spnTam->setValue(5);
        QCOMPARE(DlgEjecucion->Carrera().claves, (std::vector<Clave>{5, 4, 3, 2, 1}));
        QCOMPARE(DlgEjecucion->edtVector->text(), QString("5 4 3 2 1"));
        Escribir("3 1 dos");
        QTRY_COMPARE(r.textos, QStringList{"¡Vector: «dos» no es un número entero!"});
        QCOMPARE(DlgEjecucion->Carrera().claves, (std::vector<Clave>{5, 4, 3, 2, 1}));
        DlgEjecucion->cmbAlg->setCurrentIndex(6);
        QVERIFY(Panel(6) && !Panel(0));
        Marcar(w.v, 2);
        QVERIFY(!DlgEjecucion->cmbAlg->isVisible());
        QVERIFY(Panel(2) && !Panel(6));
        // A new initialisation draws a new vector, of the size in use.
        w.a.Ajustar([](TAjustesMedida& a) { a.tipoIni = tiOrdenado; });
        QCOMPARE(DlgEjecucion->Carrera().claves, (std::vector<Clave>{1, 2, 3, 4, 5}));
    }

    // Each run's final count lands on the main chart at its N, in the measure
    // of the chart; nothing of it enters the statistics, the data or the file,
    // and it goes with the window, which Escape closes.
    void marcasEnElGrafico()
    {
        TVentanas w;
        w.a.Ajustar([](TAjustesMedida& a) { a.tams = ListaTams(4, 40, 4); });
        Marcar(w.v, 0);
        Marcar(w.v, 6);
        Paso(w);
        const TDocumento antes = w.a.Doc();
        auto Datos = [&] {
            w.v->ActCopiarDatos->trigger();
            return Esperar(w) ? QGuiApplication::clipboard()->text() : QString();
        };
        const QString datos = Datos();
        w.v->ActVerEjecucion->trigger();
        Escribir("9 3 7 1 8 2 6 4 5 0 11 10");
        auto Marcas = [&] { return w.v->Chart1->MarcasEjecucion(); };
        QCOMPARE(Marcas().size(), std::size_t(2));
        TAlgoritmos m;
        for (std::size_t i = 0; i < 2; i++) {
            std::vector<Clave> v = DlgEjecucion->Carrera().claves;
            QCOMPARE(Marcas()[i].x, 12.0);
            QCOMPARE(Marcas()[i].y, double(m.Contar(i == 0 ? 0 : 6, v).comp));
            QCOMPARE(Marcas()[i].color, w.v->Chart1->Serie(int(i))->Color());
        }
        // In the chart's measure, whatever it becomes; none for time.
        w.v->lisMedida->setCurrentIndex(mMovimientos);
        w.v->lisMedidaChange();
        std::vector<Clave> v = DlgEjecucion->Carrera().claves;
        QCOMPARE(Marcas()[0].y, double(m.Contar(0, v).mov));
        w.v->lisMedida->setCurrentIndex(mTiempo);
        w.v->lisMedidaChange();
        QVERIFY(Marcas().empty());
        w.v->lisMedida->setCurrentIndex(mComparaciones);
        w.v->lisMedidaChange();
        QCOMPARE(Marcas().size(), std::size_t(2));

        QVERIFY(w.a.Doc().FSeries[0] == antes.FSeries[0] && w.a.Doc().FSeries[1] == antes.FSeries[1]);
        QCOMPARE(Datos(), datos);
        Tecla(Qt::Key_Escape);  // closes the window, as in any dialog
        QVERIFY(!DlgEjecucion->isVisible());
        QVERIFY(Marcas().empty());
    }
};

QTEST_MAIN(TPruebaEjecucion)
#include "dEjecucion_test.moc"
