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
    setWindowTitle("Suma ponderada");
    GroupBox1 = Control<QGroupBox>(this, "GroupBox1");
    GroupBox1->setTitle(" Pesos ");
    auto* pesos = new QGridLayout(GroupBox1);
    // The defaults, written as the locale writes them, so that they read back.
    struct { const char* etiqueta; const char* texto; const char* nombre; double valor; QLineEdit*& edt; } filas[] = {
        {"Label5", "Comparación = ", "edtWCom", 1.0, edtWCom},
        {"Label6", "Movimiento = ", "edtWMov", 1.0, edtWMov},
        {"Label7", "Llamada rec. = ", "edtWRec", 5.0, edtWRec}};
    int fila = 0;
    for (auto& f : filas) {
        f.edt = Caja(GroupBox1, f.nombre, TextoReal(f.valor, 1), "1000,00");
        pesos->addWidget(Etiqueta(GroupBox1, f.etiqueta, f.texto), fila, 0);
        pesos->addWidget(f.edt, fila++, 1);
    }
    btnAceptar = Control<QPushButton>(this, "btnAceptar");
    btnAceptar->setText("Aceptar");
    btnAceptar->setDefault(true);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(GroupBox1);
    capa->addLayout(Centrados({btnAceptar}));
    // A sizeable window, as large as its contents ask at first.
    adjustSize();
    connect(btnAceptar, &QPushButton::clicked, this, [this] { Atrapar([this] { btnAceptarClick(); }); });
}

void TDlgPesos::Mostrar(const std::array<double, 3>& pesos)
{
    FPesos = pesos;
    QLineEdit* cajas[3] = {edtWCom, edtWMov, edtWRec};
    for (int k = 0; k < 3; k++) cajas[k]->setText(TextoReal(pesos[k], std::max(1, Decimales(pesos[k]))));
}

void TDlgPesos::AjustesEnUso(const TAjustesMedida& a)
{
    if (a.pesos == FPesosEnUso) return;
    FPesosEnUso = a.pesos;
    Mostrar(a.pesos);
}

void TDlgPesos::btnAceptarClick()
{
    const struct { QLineEdit* edt; const char* nombre; } cajas[3] = {
        {edtWCom, "Comparación"}, {edtWMov, "Movimiento"}, {edtWRec, "Llamada rec."}};
    std::array<double, 3> pesos;
    for (int k = 0; k < 3; k++) {
        if (!LeerRealFlexible(cajas[k].edt->text(), pesos[k])) {
            MostrarMensaje(QString("¡Valor de %1 no es un número válido!").arg(cajas[k].nombre));
            cajas[k].edt->setFocus();
            return;
        }
        // Beyond the upper limit a weighted sum could leave the doubles.
        if (pesos[k] < 0 || pesos[k] > TAlgoritmos::MaxPeso) {
            MostrarMensaje(QString("¡Valor de %1 fuera de rango (0 .. %2)!").arg(cajas[k].nombre).arg(TAlgoritmos::MaxPeso, 0, 'f', 0));
            cajas[k].edt->setFocus();
            return;
        }
    }
    FPesos = pesos;
    accept();
}
