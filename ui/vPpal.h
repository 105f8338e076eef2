// The main window: tool bar, algorithm and measure lists, chart, status bar.
// It shows the experiment's document and turns the user's commands into
// changes of it, which can be undone, saved and recovered.
#pragma once

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>

#include "cambios.h"
#include "documento.h"
#include "escritor.h"
#include "experimento.h"
#include "grafico.h"
#include "tabla.h"
#include "uAlgs.h"

class QAction;
class TDlgAyuda;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QLockFile;
class QMenu;
class QTimer;
class QToolButton;
class QUndoStack;

class TVentPpal : public QMainWindow {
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

    QAction* Curva1;
    QAction* N1;
    QAction* Mostrarcomopuntos1;
    QAction* Mostrarmedia1;
    QAction* N3D1;
    QAction* EscalaLog1;
    QAction* ActMinMax;
    QAction* Leyes1;
    QAction* Ayuda1;
    QMenu* Recientes1;

    // Text of status bar panel i (0..2).
    QString TextoPanel(int i) const;
    // The experiment as it stands.
    const TDocumento& Documento() const { return FDoc; }
    // The file the experiment was last saved to or opened from; empty if none.
    QString Archivo() const { return FArchivo; }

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
    void ActCopiarMediasExecute();
    void ActExportarDatosExecute();
    void ActGuardarImagenExecute();
    void ActAyudaExecute();
    void ActNuevoExecute();
    void ActAbrirExecute();
    void ActGuardarExecute();
    void ActGuardarComoExecute();
    void ActVerEjecucionExecute();
    void lisAlgsClickCheck(QListWidgetItem* item);
    void lisMedidaChange();
    void Mostrarcomopuntos1Click();
    void Mostrarmedia1Click();
    void N3D1Click();
    void EscalaLog1Click();
    void ActMinMaxExecute();
    void Leyes1Click();
    void Curva1Click();

    // Opens the experiment in that file, after asking about unsaved changes.
    void Abrir(const QString& ruta);
    // At start: offers the experiment of a session that ended abnormally.
    void OfrecerRecuperacion();

    // Shows (Sender not null) or hides the current reference curve, recomputing it.
    void DibujarCurva(QObject* Sender);

signals:
    // An iteration has ended: completed, cancelled or failed.
    void IteracionTerminada();
    // A file has been written, or its writing failed or was stopped.
    void EscrituraTerminada();

protected:
    void closeEvent(QCloseEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;

private:
    friend struct TAccesoVentana;
    friend class TComando;
    friend TVentPpal* CrearVentanas();

    TDocumento FDoc;
    std::unique_ptr<TMedidor> FMedidor;
    std::unique_ptr<TExperimento> FExperimento;
    QUndoStack* FPila;
    TEscritor* FEscritor;
    QString FArchivo;

    // Asked for during an iteration, done when it ends: at most one Step, and
    // the selection as the check marks and Freeze and Unfreeze leave it.
    bool FPasoPendiente = false;
    std::optional<std::vector<int>> FSeleccionPendiente;
    bool FCongelarPendiente = false, FDescongelarPendiente = false;

    QLabel* FPaneles[3];
    QTimer* FReloj;            // shows the progress of an iteration
    bool FEjecutando = false;  // a Run is going
    bool FParar = false;       // the Run stops after the iteration under way
    bool FCerrar = false;      // the window closes once the measurement has ended
    bool FCerrarSinPreguntar = false;
    qint64 FUltimaRecuperacion = 0;  // ms since the epoch
    std::unique_ptr<QLockFile> FCerrojo;  // of this session's recovery file
    TCambioCurvas::TCurvas FCurvasVistas;  // as the last change of them left them
    TAjustesMedida FAjustesDialogos;       // as the settings dialogs last showed them
    TDlgAyuda* FAyuda = nullptr;  // created when first asked for

    void FormCreate();
    void FormDestroy();
    void CrearAcciones();
    void CrearBarra();
    void CrearBarraEstado();
    void Dimensionar();
    QAction* CrearAccion(const char* nombre, const QString& titulo, const QString& categoria,
                         const QString& pista, int imagen);

    // Every change of the document goes through here: it is made, and can be
    // undone. hecho: it is in the document already.
    void Aplicar(std::unique_ptr<TCambio> cambio, bool hecho = false);
    void CambiarVista(QAction* item, bool TVistaDoc::*marca);
    // The settings of the next iteration, changed through a copy.
    void CambiarAjustes(const QString& nombre, const std::function<void(TAjustesMedida&)>& cambiar);
    // Everything on screen from the document.
    void Refrescar();
    void RefrescarSeries();
    void ActualizarBotonAlgs();
    void ActualizarMedia(int s);
    void ActualizarTitulo();
    void EstadoComandos();
    void ActualizarCaption();
    char Decimal() const;

    // The experiment loop.
    void ComenzarPaso();
    void Reiniciar();
    void ComenzarIteracion();
    void Recoger();
    void TerminarIteracion(TNovedades& n);
    void TerminarEjecucion();
    void AplicarPendientes();
    void MostrarProgreso();
    QString TextoPendiente() const;
    std::vector<int> SeleccionVista() const;
    int CongeladasVistas() const;

    // Curves.
    void CalcularCurva(int c);
    TCurvaTabla PuntosCurva(int c) const;
    std::vector<TCurvaTabla> CurvasVisibles() const;
    void DibujarCurvas();
    void RegistrarCurvas();

    void ActualizarLeyes();
    // The final counts of the runs shown in "Ver una ejecución", as marks on the chart.
    void ActualizarMarcas();
    void Escribir(const QString& descripcion, TEscritor::TTarea tarea, std::function<void(const QString&)> alTerminar);

    // Files.
    void PreguntarGuardar(const std::function<void()>& seguir);
    void Guardar(const QString& ruta, std::function<void()> despues = {});
    void NuevoDocumento(TDocumento doc, const QString& ruta);
    void AgregarReciente(const QString& ruta);
    void ActualizarRecientes();
    void GuardarRecuperacion();
    // The document as it was at the end of the last whole iteration.
    TDocumento Instantanea() const;
};
