/*
 * Fits a list of title lines into a box by trying smaller fonts and then two columns, and keeps
 * the result as prepared static texts so that drawing does no layout. Colocar must run before
 * Dibujar, and both size hints count the lines it laid out. Those hints give the title a fixed
 * height: its rows times the line spacing, plus margins.
 */
#include "titulo.h"

#include <algorithm>

namespace {

// Longer than any chart shows: what is past it is never laid out.
constexpr int MaxCaracteres = 1000;

// One line, whatever breaks or controls it holds.
QString EnUnaLinea(QString texto)
{
    // Tabs and other control characters count as Other_Control, so they become spaces like the
    // line and paragraph separators.
    std::replace_if(texto.begin(), texto.end(), [](QChar c) { return c.category() == QChar::Other_Control ||
                                                                        c.category() == QChar::Separator_Line ||
                                                                        c.category() == QChar::Separator_Paragraph; },
                    QChar(' '));
    return texto;
}

}  // namespace

TTitulo::TTitulo(QCustomPlot* plot) : QCPLayoutElement(plot) { setMargins(QMargins(2, 2, 2, 2)); }

void TTitulo::Colocar(const QStringList& lineas, const QFont& base, int ancho, int alto)
{
    const int n = static_cast<int>(lineas.size());
    QStringList cortas;
    for (const QString& l : lineas)
        cortas << QFontMetrics(base).elidedText(EnUnaLinea(l.left(MaxCaracteres)), Qt::ElideRight, ancho);
    auto Cabe = [&](const QFont& f, int columnas) {
        const QFontMetrics fm(f);
        int mayor = 0;
        for (const QString& l : cortas) mayor = std::max(mayor, fm.horizontalAdvance(l));
        // The lines fit when their rows, rounded up per column, fit in alto and the widest line
        // times the columns fits in ancho. With 5 lines in 2 columns there are 3 rows.
        return (n + columnas - 1) / columnas * fm.lineSpacing() <= alto && mayor * columnas <= ancho;
    };
    auto Elegir = [&] {
        // One column down to 7 points, then two down to 6.
        for (int columnas = 1; columnas <= std::min(2, n); columnas++)
            for (qreal puntos = base.pointSizeF(); puntos >= 8 - columnas; puntos -= 0.5) {
                QFont f = base;
                f.setPointSizeF(puntos);
                if (Cabe(f, columnas)) return std::make_pair(f, columnas);
            }
        QFont f = base;
        f.setPointSizeF(6);
        // When nothing fits, 6 points in two columns, or in one when there are no lines or only
        // one.
        return std::make_pair(f, std::min(2, std::max(n, 1)));
    };
    std::tie(FFuente, FColumnas) = Elegir();
    const QFontMetrics fm(FFuente);
    FInterlinea = fm.lineSpacing();
    FLineas.clear();
    for (const QString& l : cortas) {
        // Elided again to the column width, which is half the width in two columns.
        QStaticText texto(fm.elidedText(l, Qt::ElideRight, ancho / FColumnas));
        texto.setTextFormat(Qt::PlainText);
        texto.prepare(QTransform(), FFuente);
        FLineas.push_back(texto);
    }
}

double TTitulo::Dibujar(QPainter& p, const QRectF& area) const
{
    p.setFont(FFuente);
    p.setPen(Qt::black);
    const int filas = Filas();
    const double ancho = area.width() / FColumnas;
    for (int k = 0; k < static_cast<int>(FLineas.size()); k++) {
        const QStaticText& texto = FLineas[k];
        // One column centred; two from the left of each half.
        const double x = FColumnas == 1 ? area.left() + (ancho - texto.size().width()) / 2 : area.left() + k / filas * ancho;
        p.drawStaticText(QPointF(x, area.top() + k % filas * FInterlinea), texto);
    }
    return filas * FInterlinea;
}

QSize TTitulo::minimumOuterSizeHint() const
{
    // The title claims no width of its own beyond its margins; the height is rounded up to whole
    // pixels.
    return QSize(mMargins.left() + mMargins.right(), qCeil(Filas() * FInterlinea) + mMargins.top() + mMargins.bottom());
}

// The same height as the minimum, so the layout never stretches the title.
QSize TTitulo::maximumOuterSizeHint() const { return QSize(QWIDGETSIZE_MAX, minimumOuterSizeHint().height()); }
