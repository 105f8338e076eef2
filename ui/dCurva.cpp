/*
 * A small tool window that stays on top and edits the document's reference curves. For the current
 * curve it sets K, the K mode and maximum, the exponents a of n and b of lg n with their shared
 * maximum, and the midpoint option. It also sets which curve is current, whether the two are
 * joined and whether the curve is shown. Every edit goes through Cambiar, which copies the
 * document's curve settings, changes the copy and hands it to the session. CurvasCambiadas reloads
 * the dialog only for changes the dialog did not make. Controls are filled by the program with
 * their signals blocked, so loading never starts a change of its own.
 */
#include "dCurva.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QScopeGuard>
#include <QSpinBox>
#include <algorithm>
#include <QLocale>
#include <cmath>

#include "aplicacion.h"
#include "controles.h"
#include "numeros.h"
#include "sesion.h"

TDlgCurva* DlgCurva = nullptr;

namespace {

// The largest "Máximo a y b", and so the largest a and b.
constexpr int MaxAB = 5;

QSlider* Barra(QWidget* padre, const char* nombre, int maximo, int paso, int posicion, QSlider::TickPosition marcas)
{
    auto* b = Control<QSlider>(padre, nombre);
    b->setMinimumWidth(183);
    b->setOrientation(Qt::Horizontal);
    b->setRange(0, maximo);
    b->setPageStep(paso);
    b->setTickInterval(paso);
    // The page step is also the tick interval, so PageUp and PageDown move from one tick to the
    // next.
    b->setTickPosition(marcas);
    b->setValue(posicion);
    return b;
}

QSpinBox* Arriba(QWidget* padre, const char* nombre, const char* nombreEdt, int minimo, int maximo, int posicion,
                 QLineEdit*& edt)
{
    auto* ud = Control<QSpinBox>(padre, nombre);
    ud->setRange(minimo, maximo);
    ud->setValue(posicion);
    ud->setWrapping(false);
    // The spin box's own edit box, renamed so it can be found by name and read by the caller
    // through edt.
    edt = ud->findChild<QLineEdit*>();
    edt->setObjectName(nombreEdt);
    return ud;
}

// Nearest integer, a half to the even neighbour.
double Redondear(double x) { return std::nearbyint(x); }

// A value as the boxes show it: with the decimals given, or, when large, with
// an exponent, so that no value makes the dialog wider than the screen.
QString Texto(double v, int decimales)
{
    // Example: 2.5e12 is past 1e9 and shows with six significant digits and an exponent; 12345.678
    // keeps its fixed form.
    return std::fabs(v) < 1e9 ? TextoReal(v, decimales) : QLocale().toString(v, 'g', 6);
}

// Reads a typed value of the curve; a text that is no number, or a number
// out of its range (which the message names), gets the message of its box,
// which keeps what was typed.
bool LeerValor(QLineEdit* edt, const char* nombre, double minimo, double maximo, const QString& rango, double& v)
{
    const bool numero = LeerReal(edt->text(), v);
    // Both bounds are inclusive. On failure nothing changes and the focus returns to the box for
    // correction.
    if (numero && v >= minimo && v <= maximo) return true;
    MostrarMensaje(numero ? TDlgCurva::tr("¡Valor de %1 fuera de rango (%2)!").arg(nombre, rango)
                          : TDlgCurva::tr("¡Valor de %1 no es un número válido!").arg(nombre));
    edt->setFocus();
    return false;
}

}  // namespace

