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
    QLineEdit* edtSemilla;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    // The selected item of rgIni: the initialisation kind, and its parameter
    // as accepted (−1 for the kinds that take none).
    int Tipo() const;
    double Parametro() const { return FParam; }
    // "Semilla": the generator's state the experiment starts from, as accepted.
    std::uint32_t Semilla() const { return FSemilla; }
    void rgIniClick();
    // Closes the dialog once the parameter of the kind chosen is a number in
    // its range, and the seed an integer in its; otherwise says why and stays
    // open with what was typed.
    void BitBtn1Click();
    // Shows the kind and parameter given, as the program uses them.
    void Mostrar(int tipo, double param);
    // The settings in use: shown when their kind or parameter is not what the
    // dialog was last told, so that a dialog cancelled keeps what it showed.
    void AjustesEnUso(const TAjustesMedida& a);
    // The seed in use, shown when it is not what the dialog was last told.
    void SemillaEnUso(std::uint32_t semilla);

protected:
    void changeEvent(QEvent* evento) override;

private:
    double FParam = -1.0;
    std::uint32_t FSemilla = 0, FSemillaEnUso = 0;
    int FTipoEnUso = tiPermutacion;
    double FParamEnUso = 0.0;

    void Rotular();
};

extern TDlgOpcIni* DlgOpcIni;
