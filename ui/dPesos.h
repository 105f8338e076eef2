// "Suma ponderada": the weights of the weighted sum. Created with the other
// dialogs but never shown; its command stays disabled.
#pragma once

#include <QDialog>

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
};

extern TDlgPesos* DlgPesos;
