/*
 * Builds a dockable panel that lists, for each series of the session's document, the rows
 * Duplicacion gives, and copies the same table to the clipboard as tab-separated text. The
 * constructor lays out the table and the copy button; Rotular sets the window title, column
 * headers and button texts. Actualizar refills every row, but only while the dock is shown, so the
 * dock refills itself whenever it becomes visible. A language change relabels the panel and then
 * refills it. The copy is built from the session's Instantanea with the locale's decimal point,
 * not from the cells on screen.
 */
#include "dDuplicacion.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "controles.h"
#include "numeros.h"
#include "sesion.h"
#include "tabla.h"
#include "teoria.h"

namespace {

// Column indices in display order; NumCols counts them and sizes both the header loop and the
// title array in Rotular.
enum { ColSerie, ColN, ColN2, ColMedia, ColMedia2, ColCociente, ColExponente, NumCols };

// The copied numbers use the locale's decimal separator, as the table does; only its first
// character is taken, narrowed to Latin-1.
char Decimal() { return QLocale().decimalPoint().front().toLatin1(); }

}  // namespace

TDlgDuplicacion::TDlgDuplicacion(TSesion& sesion, QWidget* parent)
    : QDockWidget(parent), FSesion(sesion)
{
    setObjectName("DlgDuplicacion");
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    auto* contenido = new QWidget(this);
    tabDuplicacion = Control<QTableWidget>(contenido, "tabDuplicacion");
    tabDuplicacion->setColumnCount(NumCols);
    // The header items are created empty here so that Rotular can set their text and tool tips, on
    // first use and again after each language change.
    for (int c = 0; c < NumCols; c++) tabDuplicacion->setHorizontalHeaderItem(c, new QTableWidgetItem);
    tabDuplicacion->verticalHeader()->hide();
    tabDuplicacion->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabDuplicacion->horizontalHeader()->setStretchLastSection(true);
    btnCopiarDuplicacion = Control<QPushButton>(contenido, "btnCopiarDuplicacion");
    auto* abajo = new QHBoxLayout;
    abajo->addStretch();
    abajo->addWidget(btnCopiarDuplicacion);
    auto* capa = new QVBoxLayout(contenido);
    capa->addWidget(tabDuplicacion);
    capa->addLayout(abajo);
    setWidget(contenido);

    connect(btnCopiarDuplicacion, &QPushButton::clicked, this, [this] {
        // Tab between columns; the rows come from EscribirDuplicacion over the session's
        // Instantanea, so the copy does not depend on the dock having been refreshed.
        const TTablaDuplicacion t{FSesion.Instantanea(), '\t', Decimal()};
        const std::string texto = EnTexto([&](const TSalida& salida) { return EscribirDuplicacion(t, salida); });
        QGuiApplication::clipboard()->setText(QString::fromStdString(texto));
    });
    // Actualizar does nothing while hidden, so the table is refilled each time the dock comes into
    // view.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible) Actualizar();
    });
    Rotular();
}

void TDlgDuplicacion::Rotular()
{
    setWindowTitle(tr("Tabla de duplicación"));
    tabDuplicacion->setAccessibleName(windowTitle());
    const QString titulos[NumCols] = {tr("Serie"), "N", "2N", tr("Media en N"), tr("Media en 2N"), "C(2N) / C(N)",
                                      tr("Exponente")};
    for (int c = 0; c < NumCols; c++) tabDuplicacion->horizontalHeaderItem(c)->setText(titulos[c]);
    tabDuplicacion->horizontalHeaderItem(ColExponente)
        ->setToolTip(tr("log₂ del cociente: el exponente a de una ley n^a; 1,0 para n, 2,0 para n²"));
    btnCopiarDuplicacion->setText(tr("Copiar"));
    btnCopiarDuplicacion->setToolTip(tr("Copiar la tabla de duplicación"));
}

void TDlgDuplicacion::changeEvent(QEvent* evento)
{
    QDockWidget::changeEvent(evento);
    if (evento->type() != QEvent::LanguageChange) return;
    Rotular();
    Actualizar();
}

void TDlgDuplicacion::Actualizar()
{
    // A hidden dock keeps stale rows; the visibilityChanged handler refills it when shown.
    if (isHidden()) return;
    const TDocumento& d = FSesion.Documento();
    std::vector<QStringList> filas;
    // Only the first FNumCong + FNumSel series are listed, each giving as many rows as Duplicacion
    // returns for it, possibly none; the label counts from 1, so s = 0 shows "Alg. 1".
    for (int s = 0; s < d.FNumCong + d.FNumSel; s++)
        for (const TFilaDuplicacion& f : Duplicacion(d.FSeries[s]))
            filas.push_back({tr("Alg. %1").arg(s + 1), QString::number(f.n), QString::number(f.n2),
                             TextoValor(f.media), TextoValor(f.media2), TextoReal(f.cociente, 3),
                             TextoReal(f.exponente, 2)});
    tabDuplicacion->setRowCount(static_cast<int>(filas.size()));
    for (int f = 0; f < static_cast<int>(filas.size()); f++)
        for (int c = 0; c < NumCols; c++) {
            // Items are created anew on every refill; setItem hands each to the table, which
            // replaces the item already in that cell.
            auto* item = new QTableWidgetItem(filas[f][c]);
            // Every column after the series name holds a number and is right-aligned.
            if (c > ColSerie) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tabDuplicacion->setItem(f, c, item);
        }
    tabDuplicacion->resizeColumnsToContents();
}
