// Every window of the program opens whole inside the screen, on a small
// laptop's screen as on a desktop's: beside the main window where there is
// room, over it where there is none.
#include "ventana.h"

class TPruebaGeometria : public QObject {
    Q_OBJECT

    static void Dentro(QWidget* w)
    {
        const QRect pantalla = w->screen()->availableGeometry();
        QVERIFY2(pantalla.contains(w->frameGeometry()),
                 qPrintable(QString("%1 en %2,%3 %4×%5; pantalla %6×%7")
                                .arg(w->objectName())
                                .arg(w->frameGeometry().x())
                                .arg(w->frameGeometry().y())
                                .arg(w->frameGeometry().width())
                                .arg(w->frameGeometry().height())
                                .arg(pantalla.width())
                                .arg(pantalla.height())));
    }

private slots:
    // Where the main window opens, and low on the right, where a window
    // beside it finds no room and meets the screen's bottom edge.
    void ventanas_data()
    {
        QTest::addColumn<bool>("abajo");
        QTest::newRow("donde_se_abre") << false;
        QTest::newRow("abajo_a_la_derecha") << true;
    }

    void ventanas()
    {
        QFETCH(bool, abajo);
        TVentanas w;
        w.v->show();
        if (abajo) {
            const QRect pantalla = w.v->screen()->availableGeometry(), marco = w.v->frameGeometry();
            w.v->move(pantalla.right() + 1 - marco.width(), pantalla.bottom() + 1 - marco.height());
        }
        Dentro(w.v);
        for (int i = 0; i < 9; i++) Marcar(w.v, i);
        w.v->Curva1->trigger();
        Dentro(DlgCurva);
        w.v->ActVerEjecucion->trigger();
        Dentro(DlgEjecucion);
        w.v->ActAyuda->trigger();
        Dentro(w.v->findChild<QDialog*>("DlgAyuda"));
    }

    void dialogos_data()
    {
        QTest::addColumn<QString>("accion");
        for (const char* a : {"ActOpcIni", "ActOpcPtos", "ActOpcPesos"}) QTest::newRow(a) << QString(a);
    }

    void dialogos()
    {
        QFETCH(QString, accion);
        TVentanas w;
        w.v->show();
        AlAbrir([](QWidget* d) {
            Dentro(d);
            static_cast<QDialog*>(d)->reject();
        });
        w.v->findChild<QAction*>(accion)->trigger();
    }
};

QTEST_MAIN(TPruebaGeometria)
#include "geometria_test.moc"
