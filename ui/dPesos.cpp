#include "dPesos.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "controles.h"

TDlgPesos* DlgPesos = nullptr;

TDlgPesos::TDlgPesos(QWidget* parent) : QDialog(parent)
{
    setObjectName("DlgPesos");
    setWindowTitle("Suma ponderada");
    FuenteDeDialogo(this);
    resize(192, 182);
    GroupBox1 = Control<QGroupBox>(this, "GroupBox1", 8, 8, 176, 110);
    GroupBox1->setTitle(" Pesos ");
    struct { const char* etiqueta; const char* texto; const char* nombre; const char* valor; QLineEdit*& edt; } filas[] = {
        {"Label5", "Comparación = ", "edtWCom", "1.0", edtWCom},
        {"Label6", "Movimiento = ", "edtWMov", "1.0", edtWMov},
        {"Label7", "Llamada rec. = ", "edtWRec", "5.0", edtWRec}};
    int y = 24;
    for (auto& f : filas) {
        Etiqueta(GroupBox1, f.etiqueta, f.texto, 10, y + 4);
        f.edt = Control<QLineEdit>(GroupBox1, f.nombre, 110, y, 50, 21);
        f.edt->setText(f.valor);
        y += 28;
    }
    btnAceptar = Control<QPushButton>(this, "btnAceptar", 52, 128, 89, 25);
    btnAceptar->setText("Aceptar");
    connect(btnAceptar, &QPushButton::clicked, this, &QDialog::accept);
}
