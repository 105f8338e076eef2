// "Ver una ejecución": the runs side by side, their counters and clock, the
// typed vector, and the marks they leave on the main chart.
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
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

    // How many pixels high each bar of panel a is drawn at the step shown:
    // the painted run of its middle column. For a sort that holds no key
    // aside, has no auxiliary vector and makes no calls.
    static std::vector<int> Alturas(int a)
    {
        auto* barras = Panel(a)->findChild<QWidget*>("Barras");
        const QImage imagen = barras->grab().toImage();
        const QRgb fondo = barras->palette().base().color().rgb();
        const int n = static_cast<int>(DlgEjecucion->Carrera().claves.size());
        std::vector<int> alturas;
        for (int i = 0; i < n; i++) {
            const int x = static_cast<int>((i + 0.5) * imagen.width() / n);
            int alto = 0;
            for (int y = 0; y < imagen.height(); y++) alto += imagen.pixel(x, y) != fondo;
            alturas.push_back(alto);
        }
        return alturas;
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
        QCOMPARE(DlgEjecucion->Carrera().claves.size(), std::size_t(100));
        QCOMPARE(DlgEjecucion->Carrera().claves.front(), 100);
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

    // Every key is drawn a few pixels high, the smallest too, whatever its
    // sign; a larger key is never drawn lower, and the largest fills the height.
    void alturaDeLasClaves_data()
    {
        QTest::addColumn<QString>("vector");
        QTest::newRow("cero") << "0 5 9 3 7 1";
        QTest::newRow("negativas") << "-7 0 7 3 -2 5";
        QTest::newRow("todas_negativas") << "-3 -2 -9 -1";
        QTest::newRow("una_enorme") << "1 1000000 2 500000 3";
        QTest::newRow("iguales") << "4 4 4 4";
    }

    void alturaDeLasClaves()
    {
        QFETCH(QString, vector);
        TVentanas w;
        Marcar(w.v, 1);  // selection: the bars alone
        w.v->ActVerEjecucion->trigger();
        Escribir(vector);
        QVERIFY(QTest::qWaitForWindowExposed(DlgEjecucion));
        const std::vector<Clave> claves = DlgEjecucion->Carrera().claves;
        const std::vector<int> alturas = Alturas(1);
        const int lleno = Panel(1)->findChild<QWidget*>("Barras")->height();
        for (std::size_t i = 0; i < claves.size(); i++) {
            QVERIFY2(alturas[i] >= TBarras::AltoMinimo - 1, qPrintable(QString("clave %1: %2 px").arg(claves[i]).arg(alturas[i])));
            for (std::size_t j = 0; j < claves.size(); j++)
                if (claves[i] < claves[j]) QVERIFY(alturas[i] <= alturas[j]);
            if (claves[i] == *std::max_element(claves.begin(), claves.end())) QVERIFY(alturas[i] >= lleno - 1);
        }
    }

    // The first vector has the smallest size of the chart's list that a run
    // can have, and its marks stand at that N; a list with none such starts
    // at 24.
    void tamanoInicial_data()
    {
        QTest::addColumn<std::vector<std::int32_t>>("tams");
        QTest::addColumn<int>("tam");
        QTest::newRow("predeterminada") << TAjustesMedida().tams << 100;
        QTest::newRow("de_4_en_4") << ListaTams(4, 40, 4) << 4;
        QTest::newRow("con_1") << std::vector<std::int32_t>{1, 3, 300} << 3;
        QTest::newRow("hasta_256") << std::vector<std::int32_t>{256, 1000} << 256;
        QTest::newRow("ninguna_cabe") << std::vector<std::int32_t>{257, 1000} << 24;
        QTest::newRow("solo_1") << std::vector<std::int32_t>{1} << 24;
    }

    void tamanoInicial()
    {
        QFETCH(std::vector<std::int32_t>, tams);
        QFETCH(int, tam);
        TVentanas w;
        w.a.Ajustar([&](TAjustesMedida& a) { a.tams = tams; });
        Marcar(w.v, 3);
        w.v->ActVerEjecucion->trigger();
        QCOMPARE(DlgEjecucion->spnTam->value(), tam);
        QCOMPARE(DlgEjecucion->Carrera().claves.size(), std::size_t(tam));
        QCOMPARE(w.v->Chart1->MarcasEjecucion().at(0).x, double(tam));
        // Later lists leave the size chosen as it is.
        w.a.Ajustar([](TAjustesMedida& a) { a.tams = ListaTams(10, 100, 10); });
        QCOMPARE(DlgEjecucion->spnTam->value(), tam);
    }

    // Each panel shows its series as the legend draws it, in the palette
    // chosen, as the marks on the chart are; a change of palette redraws
    // both. A run with no series of its own has no picture.
    void colorDeLaPaleta()
    {
        TVentanas w;
        for (int a : {0, 6, 10}) Marcar(w.v, a);
        w.v->ActVerEjecucion->trigger();
        auto Comprobar = [&] {
            for (int i = 0; i < 3; i++) {
                const TSerie* serie = w.v->Chart1->Serie(i);
                auto* muestra = DlgEjecucion->Paneles()[i]->findChild<QLabel*>("etqMuestra");
                QVERIFY(muestra && muestra->isVisibleTo(DlgEjecucion));
                QCOMPARE(muestra->pixmap().toImage(), serie->Muestra(muestra->fontMetrics().height()).toImage());
                QCOMPARE(w.v->Chart1->MarcasEjecucion().at(i).color, serie->Color());
            }
        };
        Comprobar();
        const QImage antes = DlgEjecucion->Paneles()[1]->findChild<QLabel*>("etqMuestra")->pixmap().toImage();
        const QColor colorAntes = w.v->Chart1->MarcasEjecucion().at(1).color;
        w.v->ActPaletaAccesible->trigger();
        QVERIFY(w.v->Chart1->PaletaAccesible());
        Comprobar();
        QVERIFY(DlgEjecucion->Paneles()[1]->findChild<QLabel*>("etqMuestra")->pixmap().toImage() != antes);
        QVERIFY(w.v->Chart1->MarcasEjecucion().at(1).color != colorAntes);
        w.v->ActPaletaAccesible->trigger();  // the next tests start with the default palette
        Comprobar();
        for (int a : {0, 6, 10}) Marcar(w.v, a, false);
        QVERIFY(!DlgEjecucion->Paneles()[0]->findChild<QLabel*>("etqMuestra")->isVisibleTo(DlgEjecucion));
    }

    // The clock's keys work whatever control has the focus, and leave the
    // control as it was.
    void teclasEnCadaControl_data()
    {
        QTest::addColumn<QString>("control");
        for (const char* c : {"edtVector", "spnTam", "btnNuevoVector", "cmbAlg", "btnPlay", "sldPaso", "sldVelocidad"})
            QTest::newRow(c) << QString(c);
    }

    void teclasEnCadaControl()
    {
        QFETCH(QString, control);
        TVentanas w;
        w.v->ActVerEjecucion->trigger();  // nothing checked: the list of algorithms shows
        Escribir("9 3 7 1 8 2 6 4 5");
        auto* foco = DlgEjecucion->findChild<QWidget*>(control);
        QVERIFY(foco && foco->isVisible());
        QApplication::setActiveWindow(DlgEjecucion);
        foco->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), foco);
        const std::vector<Clave> claves = DlgEjecucion->Carrera().claves;
        const int alg = DlgEjecucion->cmbAlg->currentIndex(), velocidad = DlgEjecucion->Velocidad();
        const int pasos = DlgEjecucion->Carrera().NumPasos();
        Tecla(Qt::Key_Right);
        Tecla(Qt::Key_Right);
        QCOMPARE(DlgEjecucion->Paso(), 2);
        Tecla(Qt::Key_Left);
        QCOMPARE(DlgEjecucion->Paso(), 1);
        Tecla(Qt::Key_End);
        QCOMPARE(DlgEjecucion->Paso(), pasos);
        Tecla(Qt::Key_Home);
        QCOMPARE(DlgEjecucion->Paso(), 0);
        Tecla(Qt::Key_Space);
        QVERIFY(DlgEjecucion->Reproduciendo());
        Tecla(Qt::Key_Space);
        QVERIFY(!DlgEjecucion->Reproduciendo());
        QCOMPARE(QApplication::focusWidget(), foco);
        QCOMPARE(DlgEjecucion->Carrera().claves, claves);
        QCOMPARE(DlgEjecucion->edtVector->text(), QString("9 3 7 1 8 2 6 4 5"));
        QCOMPARE(DlgEjecucion->cmbAlg->currentIndex(), alg);
        QCOMPARE(DlgEjecucion->Velocidad(), velocidad);
    }

    // In the vector's box the keys type once a vector is being written there
    // (something typed, or the box clicked): a blank, the cursor moved. Once
    // Enter uses it, they are the clock's again.
    void teclasAlEscribirElVector()
    {
        TVentanas w;
        Marcar(w.v, 0);
        w.v->ActVerEjecucion->trigger();
        Escribir("5 3 8");
        QLineEdit* edt = DlgEjecucion->edtVector;
        QApplication::setActiveWindow(DlgEjecucion);
        DlgEjecucion->btnPlay->setFocus();
        QTest::mouseClick(edt, Qt::LeftButton, {}, QPoint(edt->width() - 4, edt->height() / 2));
        QCOMPARE(QApplication::focusWidget(), edt);
        edt->end(false);
        Tecla(Qt::Key_Space);
        Tecla(Qt::Key_Left);
        Tecla(Qt::Key_Left);
        QTest::keyClicks(edt, "1 ");
        QCOMPARE(edt->text(), QString("5 3 1 8 "));
        QCOMPARE(DlgEjecucion->Paso(), 0);
        QVERIFY(!DlgEjecucion->Reproduciendo());
        Tecla(Qt::Key_End);
        QTest::keyClicks(edt, "2");
        Tecla(Qt::Key_Return);
        QCOMPARE(DlgEjecucion->Carrera().claves, (std::vector<Clave>{5, 3, 1, 8, 2}));
        QCOMPARE(QApplication::focusWidget(), edt);
        Tecla(Qt::Key_Right);
        QCOMPARE(DlgEjecucion->Paso(), 1);
        // Typed over without a click: the first key that is not the clock's
        // starts the writing.
        Tecla(Qt::Key_Home);
        edt->selectAll();
        QTest::keyClicks(edt, "4 1");
        QCOMPARE(edt->text(), QString("4 1"));
        QVERIFY(!DlgEjecucion->Reproduciendo());
        Tecla(Qt::Key_Return);
        QCOMPARE(DlgEjecucion->Carrera().claves, (std::vector<Clave>{4, 1}));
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
