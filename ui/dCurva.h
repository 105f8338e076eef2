// "Definición de curva": the two reference curves K n^a (lg n)^b, edited with
// track bars and edit boxes; every change is told to the main window.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>

#include "cambios.h"
#include "curvas.h"
#include "documento.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class TSesion;

// The formula of a curve as the dialog shows it: "1,000 n²".
QString FormulaCurva(const TCurvaDoc& c);

class TDlgCurva : public QDialog {
    Q_OBJECT
public:
    // The curve model is the document's: its curves 1 and 2, the current one
    // and "Unir", changed through the session.
    explicit TDlgCurva(TSesion& sesion, QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* edtMaxK;
    QLabel* etqFormula;
    QSlider* BarraK;
    QLabel* etqK;
    QLineEdit* edtK;
    QComboBox* lisK;
    QSlider* BarraA;
    QLabel* etqA;
    QLineEdit* edtA;
    QCheckBox* chkPtoMedio;
    QSlider* BarraB;
    QLabel* etqB;
    QLineEdit* edtB;
    QFrame* Bevel1;
    QLabel* Label3;
    QSpinBox* udNumCurva;
    QLineEdit* edtNumCurva;  // the text box of udNumCurva
    QCheckBox* chkUnir;
    QLabel* Label2;
    QSpinBox* udMaxAB;
    QLineEdit* edtMaxAB;     // the text box of udMaxAB
    QPushButton* btnQuitar;

    // Shows the dialog (or brings it to the front), and the current curve on
    // the chart.
    void Mostrar();
    void ActualizarK();
    void CargarCurva();
    void ActualizarFormula();
    // Curve 1 becomes K·n^a·(lg n)^b with K typed in, shown on the chart and
    // in the dialog.
    void FijarCurva1(double K, double a, double b);
    // Shows the document's curves again: they were changed elsewhere
    // (undone, opened, fitted).
    void Recargar();

    void edtKKeyPress();
    void BarraKChange();
    void edtMaxKKeyPress();
    void edtAKeyPress();
    void BarraAChange();
    void edtBKeyPress();
    void BarraBChange();
    void edtMaxABChange();
    void lisKClick();
    void chkPtoMedioClick();
    void edtNumCurvaChange();
    void chkUnirClick();
    void btnQuitarClick();

protected:
    void changeEvent(QEvent* evento) override;

private:
    TSesion& FSesion;
    bool FPropio = false;  // the change under way is the dialog's own

    void Rotular();
    const TDocumento& Doc() const;
    const TCurvaDoc& Actual() const { return Doc().FCurvas[Doc().FNumCurva]; }

    // The curves changed as the user asked; a change of the curve shows it
    // (mostrar), and its K is fitted when automatic.
    void Cambiar(const std::function<void(TCambioCurvas::TCurvas&, TCurvaDoc&)>& cambiar, bool mostrar = true);
    void CambiosDeLaSesion();
    void ColocarBarra(QSlider* barra, double posicion);
    void ColocarBarraK();
    void ColocarBarraAB(QSlider* barra, double valor);
    void LeerExponente(QLineEdit* edt, double TCurvaDoc::*campo, QSlider* barra, const char* letra);
    void CambioExponente(QSlider* barra, double TCurvaDoc::*campo, QLineEdit* edt);
    void HabilitarK();
};

extern TDlgCurva* DlgCurva;
