/*
 * Builds the "Tamaños" dialog: a list of sizes N beside controls to delete the selected rows,
 * insert one value, or replace the whole list with a range. Mostrar stores the sizes and the
 * callback, fills the list and runs the dialog modally. Each button handler checks its input,
 * builds a new vector through ListaTams, SinTams or ConTam, and passes it to Cambiar. Cambiar
 * stores the vector, refreshes the list and hands it to the callback at once. The rows are written
 * from FTams in order, so a row index is also an index into FTams.
 */
#include "dOpcPtos.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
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

    lisTam = Control<QListWidget>(this, "lisTam");
    // Several rows can be chosen at once, and btnBorrarClick deletes them all in one change.
    lisTam->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lisTam->setUniformItemSizes(true);
    // Wide enough for the text "10000000" plus 48 pixels.
    lisTam->setMinimumWidth(lisTam->fontMetrics().horizontalAdvance("10000000") + 48);
    btnBorrar = Control<QPushButton>(this, "btnBorrar");
    edtNuevo = Caja(this, "edtNuevo", "", "10000000");
    btnInsertar = Control<QPushButton>(this, "btnInsertar");

    GroupBox1 = Control<QGroupBox>(this, "GroupBox1");
    edtMin = Caja(GroupBox1, "edtMin", "100", "10000000");
    edtMax = Caja(GroupBox1, "edtMax", "10000", "10000000");
    edtInc = Caja(GroupBox1, "edtInc", "500", "10000000");
    btnRango = Control<QPushButton>(GroupBox1, "btnRango");
    auto* rango = new QGridLayout(GroupBox1);
    rango->addWidget(Control<QLabel>(GroupBox1, "Label2"), 0, 0);
    rango->addWidget(edtMin, 0, 1);
    rango->addWidget(Control<QLabel>(GroupBox1, "Label3"), 1, 0);
    rango->addWidget(edtMax, 1, 1);
    rango->addWidget(Control<QLabel>(GroupBox1, "Label4"), 2, 0);
    rango->addWidget(edtInc, 2, 1);
    rango->addWidget(btnRango, 3, 0, 1, 2);

    BitBtn1 = Control<QPushButton>(this, "BitBtn1");
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtn1->setDefault(true);
    // Only BitBtn1 is the default button, so Enter presses it and no other button becomes default
    // when it takes focus.
    for (QPushButton* b : {btnBorrar, btnInsertar, btnRango}) b->setAutoDefault(false);

    auto* nuevo = new QHBoxLayout;
    nuevo->addWidget(edtNuevo);
    nuevo->addWidget(btnInsertar);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(btnBorrar);
    derecha->addLayout(nuevo);
    derecha->addWidget(GroupBox1);
    derecha->addStretch();
    auto* centro = new QGridLayout;
    centro->addWidget(Control<QLabel>(this, "Label1"), 0, 0);
    centro->addWidget(lisTam, 1, 0);
    centro->addLayout(derecha, 1, 1);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(centro);
    capa->addWidget(Linea(this, "Bevel1"));
    capa->addLayout(Centrados({BitBtn1}));
    Rotular();
    TamanoFijo(this);

    setTabOrder(lisTam, btnBorrar);
    setTabOrder(btnBorrar, btnInsertar);
    setTabOrder(btnInsertar, edtNuevo);
    setTabOrder(edtNuevo, edtMin);
    setTabOrder(edtMin, edtMax);
    setTabOrder(edtMax, edtInc);
    setTabOrder(edtInc, btnRango);
    setTabOrder(btnRango, BitBtn1);

    // The handlers run inside Atrapar. BitBtn1 only accepts, because every change has already been
    // handed on when it was made.
    connect(btnRango, &QPushButton::clicked, this, [this] { Atrapar([this] { btnRangoClick(); }); });
    connect(btnBorrar, &QPushButton::clicked, this, [this] { Atrapar([this] { btnBorrarClick(); }); });
    connect(btnInsertar, &QPushButton::clicked, this, [this] { Atrapar([this] { btnInsertarClick(); }); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

// k must be 0, 1 or 2, because it indexes a three-element array without a check.
QString TDlgPtos::NombreRango(int k)
{
    const QString nombres[3] = {tr("Mín"), tr("Máx"), tr("Inc")};
    return nombres[k];
}

void TDlgPtos::Rotular()
{
    setWindowTitle(tr("Tamaños"));
    btnBorrar->setText(tr("Borrar seleccionados"));
    edtNuevo->setToolTip(tr("Nuevo valor de N"));
    edtNuevo->setAccessibleName(tr("Nuevo valor de N"));
    lisTam->setAccessibleName(tr("Tamaños de medida"));
    btnInsertar->setText(tr("Insertar"));
    GroupBox1->setTitle(tr(" Crear rango "));
    btnRango->setText(tr("Crear"));
    const char* etiquetas[3] = {"Label2", "Label3", "Label4"};
    // The labels are found by the object names the constructor gave them.
    for (int k = 0; k < 3; k++) findChild<QLabel*>(etiquetas[k])->setText(NombreRango(k) + ":");
    findChild<QLabel*>("Label1")->setText(tr("Valores de N:"));
    BitBtn1->setText(tr("Aceptar"));
}

void TDlgPtos::changeEvent(QEvent* evento)
{
    QDialog::changeEvent(evento);
    if (evento->type() != QEvent::LanguageChange) return;
    Rotular();
    // Translated texts can have another width, so the fixed size is computed again.
    TamanoFijo(this);
}

// The callback is stored before exec, so changes made while the dialog is open reach it. exec
// blocks until the dialog closes.
void TDlgPtos::Mostrar(const std::vector<std::int32_t>& tams, TAplicar aplicar)
{
    FTams = tams;
    FAplicar = std::move(aplicar);
    ActualizarLista();
    exec();
}

void TDlgPtos::Cambiar(std::vector<std::int32_t> tams)
{
    FTams = std::move(tams);
    ActualizarLista();
    // An empty callback is skipped, and the list still changes.
    if (FAplicar) FAplicar(FTams);
}

void TDlgPtos::ActualizarLista()
{
    QStringList lineas;
    for (std::int32_t n : FTams) lineas << QString::number(n);
    lisTam->clear();
    lisTam->addItems(lineas);
}

// Each box read in its range: a text that is no integer, or one past the
// limits, says which, and nothing changes.
void TDlgPtos::btnRangoClick()
{
    // minimo is only the lower limit written in the out-of-range message, so for Inc the message
    // gives 1. Each box is read between 0 and MaxTam.
    const struct { QLineEdit* edt; int minimo; } cajas[3] = {{edtMin, 0}, {edtMax, 0}, {edtInc, 1}};
    int valores[3];
    for (int k = 0; k < 3; k++) {
        // An increment of 0 is read, to be refused with its own message.
        switch (LeerEnteroEntre(cajas[k].edt->text(), 0, TAlgoritmos::MaxTam, valores[k])) {
        case TLeido::NoNumero: MostrarMensaje(tr("¡Valor de rango no numérico!")); return;
        case TLeido::FueraDeRango:
            MostrarMensaje(tr("¡Valor de %1 fuera de rango (%2 .. %3)!")
                               .arg(NombreRango(k))
                               .arg(cajas[k].minimo)
                               .arg(TAlgoritmos::MaxTam));
            return;
        case TLeido::Bien: break;
        }
    }
    // This point is reached only when all three boxes read well. A Min above Max is not refused
    // here and is left to ListaTams.
    if (valores[2] == 0) {
        MostrarMensaje(tr("¡El incremento debe ser mayor que cero!"));
        return;
    }
    // The range replaces the whole list; it is not merged with the sizes already there.
    Cambiar(ListaTams(valores[0], valores[1], valores[2]));
}

void TDlgPtos::btnBorrarClick()
{
    std::vector<int> indices;
    // The rows come from the selection model in no promised order, and SinTams receives them as
    // they come.
    for (const QModelIndex& i : lisTam->selectionModel()->selectedRows()) indices.push_back(i.row());
    // With nothing selected the vector is empty, and the list still goes through Cambiar and the
    // callback.
    Cambiar(SinTams(FTams, indices));
}

void TDlgPtos::btnInsertarClick()
{
    int n;
    switch (LeerEnteroEntre(edtNuevo->text(), 0, TAlgoritmos::MaxTam, n)) {
    case TLeido::NoNumero: MostrarMensaje(tr("¡Valor de N no numérico!")); return;
    case TLeido::FueraDeRango:
        MostrarMensaje(tr("¡Valor de N fuera de rango (0 .. %1)!").arg(TAlgoritmos::MaxTam));
        return;
    case TLeido::Bien: break;
    }
    Cambiar(ConTam(FTams, n));
    // The binary search relies on FTams being sorted. It selects the first row holding n, so the
    // inserted value is in view. With 100, 500, 700, 1000 and n = 700, row 2 is selected.
    const auto lugar = std::lower_bound(FTams.begin(), FTams.end(), n);
    lisTam->setCurrentRow(static_cast<int>(lugar - FTams.begin()));
}
