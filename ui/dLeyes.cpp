#include "dLeyes.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "aplicacion.h"
#include "leyes.h"
#include "numeros.h"

TDlgLeyes* DlgLeyes = nullptr;

namespace {

enum { ColSerie, ColA, ColR2, ColMejor, ColK, ColError, ColSegunda, ColUsar, NumCols };

// "n^1.5" with the locale's decimal mark.
QString NombreLey(int ley)
{
    return QString::fromStdString(Leyes()[ley].nombre).replace('.', QLocale().decimalPoint());
}

QString Porcentaje(double fraccion) { return TextoReal(100 * fraccion, 1) + " %"; }

}  // namespace

TDlgLeyes::TDlgLeyes(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName("DlgLeyes");
    setWindowTitle("Ajuste de leyes");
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
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(4, 4, 4, 4);
    capa->addWidget(tabLeyes);
}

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
            tabLeyes->item(f, ColA)->setText("datos insuficientes");
            tabLeyes->setSpan(f, ColA, 1, NumCols - ColA);
            continue;
        }
        const QString textos[] = {TextoReal(r.a, 2), TextoReal(r.r2, 4), NombreLey(r.mejor.ley),
                                  QLocale().toString(r.mejor.k, 'g', 4), Porcentaje(r.mejor.error),
                                  NombreLey(r.segunda.ley) + " (" + Porcentaje(r.segunda.error) + ")"};
        for (int c = ColA; c <= ColSegunda; c++) tabLeyes->item(f, c)->setText(textos[c - ColA]);
        auto* usar = new QPushButton("Usar como curva");
        usar->setObjectName(QString("btnUsar%1").arg(f + 1));
        usar->setToolTip("La curva 1 pasa a ser " + QLocale().toString(r.mejor.k, 'g', 4) + "·" + NombreLey(r.mejor.ley));
        const TLey ley = Leyes()[r.mejor.ley];
        const double k = r.mejor.k;
        connect(usar, &QPushButton::clicked, this, [this, k, ley] {
            Atrapar([this, k, ley] {
                if (FOnUsar) FOnUsar(k, ley.a, ley.b);
            });
        });
        tabLeyes->setCellWidget(f, ColUsar, usar);
    }
    tabLeyes->resizeColumnsToContents();
    // Wide enough for every column, as far as the screen allows.
    const int ancho = tabLeyes->horizontalHeader()->length() + 2 * tabLeyes->frameWidth() + 8;
    const int alto = tabLeyes->horizontalHeader()->height() + std::max(2, tabLeyes->rowCount()) * tabLeyes->rowHeight(0) +
                     2 * tabLeyes->frameWidth() + 8;
    const QSize disponible = screen()->availableGeometry().size() * 9 / 10;
    resize(std::min(ancho, disponible.width()), std::min(alto, disponible.height()));
}

void TDlgLeyes::hideEvent(QHideEvent* evento)
{
    QDialog::hideEvent(evento);
    emit Cerrado();
}