TDlgCurva::TDlgCurva(TSesion& sesion, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), FSesion(sesion)
{
    setObjectName("DlgCurva");

    Label1 = Control<QLabel>(this, "Label1");
    edtMaxK = Caja(this, "edtMaxK", "", "100000,0000");
    etqFormula = Control<QLabel>(this, "etqFormula");
    etqFormula->setAlignment(Qt::AlignCenter);
    etqFormula->setFrameShape(QFrame::Box);
    etqFormula->setMinimumWidth(etqFormula->fontMetrics().horizontalAdvance("00,000 n^0,00 (lg n)^0,00") + 8);
    // BarraK's 0..1000 stands for 0..maxK, and BarraA's and BarraB's 0..200 for 0..maxAB. Recargar
    // replaces these starting positions at the end of the constructor.
    BarraK = Barra(this, "BarraK", 1000, 20, 50, QSlider::TicksAbove);
    etqK = Etiqueta(this, "etqK", "K = ");
    edtK = Caja(this, "edtK", "", "10000,0000");
    lisK = Control<QComboBox>(this, "lisK");
    // Four empty items, named in Rotular. lisKClick casts the index to TModoK, so their order must
    // follow that type's.
    lisK->addItems({{}, {}, {}, {}});
    BarraA = Barra(this, "BarraA", 200, 5, 100, QSlider::TicksBelow);
    etqA = Etiqueta(this, "etqA", "a = ");
    edtA = Caja(this, "edtA", "", "10000,0000");
    chkPtoMedio = Control<QCheckBox>(this, "chkPtoMedio");
    BarraB = Barra(this, "BarraB", 200, 5, 0, QSlider::TicksBelow);
    etqB = Etiqueta(this, "etqB", "b = ");
    edtB = Caja(this, "edtB", "", "10000,0000");
    Bevel1 = Control<QFrame>(this, "Bevel1");
    Bevel1->setFrameShape(QFrame::StyledPanel);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Label3 = Control<QLabel>(Bevel1, "Label3");
    // Curve numbers run from 1 to 2, the indexes of curvas.curvas that FijarCurva1 and Unir use.
    udNumCurva = Arriba(Bevel1, "udNumCurva", "edtNumCurva", 1, 2, 1, edtNumCurva);
    chkUnir = Control<QCheckBox>(this, "chkUnir");
    Label2 = Control<QLabel>(this, "Label2");
    udMaxAB = Arriba(this, "udMaxAB", "edtMaxAB", 1, 5, 2, edtMaxAB);
    btnQuitar = Control<QPushButton>(this, "btnQuitar");
    // Enter belongs to the edit boxes, not to a default button.
    btnQuitar->setAutoDefault(false);

    // Four columns: the track bars, their labels, their edit boxes, and the
    // K mode, the midpoint and the curve number on the right.
    auto* maxK = new QHBoxLayout;
    maxK->addStretch();
    maxK->addWidget(Label1);
    maxK->addWidget(edtMaxK);
    auto* curva = new QVBoxLayout(Bevel1);
    curva->addWidget(Label3);
    curva->addWidget(udNumCurva);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(chkUnir);
    abajo->addStretch();
    abajo->addWidget(Label2);
    abajo->addWidget(udMaxAB);
    auto* capa = new QGridLayout(this);
    capa->setContentsMargins(4, 4, 4, 4);
    capa->addLayout(maxK, 0, 0, 1, 2);
    capa->addWidget(etqFormula, 0, 2, 1, 2);
    const struct { QSlider* barra; QLabel* etq; QLineEdit* edt; } filas[3] = {
        {BarraK, etqK, edtK}, {BarraA, etqA, edtA}, {BarraB, etqB, edtB}};
    for (int f = 0; f < 3; f++) {
        // Each label names its box, and the slider beside it, to a screen reader.
        filas[f].etq->setBuddy(filas[f].edt);
        // The name is taken once, from the label as first built: "K = " gives "K".
        filas[f].barra->setAccessibleName(filas[f].etq->text().remove('=').trimmed());
        capa->addWidget(filas[f].barra, f + 1, 0);
        capa->addWidget(filas[f].etq, f + 1, 1, Qt::AlignRight);
        capa->addWidget(filas[f].edt, f + 1, 2);
    }
    capa->addWidget(lisK, 1, 3);
    capa->addWidget(chkPtoMedio, 2, 3);
    capa->addWidget(Bevel1, 3, 3, 2, 1);
    capa->addLayout(abajo, 4, 0);
    capa->addWidget(btnQuitar, 4, 2);
    capa->setSizeConstraint(QLayout::SetFixedSize);
    Label1->setBuddy(edtMaxK);
    Label2->setBuddy(udMaxAB);
    Label3->setBuddy(udNumCurva);

    setTabOrder(BarraK, BarraA);
    setTabOrder(BarraA, BarraB);
    setTabOrder(BarraB, udMaxAB);
    setTabOrder(udMaxAB, edtA);
    setTabOrder(edtA, edtB);
    setTabOrder(edtB, lisK);
    setTabOrder(lisK, edtMaxK);
    setTabOrder(edtMaxK, chkPtoMedio);
    setTabOrder(chkPtoMedio, edtK);
    setTabOrder(edtK, udNumCurva);
    setTabOrder(udNumCurva, btnQuitar);
    setTabOrder(btnQuitar, chkUnir);

    // Signal arguments are dropped, and each handler reads its control itself. Running the handler
    // inside Atrapar means an error, such as a refused change, is shown and ends only that
    // handler.
    auto Conectar = [this](auto* emisor, auto senal, void (TDlgCurva::*manejador)()) {
        connect(emisor, senal, this, [this, manejador] { Atrapar([this, manejador] { (this->*manejador)(); }); });
    };
    Conectar(edtK, &QLineEdit::returnPressed, &TDlgCurva::edtKKeyPress);
    Conectar(edtMaxK, &QLineEdit::returnPressed, &TDlgCurva::edtMaxKKeyPress);
    Conectar(edtA, &QLineEdit::returnPressed, &TDlgCurva::edtAKeyPress);
    Conectar(edtB, &QLineEdit::returnPressed, &TDlgCurva::edtBKeyPress);
    Conectar(BarraK, &QSlider::valueChanged, &TDlgCurva::BarraKChange);
    Conectar(BarraA, &QSlider::valueChanged, &TDlgCurva::BarraAChange);
    Conectar(BarraB, &QSlider::valueChanged, &TDlgCurva::BarraBChange);
    Conectar(udMaxAB, &QSpinBox::valueChanged, &TDlgCurva::edtMaxABChange);
    Conectar(udNumCurva, &QSpinBox::valueChanged, &TDlgCurva::edtNumCurvaChange);
    Conectar(lisK, &QComboBox::activated, &TDlgCurva::lisKClick);
    Conectar(chkPtoMedio, &QCheckBox::toggled, &TDlgCurva::chkPtoMedioClick);
    Conectar(chkUnir, &QCheckBox::toggled, &TDlgCurva::chkUnirClick);
    Conectar(btnQuitar, &QPushButton::clicked, &TDlgCurva::btnQuitarClick);

    connect(&FSesion, &TSesion::CurvasCambiadas, this, &TDlgCurva::CambiosDeLaSesion);
    Rotular();
    Recargar();
}

