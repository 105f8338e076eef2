// "Definición de curva": the two reference curves K n^a (lg n)^b, edited with
// track bars and edit boxes; every change is told to the main window.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>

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

class TDlgCurva : public QDialog {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject* Sender)>;

    // The curve model is the document's: its curves 1 and 2, the current one
    // and "Unir".
    explicit TDlgCurva(TDocumento& doc, QWidget* parent = nullptr);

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
    // Shows the document's curves again, telling no one: they were changed
    // elsewhere (undone, opened).
    void Recargar();
    // Called after every handler of the dialog, once its change is made.
    std::function<void()> FDespues;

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

private:
    TDocumento& FDoc;
    TNotifyEvent FOnCambio;
    bool FIgnorarCambio = false;
    bool FCallado = false;  // notifications are held back

    TCurvaDoc& Actual() { return FDoc.FCurvas[FDoc.FNumCurva]; }

    void Notificar();
    void ColocarBarra(QSlider* barra, double posicion);
    void ColocarBarraK();
    void SubirMaxK();
    void ColocarBarraAB(QSlider* barra, double valor);
    void LeerExponente(QLineEdit* edt, double TCurvaDoc::*campo, QSlider* barra, const char* letra);
    void CambioExponente(QSlider* barra, double TCurvaDoc::*campo, QLineEdit* edt);
    void HabilitarK();
};

extern TDlgCurva* DlgCurva;
