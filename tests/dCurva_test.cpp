// The curve dialog and the curves it draws over the chart.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include "ventana.h"

// Each slot builds its own TVentanas, opens the curve dialog through Curva1 and checks that the
// dialog's boxes and bars, the document's curve (CurvaDoc) and the chart series drawn for it
// agree; init puts the C locale back before every slot, because formula sets another one.
class TPruebaCurva : public QObject {
    Q_OBJECT

    static void Escribir(QLineEdit* edt, const QString& texto)
    {
        // Sets the text and then presses Return, the key the tests use for a typed value to be
        // read; textosMalos relies on the refused text staying in the box afterwards.
        edt->setText(texto);
        QTest::keyClick(edt, Qt::Key_Return);
    }

    // The user's choice in the K mode list.
    static void ElegirModo(int modo)
    {
        // setCurrentIndex alone does not emit activated, which Qt sends only for user interaction,
        // so the signal is emitted by hand to reach the mode handler as a real choice would.
        DlgCurva->lisK->setCurrentIndex(modo);
        emit DlgCurva->lisK->activated(modo);
    }

    // Curve c, numbered 1 or 2 as in the dialog, is drawn as chart series 17 + c, so curve 1 is
    // series 18.
    static TSerie* Curva(TVentanas& w, int c) { return w.v->Chart1->Serie(17 + c); }

    // Ten sizes 100..1000 with known statistics for live position 1.
    static void Estadisticas(TVentanas& w)
    {
        w.a.Ajustar([](TAjustesMedida& a) { a.tams = ListaTams(100, 1000, 100); });
        // Marking algorithm 0 gives the document the live series at position 1 that the statistics
        // below are written into.
        Marcar(w.v, 0);
        for (int j = 0; j < 10; j++) {
            const double n = 100.0 * (j + 1);
            TEstadistica& e = w.a.Doc().Viva(1).estad[j];
            // Ratios to n: min/n is 2 everywhere except j = 4, where n = 500 and (1000 − 100)/500
            // = 1.8; max/n is 3 except j = 8, where n = 900 and (2700 + 900)/900 = 4; the mean,
            // 20n/4 = 5n, gives 5 at every size.
            e.min = 2 * n + (j == 4 ? -100 : 0);  // lowest ratio at index 4
            e.max = 3 * n + (j == 8 ? 900 : 0);   // highest at index 8
            e.suma = 4 * 5 * n;                   // mean 5n of 4 values
            e.cuenta = 4;
        }
    }

private slots:
    // With the C locale the boxes write and read a dot as decimal point, as in "1.0000".
    void init() { QLocale::setDefault(QLocale::c()); }

    void alAbrir()
    {
        TVentanas w;
        QVERIFY(!DlgCurva->isVisible());
        QCOMPARE(DlgCurva->windowTitle(), QString("Definición de curva"));
        w.v->Curva1->trigger();
        QVERIFY(DlgCurva->isVisible());
        // Default curve 1 is K = 1, a = 1, b = 0, that is y = n: the K bar at 50 of 1000 with MaxK
        // 20 gives 50·20/1000 = 1, and the A bar at 100 of 200 with a maximum exponent of 2 gives
        // 1.
        QCOMPARE(DlgCurva->etqFormula->text(), QString("1.000 n"));
        QCOMPARE(DlgCurva->BarraK->value(), 50);
        QCOMPARE(DlgCurva->BarraA->value(), 100);
        QCOMPARE(DlgCurva->BarraB->value(), 0);
        QCOMPARE(DlgCurva->edtK->text(), QString("1.0000"));
        QCOMPARE(DlgCurva->edtMaxK->text(), QString("20.0000"));
        QVERIFY(Curva(w, 1)->Activa());
        QVERIFY(!Curva(w, 2)->Activa());
        // One point per size of the document's list, and with y = n each Y equals its X.
        QCOMPARE(Curva(w, 1)->NumPuntos(), 50);
        for (int i : {0, 49}) {
            QCOMPARE(Curva(w, 1)->X(i), double(w.a.Doc().FAjustes.tams[i]));
            QCOMPARE(Curva(w, 1)->Y(i), double(w.a.Doc().FAjustes.tams[i]));
        }
    }

