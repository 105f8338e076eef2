// The program in English: every visible text of every window changes to it
// at once, and Spanish comes back as it was.
#include <QAbstractButton>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableWidget>
#include <QTextBrowser>
#include <qcustomplot.h>

#include "aplicacion.h"
#include "claves.h"
#include "ventana.h"

namespace {

// Every text a user can read, by where it is shown: the object and what of it.
struct TTexto {
    QString donde;
    QString texto;
};
using TTextos = QMap<QString, TTexto>;

// Where an object is, by the names of it and its parents (an unnamed one by
// its class and place): the same for an object made again.
QString Ruta(const QObject* o)
{
    QStringList partes;
    for (; o; o = o->parent()) {
        QString parte = o->objectName();
        if (parte.isEmpty()) {
            int i = 0;
            if (o->parent())
                for (const QObject* h : o->parent()->children()) {
                    if (h == o) break;
                    if (h->metaObject() == o->metaObject()) i++;
                }
            parte = QString("%1#%2").arg(o->metaObject()->className()).arg(i);
        }
        partes.prepend(parte);
    }
    return partes.join('/');
}

// Qt's own parts (the buttons of a panel's title) speak Qt's translations.
void Anotar(TTextos& t, const QObject* o, const QString& que, const QString& texto)
{
    if (texto.trimmed().isEmpty() || o->objectName().startsWith("qt_")) return;
    const QString donde = Ruta(o) + " " + que;
    t[donde] = {donde, texto};
}

void Accion(TTextos& t, const QAction* a)
{
    if (a->isSeparator()) return;
    Anotar(t, a, "text", a->text());
    Anotar(t, a, "toolTip", a->toolTip());
    Anotar(t, a, "statusTip", a->statusTip());
    if (a->menu()) Anotar(t, a->menu(), "title", a->menu()->title());
}

void Tabla(TTextos& t, const QTableWidget* tabla)
{
    for (int c = 0; c < tabla->columnCount(); c++) {
        if (const QTableWidgetItem* h = tabla->horizontalHeaderItem(c)) {
            Anotar(t, tabla, QString("header %1").arg(c), h->text());
            Anotar(t, tabla, QString("header %1 toolTip").arg(c), h->toolTip());
        }
        for (int f = 0; f < tabla->rowCount(); f++)
            if (const QTableWidgetItem* i = tabla->item(f, c)) {
                Anotar(t, tabla, QString("cell %1,%2").arg(f).arg(c), i->text());
                Anotar(t, tabla, QString("cell %1,%2 toolTip").arg(f).arg(c), i->toolTip());
            }
    }
}

// Every widget of the program, shown or not, with its actions, items,
// headers and chart texts.
TTextos Textos()
{
    TTextos t;
    for (QWidget* w : QApplication::allWidgets()) {
        if (w->isWindow() || qobject_cast<QDockWidget*>(w)) Anotar(t, w, "windowTitle", w->windowTitle());
        Anotar(t, w, "toolTip", w->toolTip());
        Anotar(t, w, "statusTip", w->statusTip());
        Anotar(t, w, "accessibleName", w->accessibleName());
        Anotar(t, w, "accessibleDescription", w->accessibleDescription());
        for (const QAction* a : w->actions()) Accion(t, a);
        if (auto* l = qobject_cast<QLabel*>(w)) Anotar(t, w, "text", l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) Anotar(t, w, "text", b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) Anotar(t, w, "title", g->title());
        if (auto* e = qobject_cast<QLineEdit*>(w)) Anotar(t, w, "placeholder", e->placeholderText());
        if (auto* e = qobject_cast<QPlainTextEdit*>(w)) Anotar(t, w, "placeholder", e->placeholderText());
        if (auto* m = qobject_cast<QMenu*>(w)) Anotar(t, w, "title", m->title());
        if (auto* n = qobject_cast<QTextBrowser*>(w)) Anotar(t, w, "text", n->toPlainText().left(300));
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); i++) Anotar(t, w, QString("item %1").arg(i), c->itemText(i));
        if (auto* l = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < l->count(); i++) {
                Anotar(t, w, QString("item %1").arg(i), l->item(i)->text());
                Anotar(t, w, QString("item %1 toolTip").arg(i), l->item(i)->toolTip());
            }
        if (auto* b = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < b->count(); i++) Anotar(t, w, QString("tab %1").arg(i), b->tabText(i));
        if (auto* tabla = qobject_cast<QTableWidget*>(w)) Tabla(t, tabla);
        if (auto* p = qobject_cast<QCustomPlot*>(w)) {
            Anotar(t, w, "x axis", p->xAxis->label());
            Anotar(t, w, "y axis", p->yAxis->label());
            for (int i = 0; i < p->plottableCount(); i++)
                if (p->legend->itemWithPlottable(p->plottable(i)))
                    Anotar(t, w, QString("series %1").arg(i), p->plottable(i)->name());
        }
        if (auto* g = qobject_cast<TGrafico*>(w)) Anotar(t, w, "title", g->Titulo().join("\n"));
    }
    return t;
}

