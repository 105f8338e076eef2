// "Opciones de inicialización": how the test vectors are made.
#pragma once

#include <QDialog>

#include "documento.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TDlgOpcIni : public QDialog {
    Q_OBJECT
public:
    explicit TDlgOpcIni(QWidget* parent = nullptr);

    QGroupBox* rgIni;
    QButtonGroup* rgIniItems;
    QLineEdit* edtRan;
    QLineEdit* edtElemDes;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    // The selected item of rgIni: the initialisation kind, and its parameter
    // as accepted (−1 for the kinds that take none).
    int Tipo() const;
    double Parametro() const { return FParam; }
    void rgIniClick();
    // Closes the dialog once the parameter of the kind chosen is a number in
    // its range; otherwise says why and stays open with what was typed.
    void BitBtn1Click();
    // Shows the kind and parameter given, as the program uses them.
    void Mostrar(int tipo, double param);
    // The settings in use: shown when their kind or parameter is not what the
    // dialog was last told, so that a dialog cancelled keeps what it showed.
    void AjustesEnUso(const TAjustesMedida& a);

private:
    double FParam = -1.0;
    int FTipoEnUso = tiPermutacion;
    double FParamEnUso = 0.0;
};

extern TDlgOpcIni* DlgOpcIni;
