// "Suma ponderada": the weights of a comparison, a move and a recursive call
// in the weighted sum.
#pragma once

#include <QDialog>
#include <array>

#include "documento.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

class TDlgPesos : public QDialog {
    Q_OBJECT
public:
    explicit TDlgPesos(QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    QLineEdit* edtWCom;
    QLineEdit* edtWMov;
    QLineEdit* edtWRec;
    QPushButton* btnAceptar;

    // The weights accepted last: comparison, move, call.
    std::array<double, 3> Pesos() const { return FPesos; }
    // The weights in use, in the locale's notation.
    void Mostrar(const std::array<double, 3>& pesos);
    // The settings in use: their weights shown when they are not what the
    // dialog was last told.
    void AjustesEnUso(const TAjustesMedida& a);
    // Closes the form once the three boxes hold numbers of 0 or more.
    void btnAceptarClick();

protected:
    void changeEvent(QEvent* evento) override;

private:
    std::array<double, 3> FPesos{1.0, 1.0, 5.0};
    std::array<double, 3> FPesosEnUso{1.0, 1.0, 5.0};

    void Rotular();
    // "Comparación": what the weight of box k is of.
    static QString NombrePeso(int k);
};

extern TDlgPesos* DlgPesos;
