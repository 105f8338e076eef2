// Every text of every window and dialog is shown whole, in the C and the
// Spanish locale and at more than one font size.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>

#include "aplicacion.h"
#include "celdas.h"
#include "ventana.h"

namespace {

// The widgets under raiz whose text is wider than the room they have, as
// "name: text".
QStringList Recortados(QWidget* raiz)
{
    // Each entry is "objectName: text"; an unnamed widget gives ": text".
    QStringList malos;
    auto Mal = [&](QWidget* w, const QString& texto) { malos << w->objectName() + ": " + texto; };
    // findChildren returns every descendant but not raiz itself, so raiz is prepended to be
    // checked too.
    QList<QWidget*> todos = raiz->findChildren<QWidget*>();
    todos.prepend(raiz);
    for (QWidget* w : todos) {
        // isVisibleTo judges relative to raiz, so hidden dialogs can be measured before they are
        // shown, while widgets hidden inside them are skipped.
        if (!w->isVisibleTo(raiz)) continue;
        const QFontMetrics fm = w->fontMetrics();
        // Word-wrapped labels reflow instead of cutting, and blank ones have nothing to cut.
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap() && !l->text().trimmed().isEmpty()) {
            // A label that names its box shows its mnemonic underlined, not as "&".
            const QString texto = l->buddy() ? QString(l->text()).remove(QRegularExpression("&(?!&)")) : l->text();
            int mayor = 0;
            // The widest line is what counts. For example, lines of 120 and 180 px in a label with
            // a 200-px contents width and a margin of 15 leave 170 px, so 180 is flagged.
            for (const QString& linea : texto.split('\n')) mayor = std::max(mayor, fm.horizontalAdvance(linea));
            if (mayor > l->contentsRect().width() - 2 * l->margin()) Mal(w, l->text());
        } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !qobject_cast<QToolButton*>(w)) {
            // Tool buttons are left out. Any other button is flagged when it is narrower than the
            // size hint its style gives for its text.
            if (!b->text().isEmpty() && b->width() < b->sizeHint().width()) Mal(w, b->text());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            // The title plus 16 px must fit the box. A 190-px title in a 200-px box gives 206 >
            // 200 and is flagged.
            if (fm.horizontalAdvance(g->title()) + 16 > g->width()) Mal(w, g->title());
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            // The whole size hint is compared, but only the current text is reported.
            if (c->width() < c->sizeHint().width()) Mal(w, c->currentText());
        } else if (auto* lw = qobject_cast<QListWidget*>(w)) {
            // Each item's hinted width is checked against the viewport, the room inside the frame.
            for (int i = 0; i < lw->count(); i++)
                if (lw->sizeHintForIndex(lw->model()->index(i, 0)).width() > lw->viewport()->width())
                    Mal(w, lw->item(i)->text());
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            const QMargins m = e->textMargins();
            // This measures the text typed or set, not the placeholder, plus both text margins and
            // 4 px.
            if (fm.horizontalAdvance(e->text()) + m.left() + m.right() + 4 > e->contentsRect().width()) Mal(w, e->text());
        } else if (auto* t = qobject_cast<QTableWidget*>(w)) {
            // CeldaEntera decides, per cell, whether its text is shown whole.
            for (int f = 0; f < t->rowCount(); f++)
                for (int c = 0; c < t->columnCount(); c++)
                    if (!CeldaEntera(t, f, c)) Mal(w, t->item(f, c)->text());
        }
    }
    // The window manager writes the caption in bold beside its buttons.
    if (raiz->isWindow() && !raiz->windowTitle().isEmpty()) {
        QFont negrita = raiz->font();
        negrita.setBold(true);
        // A 950-px title in a 1008-px window gives 1050 > 1008 and is flagged.
        if (QFontMetrics(negrita).horizontalAdvance(raiz->windowTitle()) + 100 > raiz->width())
            Mal(raiz, raiz->windowTitle());
    }
    return malos;
}

}  // namespace

// The list is evaluated once. do/while(0) makes the macro a single statement, and on failure
// QVERIFY2 leaves the test slot with every cut text joined by " | ".
#define SIN_RECORTES(lista) \
    do { \
        const QStringList l = (lista); \
        QVERIFY2(l.isEmpty(), qPrintable(l.join(" | "))); \
    } while (0)

