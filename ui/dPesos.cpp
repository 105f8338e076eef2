#include "dPesos.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "aplicacion.h"
#include "controles.h"
#include "numeros.h"

TDlgPesos* DlgPesos = nullptr;

TDlgPesos::TDlgPesos(QWidget* parent) : QDialog(parent)
{
    setObjectName("DlgPesos");
    setWindowTitle("Suma ponderada");
    FuenteDeDialogo(this);
    resize(192, 182);
    GroupBox1 = Control<QGroupBox>(this, "GroupBox1", 8, 8, 176, 110);
    GroupBox1->setTitle(" Pesos ");
    // The defaults, written as the locale writes them, so that they read back.
    struct { const char* etiqueta; const char* texto; const char* nombre; double valor; QLineEdit*& edt; } filas[] = {
        {"Label5", "Comparación = ", "edtWCom", 1.0, edtWCom},
        {"Label6", "Movimiento = ", "edtWMov", 1.0, edtWMov},
        {"Label7", "Llamada rec. = ", "edtWRec", 5.0, edtWRec}};
    int y = 24;
    for (auto& f : filas) {
        Etiqueta(GroupBox1, f.etiqueta, f.texto, 10, y + 4);
        f.edt = Control<QLineEdit>(GroupBox1, f.nombre, 110, y, 50, 21);
        f.edt->setText(TextoReal(f.valor, 1));
        y += 28;
    }
    btnAceptar = Control<QPushButton>(this, "btnAceptar", 52, 128, 89, 25);
    btnAceptar->setText("Aceptar");
    btnAceptar->setDefault(true);
    connect(btnAceptar, &QPushButton::clicked, this, [this] { Manejar([this] { btnAceptarClick(); }); });
}

void TDlgPesos::btnAceptarClick()
{
    const struct { QLineEdit* edt; const char* nombre; } cajas[3] = {
        {edtWCom, "Comparación"}, {edtWMov, "Movimiento"}, {edtWRec, "Llamada rec."}};
    std::array<double, 3> pesos;
    for (int k = 0; k < 3; k++) {
        if (!LeerReal(cajas[k].edt->text(), pesos[k])) {
            MostrarMensaje(QString("Valor de %1 no es un número válido!").arg(cajas[k].nombre));
            cajas[k].edt->setFocus();
            return;
        }
        if (pesos[k] < 0) {
            MostrarMensaje(QString("Valor de %1 fuera de rango!").arg(cajas[k].nombre));
            cajas[k].edt->setFocus();
            return;
        }
    }
    FPesos = pesos;
    accept();
}