void TDlgCurva::Rotular()
{
    setWindowTitle(tr("Definición de curva"));
    Label1->setText(tr("Máximo K = "));
    const QString modos[] = {tr("Manual"), tr("Auto Min"), tr("Auto Max"), tr("Auto Med")};
    for (int i = 0; i < lisK->count(); i++) lisK->setItemText(i, modos[i]);
    chkPtoMedio->setText(tr("Pto. Medio"));
    Label3->setText(tr("Curva:"));
    udNumCurva->setToolTip(tr("Número de curva"));
    chkUnir->setText(tr("Unir"));
    Label2->setText(tr("Máximo a y b:"));
    btnQuitar->setText(tr("&Ocultar"));
}

void TDlgCurva::changeEvent(QEvent* evento)
{
    QDialog::changeEvent(evento);
    if (evento->type() == QEvent::LanguageChange) Rotular();
}

const TDocumento& TDlgCurva::Doc() const { return FSesion.Documento(); }

void TDlgCurva::Cambiar(const std::function<void(TCambioCurvas::TCurvas&, TCurvaDoc&)>& cambiar, bool mostrar)
{
    // curvas.curvas is indexed by curve number. The second argument is the curve that was current
    // before the change, so a lambda that changes numCurva works on curvas instead.
    TCambioCurvas::TCurvas curvas = TCambioCurvas::TCurvas::De(Doc());
    cambiar(curvas, curvas.curvas[curvas.numCurva]);
    // An edit shows the curve it touched. Switching curve, joining and hiding pass mostrar as
    // false, so their visibility, and btnQuitarClick's hiding, is left alone here.
    if (mostrar) curvas.curvas[curvas.numCurva].visible = true;
    // A CurvasCambiadas emitted during CambiarCurvas finds FPropio set and does not reload the
    // dialog over the text being typed. The guard clears FPropio even when CambiarCurvas throws.
    FPropio = true;
    const auto fin = qScopeGuard([this] { FPropio = false; });
    try {
        FSesion.CambiarCurvas(std::move(curvas), mostrar);
    } catch (...) {
        Recargar();  // nothing changed: the dialog shows again what is in use
        // The rethrow reaches Atrapar, which shows the message.
        throw;
    }
    // Needed when, for example, a typed K above the maximum has raised maxK: edtMaxK and BarraK's
    // scale change with it.
    ActualizarK();
}

