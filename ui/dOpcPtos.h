// "Tamaños": shows the list of sizes N and rebuilds it as a range.
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <vector>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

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

    using TAplicar = std::function<void(const std::vector<std::int32_t>& tams)>;
    // Shows the sizes given, modally; every change of the list is handed to
    // aplicar at once. Returns when the dialog closes.
    void Mostrar(const std::vector<std::int32_t>& tams, TAplicar aplicar);
    void ActualizarLista();
    void btnRangoClick();
    void btnBorrarClick();
    void btnInsertarClick();

protected:
    void changeEvent(QEvent* evento) override;

private:
    std::vector<std::int32_t> FTams;
    TAplicar FAplicar;

    void Cambiar(std::vector<std::int32_t> tams);

    void Rotular();
    // "Mín": the name of range box k, as messages write it.
    static QString NombreRango(int k);
};

extern TDlgPtos* DlgPtos;
