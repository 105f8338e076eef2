#include "dCurva.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <algorithm>
#include <cmath>

#include "aplicacion.h"
#include "controles.h"
#include "numeros.h"

TDlgCurva* DlgCurva = nullptr;

namespace {

QSlider* Barra(QWidget* padre, const char* nombre, int maximo, int paso, int posicion, QSlider::TickPosition marcas)
{
    auto* b = Control<QSlider>(padre, nombre);
    b->setMinimumWidth(183);
    b->setOrientation(Qt::Horizontal);
    b->setRange(0, maximo);
    b->setPageStep(paso);
    b->setTickInterval(paso);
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
    edt = ud->findChild<QLineEdit*>();
    edt->setObjectName(nombreEdt);
    return ud;
}

// Nearest integer, a half to the even neighbour.
double Redondear(double x) { return std::nearbyint(x); }

// Reads a typed value of the curve; a text that is no number, or a number
// below minimo, gets the message of its box and leaves everything as it was.
bool LeerValor(QLineEdit* edt, const char* nombre, double minimo, double& v)
{
    if (!LeerReal(edt->text(), v)) {
        MostrarMensaje(QString("Valor de %1 no es un número válido!").arg(nombre));
        return false;
    }
    if (v < minimo) {
        MostrarMensaje(QString("Valor de %1 fuera de rango!").arg(nombre));
        return false;
    }
    return true;
}

}  // namespace

