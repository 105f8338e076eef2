// The chart on paper and in image files.
#include "grafico.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>

#include "comun.h"
#include "vista3d.h"

// The chart drawn at the size tam, on the colour fondo.
void TGrafico::Dibujar(QCPPainter& p, QSize tam, const QColor& fondo)
{
    if (FVista3D) {
        FVista->Pintar(p, QRect(QPoint(0, 0), tam), fondo);
        return;
    }
    FPlot->setBackground(fondo);
    FPlot->toPainter(&p, tam.width(), tam.height());
    FPlot->setBackground(ColorPanel);
}

void TGrafico::Imprimir(QPrinter& impresora)
{
    // At the screen's resolution fonts keep the size they have against the
    // chart; lines, pointers and texts stay vectors all the same.
    impresora.setResolution(logicalDpiX());
    QCPPainter pintor(&impresora);
    const QRect pagina = impresora.pageLayout().paintRectPixels(impresora.resolution());
    // Drawn at the width of a large window and scaled to the page: texts come
    // out at a size that reads well on paper, in the page's proportions.
    const double escala = pagina.width() / 1100.0;
    pintor.scale(escala, escala);
    Dibujar(pintor, QSize(1100, qRound(pagina.height() / escala)), Qt::white);
}

bool TGrafico::EscribirImagen(QIODevice& destino, const QString& formato)
{
    const QSize tam = size();
    if (formato == "svg") {
        QSvgGenerator svg;
        svg.setOutputDevice(&destino);
        svg.setSize(tam);
        svg.setViewBox(QRect(QPoint(0, 0), tam));
        svg.setTitle("Vartelo");
        QCPPainter pintor(&svg);
        Dibujar(pintor, tam, Qt::white);
        return pintor.end();
    }
    if (formato == "pdf") {
        QPdfWriter pdf(&destino);
        pdf.setResolution(logicalDpiX());
        pdf.setPageSize(QPageSize(QSizeF(tam) * 72.0 / logicalDpiX(), QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle("Vartelo");
        QCPPainter pintor(&pdf);
        Dibujar(pintor, tam, Qt::white);
        return pintor.end();
    }
    QImage imagen(tam * 2, QImage::Format_ARGB32);
    imagen.setDevicePixelRatio(2);
    {
        QCPPainter pintor(&imagen);
        Dibujar(pintor, tam, Qt::white);
    }
    return imagen.save(&destino, "PNG");
}
