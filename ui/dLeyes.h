// "Ajuste de leyes": for every series on the chart, the power law fitted to
// its means and the laws it follows best. A tool window beside the chart.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

class QTableWidget;

class TDlgLeyes : public QDialog {
    Q_OBJECT
public:
    explicit TDlgLeyes(QWidget* parent = nullptr);

    QTableWidget* tabLeyes;

    // A series: its title line and its mean at each size.
    struct TSerieMedias {
        QString titulo;
        std::vector<double> n, medias;
    };
    void Actualizar(const std::vector<TSerieMedias>& series);
    // Called by "Usar como curva" with the law of its row.
    std::function<void(double K, double a, double b)> FOnUsar;

signals:
    void Cerrado();

protected:
    void hideEvent(QHideEvent* evento) override;
};

extern TDlgLeyes* DlgLeyes;
