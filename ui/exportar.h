// The data and the chart taken out of the program: copied as tables, exported
// as CSV files, saved as images, printed. Read from the document as the last
// whole iteration left it, and written on the session's worker.
#pragma once

#include <QObject>

class QWidget;
class TGrafico;
class TPresentador;
class TSesion;

class TExportar : public QObject {
    Q_OBJECT
public:
    TExportar(TSesion& sesion, const TPresentador& presentador, TGrafico* grafico, QWidget* ventana);

    void CopiarDatos();
    void CopiarMedias();
    void ExportarDatos();
    void GuardarImagen();
    void Imprimir();

private:
    TSesion& FSesion;
    const TPresentador& FPresentador;
    TGrafico* FGrafico;
    QWidget* FVentana;
};
