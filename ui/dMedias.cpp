/*
 * A dock panel that shows the chart's means in a read-only table built from FilasMedias over the
 * session's document. The first row FilasMedias returns becomes the column headers, and the rest
 * become right-aligned cells. Actualizar does nothing while the panel is hidden, so it is refilled
 * when it becomes visible and on a language change.
 */
#include "dMedias.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableWidget>

#include "controles.h"
#include "sesion.h"
#include "tabla.h"

TDlgMedias::TDlgMedias(TSesion& sesion, QWidget* parent) : QDockWidget(parent), FSesion(sesion)
{
    setObjectName("DlgMedias");
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    tabMedias = Control<QTableWidget>(this, "tabMedias");
    tabMedias->verticalHeader()->hide();
    tabMedias->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabMedias->setTabKeyNavigation(false);  // Tab leaves the table, the arrows walk it
    setWidget(tabMedias);
    // Giving focus to the dock hands it to the table.
    setFocusProxy(tabMedias);
    // Updates are skipped while hidden, so on being shown the panel catches up with the document.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible) Actualizar();
    });
    Rotular();
}

void TDlgMedias::Rotular()
{
    setWindowTitle(tr("Tabla de medias"));
    tabMedias->setAccessibleName(windowTitle());
    tabMedias->setAccessibleDescription(tr("La media de cada tamaño de cada serie del gráfico, una fila por tamaño"));
}

void TDlgMedias::changeEvent(QEvent* evento)
{
    QDockWidget::changeEvent(evento);
    if (evento->type() != QEvent::LanguageChange) return;
    Rotular();
    Actualizar();
}

// The same table Copiar tabla de medias gives, cell by cell.
void TDlgMedias::Actualizar()
{
    if (isHidden()) return;
    const TDocumento& d = FSesion.Documento();
    // Numbers are written with the locale's decimal point and over the chart's current minMax
    // view.
    const auto filas = FilasMedias(d, d.FVista.minMax, QLocale().decimalPoint().front().toLatin1());
    QStringList cabecera;
    for (const std::string& titulo : filas[0]) cabecera << QString::fromStdString(titulo);
    // Items and headers are dropped before the table is reshaped, so no cell from a wider or
    // longer table is left over.
    tabMedias->clear();
    tabMedias->setColumnCount(static_cast<int>(cabecera.size()));
    tabMedias->setHorizontalHeaderLabels(cabecera);
    // Row 0 of filas is the header, so the table has one row fewer, and data row f goes to table
    // row f − 1.
    tabMedias->setRowCount(static_cast<int>(filas.size()) - 1);
    for (std::size_t f = 1; f < filas.size(); f++)
        for (std::size_t c = 0; c < filas[f].size(); c++) {
            auto* item = new QTableWidgetItem(QString::fromStdString(filas[f][c]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tabMedias->setItem(static_cast<int>(f) - 1, static_cast<int>(c), item);
        }
    tabMedias->resizeColumnsToContents();
}