TDlgCurva::TDlgCurva(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName("DlgCurva");
    setWindowTitle("Definición de curva");

    Label1 = Etiqueta(this, "Label1", "Máximo K = ");
    edtMaxK = Caja(this, "edtMaxK", "", "100000,0000");
    etqFormula = Control<QLabel>(this, "etqFormula");
    etqFormula->setAlignment(Qt::AlignCenter);
    etqFormula->setFrameShape(QFrame::Box);
    etqFormula->setMinimumWidth(etqFormula->fontMetrics().horizontalAdvance("00,000 n^0,00 (lg n)^0,00") + 8);
    BarraK = Barra(this, "BarraK", 1000, 20, 50, QSlider::TicksAbove);
    etqK = Etiqueta(this, "etqK", "K = ");
    edtK = Caja(this, "edtK", "", "10000,0000");
    lisK = Control<QComboBox>(this, "lisK");
    lisK->addItems({"Manual", "Auto Min", "Auto Max", "Auto Med"});
    BarraA = Barra(this, "BarraA", 200, 5, 100, QSlider::TicksBelow);
    etqA = Etiqueta(this, "etqA", "a = ");
    edtA = Caja(this, "edtA", "", "10000,0000");
    chkPtoMedio = Control<QCheckBox>(this, "chkPtoMedio");
    chkPtoMedio->setText("Pto. Medio");
    BarraB = Barra(this, "BarraB", 200, 5, 0, QSlider::TicksBelow);
    etqB = Etiqueta(this, "etqB", "b = ");
    edtB = Caja(this, "edtB", "", "10000,0000");
    Bevel1 = Control<QFrame>(this, "Bevel1");
    Bevel1->setFrameShape(QFrame::StyledPanel);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Label3 = Etiqueta(Bevel1, "Label3", "Curva:");
    udNumCurva = Arriba(Bevel1, "udNumCurva", "edtNumCurva", 1, 2, 1, edtNumCurva);
    udNumCurva->setToolTip("Número de curva");
    chkUnir = Control<QCheckBox>(this, "chkUnir");
    chkUnir->setText("Unir");
    Label2 = Etiqueta(this, "Label2", "Máximo a y b:");
    udMaxAB = Arriba(this, "udMaxAB", "edtMaxAB", 1, 5, 2, edtMaxAB);
    btnQuitar = Control<QPushButton>(this, "btnQuitar");
    btnQuitar->setText("&Ocultar");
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

    auto Conectar = [this](auto* emisor, auto senal, void (TDlgCurva::*manejador)()) {
        connect(emisor, senal, this, [this, manejador] { Manejar([this, manejador] { (this->*manejador)(); }); });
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
    Conectar(btnQuitar, &QPushButton::clicked, &TDlgCurva::btnQuitarClick);

    FormCreate();
}

void TDlgCurva::FormCreate()
{
    FNumCurva = 1;
    for (int c = 1; c <= 2; c++) {
        FA[c] = 1.0;
        FB[c] = 0.0;
        FK[c] = 1.0;
        FMaxK[c] = 20.0;
        FMaxAB[c] = 2;
        FModoK[c] = mkManual;
        FPtoMedio[c] = false;
    }
    CargarCurva();
}

void TDlgCurva::Notificar()
{
    if (FOnCambio) FOnCambio(this);
}

void TDlgCurva::Mostrar(TNotifyEvent AOnCambio)
{
    FOnCambio = std::move(AOnCambio);
    if (!isVisible() && parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
    show();
    raise();
    activateWindow();
    Notificar();
}

// A program move: the change handler it triggers does nothing.
void TDlgCurva::ColocarBarra(QSlider* barra, double posicion)
{
    const int p = static_cast<int>(std::clamp(Redondear(posicion), 0.0, double(barra->maximum())));
    if (p == barra->value()) return;
    FIgnorarCambio = true;
    barra->setValue(p);
}

void TDlgCurva::ColocarBarraK() { ColocarBarra(BarraK, 1000 * FK[FNumCurva] / FMaxK[FNumCurva]); }

void TDlgCurva::ColocarBarraAB(QSlider* barra, double valor) { ColocarBarra(barra, 200 * valor / FMaxAB[FNumCurva]); }

void TDlgCurva::HabilitarK()
{
    const bool manual = FModoK[FNumCurva] == mkManual;
    edtK->setEnabled(manual);
    BarraK->setEnabled(manual);
}

void TDlgCurva::CargarCurva()
{
    const int c = FNumCurva;
    FIgnorarCambio = false;
    edtA->setText(TextoReal(FA[c], 2));
    edtB->setText(TextoReal(FB[c], 2));
    edtK->setText(TextoReal(FK[c], 4));
    lisK->setCurrentIndex(FModoK[c]);
    HabilitarK();
    chkPtoMedio->setChecked(FPtoMedio[c]);
    edtMaxK->setText(TextoReal(FMaxK[c], 4));
    udMaxAB->setValue(FMaxAB[c]);
    ColocarBarraK();
    ColocarBarraAB(BarraA, FA[c]);
    ColocarBarraAB(BarraB, FB[c]);
    ActualizarFormula();
}

void TDlgCurva::ActualizarFormula() { etqFormula->setText(Formula(FNumCurva)); }

QString TDlgCurva::Formula(int c) const
{
    const double K = FK[c], a = FA[c], b = FB[c];
    QString texto = TextoReal(K, 3);
    if (a == 1) texto += " n";
    else if (a == 2) texto += " n\u00B2";
    else if (a == 3) texto += " n\u00B3";
    else if (a != 0) texto += " n^" + TextoReal(a, 2);
    if (b == 1) texto += " lg n";
    else if (b == 2) texto += " lg\u00B2 n";
    else if (b != 0) texto += " (lg n)^" + TextoReal(b, 2);
    return texto;
}

void TDlgCurva::FijarCurva1(double K, double a, double b)
{
    FA[1] = a;
    FB[1] = b;
    FK[1] = K;
    FModoK[1] = mkManual;
    FMaxK[1] = std::max(FMaxK[1], K);
    FMaxAB[1] = std::clamp(static_cast<int>(std::ceil(std::max(a, b))), FMaxAB[1], 5);
    if (FNumCurva == 1) CargarCurva();
    else udNumCurva->setValue(1);  // its handler loads curve 1
}

// A K beyond the maximum takes the maximum along.
void TDlgCurva::SubirMaxK()
{
    const int c = FNumCurva;
    if (FK[c] <= FMaxK[c]) return;
    FMaxK[c] = FK[c];
    edtMaxK->setText(TextoReal(FMaxK[c], 4));
}

void TDlgCurva::ActualizarK()
{
    SubirMaxK();
    edtK->setText(TextoReal(FK[FNumCurva], 4));
    ColocarBarraK();
    ActualizarFormula();
}

void TDlgCurva::edtKKeyPress()
{
    const int c = FNumCurva;
    double v;
    if (!LeerValor(edtK, "K", 0, v)) return;
    FK[c] = v;
    SubirMaxK();
    ColocarBarraK();
    ActualizarFormula();
    Notificar();
}

void TDlgCurva::BarraKChange()
{
    if (FIgnorarCambio) {
        FIgnorarCambio = false;
        return;
    }
    const int c = FNumCurva;
    FK[c] = BarraK->value() * FMaxK[c] / 1000;
    edtK->setText(TextoReal(FK[c], 4));
    ActualizarFormula();
    Notificar();
}

void TDlgCurva::edtMaxKKeyPress()
{
    const int c = FNumCurva;
    double v;
    if (!LeerValor(edtMaxK, "MaxK", 1e-7, v)) return;
    FMaxK[c] = v;
    if (FK[c] > FMaxK[c]) {
        FK[c] = FMaxK[c];
        edtK->setText(TextoReal(FK[c], 4));
        ActualizarFormula();
    }
    ColocarBarraK();
    Notificar();
}

// a and b are read alike; both raise their shared maximum when exceeded.
void TDlgCurva::LeerExponente(QLineEdit* edt, std::array<double, 3>& campo, QSlider* barra, const char* letra)
{
    const int c = FNumCurva;
    double v;
    if (!LeerValor(edt, letra, 0, v)) return;
    if (v > FMaxAB[c]) {
        FMaxAB[c] = static_cast<int>(std::min(std::ceil(v), 5.0));
        udMaxAB->setValue(FMaxAB[c]);
    }
    campo[c] = v;
    if (chkUnir->isChecked()) campo[1] = campo[2] = v;
    ColocarBarraAB(barra, v);
    ActualizarFormula();
    Notificar();
}

void TDlgCurva::edtAKeyPress() { LeerExponente(edtA, FA, BarraA, "A"); }
void TDlgCurva::edtBKeyPress() { LeerExponente(edtB, FB, BarraB, "B"); }

void TDlgCurva::CambioExponente(QSlider* barra, std::array<double, 3>& campo, QLineEdit* edt)
{
    if (FIgnorarCambio) {
        FIgnorarCambio = false;
        return;
    }
    const int c = FNumCurva;
    campo[c] = double(barra->value() * FMaxAB[c]) / 200;
    if (chkUnir->isChecked()) campo[1] = campo[2] = campo[c];
    edt->setText(TextoReal(campo[c], 3));
    ActualizarFormula();
    Notificar();
}

void TDlgCurva::BarraAChange() { CambioExponente(BarraA, FA, edtA); }
void TDlgCurva::BarraBChange() { CambioExponente(BarraB, FB, edtB); }

void TDlgCurva::edtMaxABChange()
{
    const int c = FNumCurva;
    FMaxAB[c] = udMaxAB->value();
    ColocarBarraAB(BarraA, FA[c]);
    ColocarBarraAB(BarraB, FB[c]);
    ActualizarFormula();
    Notificar();
}

void TDlgCurva::lisKClick()
{
    FModoK[FNumCurva] = static_cast<TModoK>(lisK->currentIndex());
    HabilitarK();
    Notificar();
}

void TDlgCurva::chkPtoMedioClick()
{
    FPtoMedio[FNumCurva] = chkPtoMedio->isChecked();
    Notificar();
}

void TDlgCurva::edtNumCurvaChange()
{
    FNumCurva = udNumCurva->value();
    CargarCurva();
}

void TDlgCurva::btnQuitarClick()
{
    if (FOnCambio) FOnCambio(nullptr);
}