    void kTecleado()
    {
        TVentanas w;
        w.v->Curva1->trigger();
        Escribir(DlgCurva->edtK, "25");
        // A K above MaxK raises MaxK to it, so the bar sits at the end: 25/25·1000 = 1000; with
        // the first size 100, Y(0) = 25·100 = 2500.
        QCOMPARE(CurvaDoc(1).maxK, 25.0);
        QCOMPARE(DlgCurva->edtMaxK->text(), QString("25.0000"));
        QCOMPARE(CurvaDoc(1).K, 25.0);
        QCOMPARE(DlgCurva->BarraK->value(), 1000);
        QCOMPARE(Curva(w, 1)->Y(0), 2500.0);

        // Lowering MaxK below K pulls K down to the new maximum, leaving the bar at 1000 and Y(0)
        // at 10·100.
        Escribir(DlgCurva->edtMaxK, "10");
        QCOMPARE(CurvaDoc(1).K, 10.0);
        QCOMPARE(DlgCurva->edtK->text(), QString("10.0000"));
        QCOMPARE(DlgCurva->BarraK->value(), 1000);
        QCOMPARE(Curva(w, 1)->Y(0), 1000.0);
    }

    void textosMalos_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("K letras") << "edtK" << "abc" << "¡Valor de K no es un número válido!";
        QTest::newRow("K negativo") << "edtK" << "-1" << "¡Valor de K fuera de rango (0 o más)!";
        QTest::newRow("K vacío") << "edtK" << "" << "¡Valor de K no es un número válido!";
        QTest::newRow("K coma") << "edtK" << "1,5" << "¡Valor de K no es un número válido!";
        QTest::newRow("MaxK cero") << "edtMaxK" << "0" << "¡Valor de MaxK fuera de rango (0.0000001 o más)!";
        QTest::newRow("MaxK letras") << "edtMaxK" << "x" << "¡Valor de MaxK no es un número válido!";
        QTest::newRow("MaxK enorme") << "edtMaxK" << "1e400" << "¡Valor de MaxK no es un número válido!";
        QTest::newRow("A letras") << "edtA" << "dos" << "¡Valor de A no es un número válido!";
        QTest::newRow("A negativo") << "edtA" << "-0.5" << "¡Valor de A fuera de rango (0 .. 5)!";
        QTest::newRow("A sobre 5") << "edtA" << "7" << "¡Valor de A fuera de rango (0 .. 5)!";
        QTest::newRow("B nan") << "edtB" << "nan" << "¡Valor de B no es un número válido!";
        QTest::newRow("B negativo") << "edtB" << "-2" << "¡Valor de B fuera de rango (0 .. 5)!";
    }

    // A refused value says why, naming the range, and its box keeps what was
    // typed; the curve stays as it was.
    void textosMalos()
    {
        QFETCH(QString, caja);
        QFETCH(QString, texto);
        QFETCH(QString, mensaje);
        TVentanas w;
        TRespuestas r;
        w.v->Curva1->trigger();
        const double k = CurvaDoc(1).K, maxK = CurvaDoc(1).maxK, a = CurvaDoc(1).a, b = CurvaDoc(1).b;
        // Each data row names its box by objectName, found among the dialog's children.
        auto* edt = DlgCurva->findChild<QLineEdit*>(caja);
        Escribir(edt, texto);
        QCOMPARE(r.textos, QStringList{mensaje});
        // These messages are shown without an icon, unlike the Critical one in
        // autoMedSinIteracionEsError.
        QCOMPARE(r.iconos.value(0), QMessageBox::NoIcon);
        QCOMPARE(edt->text(), texto);
        QCOMPARE(CurvaDoc(1).K, k);
        QCOMPARE(CurvaDoc(1).maxK, maxK);
        QCOMPARE(CurvaDoc(1).a, a);
        QCOMPARE(CurvaDoc(1).b, b);
        // The K bar still at its default 50 shows that no refused value reached the bars either.
        QCOMPARE(DlgCurva->BarraK->value(), 50);
    }

    void exponentesSobreElMaximo()
    {
        TVentanas w;
        w.v->Curva1->trigger();
        Escribir(DlgCurva->edtA, "2.5");
        // An exponent above the maximum raises the maximum to the next whole number, 2.5 → 3, and
        // the bar becomes 2.5/3·200 = 166.7, rounded to 167; an exponent that is not whole is
        // written with ^.
        QCOMPARE(CurvaDoc(1).maxAB, 3);
        QCOMPARE(DlgCurva->udMaxAB->value(), 3);
        QCOMPARE(DlgCurva->BarraA->value(), 167);
        QCOMPARE(DlgCurva->etqFormula->text(), QString("1.000 n^2.50"));
        Escribir(DlgCurva->edtA, "5");
        // 5, already whole, becomes the maximum itself and puts the bar at its end, 200.
        QCOMPARE(CurvaDoc(1).maxAB, 5);
        QCOMPARE(CurvaDoc(1).a, 5.0);
        QCOMPARE(DlgCurva->BarraA->value(), 200);
    }

    // No value makes the dialog wider than the screen: large ones are written
    // with an exponent.
    void valoresEnormes()
    {
        TVentanas w;
        w.v->Curva1->trigger();
        const int ancho = DlgCurva->width();
        Escribir(DlgCurva->edtK, "1e300");
        QCOMPARE(CurvaDoc(1).K, 1e300);
        // K = 1e300 is above MaxK, so MaxK follows it, and both are written with an exponent
        // instead of 300 digits.
        QCOMPARE(DlgCurva->edtMaxK->text(), QString("1e+300"));
        QCOMPARE(DlgCurva->etqFormula->text(), QString("1e+300 n"));
        // The short wait lets the layout resize the dialog before its width is measured.
        QTest::qWait(50);
        QVERIFY(DlgCurva->width() <= std::max(ancho, DlgCurva->screen()->availableGeometry().width()));
        QVERIFY(DlgCurva->width() < ancho + 40);
    }

    void barras()
    {
        TVentanas w;
        w.v->Curva1->trigger();
        // setValue emits valueChanged as a drag does: 150/200·2 = 1.5.
        DlgCurva->BarraA->setValue(150);  // as the user drags it
        QCOMPARE(CurvaDoc(1).a, 1.5);
        QCOMPARE(DlgCurva->edtA->text(), QString("1.500"));
        QCOMPARE(Curva(w, 1)->NumPuntos(), 50);

        // Raising the maximum keeps a and moves only the bar: 1.5/4·200 = 75.
        DlgCurva->udMaxAB->setValue(4);
        QCOMPARE(CurvaDoc(1).a, 1.5);
        QCOMPARE(DlgCurva->BarraA->value(), 75);

        // K = 0.5 with a maximum of 40: 12.5 goes to the even 12.
        Escribir(DlgCurva->edtMaxK, "40");
        Escribir(DlgCurva->edtK, "0.5");
        QCOMPARE(DlgCurva->BarraK->value(), 12);
        // The program's move left nothing pending: the next drag counts at once.
        DlgCurva->BarraK->setValue(13);
        // A drag sets K from the bar: 13·40/1000 = 0.52.
        QCOMPARE(CurvaDoc(1).K, 13 * 40.0 / 1000);
    }

    void formula_data()
    {
        QTest::addColumn<double>("k");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<QString>("texto");
        // Whole exponents 2 and 3 are written as superscripts, others with ^ and two decimals; a =
        // 0 and b = 0 leave only K, and the Spanish locale gives a decimal comma.
        QTest::newRow("n") << 1.0 << 1.0 << 0.0 << "1,000 n";
        QTest::newRow("cuadrado lg") << 0.5 << 2.0 << 1.0 << "0,500 n² lg n";
        QTest::newRow("reales") << 2.0 << 1.5 << 0.5 << "2,000 n^1,50 (lg n)^0,50";
        QTest::newRow("cubo lg2") << 3.0 << 3.0 << 2.0 << "3,000 n³ lg² n";
        QTest::newRow("constante") << 7.0 << 0.0 << 0.0 << "7,000";
    }

    void formula()
    {
        QFETCH(double, k);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(QString, texto);
        // The Spanish locale is set for this slot only; init restores C for the next one.
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        TVentanas w;
        TCurvaDoc& c = w.a.Doc().FCurvas[1];
        c.K = k;
        c.a = a;
        c.b = b;
        // The values go into the document directly, so the formula label is refreshed by hand.
        DlgCurva->ActualizarFormula();
        QCOMPARE(DlgCurva->etqFormula->text(), texto);
    }

    void unirYOcultar()
    {
        TVentanas w;
        w.v->Curva1->trigger();
        DlgCurva->chkUnir->setChecked(true);
        DlgCurva->BarraB->setValue(50);
        // With chkUnir ticked, a change of B reaches both curves, yet curve 2 stays hidden because
        // only the selected curve is drawn.
        QCOMPARE(CurvaDoc(1).b, 0.5);
        QCOMPARE(CurvaDoc(2).b, 0.5);
        QCOMPARE(DlgCurva->edtB->text(), QString("0.500"));
        QVERIFY(Curva(w, 1)->Activa());
        QVERIFY(!Curva(w, 2)->Activa());

        DlgCurva->udNumCurva->setValue(2);
        // Quitar hides only the curve selected in udNumCurva; the next change to that curve draws
        // it again.
        DlgCurva->btnQuitar->click();
        QVERIFY(!Curva(w, 2)->Activa());
        QVERIFY(Curva(w, 1)->Activa());
        DlgCurva->BarraA->setValue(120);
        QVERIFY(Curva(w, 2)->Activa());
    }

    void modosYCurvas()
    {
        TVentanas w;
        w.v->Curva1->trigger();
        ElegirModo(mkAutoMax);
        QVERIFY(!DlgCurva->edtK->isEnabled());
        QVERIFY(!DlgCurva->BarraK->isEnabled());
        // In an automatic mode K cannot be typed or dragged, and it is computed from the
        // measurements.
        QCOMPARE(CurvaDoc(1).K, 0.0);  // no measurement yet: maxima at 0
        DlgCurva->udNumCurva->setValue(2);
        QVERIFY(DlgCurva->edtK->isEnabled());
        // The mode belongs to each curve: curve 2 is still manual, index 0, and curve 1 gets its
        // automatic mode back.
        QCOMPARE(DlgCurva->lisK->currentIndex(), 0);
        DlgCurva->udNumCurva->setValue(1);
        QCOMPARE(DlgCurva->lisK->currentIndex(), int(mkAutoMax));
    }

    void ajustes_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("medio");
        QTest::addColumn<double>("k");
        // From Estadisticas: the lowest min/n is 1.8 at n = 500, the highest max/n is 4 at n =
        // 900, and the mean ratio is 5 at every size, so both mean rows give 5.
        QTest::newRow("min") << int(mkAutoMin) << false << (2 * 500.0 - 100) / 500;
        QTest::newRow("max") << int(mkAutoMax) << false << (3 * 900.0 + 900) / 900;
        QTest::newRow("med ultimo") << int(mkAutoMed) << false << 5.0;
        QTest::newRow("med medio") << int(mkAutoMed) << true << 5.0;
    }

    void ajustes()
    {
        QFETCH(int, modo);
        QFETCH(bool, medio);
        QFETCH(double, k);
        TVentanas w;
        Estadisticas(w);
        w.v->Curva1->trigger();
        DlgCurva->chkPtoMedio->setChecked(medio);
        ElegirModo(modo);
        QCOMPARE(CurvaDoc(1).K, k);
        QCOMPARE(DlgCurva->edtK->text(), QString::number(k, 'f', 4));
        QCOMPARE(Curva(w, 1)->NumPuntos(), 10);
        // The curve is drawn over the ten sizes; at the last one, n = 1000, y = k·1000.
        QCOMPARE(Curva(w, 1)->Y(9), k * 1000);
    }

    void autoMedSinIteracionEsError()
    {
        TVentanas w;
        TRespuestas r;
        w.v->Curva1->trigger();
        ElegirModo(mkAutoMed);
        // With nothing measured the mean mode cannot compute K: it reports one error with a
        // Critical icon and leaves K and the points finite.
        QCOMPARE(r.textos.size(), 1);
        QCOMPARE(r.iconos.value(0), QMessageBox::Critical);
        QVERIFY(std::isfinite(CurvaDoc(1).K));
        QCOMPARE(Curva(w, 1)->NumPuntos(), 50);  // keeps its points
        for (int i = 0; i < 50; i++) QVERIFY(std::isfinite(Curva(w, 1)->Y(i)));
    }

    // A size of 0: K·n has no logarithm to take; K·n·lg n has, and cannot.
    void tamanoCero()
    {
        TVentanas w;
        TRespuestas r;
        // ListaTams(0, 10, 5) gives the sizes 0, 5 and 10, and K·0 = 0 raises no error.
        w.a.Ajustar([](TAjustesMedida& a) { a.tams = ListaTams(0, 10, 5); });
        w.v->Curva1->trigger();
        QCOMPARE(r.textos, QStringList{});
        QCOMPARE(Curva(w, 1)->NumPuntos(), 3);
        QCOMPARE(Curva(w, 1)->Y(0), 0.0);
        // b = 1 adds lg n, which at n = 0 is the logarithm of zero.
        Escribir(DlgCurva->edtB, "1");
        QCOMPARE(r.textos, QStringList{"¡Error de coma flotante: logaritmo de cero!"});
    }

    void curvaOcultaSeRehaceAlMostrarse()
    {
        TVentanas w;
        w.v->Curva1->trigger();
        DlgCurva->btnQuitar->click();
        QVERIFY(!Curva(w, 1)->Activa());
        // AlAbrir answers the sizes dialog when it opens: range 10..50 in steps of 10, then
        // BitBtn1.
        AlAbrir([](QWidget*) {
            DlgPtos->edtMin->setText("10");
            DlgPtos->edtMax->setText("50");
            DlgPtos->edtInc->setText("10");
            DlgPtos->btnRango->click();
            DlgPtos->BitBtn1->click();
        });
        w.v->ActOpcPtosExecute();
        QVERIFY(!Curva(w, 1)->Activa());
        // The hidden curve comes back drawn over the new sizes; K = 100·20/1000 = 2, so at n = 50
        // y = 2·50.
        DlgCurva->BarraK->setValue(100);
        QVERIFY(Curva(w, 1)->Activa());
        QCOMPARE(Curva(w, 1)->NumPuntos(), 5);
        QCOMPARE(Curva(w, 1)->X(4), 50.0);
        QCOMPARE(Curva(w, 1)->Y(4), 2.0 * 50);
    }

    void unirReconstruyeAmbasTrasCambiarTamanos()
    {
        TVentanas w;
        w.v->Curva1->trigger();
        DlgCurva->chkUnir->setChecked(true);
        DlgCurva->udNumCurva->setValue(2);
        DlgCurva->BarraA->setValue(100);  // shows curve 2 as well
        DlgCurva->BarraA->setValue(101);
        QVERIFY(Curva(w, 1)->Activa() && Curva(w, 2)->Activa());
        AlAbrir([](QWidget*) {
            DlgPtos->edtMin->setText("1");
            DlgPtos->edtMax->setText("70");
            DlgPtos->edtInc->setText("1");
            DlgPtos->btnRango->click();
            DlgPtos->BitBtn1->click();
        });
        w.v->ActOpcPtosExecute();
        // Both curves are redrawn over the seventy new sizes, and the dialog keeps curve 2
        // selected.
        QCOMPARE(Curva(w, 1)->NumPuntos(), 70);
        QCOMPARE(Curva(w, 2)->NumPuntos(), 70);
        QCOMPARE(DocCurvas().FNumCurva, 2);
    }

    // After the sizes dialog has redrawn both curves, the dialog still shows
    // the curve it names, with its own K: Enter there writes to that curve.
    void dialogoTrasCambiarTamanos()
    {
        TVentanas w;
        w.v->Curva1->trigger();
        DlgCurva->udNumCurva->setValue(2);
        Escribir(DlgCurva->edtK, "3");  // shows curve 2 as well
        DlgCurva->udNumCurva->setValue(1);
        QVERIFY(Curva(w, 1)->Activa() && Curva(w, 2)->Activa());
        // The sizes dialog is accepted as it stands, which still redraws both curves.
        AlAbrir([](QWidget* d) { static_cast<QDialog*>(d)->accept(); });
        w.v->ActOpcPtosExecute();
        QCOMPARE(DocCurvas().FNumCurva, 1);
        QCOMPARE(DlgCurva->edtK->text(), QString("1.0000"));
        QCOMPARE(DlgCurva->etqFormula->text(), QString("1.000 n"));
        QCOMPARE(DlgCurva->BarraK->value(), 50);
        // Enter in the K box writes the 1 it shows to curve 1; curve 2 keeps its 3.
        QTest::keyClick(DlgCurva->edtK, Qt::Key_Return);
        QCOMPARE(CurvaDoc(1).K, 1.0);
        QCOMPARE(CurvaDoc(2).K, 3.0);
    }
};

// QTEST_MAIN supplies main, which creates the application and runs every slot of TPruebaCurva.
QTEST_MAIN(TPruebaCurva)
#include "dCurva_test.moc"
