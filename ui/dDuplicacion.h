// "Tabla de duplicación": for each size whose double (or the size nearest it,
// within 10 %) was measured too, C(2n)/C(n) and its logarithm, an estimate of
// the exponent of the growth law.
#pragma once

#include <QDockWidget>

class QPushButton;
class QTableWidget;
class TSesion;

class TDlgDuplicacion : public QDockWidget {
    Q_OBJECT
public:
    TDlgDuplicacion(TSesion& sesion, QWidget* parent = nullptr);

    QTableWidget* tabDuplicacion;
    QPushButton* btnCopiarDuplicacion;

    // As the document stands, while shown.
    void Actualizar();

protected:
    void changeEvent(QEvent* evento) override;

private:
    TSesion& FSesion;

    void Rotular();
};
