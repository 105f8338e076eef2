// The main window: tool bar, algorithm and measure lists, chart, status bar;
// the view of the experiment, and the reference curves.
#pragma once

#include <QMainWindow>
#include <array>
#include <memory>

#include "datos.h"
#include "experimento.h"
#include "grafico.h"
#include "uAlgs.h"

class QAction;
class TDlgAyuda;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QTimer;
class QToolButton;

class TVentPpal : public QMainWindow {
    Q_OBJECT
public:
    explicit TVentPpal(QWidget* parent = nullptr);
    ~TVentPpal() override;

    QToolBar* ToolBar1;
    QListWidget* lisAlgs;
    QComboBox* lisMedida;
    QLabel* Label3;
    QStatusBar* StatusBar1;
    TGrafico* Chart1;
    QMenu* PopupMenu1;
    QToolButton* ToolButton15;

    QAction* ActImprimir;
    QAction* ActPaso;
    QAction* ActEjecutar;
    QAction* ActPausar;
    QAction* ActDetener;
    QAction* ActCongelar;
    QAction* ActDescongelar;
    QAction* ActOpcIni;
    QAction* ActOpcPtos;
    QAction* ActNube;
    QAction* ActOpcPesos;
    QAction* ActCancelar;
    QAction* ActCopiarDatos;
    QAction* ActExportarDatos;
    QAction* ActGuardarImagen;
    QAction* ActAyuda;

    QAction* Curva1;
    QAction* N1;
    QAction* Mostrarcomopuntos1;
    QAction* Mostrarmedia1;
    QAction* N3D1;
    QAction* EscalaLog1;
    QAction* Leyes1;
    QAction* Ayuda1;

    // Text of status bar panel i (0..2).
    QString TextoPanel(int i) const;

    // Handlers, named after their command or control.
    void ActPasoExecute();
    void ActEjecutarExecute();
    void ActPausarExecute();
    void ActDetenerExecute();
    void ActCancelarExecute();
    void ActNubeExecute();
    void ActCongelarExecute();
    void ActDescongelarExecute();
    void ActImprimirExecute();
    void ActOpcIniExecute();
    void ActOpcPtosExecute();
    void ActOpcPesosExecute();
    void ActCopiarDatosExecute();
    void ActExportarDatosExecute();
    void ActGuardarImagenExecute();
    void ActAyudaExecute();
    void lisAlgsClickCheck(QListWidgetItem* item);
    void lisMedidaChange();
    void Mostrarcomopuntos1Click();
    void Mostrarmedia1Click();
    void N3D1Click();
    void EscalaLog1Click();
    void Leyes1Click();
    void Curva1Click();

    // Shows (Sender not null) or hides the current reference curve, recomputing it.
    void DibujarCurva(QObject* Sender);
    void ActualizarTitulo();

signals:
    // An iteration has ended: completed, cancelled or failed.
    void IteracionTerminada();

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    friend struct TAccesoVentana;

    std::unique_ptr<TAlgoritmos> FAlgs;
    // Live positions, statistics and iterations.
    std::unique_ptr<TExperimento> FExperimento;
    std::array<QString, 10> FTitulosCong;
    // What each title line tells, as the exported data name it.
    struct TDescripcion {
        QString algoritmo, medida, inicializacion;
    };
    std::array<TDescripcion, 10> FDescripciones;
    std::array<TEstiloPuntero, 10> FEstilos{};
    std::array<bool, 3> FRehacerCurva{};

    QLabel* FPaneles[3];
    QTimer* FReloj;            // shows the progress of an iteration
    bool FEjecutando = false;  // a Run is going
    bool FCongelar = false, FDescongelar = false;  // their states when the Run began
    std::array<int, 10> FPuntosAntes{};  // points of each live series when the iteration began
    bool FCerrar = false;      // the window was closed during an iteration
    TDlgAyuda* FAyuda = nullptr;  // created when first asked for

    void FormCreate();
    void FormDestroy();
    void CrearAcciones();
    void CrearBarra();
    void CrearBarraEstado();
    void Dimensionar();
    QAction* CrearAccion(const char* nombre, const QString& titulo, const QString& categoria,
                         const QString& pista, int imagen);

    void Reiniciar();
    void ComenzarIteracion();
    void Recoger();
    void TerminarIteracion(const TNovedades& n);
    void TerminarEjecucion();
    void EstadoMedida();
    void MostrarProgreso();
    void DeshacerIteracion();
    QString TextoMedida() const;
    TDescripcion Descripcion(int alg) const;
    void CalcularCurva(int c);
    void ActualizarLeyes();
    QList<TFilaDatos> Datos() const;
};
