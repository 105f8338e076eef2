// The views of the session: the chart (series, means, title lines, curves,
// the marks of the runs watched), the law panel, the status bar and the
// window's caption, each redrawn when the session says what it concerns has
// changed. Nothing is read back from them.
#pragma once

#include <QObject>
#include <array>
#include <vector>

#include "dLeyes.h"
#include "tabla.h"

class QLabel;
class QWidget;
class TGrafico;
class TSesion;

class TPresentador : public QObject {
    Q_OBJECT
public:
    TPresentador(TSesion& sesion, TGrafico* grafico, std::array<QLabel*, 3> paneles, QWidget* ventana);

    // The curves shown, as the data taken out lists them.
    std::vector<TCurvaTabla> CurvasVisibles() const;

    void Series();
    void Puntos();
    void Titulo();
    void Vista();
    void Curvas();
    void Leyes();
    void Resumen(const std::vector<TDlgLeyes::TSerieMedias>& series);
    void Marcas();
    void Barra();
    void Caption();

private:
    TSesion& FSesion;
    TGrafico* FGrafico;
    std::array<QLabel*, 3> FPaneles;
    QWidget* FVentana;

    void Media(int s);
    void Titulo(const QStringList& lineas);
    TCurvaTabla PuntosCurva(int c) const;
    QString Progreso() const;
};