void TDlgCurva::CambiosDeLaSesion()
{
    if (!FPropio) Recargar();
}

void TDlgCurva::Recargar()
{
    // Blocked so that setting the number and the Unir box does not call Cambiar back.
    const QSignalBlocker numero(udNumCurva), unir(chkUnir);
    udNumCurva->setValue(Doc().FNumCurva);
    chkUnir->setChecked(Doc().FUnir);
    CargarCurva();
}

void TDlgCurva::Mostrar()
{
    // Beside the main window, where the screen has room: not over the data.
    if (!isVisible()) {
        adjustSize();  // its size on screen, known before it is first shown
        Colocar(this);
    }
    show();
    raise();
    activateWindow();
    // The empty change still passes mostrar, so opening the dialog shows the current curve.
    Cambiar([](TCambioCurvas::TCurvas&, TCurvaDoc&) {});
}

// A program move: no change handler runs.
void TDlgCurva::ColocarBarra(QSlider* barra, double posicion)
{
    const QSignalBlocker bloqueo(barra);
    // Example: K 37.5 with maxK 100 gives 375. A K above maxK would pass 1000 and stops at the end
    // instead.
    barra->setValue(static_cast<int>(std::clamp(Redondear(posicion), 0.0, double(barra->maximum()))));
}

void TDlgCurva::ColocarBarraK() { ColocarBarra(BarraK, 1000 * Actual().K / Actual().maxK); }

void TDlgCurva::ColocarBarraAB(QSlider* barra, double valor) { ColocarBarra(barra, 200 * valor / Actual().maxAB); }

void TDlgCurva::HabilitarK()
{
    // In the other modes K is not typed or dragged, so its box and bar are disabled.
    const bool manual = Actual().modoK == mkManual;
    edtK->setEnabled(manual);
    BarraK->setEnabled(manual);
}

void TDlgCurva::CargarCurva()
{
    const TCurvaDoc& c = Actual();
    // setText on the edit boxes emits nothing. The other controls are blocked here, and the bars
    // in ColocarBarra, so loading causes no Cambiar.
    const QSignalBlocker modo(lisK), medio(chkPtoMedio), maximo(udMaxAB);
    edtA->setText(TextoReal(c.a, 2));
    edtB->setText(TextoReal(c.b, 2));
    edtK->setText(Texto(c.K, 4));
    lisK->setCurrentIndex(c.modoK);
    HabilitarK();
    chkPtoMedio->setChecked(c.ptoMedio);
    edtMaxK->setText(Texto(c.maxK, 4));
    udMaxAB->setValue(c.maxAB);
    ColocarBarraK();
    ColocarBarraAB(BarraA, c.a);
    ColocarBarraAB(BarraB, c.b);
    ActualizarFormula();
}

