// "Tabla de medias" as a panel: the chart's means, one row per size and one
// column per series, for whoever reads the chart by keyboard or with a
// screen reader rather than by eye.
#pragma once

#include <QDockWidget>

class QTableWidget;
class TSesion;

class TDlgMedias : public QDockWidget {
    Q_OBJECT
public:
    TDlgMedias(TSesion& sesion, QWidget* parent = nullptr);

    QTableWidget* tabMedias;

    // As the document stands, while shown.
    void Actualizar();

protected:
    void changeEvent(QEvent* evento) override;

private:
    TSesion& FSesion;

    void Rotular();
};
