// Whoever uses the program by keyboard or with a screen reader: every control
// that takes the focus has a name to be read, Tab reaches them in the order
// they are laid out, and the chart has a text of its own.
#include <QAccessible>
#include <QDockWidget>
#include <QTableWidget>
#include <QToolButton>

#include "aplicacion.h"
#include "dCurva.h"
#include "dLeyes.h"
#include "ventana.h"

namespace {

// The controls under raiz that take the focus by Tab, shown, whose accessible
// name is empty, as their object names.
QStringList SinNombre(QWidget* raiz)
{
    QStringList malos;
    for (QWidget* w : raiz->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(raiz) || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()) continue;
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        if (!i || i->text(QAccessible::Name).trimmed().isEmpty())
            malos << (w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName());
    }
    return malos;
}

#define CON_NOMBRE(raiz) \
    do { \
        const QStringList l = SinNombre(raiz); \
        QVERIFY2(l.isEmpty(), qPrintable(QString(#raiz) + ": " + l.join(", "))); \
    } while (0)

}  // namespace

class TPruebaAccesible : public QObject {
    Q_OBJECT

private slots:
    void cadaControlConNombre()
    {
        TVentanas w;
        TVentPpal* v = w.v;
        v->show();
        QVERIFY(QTest::qWaitForWindowExposed(v));
        Marcar(v, 0);
        Paso(w);
        for (QAction* a : {v->Leyes1, v->ActEnunciado, v->ActCociente, v->ActDuplicacion, v->ActTablaMedias})
            a->trigger();
        CON_NOMBRE(v);
        v->Curva1->trigger();
        CON_NOMBRE(DlgCurva);
        v->ActVerEjecucion->trigger();
        CON_NOMBRE(DlgEjecucion);
        DlgEjecucion->close();
        QStringList malos;
        for (QAction* a : {v->ActOpcIni, v->ActOpcPtos, v->ActOpcPesos, v->ActPredecir}) {
            AlAbrir([&](QWidget* d) {
                malos << SinNombre(d);
                static_cast<QDialog*>(d)->reject();
            });
            a->trigger();
        }
        QVERIFY2(malos.isEmpty(), qPrintable(malos.join(", ")));
    }

    // From the algorithms on, Tab walks the tool bar, then the chart.
    void tabEnOrden()
    {
        TVentanas w;
        TVentPpal* v = w.v;
        v->show();
        QVERIFY(QTest::qWaitForWindowExposed(v));
        v->activateWindow();
        v->btnAlgs->setFocus();
        QStringList recorrido;
        for (int k = 0; k < 12 && !recorrido.contains("Chart1"); k++) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            recorrido << QApplication::focusWidget()->objectName();
        }
        QVERIFY2(recorrido.indexOf("lisMedida") >= 0, qPrintable(recorrido.join(" ")));
        QVERIFY2(recorrido.indexOf("Chart1") > recorrido.indexOf("lisMedida"), qPrintable(recorrido.join(" ")));
    }

    // The chart's text says each series, its measure, its iterations and its
    // law; the table of means holds what Copiar tabla de medias copies.
    void resumenYTablaDeMedias()
    {
        TVentanas w;
        TRespuestas r;
        TVentPpal* v = w.v;
        v->show();
        QCOMPARE(v->Chart1->accessibleDescription(), QString("Gráfico vacío: marque algoritmos y mida."));
        w.a.Ajustar([](TAjustesMedida& a) {
            a.nube = false;
            a.tipoIni = tiOrdenado;
            a.tams = {10, 20, 30};
        });
        Marcar(v, 0);
        Paso(w);
        Paso(w);
        QCOMPARE(v->Chart1->accessibleDescription(),
                 QString("Alg. 1: Ordenación Inserción [Comp ORD]: 2 iteraciones; ley: ambiguo: n, n^1.25, n·lg n o n^1.5."));
        v->ActTablaMedias->trigger();
        auto* tabla = v->findChild<QTableWidget*>("tabMedias");
        QVERIFY(tabla && tabla->isVisible());
        QCOMPARE(tabla->horizontalHeaderItem(1)->text(), QString("Alg. 1: Ordenación Inserción [Comp ORD]"));
        QCOMPARE(tabla->rowCount(), 3);
        QCOMPARE(tabla->item(2, 1)->text(), QString("29"));
        Paso(w);
        QCOMPARE(tabla->rowCount(), 3);
    }
};

QTEST_MAIN(TPruebaAccesible)
#include "accesible_test.moc"
