// A monkey at the window: thousands of random user actions, with the window's
// invariants checked after each one.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <random>

#include "ventana.h"

namespace {

// Texts no one should type, and some everyone does.
const QStringList Hostiles = {"", "   ", "1e400", "-0", "nan", "inf", "0x80000000", "2147483648",
                              QString(100000, '9'), "\u0661\u0662\u0663", "1,5.3", "-1", "0", "2.5",
                              "7", "0.5", "$1F", "1e-9", "abc", "100.5", "50"};

// Every message the system may show; a fault of its own would show another.
const QStringList Mensajes = {
    "¡No se pueden comparar más de 9 algoritmos!", "¡El incremento debe ser mayor que cero!",
    "¡El mínimo no puede ser mayor que el máximo!", "¡La lista no puede tener más de 100000 tamaños!",
    "¡Valor de rango no numérico!", "¡Error: Valor introducido no es un número!",
    "Error: Valor debe estar en el rango 0.0 .. 100.0", "Error: Valor debe estar en el rango -1000000.0 .. 1000000.0",
    "¡Valor de K no es un número válido!", "¡Valor de K fuera de rango (0 o más)!",
    "¡Valor de MaxK no es un número válido!", "¡Valor de MaxK fuera de rango (0.0000001 o más)!",
    "¡Valor de A no es un número válido!", "¡Valor de A fuera de rango (0 .. 5)!", "¡Valor de B no es un número válido!",
    "¡Valor de B fuera de rango (0 .. 5)!", "¡Valor de Mín fuera de rango (0 .. 10000000)!",
    "¡Valor de Máx fuera de rango (0 .. 10000000)!", "¡Valor de Inc fuera de rango (1 .. 10000000)!",
    "¡Error de coma flotante: desbordamiento!", "¡Error de coma flotante: operación no válida!",
    "¡Error de coma flotante: logaritmo de cero!", "¡Auto Med: todavía no hay nada medido en ese tamaño!"};

}  // namespace

// A Qt test object whose one slot drives the main window with thousands of actions drawn from a
// fixed-seed generator, so every run makes the same sequence of draws; helpers pick an action,
// fill dialogs through AlAbrir handlers and check the window against the document.
class TPruebaMono : public QObject {
    Q_OBJECT

    std::mt19937 FAzar{20261216};
    // Counts every action, including those made inside Ejecutar, so a failure can report after how
    // many it happened.
    int FAcciones = 0;

    // A uniform draw from 0 to n - 1; n must be at least 1, and Azar(1) is always 0.
    int Azar(int n) { return std::uniform_int_distribution<int>(0, n - 1)(FAzar); }
    QString Texto()
    {
        // Half the time one of the hostile texts, otherwise an integer from -5 to 54: a draw of 0
        // from Azar(60) gives "-5".
        return Azar(2) ? Hostiles[Azar(Hostiles.size())] : QString::number(Azar(60) - 5);
    }

    // Called only while nothing is being measured; a failed QVERIFY or QCOMPARE here returns from
    // this helper alone, so the caller checks whether the test has failed.
    void Invariantes(TVentanas& w, const TRespuestas& r)
    {
        TVentPpal* v = w.v;
        // Frozen plus selected series are the live ones, at most 9, and exactly the first that
        // many of the nine main series must be active.
        const int vivos = w.a.NumCong() + w.a.NumSel();
        QVERIFY(vivos <= 9);
        for (int s = 0; s < 9; s++) QCOMPARE(v->Chart1->Serie(s)->Activa(), s < vivos);
        // A mean is only ever shown at a size its series was measured at.
        for (int s = 0; s < vivos; s++) {
            const TSerieDoc& serie = w.a.Doc().FSeries[s];
            TSerie* media = v->Chart1->Serie(TGrafico::SerieMedia(s));
            // The mean series must have one point per size with a nonzero count, at those sizes
            // and in that order: with sizes 5, 10, 15 and counts 2, 0, 1 it shows X 5 and 15.
            QList<double> medidos;
            for (std::size_t j = 0; j < serie.estad.size(); j++)
                if (serie.estad[j].cuenta > 0) medidos << serie.medidoCon.tams[j];
            QCOMPARE(media->NumPuntos(), int(medidos.size()));
            for (int j = 0; j < media->NumPuntos(); j++) QCOMPARE(media->X(j), medidos[j]);
            QCOMPARE(v->Chart1->Serie(s)->NumPuntos(), int(serie.puntos.size()));
        }
        // Every point of every chart series must be finite; a failure names the series by its
        // object name.
        for (int s = 0; s < TGrafico::NumSeries; s++) {
            TSerie* serie = v->Chart1->Serie(s);
            for (int i = 0; i < serie->NumPuntos(); i++)
                QVERIFY2(std::isfinite(serie->X(i)) && std::isfinite(serie->Y(i)), qPrintable(serie->objectName()));
        }
        for (int c = 1; c <= 2; c++)
            for (double x : {CurvaDoc(c).K, CurvaDoc(c).a, CurvaDoc(c).b, CurvaDoc(c).maxK}) QVERIFY(std::isfinite(x));
        const QStringList titulo = Titulo(v);
        // The title is either a single empty entry or one entry per live series.
        if (titulo != QStringList{""}) QCOMPARE(titulo.size(), vivos);
        // A typed vector's message names the entry it refuses.
        for (const QString& m : r.textos) QVERIFY2(Mensajes.contains(m) || m.startsWith("¡Vector: «"), qPrintable(m));
    }

