// "Cociente con una ley": the ratio of each series' means to a law of the
// list, C(n)/f(n), drawn against N. Where the law is right it flattens, at
// the law's constant, which is read off the flat part.
#pragma once

#include <QDockWidget>

class QComboBox;
class QPushButton;
class QTableWidget;
class TGrafico;
class TGraficoLineas;
class TSesion;

class TDlgCociente : public QDockWidget {
    Q_OBJECT
public:
    // The series take the colours they have on the chart.
    TDlgCociente(TSesion& sesion, const TGrafico* grafico, QWidget* parent = nullptr);

    QComboBox* cmbLeyCociente;
    TGraficoLineas* grfCociente;
    QTableWidget* tabConstantes;
    QPushButton* btnCopiarCociente;

    // As the document stands, while shown.
    void Actualizar();

protected:
    void changeEvent(QEvent* evento) override;

private:
    TSesion& FSesion;
    const TGrafico* FGrafico;

    void Rotular();
};