void TDlgCurva::ActualizarFormula() { etqFormula->setText(FormulaCurva(Actual())); }

QString FormulaCurva(const TCurvaDoc& c)
{
    // Example: K 2.5, a 2 and b 1 give K's text followed by " n² lg n". An a or b of 0 leaves its
    // factor out, so a = b = 0 shows K alone.
    QString texto = Texto(c.K, 3);
    if (c.a == 1) texto += " n";
    else if (c.a == 2) texto += " n\u00B2";
    else if (c.a == 3) texto += " n\u00B3";
    else if (c.a != 0) texto += " n^" + TextoReal(c.a, 2);
    if (c.b == 1) texto += " lg n";
    else if (c.b == 2) texto += " lg\u00B2 n";
    else if (c.b != 0) texto += " (lg n)^" + TextoReal(c.b, 2);
    return texto;
}

void TDlgCurva::FijarCurva1(double K, double a, double b)
{
    // Curve 1 becomes current and manual with the K given; maxK and maxAB only grow. Example: a
    // 2.3 with maxAB 2 gives ceil 3, held between 2 and MaxAB, so 3. An a above 5 is cut to 5.
    Cambiar([=](TCambioCurvas::TCurvas& curvas, TCurvaDoc&) {
        TCurvaDoc& c = curvas.curvas[1];
        c.K = K;
        c.modoK = mkManual;
        c.maxK = std::max(c.maxK, K);
        c.a = std::min(a, double(MaxAB));
        c.b = std::min(b, double(MaxAB));
        c.maxAB = std::clamp(static_cast<int>(std::ceil(std::max(c.a, c.b))), c.maxAB, MaxAB);
        curvas.numCurva = 1;
    });
    // The curve number and every value may now differ from the controls.
    Recargar();
}

// The K in use, after a fit or a K beyond the maximum that took the maximum along.
void TDlgCurva::ActualizarK()
{
    edtMaxK->setText(Texto(Actual().maxK, 4));
    edtK->setText(Texto(Actual().K, 4));
    ColocarBarraK();
    ActualizarFormula();
}

void TDlgCurva::edtKKeyPress()
{
    double v;
    // No upper bound: a K above maxK raises maxK with it.
    if (!LeerValor(edtK, "K", 0, HUGE_VAL, tr("%1 o más").arg(0), v)) return;
    Cambiar([v](TCambioCurvas::TCurvas&, TCurvaDoc& c) {
        c.K = v;
        c.maxK = std::max(c.maxK, v);
    });
}

void TDlgCurva::BarraKChange()
{
    // The inverse of ColocarBarraK: position 375 with maxK 100 gives K 37.5.
    const double K = BarraK->value() * Actual().maxK / 1000;
    Cambiar([K](TCambioCurvas::TCurvas&, TCurvaDoc& c) { c.K = K; });
}

void TDlgCurva::edtMaxKKeyPress()
{
    double v;
    // The maximum must be at least 1e-7. A maximum below K lowers K to it.
    if (!LeerValor(edtMaxK, "MaxK", 1e-7, HUGE_VAL, tr("%1 o más").arg(TextoReal(1e-7, 7)), v)) return;
    Cambiar([v](TCambioCurvas::TCurvas&, TCurvaDoc& c) {
        c.maxK = v;
        c.K = std::min(c.K, v);
    });
}

