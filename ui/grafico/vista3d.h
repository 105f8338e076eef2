// The 3D view: the same series in perspective, each at its own depth,
// painted with QPainter so that it prints as shown.
#pragma once

#include <QWidget>
#include <vector>

#include "comun.h"

class TGrafico;
class TSerie;

class TVista3D : public QWidget {
public:
    explicit TVista3D(TGrafico* grafico);

    void Pintar(QCPPainter& p, const QRectF& r, const QColor& fondo);

    // An active series and its depth row, from 0 at the front: a point
    // series and its mean share a row, each curve has one of its own.
    struct TEnFila {
        const TSerie* serie;
        int fila;
    };
    // The active series in the order they are painted, and how many rows.
    std::vector<TEnFila> Filas(int& numFilas) const;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QCPPainter p(this);
        Pintar(p, rect(), ColorPanel);
    }

private:
    TGrafico* FGrafico;

    // Settings of the view: depth 75 %, elevation 329 degrees, rotation 350
    // degrees, perspective 19 %, zoom 97 %.
    static constexpr double Profundidad = 0.75, Elevacion = 329, Rotacion = 350;
    static constexpr double Perspectiva = 0.19, Zoom = 0.97;

    // Projection of the chart's cube, fitted into a rectangle.
    class TCamara {
    public:
        explicit TCamara(const QRectF& area);
        // u, v, w in 0..1: across, up and into the chart.
        QPointF Proyectar(double u, double v, double w) const { return FOrigen + Crudo(u, v, w) * FEscala; }

    private:
        double FAncho, FAlto, FFondo;
        QPointF FOrigen;
        double FEscala = 1;
        QPointF Crudo(double u, double v, double w) const;
    };
};
