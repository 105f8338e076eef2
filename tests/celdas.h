// Whether a table shows a cell's text whole, as a reader sees it.
#pragma once

#include <QTableWidget>

// The text of cell (f, c) fits the columns it spans, in one line or, where
// the table wraps, in the lines the row's height holds.
inline bool CeldaEntera(const QTableWidget* t, int f, int c)
{
    const QTableWidgetItem* item = t->item(f, c);
    if (!item || item->text().isEmpty()) return true;
    int ancho = -6;  // the item's margins
    for (int k = c; k < c + t->columnSpan(f, c); k++) ancho += t->columnWidth(k);
    const QRect texto = t->fontMetrics().boundingRect(QRect(0, 0, ancho, 1 << 20),
                                                      t->wordWrap() ? Qt::TextWordWrap : 0, item->text());
    return texto.width() <= ancho && texto.height() <= t->rowHeight(f);
}