class TPruebaLegibilidad : public QObject {
    Q_OBJECT

private slots:
    // Four rows: C and es_ES, each with the application's own font (0) and with 11 points.
    void todoSeLee_data()
    {
        QTest::addColumn<QString>("local");
        QTest::addColumn<int>("puntos");
        for (const char* local : {"C", "es_ES"})
            for (int puntos : {0, 11}) QTest::newRow(qPrintable(QString("%1 %2").arg(local).arg(puntos))) << local << puntos;
    }

    void todoSeLee()
    {
        QFETCH(QString, local);
        QFETCH(int, puntos);
        QLocale::setDefault(local == "C" ? QLocale::c() : QLocale(local));
        FijarIdioma("es");
        // Qt's own translations must be loaded too, so standard buttons are measured with their
        // Spanish words.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancelar"));
        const QFont antes = QApplication::font();
        if (puntos > 0) {
            QFont f = antes;
            f.setPointSize(puntos);
            QApplication::setFont(f);
        }
        // The original font comes back even when a QVERIFY leaves early, so the next row starts
        // unchanged.
        const auto volver = qScopeGuard([antes] { QApplication::setFont(antes); });
        TVentanas w;
        TVentPpal* v = w.v;
        v->show();
        // Sizes are only final once the window is laid out and exposed.
        QVERIFY(QTest::qWaitForWindowExposed(v));
        SIN_RECORTES(Recortados(v));
        QVERIFY(v->ToolBar1->width() >= v->ToolBar1->sizeHint().width());
        // Each algorithm's tooltip repeats its name, so a name too long for the list can still be
        // read whole.
        for (int i = 0; i < v->lisAlgs->count(); i++)
            QCOMPARE(v->lisAlgs->item(i)->toolTip(), v->lisAlgs->item(i)->text());

        v->Curva1->trigger();
        SIN_RECORTES(Recortados(DlgCurva));
        Marcar(v, 0);
        Marcar(v, 6);
        Paso(w);
        // The laws dialog is checked once series 0 and 6 have been marked and stepped once.
        v->Leyes1->trigger();
        SIN_RECORTES(Recortados(DlgLeyes));

        // Nine runs of 256 keys, finished, in the room a 1024 × 768 screen leaves.
        for (int a : {1, 2, 3, 4, 5, 7, 12}) Marcar(v, a);
        v->ActVerEjecucion->trigger();
        DlgEjecucion->spnTam->setValue(256);
        DlgEjecucion->btnFin->click();
        // The dialog is resized first; the check below catches a minimum size that keeps it larger
        // than requested.
        DlgEjecucion->resize(1008, 700);
        QVERIFY(QTest::qWaitForWindowExposed(DlgEjecucion));
        QTest::qWait(50);  // the panels lay their counters out for the width they got
        // The box of a long vector scrolls, as any box does.
        SIN_RECORTES(Recortados(DlgEjecucion).filter(QRegularExpression("^(?!edtVector:)")));
        QVERIFY2(DlgEjecucion->width() <= 1008 && DlgEjecucion->height() <= 700, qPrintable(QString("%1x%2").arg(DlgEjecucion->width()).arg(DlgEjecucion->height())));
        DlgEjecucion->close();

        QStringList malos;
        // AlAbrir runs the callback when the modal dialog opens. Rejecting it lets trigger return,
        // and collecting all three before checking reports every dialog at once.
        for (auto [dialogo, accion] : {std::pair<QWidget*, QAction*>{DlgOpcIni, v->ActOpcIni},
                                       {DlgPtos, v->ActOpcPtos}, {DlgPesos, v->ActOpcPesos}}) {
            AlAbrir(dialogo, [&](QWidget* d) {
                malos << Recortados(d);
                static_cast<QDialog*>(d)->reject();
            });
            accion->trigger();
        }
        SIN_RECORTES(malos);
    }
};

// QTEST_MAIN supplies main and the application object. The moc include is needed because the
// Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TPruebaLegibilidad)
#include "legibilidad_test.moc"
