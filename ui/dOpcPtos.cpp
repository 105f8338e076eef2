#include "dOpcPtos.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "aplicacion.h"
#include "controles.h"
#include "numeros.h"
#include "uAlgs.h"

TDlgPtos* DlgPtos = nullptr;

TDlgPtos::TDlgPtos(QWidget* parent) : QDialog(parent)
{
    setObjectName("DlgPtos");
    setWindowTitle("Tamaños");
    FuenteDeDialogo(this);
    setFixedSize(281, 278);

    Etiqueta(this, "Label1", "Valores de N:", 12, 10);
    lisTam = Control<QListWidget>(this, "lisTam", 11, 28, 121, 194);
    lisTam->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lisTam->setUniformItemSizes(true);
    btnBorrar = Control<QPushButton>(this, "btnBorrar", 144, 28, 122, 23);
    btnBorrar->setText("Borrar seleccionados");
    edtNuevo = Control<QLineEdit>(this, "edtNuevo", 145, 62, 58, 21);
    edtNuevo->setToolTip("Nuevo valor de N");
    btnInsertar = Control<QPushButton>(this, "btnInsertar", 208, 61, 58, 23);
    btnInsertar->setText("Insertar");

    GroupBox1 = Control<QGroupBox>(this, "GroupBox1", 143, 92, 124, 132);
    GroupBox1->setTitle(" Crear rango ");
    Etiqueta(GroupBox1, "Label2", "Mín:", 18, 23);
    Etiqueta(GroupBox1, "Label3", "Máx:", 18, 50);
    Etiqueta(GroupBox1, "Label4", "Inc:", 18, 77);
    edtMin = Control<QLineEdit>(GroupBox1, "edtMin", 48, 20, 59, 21);
    edtMin->setText("100");
    edtMax = Control<QLineEdit>(GroupBox1, "edtMax", 48, 47, 59, 21);
    edtMax->setText("10000");
    edtInc = Control<QLineEdit>(GroupBox1, "edtInc", 48, 73, 59, 21);
    edtInc->setText("500");
    btnRango = Control<QPushButton>(GroupBox1, "btnRango", 16, 101, 92, 23);
    btnRango->setText("Crear");
    Linea(this, "Bevel1", 4, 232, 273);
    BitBtn1 = Control<QPushButton>(this, "BitBtn1", 99, 245, 83, 25);
    BitBtn1->setText("Aceptar");
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtn1->setDefault(true);
    for (QPushButton* b : {btnBorrar, btnInsertar, btnRango}) b->setAutoDefault(false);

    setTabOrder(lisTam, btnBorrar);
    setTabOrder(btnBorrar, btnInsertar);
    setTabOrder(btnInsertar, edtNuevo);
    setTabOrder(edtNuevo, edtMin);
    setTabOrder(edtMin, edtMax);
    setTabOrder(edtMax, edtInc);
    setTabOrder(edtInc, btnRango);
    setTabOrder(btnRango, BitBtn1);

    connect(btnRango, &QPushButton::clicked, this, [this] { Manejar([this] { btnRangoClick(); }); });
    connect(btnBorrar, &QPushButton::clicked, this, [this] { Manejar([this] { btnBorrarClick(); }); });
    connect(btnInsertar, &QPushButton::clicked, this, [this] { Manejar([this] { btnInsertarClick(); }); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void TDlgPtos::Mostrar(TAlgoritmos* algs)
{
    FAlgs = algs;
    ActualizarLista();
    exec();
}

void TDlgPtos::ActualizarLista()
{
    QStringList lineas;
    for (int i = 0; i < FAlgs->NumTams(); i++) lineas << QString::number(FAlgs->Tam(i));
    lisTam->clear();
    lisTam->addItems(lineas);
}

void TDlgPtos::btnRangoClick()
{
    int minimo, maximo, incremento;
    if (!LeerEntero(edtMin->text(), minimo) || !LeerEntero(edtMax->text(), maximo) ||
        !LeerEntero(edtInc->text(), incremento)) {
        MostrarMensaje("Valor de rango no numérico!");
        return;
    }
    FAlgs->CrearTams(minimo, maximo, incremento);
    ActualizarLista();
}

void TDlgPtos::btnBorrarClick()
{
    std::vector<int> indices;
    for (const QModelIndex& i : lisTam->selectionModel()->selectedRows()) indices.push_back(i.row());
    FAlgs->BorrarTams(indices);
    ActualizarLista();
}

void TDlgPtos::btnInsertarClick()
{
    int n;
    if (!LeerEntero(edtNuevo->text(), n)) {
        MostrarMensaje("Valor de N no numérico!");
        return;
    }
    FAlgs->InsertarTam(n);
    ActualizarLista();
    const auto lugar = std::lower_bound(FAlgs->Tams().begin(), FAlgs->Tams().end(), n);
    lisTam->setCurrentRow(static_cast<int>(lugar - FAlgs->Tams().begin()));
}
