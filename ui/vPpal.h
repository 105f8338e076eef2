// The main window: tool bar, algorithm and measure lists, chart, status bar.
// It builds its commands and controls and wires them: a command goes to the
// session, which owns the experiment; what the session says has changed goes
// to the views (TPresentador). It answers the session's questions to the user.
#pragma once

#include <QMainWindow>

#include "documento.h"
#include "preguntas.h"

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QToolBar;
class QToolButton;
class TDlgAyuda;
class TDlgCociente;
class TDlgDuplicacion;
class TDlgMedias;
class TDlgEnunciado;
class TExportar;
class TGrafico;
class TPresentador;
class TSesion;

class TVentPpal : public QMainWindow, public TPreguntas {
    Q_OBJECT
public:
    explicit TVentPpal(QWidget* parent = nullptr);
    ~TVentPpal() override;

    QToolBar* ToolBar1;
    QToolButton* btnAlgs;   // opens lisAlgs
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
    QAction* ActCopiarMedias;
    QAction* ActExportarDatos;
    QAction* ActGuardarImagen;
    QAction* ActAyuda;
    QAction* ActNuevo;
    QAction* ActAbrir;
    QAction* ActGuardar;
    QAction* ActGuardarComo;
    QAction* ActDeshacer;
    QAction* ActRehacer;
    QAction* ActVerEjecucion;
    QAction* ActAcercaDe;
    QAction* ActSalir;
    QAction* ActPaletaAccesible;
    QAction* ActNucleos;
    QAction* ActIdiomaEspanol;
    QAction* ActIdiomaIngles;
    QAction* ActPredecir;
    QAction* ActComprobar;
    QAction* ActEnunciado;
    QAction* ActCociente;
    QAction* ActDuplicacion;
    QAction* ActTablaMedias;
    QAction* ActVerificar;

    QAction* Curva1;
    QAction* N1;
    QAction* Mostrarcomopuntos1;
    QAction* Mostrarmedia1;
    QAction* N3D1;
    QAction* EscalaLog1;
    QAction* ActMinMax;
    QAction* Leyes1;
    QMenu* Recientes1;
    QMenu* menuArchivo;
    QMenu* menuEditar;
    QMenu* menuMedir;
    QMenu* menuVer;
    QMenu* menuIdioma;
    QMenu* menuPractica;
    QMenu* menuAyuda;

    TSesion& Sesion() const { return *FSesion; }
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
    void ActAyudaExecute();
    void ActAcercaDeExecute();
    void ActPaletaAccesibleExecute();
    void ActNucleosExecute();
    static void ActIdiomaExecute(const QString& idioma);
    void ActVerEjecucionExecute();
    void ActPredecirExecute();
    void ActComprobarExecute();
    void ActVerificarExecute();
    void lisAlgsClickCheck(QListWidgetItem* item);
    void lisMedidaChange();
    void Mostrarcomopuntos1Click();
    void Mostrarmedia1Click();
    void N3D1Click();
    void EscalaLog1Click();
    void ActMinMaxExecute();
    void Leyes1Click();
    void Curva1Click();

    // The session's questions, answered by message boxes and the file dialog.
    int Preguntar(const QString& pregunta, const QStringList& botones) override;
    QString PedirArchivo(const QString& titulo, const QString& filtros, const QString& extension, bool abrir = false,
                         int* filtro = nullptr) override;
    void MostrarError(const QString& mensaje) override;

protected:
    void changeEvent(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;

private:
    friend TVentPpal* CrearVentanas();

    TSesion* FSesion;
    TPresentador* FPresentador;
    TExportar* FExportar;
    QLabel* FPaneles[3];
    bool FCerrarSinPreguntar = false;
    TDlgAyuda* FAyuda = nullptr;  // created when first asked for
    TDlgEnunciado* FEnunciado;
    TDlgCociente* FCociente;
    TDlgDuplicacion* FDuplicacion;
    TDlgMedias* FMedias;
    Qt::CheckState FMarcaAlPulsar = Qt::Unchecked;  // of the algorithm pressed in the list

    void CrearAcciones();
    void CrearPaneles();
    void CrearMenus();
    void CrearBarra();
    void CrearBarraEstado();
    void Conectar();
    void Rotular();
    void Dimensionar();
    void ColocarVentana();
    QAction* CrearAccion(const char* nombre, const QString& categoria, int imagen, QKeySequence tecla = {});
    static void Rotulo(QAction* a, const QString& texto, const QString& pista);
    // A panel beside the chart, hidden, and the command that shows it.
    QAction* Panel(QDockWidget* panel, Qt::DockWidgetArea lado, const char* nombre);

    // The controls as the document and the session's state leave them.
    void Controles();
    void ActualizarBotonAlgs();
    void EstadoComandos();
    void ActualizarRecientes();
    void CambiarVista(QAction* item, bool TVistaDoc::*marca);
};
