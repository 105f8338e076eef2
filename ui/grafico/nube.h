// A cloud of points, drawn one pointer per place however many points share it.
#pragma once

#include <cstdint>
#include <vector>

#include "comun.h"
#include "puntos.h"

// Cells of lado x lado pixels over an area, each holding the index + 1 of the
// first point that fell in it, or 0: a million points draw no more than the
// cells they cover, and the point under the mouse is found among a few.
struct TRejilla {
    QRect area;
    int lado = 1;
    int ancho = 0;
    std::vector<std::uint32_t> celdas;

    TRejilla() = default;
    TRejilla(const QRect& a, int l) : area(a), lado(l), ancho(a.width() / l + 1)
    {
        celdas.assign(area.isEmpty() ? 0 : std::size_t(ancho) * (area.height() / l + 1), 0);
    }
    // The cell of the place q, or null outside the area.
    std::uint32_t* Celda(const QPointF& q)
    {
        const double x = q.x() - area.left(), y = q.y() - area.top();
        if (!(x >= 0 && y >= 0 && x < area.width() && y < area.height())) return nullptr;
        return &celdas[std::size_t(int(y) / lado) * ancho + int(x) / lado];
    }
    // Takes the cell of q for point i; false when another point has it.
    bool Tomar(const QPointF& q, std::size_t i)
    {
        std::uint32_t* c = Celda(q);
        if (!c || *c) return false;
        *c = static_cast<std::uint32_t>(i + 1);
        return true;
    }
};

// Points are appended as they come, in no order: adding is constant time
// however many the cloud holds. Drawing puts one pointer on each place that
// some point falls on, however many points share it.
class TNube : public QCPAbstractPlottable {
public:
    TNube(QCPAxis* x, QCPAxis* y) : QCPAbstractPlottable(x, y) {}

    const TPuntos* FPuntos = nullptr;
    QCPScatterStyle FEstilo;
    bool FTenue = false;

    std::size_t NumPuntos() const { return FPuntos ? FPuntos->size() : 0; }
    QPointF Punto(std::size_t i) const { return {double((*FPuntos)[i].n), (*FPuntos)[i].y}; }

    // The span of the points, extended by those added since the last time,
    // or taken afresh.
    void Extender(bool soloNuevos);

    // dibujar(place) once for each cell of the grid that some point falls
    // in, the grid filled on the way.
    template <class Proyectar, class Dibujar>
    void PorCeldas(TRejilla& rejilla, Proyectar proyectar, Dibujar dibujar) const
    {
        if (!FPuntos) return;
        std::size_t i = 0;
        FPuntos->ParaCada([&](const TPunto& p) {
            const QPointF q = proyectar(QPointF(p.n, p.y));
            if (rejilla.Tomar(q, i++)) dibujar(q);
        });
    }

    // The points of the cells drawn last on screen: what the chart shows,
    // whatever the number of points measured.
    template <class F>
    void ParaCadaCelda(F f) const
    {
        for (std::uint32_t c : FRejilla.celdas)
            if (c && c <= NumPuntos()) f(Punto(c - 1));
    }

    // The points drawn within radio pixels of the place.
    template <class F>
    void Cerca(const QPointF& lugar, double radio, F f) const
    {
        if (FRejilla.celdas.empty()) return;
        const int l = FRejilla.lado, r = int(std::ceil(radio / l));
        const int cx = int(lugar.x() - FRejilla.area.left()) / l, cy = int(lugar.y() - FRejilla.area.top()) / l;
        const int alto = int(FRejilla.celdas.size()) / FRejilla.ancho;
        for (int y = std::max(0, cy - r); y <= std::min(alto - 1, cy + r); y++)
            for (int x = std::max(0, cx - r); x <= std::min(FRejilla.ancho - 1, cx + r); x++) {
                const std::uint32_t c = FRejilla.celdas[std::size_t(y) * FRejilla.ancho + x];
                if (c && c <= NumPuntos()) f(Punto(c - 1));
            }
    }

    // Its pointer as drawn: fainter when the cloud is.
    QCPScatterStyle EstiloDibujado() const;

    // The place of a point inside the axis rectangle; NaN where it cannot be drawn.
    QPointF Proyectar(const QPointF& p) const
    {
        const QRect ejes = keyAxis()->axisRect()->rect();
        return QPointF(ejes.left() + Fraccion(keyAxis(), p.x()) * ejes.width(),
                       ejes.bottom() - Fraccion(valueAxis(), p.y()) * ejes.height());
    }

    double selectTest(const QPointF&, bool, QVariant*) const override { return -1; }
    QCPRange getKeyRange(bool& hay, QCP::SignDomain dominio) const override;
    QCPRange getValueRange(bool& hay, QCP::SignDomain dominio, const QCPRange&) const override;

protected:
    void draw(QCPPainter* pintor) override;
    void drawLegendIcon(QCPPainter* pintor, const QRectF& rect) const override;

private:
    // The span of the coordinates, of all of them or of the positive ones.
    struct TExtension {
        bool hay = false;
        QCPRange r;
        void Extender(double v)
        {
            r = hay ? QCPRange(std::min(r.lower, v), std::max(r.upper, v)) : QCPRange(v, v);
            hay = true;
        }
    };
    TExtension FX, FY, FXPositivos, FYPositivos;
    std::size_t FContados = 0;  // the points the spans have seen
    TRejilla FRejilla;          // of the last drawing on screen
};
