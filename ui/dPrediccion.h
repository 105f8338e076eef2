// "Predecir": before measuring, the law each live series will follow and, if
// wished, the value it will reach at the largest size; checked later against
// what was measured.
#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "documento.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TDlgPrediccion : public QDialog {
    Q_OBJECT
public:
    explicit TDlgPrediccion(QWidget* parent = nullptr);

    // Row k (1..9) is live series k: its title, the law expected and the
    // value expected.
    std::array<QLabel*, TDocumento::MaxSeries> etqSerie;
    std::array<QComboBox*, TDocumento::MaxSeries> cmbLey;
    std::array<QLineEdit*, TDocumento::MaxSeries> edtValor;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;

    // One row per live series, with what is predicted of it now.
    void Mostrar(const QStringList& titulos, const std::vector<TPrediccion>& predicciones);
    // As accepted: a law or a value changed is a prediction not checked.
    std::vector<TPrediccion> Predicciones() const { return FPredicciones; }
    // Closes once every value typed is a number of 0 or more.
    void btnAceptarClick();

protected:
    void changeEvent(QEvent* evento) override;

private:
    std::vector<TPrediccion> FPredicciones;

    void Rotular();
};

extern TDlgPrediccion* DlgPrediccion;