    // While the curve dialog is hidden the action only opens it through the Curva1 menu action;
    // once open, one of nine changes is made, the default case pressing the remove button.
    void Curva()
    {
        if (!DlgCurva->isVisible()) {
            DlgCurva->parentWidget()->findChild<QAction*>("Curva1")->trigger();
            return;
        }
        switch (Azar(9)) {
        case 0: DlgCurva->BarraK->setValue(Azar(1001)); break;
        case 1: DlgCurva->BarraA->setValue(Azar(201)); break;
        case 2: DlgCurva->BarraB->setValue(Azar(201)); break;
        case 3: {
            // A typed value is only committed by Return, so each edit box gets that key after its
            // text.
            QLineEdit* cajas[4] = {DlgCurva->edtK, DlgCurva->edtMaxK, DlgCurva->edtA, DlgCurva->edtB};
            QLineEdit* edt = cajas[Azar(4)];
            edt->setText(Texto());
            QTest::keyClick(edt, Qt::Key_Return);
            break;
        }
        case 4: DlgCurva->udMaxAB->setValue(1 + Azar(5)); break;
        case 5: DlgCurva->udNumCurva->setValue(1 + Azar(2)); break;
        case 6: {
            const int modo = Azar(4);
            DlgCurva->lisK->setCurrentIndex(modo);
            // setCurrentIndex does not emit activated, which only user interaction sends, so the
            // signal is emitted by hand with the same index.
            emit DlgCurva->lisK->activated(modo);
            break;
        }
        case 7: (Azar(2) ? DlgCurva->chkPtoMedio : DlgCurva->chkUnir)->toggle(); break;
        default: DlgCurva->btnQuitar->click(); break;
        }
    }

    // All choices are drawn before the dialog opens and captured by value, and the AlAbrir handler
    // is registered before the menu action that shows the dialog is triggered, so it is in place
    // when the dialog appears.
    void OpcIni(TVentPpal* v)
    {
        const int tipo = Azar(6);
        const QString ran = Texto(), des = Texto();
        // Accepted two times in three: Azar(3) is then 1 or 2.
        const bool aceptar = Azar(3) > 0;
        AlAbrir(DlgOpcIni, [=](QWidget*) {
            DlgOpcIni->rgIniItems->button(tipo)->click();
            DlgOpcIni->edtRan->setText(ran);
            DlgOpcIni->edtElemDes->setText(des);
            (aceptar ? DlgOpcIni->BitBtn1 : DlgOpcIni->BitBtn2)->click();
            // A refused parameter keeps the dialog open: it is given up.
            if (DlgOpcIni->isVisible()) DlgOpcIni->BitBtn2->click();
        });
        v->ActOpcIni->trigger();
    }

    void Ptos(TVentPpal* v)
    {
        // Mín and Máx take any text; the increment is a number from 1 to 12 two times in three and
        // a hostile text otherwise.
        const QString min = Texto(), max = Texto(), inc = Azar(3) ? QString::number(1 + Azar(12)) : Texto();
        const bool crear = Azar(3) > 0;
        AlAbrir(DlgPtos, [=](QWidget*) {
            DlgPtos->edtMin->setText(min);
            DlgPtos->edtMax->setText(max);
            DlgPtos->edtInc->setText(inc);
            if (crear) DlgPtos->btnRango->click();
            DlgPtos->BitBtn1->click();
        });
        v->ActOpcPtos->trigger();
    }

    // One random action, at any moment: in the middle of a measurement too.
    void Accion(TVentanas& w)
    {
        TVentPpal* v = w.v;
        FAcciones++;
        // Thirteen cases, some doubled to weigh them: toggling an algorithm and the curve dialog
        // each take two.
        switch (Azar(13)) {
        case 0:
        case 1:
            if (v->lisAlgs->isEnabled()) {
                // The list is taken to hold 14 items, one per algorithm; a check is only toggled
                // while the list is enabled.
                QListWidgetItem* item = v->lisAlgs->item(Azar(14));
                item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            }
            break;
        case 2: if (v->ActPaso->isEnabled()) v->ActPaso->trigger(); break;
        case 3: {
            QAction* menu[3] = {v->Mostrarcomopuntos1, v->Mostrarmedia1, v->N3D1};
            menu[Azar(3)]->trigger();
            break;
        }
        case 4:
        case 5: Curva(); break;
        case 6: OpcIni(v); break;
        case 7: Ptos(v); break;
        case 8:
            if (v->lisMedida->isEnabled()) {
                const int m = Azar(6);
                v->lisMedida->setCurrentIndex(m);
                // As in Curva, activated is emitted by hand because setCurrentIndex does not send
                // it.
                emit v->lisMedida->activated(m);
            }
            break;
        case 9: {
            QAction* a = Azar(2) ? v->ActCongelar : v->ActDescongelar;
            if (a->isEnabled()) a->trigger();
            break;
        }
        case 10: {
            QAction* a = Azar(2) ? v->ActCancelar : v->ActDetener;
            if (a->isEnabled()) a->trigger();
            break;
        }
        case 11: Ejecucion(v); break;
        default:
            // The last case runs whole iterations through Ejecutar, only when running is enabled.
            if (v->ActEjecutar->isEnabled()) Ejecutar(w);
            break;
        }
    }

