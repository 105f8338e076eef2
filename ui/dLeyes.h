// "Ajuste de leyes": for every series on the chart, the power law fitted to
// its means and the laws it follows best. A panel docked below the chart,
// which can float; it never covers the plot.
#pragma once

#include <QDockWidget>
#include <functional>
#include <vector>

class QTableWidget;

class TDlgLeyes : public QDockWidget {
    Q_OBJECT
public:
    explicit TDlgLeyes(QWidget* parent = nullptr);

    QTableWidget* tabLeyes;

    // A series: its name and its mean at each size.
    struct TSerieMedias {
        QString titulo;
        std::vector<double> n, medias;
    };
    void Actualizar(const std::vector<TSerieMedias>& series);
    // The height that shows its rows, three at least, and no more.
    int AltoIdeal() const;
    // Called by "Usar como curva" with the law of its row.
    std::function<void(double K, double a, double b)> FOnUsar;
};

extern TDlgLeyes* DlgLeyes;
