// "Tamaños": shows the list of sizes N and rebuilds it as a range.
#pragma once

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class TAlgoritmos;

class TDlgPtos : public QDialog {
    Q_OBJECT
public:
    explicit TDlgPtos(QWidget* parent = nullptr);

    QListWidget* lisTam;
    QPushButton* btnBorrar;
    QPushButton* btnInsertar;
    QLineEdit* edtNuevo;
    QGroupBox* GroupBox1;
    QLineEdit* edtMin;
    QLineEdit* edtMax;
    QLineEdit* edtInc;
    QPushButton* btnRango;
    QPushButton* BitBtn1;

    // Shows the engine's sizes, modally; returns when the dialog closes.
    void Mostrar(TAlgoritmos* algs);
    void ActualizarLista();
    void btnRangoClick();
    void btnBorrarClick();
    void btnInsertarClick();

private:
    TAlgoritmos* FAlgs = nullptr;
};

extern TDlgPtos* DlgPtos;