// Words English shares with Spanish, and names: a text of them alone, and of
// numbers and signs, reads the same in both languages.
bool Neutral(const QString& texto)
{
    static const QStringList comunes = {"Vartelo", "English", "Español", "Manual", "Auto", "Min", "Max", "Error",
                                        "Vector", "Inc", "Comp", "Alg", "N", "K", "R", "C", "a", "b", "n", "lg",
                                        "f", "op", "s", "Esc", "F", "Ctrl", "Shift", "Home", "End", "Left", "Right",
                                        "Space", "Del", "PgUp", "PgDown"};
    static const QRegularExpression palabra("\\p{L}+");
    for (auto m = palabra.globalMatch(texto); m.hasNext();)
        if (!comunes.contains(m.next().captured())) return false;
    return true;
}

void Idioma(TVentanas& w, QAction* a)
{
    a->trigger();
    // The windows are told through the event loop, the main window last.
    const bool ingles = a == w.v->ActIdiomaIngles;
    QTRY_COMPARE(w.v->ActSalir->text(), QString(ingles ? "&Quit" : "&Salir"));
    QCOMPARE(w.v->ActIdiomaIngles->isChecked(), ingles);
}

}  // namespace

class TPruebaIdioma : public QObject {
    Q_OBJECT

private slots:
    // Spanish, then English, then Spanish again, over windows that show
    // something in every place that can show text: two series measured,
    // every panel, the run window with its panels, the curve dialog, the
    // guide; the settings dialogs, hidden, hold their texts all the same.
    void todoTraducido()
    {
        FijarIdioma("es");  // as the program starts, Qt's own texts in Spanish too
        TVentanas w;
        w.v->show();
        Marcar(w.v, 0);
        Marcar(w.v, 6);
        for (int i = 0; i < 2; i++) Paso(w);
        // What was undone is named in the language it was done in: a fresh stack.
        w.a.Pila()->clear();
        w.v->Leyes1->trigger();
        for (QAction* a : {w.v->ActEnunciado, w.v->ActCociente, w.v->ActDuplicacion, w.v->ActTablaMedias}) a->trigger();
        w.v->Curva1->trigger();
        w.v->ActVerEjecucion->trigger();
        w.v->ActAyuda->trigger();
        DlgPrediccion->Mostrar({"Alg. 1"}, {TPrediccion{}});
        QTest::qWait(50);
        // The windows made when asked for, by their title and text.
        auto Modales = [&] {
            QStringList textos;
            for (QAction* a : {w.v->ActAcercaDe, w.v->ActNucleos}) {
                AlAbrir([&](QWidget* d) {
                    textos << d->windowTitle();
                    if (auto* caja = qobject_cast<QMessageBox*>(d)) textos << caja->text();
                    if (auto* entrada = qobject_cast<QInputDialog*>(d)) textos << entrada->labelText();
                    static_cast<QDialog*>(d)->reject();
                });
                a->trigger();
            }
            return textos;
        };

        const TTextos espanol = Textos();
        const QStringList modalesEs = Modales();
        QVERIFY(espanol.size() > 300);

        Idioma(w, w.v->ActIdiomaIngles);
        QCOMPARE(LeerAjuste(TClave::Idioma).toString(), QString("en"));
        const TTextos ingles = Textos();
        QStringList sinTraducir;
        for (auto i = ingles.begin(); i != ingles.end(); ++i) {
            const QString& texto = i->texto;
            const bool igual = espanol.contains(i.key()) && espanol[i.key()].texto == texto;
            if ((igual && !Neutral(texto)) || texto.contains(QRegularExpression("[áéíóúñÁÉÍÓÚÑ¿¡]")))
                if (texto != "Español") sinTraducir << i->donde + ": " + texto;
        }
        QVERIFY2(sinTraducir.isEmpty(), qPrintable("Untranslated:\n" + sinTraducir.join("\n")));
        const QStringList modales = Modales();
        for (int i = 0; i < modales.size(); i++) QVERIFY2(modales[i] != modalesEs[i], qPrintable(modales[i]));

        Idioma(w, w.v->ActIdiomaEspanol);
        QCOMPARE(LeerAjuste(TClave::Idioma).toString(), QString("es"));
        const TTextos otraVez = Textos();
        QStringList distintos;
        for (auto i = espanol.begin(); i != espanol.end(); ++i)
            if (otraVez.value(i.key()).texto != i->texto) distintos << i->donde + ": " + i->texto;
        QVERIFY2(distintos.isEmpty(), qPrintable("Not back in Spanish:\n" + distintos.join("\n")));
        QCOMPARE(Modales(), modalesEs);
    }
};

QTEST_MAIN(TPruebaIdioma)
#include "idioma_test.moc"