// a and b are read alike, from 0 to the largest "Máximo a y b"; both raise
// their shared maximum when above it.
void TDlgCurva::LeerExponente(QLineEdit* edt, double TCurvaDoc::*campo, QSlider* barra, const char* letra)
{
    double v;
    if (!LeerValor(edt, letra, 0, MaxAB, "0 .. " + QString::number(MaxAB), v)) return;
    Cambiar([=](TCambioCurvas::TCurvas& curvas, TCurvaDoc& c) {
        // Example: a typed 3.2 with maxAB 2 raises maxAB to 4; a typed 1.5 leaves it at 2.
        c.maxAB = std::max(c.maxAB, static_cast<int>(std::ceil(v)));
        c.*campo = v;
        if (curvas.unir) curvas.curvas[1].*campo = curvas.curvas[2].*campo = v;
    });
    // Blocked, or edtMaxABChange would run a second Cambiar for the value just stored.
    const QSignalBlocker bloqueo(udMaxAB);
    udMaxAB->setValue(Actual().maxAB);
    ColocarBarraAB(barra, v);
}

void TDlgCurva::edtAKeyPress() { LeerExponente(edtA, &TCurvaDoc::a, BarraA, "A"); }
void TDlgCurva::edtBKeyPress() { LeerExponente(edtB, &TCurvaDoc::b, BarraB, "B"); }

void TDlgCurva::CambioExponente(QSlider* barra, double TCurvaDoc::*campo, QLineEdit* edt)
{
    // The product is taken in int and then divided as double: position 37 with maxAB 2 gives 74 /
    // 200 = 0.37.
    const double v = double(barra->value() * Actual().maxAB) / 200;
    Cambiar([=](TCambioCurvas::TCurvas& curvas, TCurvaDoc& c) {
        c.*campo = v;
        if (curvas.unir) curvas.curvas[1].*campo = curvas.curvas[2].*campo = v;
    });
    edt->setText(TextoReal(v, 3));
}

void TDlgCurva::BarraAChange() { CambioExponente(BarraA, &TCurvaDoc::a, edtA); }
void TDlgCurva::BarraBChange() { CambioExponente(BarraB, &TCurvaDoc::b, edtB); }

void TDlgCurva::edtMaxABChange()
{
    const int maximo = udMaxAB->value();
    Cambiar([maximo](TCambioCurvas::TCurvas&, TCurvaDoc& c) { c.maxAB = maximo; });
    // The bars move so a and b keep their values on the new scale. An a of 1.5 sits at 150 with
    // maxAB 2 and at 100 with 3. An a above the new maximum pins its bar at 200 and stays as it
    // is.
    ColocarBarraAB(BarraA, Actual().a);
    ColocarBarraAB(BarraB, Actual().b);
}

void TDlgCurva::lisKClick()
{
    const auto modo = static_cast<TModoK>(lisK->currentIndex());
    Cambiar([modo](TCambioCurvas::TCurvas&, TCurvaDoc& c) { c.modoK = modo; });
    HabilitarK();
}

void TDlgCurva::chkPtoMedioClick()
{
    const bool medio = chkPtoMedio->isChecked();
    Cambiar([medio](TCambioCurvas::TCurvas&, TCurvaDoc& c) { c.ptoMedio = medio; });
}

void TDlgCurva::edtNumCurvaChange()
{
    const int numero = udNumCurva->value();
    // Switching curve leaves visibility alone. CargarCurva then fills the controls from the new
    // current curve.
    Cambiar([numero](TCambioCurvas::TCurvas& curvas, TCurvaDoc&) { curvas.numCurva = numero; }, false);
    CargarCurva();
}

void TDlgCurva::chkUnirClick()
{
    const bool unir = chkUnir->isChecked();
    Cambiar([unir](TCambioCurvas::TCurvas& curvas, TCurvaDoc&) { curvas.unir = unir; }, false);
}

void TDlgCurva::btnQuitarClick()
{
    // mostrar is false, or Cambiar would make the curve visible again at once.
    Cambiar([](TCambioCurvas::TCurvas&, TCurvaDoc& c) { c.visible = false; }, false);
}
