// "Definición de curva": the two reference curves K n^a (lg n)^b, edited with
// track bars and edit boxes; every change is told to the main window.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>

#include "curvas.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;

class TDlgCurva : public QDialog {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject* Sender)>;

    explicit TDlgCurva(QWidget* parent = nullptr);

    // The curve model, indexed by curve 1..2.
    int FNumCurva;
    std::array<double, 3> FA, FB, FK, FMaxK;
    std::array<int, 3> FMaxAB;
    std::array<TModoK, 3> FModoK;
    std::array<bool, 3> FPtoMedio;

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

    // Stores the notification, shows the dialog (or brings it to the front) and notifies once.
    void Mostrar(TNotifyEvent AOnCambio);
    void ActualizarK();
    void CargarCurva();
    void ActualizarFormula();
    // The formula of curve c as the label shows it: "1,000 n²".
    QString Formula(int c) const;
    // Curve 1 becomes K·n^a·(lg n)^b with K typed in; the dialog shows it.
    void FijarCurva1(double K, double a, double b);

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
    void btnQuitarClick();

private:
    TNotifyEvent FOnCambio;
    bool FIgnorarCambio = false;

    void FormCreate();
    void Notificar();
    void ColocarBarra(QSlider* barra, double posicion);
    void ColocarBarraK();
    void SubirMaxK();
    void ColocarBarraAB(QSlider* barra, double valor);
    void LeerExponente(QLineEdit* edt, std::array<double, 3>& campo, QSlider* barra, const char* letra);
    void CambioExponente(QSlider* barra, std::array<double, 3>& campo, QLineEdit* edt);
    void HabilitarK();
};

extern TDlgCurva* DlgCurva;
