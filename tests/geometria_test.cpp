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
    void ventanas()
    {
        TVentanas w;
        w.v->show();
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
