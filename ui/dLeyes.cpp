#include "dLeyes.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "aplicacion.h"
#include "leyes.h"
#include "numeros.h"

TDlgLeyes* DlgLeyes = nullptr;

namespace {

enum { ColSerie, ColA, ColR2, ColMejor, ColK, ColError, ColSegunda, ColUsar, NumCols };

// "n^1,5" in a Spanish locale.
QString Nombre(int ley) { return QString::fromStdString(NombreLey(ley, QLocale().decimalPoint().at(0).toLatin1())); }

QString Porcentaje(double fraccion) { return TextoReal(100 * fraccion, 1) + " %"; }

}  // namespace

TDlgLeyes::TDlgLeyes(QWidget* parent) : QDockWidget("Ajuste de leyes", parent)
{
    setObjectName("DlgLeyes");
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);
    tabLeyes = new QTableWidget(0, NumCols, this);
    tabLeyes->setObjectName("tabLeyes");
    tabLeyes->setHorizontalHeaderLabels({"Serie", "a", "R²", "Mejor ley", "K", "Error", "Segunda ley", ""});
    tabLeyes->horizontalHeaderItem(ColA)->setToolTip("Exponente a de la ley K·n^a ajustada a las medias");
    tabLeyes->horizontalHeaderItem(ColR2)->setToolTip("Coeficiente de determinación de ese ajuste");
    tabLeyes->horizontalHeaderItem(ColError)->setToolTip("Error cuadrático medio relativo de las medias frente a K·f(n)");
    tabLeyes->verticalHeader()->hide();
    tabLeyes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabLeyes->setSelectionMode(QAbstractItemView::NoSelection);
    tabLeyes->setWordWrap(false);
    tabLeyes->horizontalHeader()->setStretchLastSection(true);
    setWidget(tabLeyes);
}

// A row per series: the free exponent; the best law and the second with their
// errors, or, when the best is more than 10 % off, that none of the list fits;
// "Usar como curva" puts the row's reading on the chart as curve 1.
void TDlgLeyes::Actualizar(const std::vector<TSerieMedias>& series)
{
    tabLeyes->clearSpans();
    tabLeyes->setRowCount(static_cast<int>(series.size()));
    for (int f = 0; f < static_cast<int>(series.size()); f++) {
        for (int c = 0; c < NumCols; c++) tabLeyes->setItem(f, c, new QTableWidgetItem);
        tabLeyes->removeCellWidget(f, ColUsar);
        tabLeyes->item(f, ColSerie)->setText(series[f].titulo);
        tabLeyes->item(f, ColSerie)->setToolTip(series[f].titulo);
        const TAjuste r = AjustarLeyes(series[f].n, series[f].medias);
        if (!r.suficiente) {
            tabLeyes->item(f, ColA)->setText(r.ceros ? "0 en todos los tamaños" : "datos insuficientes");
            tabLeyes->setSpan(f, ColA, 1, NumCols - ColA);
            continue;
        }
        tabLeyes->item(f, ColA)->setText(TextoReal(r.a, 2));
        tabLeyes->item(f, ColR2)->setText(TextoReal(r.r2, 4));
        double k = r.k, a = r.a, b = 0;
        QString ley = "n^" + TextoReal(r.a, 2);
        if (r.Encaja()) {
            const QString textos[] = {Nombre(r.Mejor().ley), QLocale().toString(r.Mejor().k, 'g', 4),
                                      Porcentaje(r.Mejor().error),
                                      Nombre(r.Segunda().ley) + " (" + Porcentaje(r.Segunda().error) + ")"};
            for (int c = ColMejor; c <= ColSegunda; c++) tabLeyes->item(f, c)->setText(textos[c - ColMejor]);
            k = r.Mejor().k;
            a = Leyes()[r.Mejor().ley].a;
            b = Leyes()[r.Mejor().ley].b;
            ley = Nombre(r.Mejor().ley);
        } else {
            tabLeyes->item(f, ColMejor)->setText("ninguna ley de la lista encaja: error " + TextoReal(100 * r.Mejor().error, 0) + " %");
            tabLeyes->item(f, ColMejor)->setToolTip("La más cercana es " + Nombre(r.Mejor().ley) +
                                                    "; léase el exponente a de la ley K·n^a");
            tabLeyes->setSpan(f, ColMejor, 1, ColUsar - ColMejor);
        }
        auto* usar = new QPushButton("Usar como curva");
        usar->setObjectName(QString("btnUsar%1").arg(f + 1));
        usar->setToolTip("La curva 1 pasa a ser " + QLocale().toString(k, 'g', 4) + "·" + ley);
        connect(usar, &QPushButton::clicked, this, [this, k, a, b] {
            Atrapar([this, k, a, b] {
                if (FOnUsar) FOnUsar(k, a, b);
            });
        });
        tabLeyes->setCellWidget(f, ColUsar, usar);
    }
    tabLeyes->resizeColumnsToContents();
}

int TDlgLeyes::AltoIdeal() const
{
    const int fila = tabLeyes->rowCount() > 0 ? tabLeyes->rowHeight(0) : tabLeyes->verticalHeader()->defaultSectionSize();
    const int titulo = fontMetrics().height() + 10;
    return titulo + tabLeyes->horizontalHeader()->sizeHint().height() + std::max(3, tabLeyes->rowCount()) * fila +
           2 * tabLeyes->frameWidth() + 4;
}