    // The window of one run: opened, closed, stepped, played, given a vector
    // or a size, also in the middle of measurements.
    void Ejecucion(TVentPpal* v)
    {
        // When the run window is hidden it is opened; when shown, one time in six it is closed;
        // otherwise one of five changes is made and the panels are checked.
        if (!DlgEjecucion->isVisible() || Azar(6) == 0) {
            if (DlgEjecucion->isVisible()) DlgEjecucion->close();
            else v->ActVerEjecucion->trigger();
            return;
        }
        switch (Azar(5)) {
        // Steps from -1 to NumPasos() + 1, one beyond each end: with 10 steps, IrA gets -1 .. 11.
        case 0: DlgEjecucion->IrA(Azar(DlgEjecucion->Carrera().NumPasos() + 3) - 1); break;
        case 1: DlgEjecucion->btnPlay->click(); break;
        case 2: DlgEjecucion->spnTam->setValue(Azar(260)); break;
        case 3: DlgEjecucion->btnNuevoVector->click(); break;
        default:
            DlgEjecucion->edtVector->setText(Texto() + " " + Texto() + ";" + Texto());
            // setText clears the modified flag and editingFinished comes only from Return or focus
            // loss, so both are set up by hand.
            DlgEjecucion->edtVector->setModified(true);
            emit DlgEjecucion->edtVector->editingFinished();
            break;
        }
        // Every panel shows its run as it stands after that many of its own operations.
        const TCarrera& c = DlgEjecucion->Carrera();
        for (std::size_t i = 0; i < c.ejecuciones.size(); i++) {
            const TEjecucion& e = c.ejecuciones[i];
            // Each panel must show its run at min(step, its own step count): at step 12 a run of 8
            // operations shows its state after 8.
            QVERIFY(DlgEjecucion->Paneles()[i]->Estado() == e.Estado(std::min(DlgEjecucion->Paso(), e.NumPasos())));
        }
    }

    // A run that ends by Pause or Stop after a few iterations, with other
    // actions thrown in meanwhile.
    void Ejecutar(TVentanas& w)
    {
        // The target is 1 to 3 iterations beyond the current one; half the time the run ends with
        // Stop, otherwise with Pause.
        const int fin = w.a.Iteracion() + 1 + Azar(3);
        const bool detener = Azar(2);
        w.v->ActEjecutar->trigger();
        while (w.a.Ejecutando()) {
            // Stop or Pause is asked for once the target is reached, and also while the counter
            // still reads 0; otherwise one time in three a nested random action runs.
            if (w.a.Iteracion() >= fin || w.a.Iteracion() == 0) {
                QAction* a = detener ? w.v->ActDetener : w.v->ActPausar;
                if (a->isEnabled()) a->trigger();
            } else if (Azar(3) == 0) {
                Accion(w);
            }
            // Waits 0 to 2 ms while processing events, so the run can advance and its end be seen.
            QTest::qWait(Azar(3));
        }
    }

private slots:
    void milesDeAcciones()
    {
        TVentanas w;
        TRespuestas r;
        // The handler fills the points dialog so the actions start from sizes 5 to 60 in steps of
        // 5.
        AlAbrir([](QWidget*) {
            DlgPtos->edtMin->setText("5");
            DlgPtos->edtMax->setText("60");
            DlgPtos->edtInc->setText("5");
            DlgPtos->btnRango->click();
            DlgPtos->BitBtn1->click();
        });
        w.v->ActOpcPtos->trigger();
        for (int k = 0; k < 2500; k++) {
            Accion(w);
            if (Azar(4) == 0) QTest::qWait(Azar(3));  // measurements go on meanwhile
            if (!w.a.Midiendo()) Invariantes(w, r);
            // Stops at the first failure with the action count, since a failed check inside a
            // helper does not end this loop.
            if (QTest::currentTestFailed()) QFAIL(qPrintable(QString("tras la acción %1").arg(FAcciones)));
        }
        QVERIFY(Esperar(w));
        Invariantes(w, r);
        qInfo() << FAcciones << "acciones," << r.textos.size() << "mensajes";
    }
};

// QTEST_MAIN supplies main; the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TPruebaMono)
#include "mono_test.moc"
