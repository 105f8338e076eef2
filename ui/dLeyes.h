// "Ajuste de leyes": for every series on the chart, the power law fitted to
// its means and the verdict of which law of the list it follows, fitted from
// a chosen smallest size upwards. A panel docked below the chart, which can
// float; it never covers the plot.
#pragma once

#include <QDockWidget>
#include <functional>
#include <vector>

#include "documento.h"

class QSpinBox;
class QTableWidget;

class TDlgLeyes : public QDockWidget {
    Q_OBJECT
public:
    explicit TDlgLeyes(QWidget* parent = nullptr);

    QSpinBox* spnDesdeN;  // "Ajustar desde N ="
    QTableWidget* tabLeyes;

    // A series: its name, its mean at each size, and what was predicted of
    // it: a law not yet checked is not shown.
    struct TSerieMedias {
        QString titulo;
        std::vector<double> n, medias;
        TPrediccion prediccion;
    };
    // The series are kept, to be fitted again when the smallest size changes.
    void Actualizar(const std::vector<TSerieMedias>& series);
    // Shows n as the smallest size fitted, and fits from it, without calling
    // FOnDesdeN.
    void FijarDesdeN(int n);
    int DesdeN() const;
    // The height that shows its rows, three at least, and no more.
    int AltoIdeal() const;
    // Called by "Usar como curva" with the law of its row.
    std::function<void(double K, double a, double b)> FOnUsar;
    // Called when the user changes the smallest size fitted, once the rows
    // show the fits from it.
    std::function<void(int n)> FOnDesdeN;

protected:
    void changeEvent(QEvent* evento) override;

private:
    std::vector<TSerieMedias> FSeries;

    void Rotular();
    void Rellenar();
    void Fila(int f, const TSerieMedias& serie);
    void Medir();
};

extern TDlgLeyes* DlgLeyes;
