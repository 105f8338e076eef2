/*
 * A modal dialog for choosing one of six initialisation types, the parameter that some types take,
 * and the generator's seed. The range box and the disordered-elements box are each enabled only
 * for their own type, through rgIniClick. BitBtn1Click checks the relevant parameter and the seed,
 * and accepts only when both are valid, storing them in FParam and FSemilla. AjustesEnUso and
 * SemillaEnUso rewrite the boxes only when the values in use differ from those last shown, so that
 * unchanged settings do not overwrite what the user typed.
 */
#include "dOpcIni.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "aplicacion.h"
#include "controles.h"
#include "numeros.h"
#include "textos.h"

TDlgOpcIni* DlgOpcIni = nullptr;

namespace {

// Enabled boxes have the colour of windows, disabled ones that of menus.
void Habilitar(QLineEdit* edt, bool si)
{
    edt->setEnabled(si);
    QPalette p = edt->palette();
    // Base is set for every colour group: the application's Base colour when enabled, its Window
    // colour when disabled.
    p.setColor(QPalette::All, QPalette::Base, QApplication::palette().color(si ? QPalette::Base : QPalette::Window));
    edt->setPalette(p);
}

}  // namespace

TDlgOpcIni::TDlgOpcIni(QWidget* parent) : QDialog(parent)
{
    setObjectName("DlgOpcIni");

    rgIni = Control<QGroupBox>(this, "rgIni");
    rgIniItems = new QButtonGroup(this);
    auto* opciones = new QVBoxLayout(rgIni);
    // Button ids 0 to 5 are the indices that Tipo returns and NombreInicializacion names.
    for (int i = 0; i < 6; i++) {
        auto* r = new QRadioButton(rgIni);
        r->setObjectName(QString("rgIniItem%1").arg(i));
        rgIniItems->addButton(r, i);
        opciones->addWidget(r);
    }
    // A type is always checked from the start, so Tipo returns a button id from the first.
    rgIniItems->button(0)->setChecked(true);

    // The defaults in the locale's notation: accepted as they stand.
    edtRan = Caja(this, "edtRan", TextoReal(1.0, 1), "-1000000,00");
    edtElemDes = Caja(this, "edtElemDes", TextoReal(5.0, 1), "100,0");
    auto* parametros = new QGridLayout;
    auto* etqRan = Control<QLabel>(this, "Label1");
    etqRan->setBuddy(edtRan);
    parametros->addWidget(etqRan, 0, 0);
    parametros->addWidget(edtRan, 0, 1);
    parametros->addWidget(Control<QLabel>(this, "Label2"), 0, 2);
    auto* etqElemDes = Control<QLabel>(this, "Label3");
    etqElemDes->setBuddy(edtElemDes);
    parametros->addWidget(etqElemDes, 1, 0);
    parametros->addWidget(edtElemDes, 1, 1);
    parametros->addWidget(Etiqueta(this, "Label4", " % "), 1, 2);
    edtSemilla = Caja(this, "edtSemilla", "0", "4294967295");
    auto* etqSemilla = Control<QLabel>(this, "etqSemilla");
    etqSemilla->setBuddy(edtSemilla);
    parametros->addWidget(etqSemilla, 2, 0);
    parametros->addWidget(edtSemilla, 2, 1);
    parametros->setColumnStretch(3, 1);

    BitBtn1 = Control<QPushButton>(this, "BitBtn1");
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtn1->setDefault(true);
    BitBtn2 = Control<QPushButton>(this, "BitBtn2");
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(rgIni);
    capa->addLayout(parametros);
    capa->addWidget(Linea(this, "Bevel2"));
    capa->addLayout(Centrados({BitBtn1, BitBtn2}));
    Rotular();
    TamanoFijo(this);

    connect(BitBtn1, &QPushButton::clicked, this, [this] { Atrapar([this] { BitBtn1Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(rgIniItems, &QButtonGroup::idClicked, this, &TDlgOpcIni::rgIniClick);

    setTabOrder(rgIniItems->button(0), edtRan);
    setTabOrder(edtRan, edtElemDes);
    setTabOrder(edtElemDes, edtSemilla);
    setTabOrder(edtSemilla, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    // Makes the boxes' enabled state match the type checked by default.
    rgIniClick();
}

void TDlgOpcIni::Rotular()
{
    setWindowTitle(tr("Opciones de inicialización"));
    rgIni->setTitle(tr(" Tipo de Inicialización "));
    for (int i = 0; i < 6; i++) rgIniItems->button(i)->setText(QString::fromStdString(NombreInicializacion(i)));
    findChild<QLabel*>("Label1")->setText(tr("Rango valores = "));
    findChild<QLabel*>("Label2")->setText(tr("* tamaño"));
    findChild<QLabel*>("Label3")->setText(tr("Nº de elementos desordenados = "));
    findChild<QLabel*>("etqSemilla")->setText(tr("Semilla = "));
    edtSemilla->setToolTip(tr("El estado del generador con que empieza el experimento: "
                              "la misma semilla da los mismos vectores"));
    BitBtn1->setText(tr("Aceptar"));
    BitBtn2->setText(tr("Cancelar"));
}

void TDlgOpcIni::changeEvent(QEvent* evento)
{
    QDialog::changeEvent(evento);
    if (evento->type() != QEvent::LanguageChange) return;
    Rotular();
    // The size is fixed again because the new texts can have other widths.
    TamanoFijo(this);
}

int TDlgOpcIni::Tipo() const { return rgIniItems->checkedId(); }

void TDlgOpcIni::Mostrar(int tipo, double param)
{
    // setChecked does not emit idClicked, so rgIniClick is called by hand. Only the box of the
    // given type is rewritten.
    rgIniItems->button(tipo)->setChecked(true);
    if (tipo == tiAzarRango) edtRan->setText(TextoReal(param, 2));
    if (tipo == tiCasiOrdenado) edtElemDes->setText(TextoReal(param, 1));
    rgIniClick();
}

void TDlgOpcIni::AjustesEnUso(const TAjustesMedida& a)
{
    // Settings equal to the last ones shown leave the dialog as the user left it.
    if (a.tipoIni == FTipoEnUso && a.paramIni == FParamEnUso) return;
    FTipoEnUso = a.tipoIni;
    FParamEnUso = a.paramIni;
    Mostrar(a.tipoIni, a.paramIni);
}

void TDlgOpcIni::BitBtn1Click()
{
    const int tipo = Tipo();
    // Stays −1 for a type that takes no parameter.
    double param = -1.0;
    if (tipo == tiAzarRango || tipo == tiCasiOrdenado) {
        const bool rango = tipo == tiAzarRango;
        // A range takes −MaxFactor to MaxFactor, and a count of disordered elements 0 to 100 %.
        // For example, 150 typed as a percentage is refused and focus returns to its box.
        const double suelo = rango ? -TAlgoritmos::MaxFactor : 0.0, tope = rango ? TAlgoritmos::MaxFactor : 100.0;
        QLineEdit* edt = rango ? edtRan : edtElemDes;
        if (!LeerRealFlexible(edt->text(), param)) {
            MostrarMensaje(tr("¡Error: Valor introducido no es un número!"));
            edt->setFocus();
            return;
        }
        if (param < suelo || param > tope) {
            MostrarMensaje(tr("Error: Valor debe estar en el rango %1 .. %2").arg(TextoReal(suelo, 1), TextoReal(tope, 1)));
            edt->setFocus();
            return;
        }
    }
    qint64 semilla = 0;
    // The accepted range is exactly that of a 32-bit unsigned integer, so the cast below loses
    // nothing.
    switch (LeerEnteroEntre(edtSemilla->text(), 0, qint64{0xFFFFFFFF}, semilla)) {
    case TLeido::NoNumero: MostrarMensaje(tr("¡Error: La semilla debe ser un número entero!")); break;
    case TLeido::FueraDeRango: MostrarMensaje(tr("Error: La semilla debe estar en el rango 0 .. 4294967295")); break;
    case TLeido::Bien:
        // FParam and FSemilla change only on success; a refused entry leaves the previous values.
        FParam = param;
        FSemilla = static_cast<std::uint32_t>(semilla);
        accept();
        return;
    }
    // Reached only by the two error cases; success returned above.
    edtSemilla->setFocus();
}

void TDlgOpcIni::SemillaEnUso(std::uint32_t semilla)
{
    if (semilla == FSemillaEnUso) return;
    FSemillaEnUso = semilla;
    edtSemilla->setText(QString::number(semilla));
}

void TDlgOpcIni::rgIniClick()
{
    // Type 2 enables the range box and type 5 the disordered-elements box; every other type
    // disables both.
    Habilitar(edtRan, Tipo() == 2);
    Habilitar(edtElemDes, Tipo() == 5);
}
