#include "dOpcIni.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "controles.h"

TDlgOpcIni* DlgOpcIni = nullptr;

namespace {

// Enabled boxes have the colour of windows, disabled ones that of menus.
void Habilitar(QLineEdit* edt, bool si)
{
    edt->setEnabled(si);
    QPalette p = edt->palette();
    p.setColor(QPalette::All, QPalette::Base, QApplication::palette().color(si ? QPalette::Base : QPalette::Window));
    edt->setPalette(p);
}

}  // namespace

TDlgOpcIni::TDlgOpcIni(QWidget* parent) : QDialog(parent)
{
    setObjectName("DlgOpcIni");
    setWindowTitle("Opciones de inicialización");
    FuenteDeDialogo(this);
    setFixedSize(249, 323);

    rgIni = Control<QGroupBox>(this, "rgIni", 12, 10, 223, 183);
    rgIni->setTitle(" Tipo de Inicialización ");
    rgIniItems = new QButtonGroup(this);
    const char* items[6] = {"Permutación al azar", "Valores al azar (rango = tamaño)",
                            "Valores al azar (rango <> tamaño)", "Ordenado", "Orden inverso",
                            "Casi ordenado (final desordenado)"};
    for (int i = 0; i < 6; i++) {
        auto* r = new QRadioButton(items[i], rgIni);
        r->setObjectName(QString("rgIniItem%1").arg(i));
        r->setGeometry(8, 22 + i * 26, 213, 22);
        rgIniItems->addButton(r, i);
    }
    rgIniItems->button(0)->setChecked(true);

    Etiqueta(this, "Label1", "Rango valores = ", 16, 206);
    edtRan = Control<QLineEdit>(this, "edtRan", 104, 202, 50, 21);
    edtRan->setText("1.0");
    Etiqueta(this, "Label2", "* tamaño", 160, 206);
    // Wider than the classic layout: the label needs the room at 8 points.
    Etiqueta(this, "Label3", "Nº de elementos desordenados = ", 17, 236);
    edtElemDes = Control<QLineEdit>(this, "edtElemDes", 192, 232, 37, 21);
    edtElemDes->setText("5.0");
    Etiqueta(this, "Label4", " % ", 230, 236);
    Linea(this, "Bevel2", 4, 271, 241);

    BitBtn1 = Control<QPushButton>(this, "BitBtn1", 28, 285, 89, 25);
    BitBtn1->setText("Aceptar");
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtn1->setDefault(true);
    BitBtn2 = Control<QPushButton>(this, "BitBtn2", 133, 285, 89, 25);
    BitBtn2->setText("Cancelar");
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(rgIniItems, &QButtonGroup::idClicked, this, &TDlgOpcIni::rgIniClick);

    setTabOrder(rgIniItems->button(0), edtRan);
    setTabOrder(edtRan, edtElemDes);
    setTabOrder(edtElemDes, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    rgIniClick();
}

int TDlgOpcIni::Tipo() const { return rgIniItems->checkedId(); }

void TDlgOpcIni::rgIniClick()
{
    Habilitar(edtRan, Tipo() == 2);
    Habilitar(edtElemDes, Tipo() == 5);
}
