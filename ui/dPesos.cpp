/*
 * Builds the "Suma ponderada" dialog, with three boxes for the weights of a comparison, a move and
 * a recursive call. Mostrar writes weights into the boxes. AjustesEnUso calls Mostrar only when
 * the settings' weights differ from the last ones it was told, so repeated calls with the same
 * weights leave the boxes as they are. btnAceptarClick reads the boxes in order and stops at the
 * first bad one. Only when all three pass does it store them in FPesos, which Pesos returns.
 */
#include "dPesos.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "aplicacion.h"
#include "controles.h"
#include "numeros.h"
#include "uAlgs.h"

TDlgPesos* DlgPesos = nullptr;

TDlgPesos::TDlgPesos(QWidget* parent) : QDialog(parent)
{
    setObjectName("DlgPesos");
    GroupBox1 = Control<QGroupBox>(this, "GroupBox1");
    auto* pesos = new QGridLayout(GroupBox1);
    // The defaults, written as the locale writes them, so that they read back.
    struct { const char* etiqueta; const char* nombre; double valor; QLineEdit*& edt; } filas[] = {
        {"Label5", "edtWCom", 1.0, edtWCom}, {"Label6", "edtWMov", 1.0, edtWMov}, {"Label7", "edtWRec", 5.0, edtWRec}};
    int fila = 0;
    for (auto& f : filas) {
        f.edt = Caja(GroupBox1, f.nombre, TextoReal(f.valor, 1), "1000,00");
        pesos->addWidget(Control<QLabel>(GroupBox1, f.etiqueta), fila, 0);
        pesos->addWidget(f.edt, fila++, 1);
    }
    btnAceptar = Control<QPushButton>(this, "btnAceptar");
    btnAceptar->setDefault(true);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(GroupBox1);
    capa->addLayout(Centrados({btnAceptar}));
    Rotular();
    // A sizeable window, as large as its contents ask at first.
    adjustSize();
    connect(btnAceptar, &QPushButton::clicked, this, [this] { Atrapar([this] { btnAceptarClick(); }); });
}

// k is 0 to 2, in the order of the boxes: comparison, move, recursive call.
QString TDlgPesos::NombrePeso(int k)
{
    const QString nombres[3] = {tr("Comparación"), tr("Movimiento"), tr("Llamada rec.")};
    return nombres[k];
}

void TDlgPesos::Rotular()
{
    setWindowTitle(tr("Suma ponderada"));
    GroupBox1->setTitle(tr(" Pesos "));
    const char* etiquetas[3] = {"Label5", "Label6", "Label7"};
    for (int k = 0; k < 3; k++) findChild<QLabel*>(etiquetas[k])->setText(NombrePeso(k) + " = ");
    btnAceptar->setText(tr("Aceptar"));
}

void TDlgPesos::changeEvent(QEvent* evento)
{
    QDialog::changeEvent(evento);
    if (evento->type() == QEvent::LanguageChange) Rotular();
}

void TDlgPesos::Mostrar(const std::array<double, 3>& pesos)
{
    FPesos = pesos;
    QLineEdit* cajas[3] = {edtWCom, edtWMov, edtWRec};
    // std::max(1, …) keeps at least one decimal place, so even a whole weight such as 5 is written
    // with one.
    for (int k = 0; k < 3; k++) cajas[k]->setText(TextoReal(pesos[k], std::max(1, Decimales(pesos[k]))));
}

void TDlgPesos::AjustesEnUso(const TAjustesMedida& a)
{
    // FPesosEnUso starts at the same defaults as FPesos, so first settings of 1, 1, 5 leave the
    // boxes as the constructor filled them.
    if (a.pesos == FPesosEnUso) return;
    FPesosEnUso = a.pesos;
    Mostrar(a.pesos);
}

void TDlgPesos::btnAceptarClick()
{
    QLineEdit* cajas[3] = {edtWCom, edtWMov, edtWRec};
    std::array<double, 3> pesos;
    for (int k = 0; k < 3; k++) {
        if (!LeerRealFlexible(cajas[k]->text(), pesos[k])) {
            MostrarMensaje(tr("¡Valor de %1 no es un número válido!").arg(NombrePeso(k)));
            // Focus goes to the first box that fails. The boxes after it are not checked until it
            // is corrected.
            cajas[k]->setFocus();
            return;
        }
        // Beyond the upper limit a weighted sum could leave the doubles.
        if (pesos[k] < 0 || pesos[k] > TAlgoritmos::MaxPeso) {
            MostrarMensaje(tr("¡Valor de %1 fuera de rango (0 .. %2)!").arg(NombrePeso(k)).arg(TAlgoritmos::MaxPeso, 0, 'f', 0));
            cajas[k]->setFocus();
            return;
        }
    }
    // FPesos changes only when all three pass. A refusal keeps the weights accepted last.
    FPesos = pesos;
    accept();
}
