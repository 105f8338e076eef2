#include "vPpal.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QStatusBar>
#include <QToolButton>
#include <QUndoStack>

#include "aplicacion.h"
#include "claves.h"
#include "controles.h"
#include "archivos.h"
#include "dAyuda.h"
#include "dCociente.h"
#include "dCurva.h"
#include "dDuplicacion.h"
#include "dMedias.h"
#include "dEnunciado.h"
#include "dEjecucion.h"
#include "dLeyes.h"
#include "dOpcIni.h"
#include "dOpcPtos.h"
#include "dPesos.h"
#include "dPrediccion.h"
#include "exportar.h"
#include "grafico.h"
#include "informe.h"
#include "marcha.h"
#include "numeros.h"
#include "presentador.h"
#include "sesion.h"
#include "textos.h"

namespace {

constexpr int MaxSeries = TDocumento::MaxSeries;

}  // namespace

TVentPpal::TVentPpal(QWidget* parent) : QMainWindow(parent)
{
    Q_INIT_RESOURCE(imagenes);  // the images live in a static library
    setWindowIcon(QIcon(":/imagenes/vartelo.svg"));
    FSesion = new TSesion(MedidorMotor(), *this, this);
    const int nucleos = LeerAjuste(TClave::Nucleos, 0).toInt();
    if (nucleos > 0) FSesion->Marcha().FijarNucleos(nucleos);

    Chart1 = new TGrafico(this);
    Chart1->setObjectName("Chart1");
    setCentralWidget(Chart1);
    CrearAcciones();
    CrearPaneles();
    CrearMenus();
    CrearBarra();
    CrearBarraEstado();
    FPresentador = new TPresentador(*FSesion, Chart1, {FPaneles[0], FPaneles[1], FPaneles[2]}, this);
    FExportar = new TExportar(*FSesion, *FPresentador, Chart1, this);
    Conectar();
    Rotular();
    Dimensionar();
    ColocarVentana();
    ActPaletaAccesible->setChecked(LeerAjuste(TClave::PaletaAccesible, false).toBool());
    (Idioma() == "en" ? ActIdiomaIngles : ActIdiomaEspanol)->setChecked(true);
    Chart1->FijarPaleta(ActPaletaAccesible->isChecked());
    btnAlgs->setFocus();
    Controles();
    ActualizarRecientes();
}

// The law panel, the statement, the ratio to a law and the doubling table.
void TVentPpal::CrearPaneles()
{
    DlgLeyes = new TDlgLeyes(this);
    addDockWidget(Qt::BottomDockWidgetArea, DlgLeyes);
    DlgLeyes->hide();
    FEnunciado = new TDlgEnunciado(*FSesion, this);
    ActEnunciado = Panel(FEnunciado, Qt::RightDockWidgetArea, "ActEnunciado");
    ActEnunciado->setIcon(QIcon(":/imagenes/17.svg"));
    FCociente = new TDlgCociente(*FSesion, Chart1, this);
    ActCociente = Panel(FCociente, Qt::BottomDockWidgetArea, "ActCociente");
    FDuplicacion = new TDlgDuplicacion(*FSesion, this);
    ActDuplicacion = Panel(FDuplicacion, Qt::BottomDockWidgetArea, "ActDuplicacion");
    FMedias = new TDlgMedias(*FSesion, this);
    ActTablaMedias = Panel(FMedias, Qt::BottomDockWidgetArea, "ActTablaMedias");
    ActTablaMedias->setShortcut(Qt::CTRL | Qt::Key_T);
}

// The session goes first: its worker stops before the views it tells go.
TVentPpal::~TVentPpal()
{
    DlgLeyes->disconnect(this);
    delete FSesion;
}

QString TVentPpal::TextoPanel(int i) const { return FPaneles[i]->text(); }

QAction* TVentPpal::Panel(QDockWidget* panel, Qt::DockWidgetArea lado, const char* nombre)
{
    addDockWidget(lado, panel);
    panel->hide();
    QAction* a = panel->toggleViewAction();
    a->setObjectName(nombre);
    return a;
}

// Each command to its handler, the session's news to the controls that show
// them. What a handler throws is shown to the user.
void TVentPpal::Conectar()
{
    auto Conectar = [this](QAction* a, auto manejador) {
        addAction(a);  // shortcuts work wherever the focus is in the window
        connect(a, &QAction::triggered, this, [this, manejador] { Atrapar([this, manejador] { manejador(); }); });
    };
    auto A = [this](void (TVentPpal::*manejador)()) { return [this, manejador] { (this->*manejador)(); }; };
    TMarcha& marcha = FSesion->Marcha();
    TArchivos& archivos = FSesion->Archivos();
    Conectar(ActImprimir, A(&TVentPpal::ActImprimirExecute));
    Conectar(ActPaso, A(&TVentPpal::ActPasoExecute));
    Conectar(ActEjecutar, A(&TVentPpal::ActEjecutarExecute));
    Conectar(ActPausar, A(&TVentPpal::ActPausarExecute));
    Conectar(ActDetener, A(&TVentPpal::ActDetenerExecute));
    Conectar(ActCancelar, A(&TVentPpal::ActCancelarExecute));
    Conectar(ActAyuda, A(&TVentPpal::ActAyudaExecute));
    Conectar(ActOpcPesos, A(&TVentPpal::ActOpcPesosExecute));
    Conectar(ActCopiarDatos, [this] { FExportar->CopiarDatos(); });
    Conectar(ActCopiarMedias, [this] { FExportar->CopiarMedias(); });
    Conectar(ActExportarDatos, [this] { FExportar->ExportarDatos(); });
    Conectar(ActGuardarImagen, [this] { FExportar->GuardarImagen(); });
    Conectar(ActCongelar, A(&TVentPpal::ActCongelarExecute));
    Conectar(ActDescongelar, A(&TVentPpal::ActDescongelarExecute));
    Conectar(ActOpcIni, A(&TVentPpal::ActOpcIniExecute));
    Conectar(ActOpcPtos, A(&TVentPpal::ActOpcPtosExecute));
    Conectar(ActNube, A(&TVentPpal::ActNubeExecute));
    Conectar(ActNuevo, [&archivos] { archivos.Nuevo(); });
    Conectar(ActAbrir, [&archivos] { archivos.Abrir(); });
    Conectar(ActGuardar, [&archivos] { archivos.Guardar(); });
    Conectar(ActGuardarComo, [&archivos] { archivos.GuardarComo(); });
    Conectar(ActVerEjecucion, A(&TVentPpal::ActVerEjecucionExecute));
    Conectar(ActPredecir, A(&TVentPpal::ActPredecirExecute));
    Conectar(ActComprobar, A(&TVentPpal::ActComprobarExecute));
    Conectar(ActVerificar, A(&TVentPpal::ActVerificarExecute));
    Conectar(ActDeshacer, [this] { FSesion->Pila()->undo(); });
    Conectar(ActRehacer, [this] { FSesion->Pila()->redo(); });
    Conectar(Curva1, A(&TVentPpal::Curva1Click));
    Conectar(Mostrarcomopuntos1, A(&TVentPpal::Mostrarcomopuntos1Click));
    Conectar(Mostrarmedia1, A(&TVentPpal::Mostrarmedia1Click));
    Conectar(N3D1, A(&TVentPpal::N3D1Click));
    Conectar(EscalaLog1, A(&TVentPpal::EscalaLog1Click));
    Conectar(ActMinMax, A(&TVentPpal::ActMinMaxExecute));
    Conectar(Leyes1, A(&TVentPpal::Leyes1Click));
    Conectar(ActAcercaDe, A(&TVentPpal::ActAcercaDeExecute));
    Conectar(ActPaletaAccesible, A(&TVentPpal::ActPaletaAccesibleExecute));
    Conectar(ActNucleos, A(&TVentPpal::ActNucleosExecute));
    Conectar(ActIdiomaEspanol, [] { ActIdiomaExecute("es"); });
    Conectar(ActIdiomaIngles, [] { ActIdiomaExecute("en"); });
    Conectar(ActSalir, [this] { close(); });
    connect(lisAlgs, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { Atrapar([this, item] { lisAlgsClickCheck(item); }); });
    // A click on an algorithm's name checks it, as one on its box does: the
    // box has not changed between the press and the click.
    connect(lisAlgs, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) { FMarcaAlPulsar = item->checkState(); });
    connect(lisAlgs, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (item->checkState() == FMarcaAlPulsar)
            item->setCheckState(FMarcaAlPulsar == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    connect(lisMedida, &QComboBox::activated, this, [this] { Atrapar([this] { lisMedidaChange(); }); });
    // A right-click on the chart opens the pop-up menu, as its button does.
    connect(Chart1, &TGrafico::MenuContextual, PopupMenu1, [this](const QPoint& p) { PopupMenu1->popup(p); });

    for (auto senal : {&TSesion::SeriesCambiadas, &TSesion::AjustesCambiados, &TSesion::VistaCambiada})
        connect(FSesion, senal, this, &TVentPpal::Controles);
    connect(&marcha, &TMarcha::EstadoCambiado, this, &TVentPpal::Controles);
    connect(FSesion->Pila(), &QUndoStack::indexChanged, this, &TVentPpal::EstadoComandos);
    connect(&FSesion->Escritor(), &TEscritor::Terminado, this, &TVentPpal::EstadoComandos);
    connect(&archivos, &TArchivos::ArchivoCambiado, this, &TVentPpal::ActualizarRecientes);
    for (auto senal : {&TSesion::SeriesCambiadas, &TSesion::PuntosAnadidos, &TSesion::VistaCambiada})
        connect(FSesion, senal, this, [this] {
            FCociente->Actualizar();
            FDuplicacion->Actualizar();
        });
    connect(Chart1, &TGrafico::PaletaCambiada, FCociente, &TDlgCociente::Actualizar);
    // The table of means changes once an iteration has ended, not point by point.
    for (auto senal : {&TSesion::SeriesCambiadas, &TSesion::VistaCambiada})
        connect(FSesion, senal, FMedias, &TDlgMedias::Actualizar);
    // Shown from the keyboard, the table takes the focus.
    connect(ActTablaMedias, &QAction::toggled, this, [this](bool visible) {
        if (visible) FMedias->setFocus();
    });
    // A statement comes with the file that holds it: shown when it is opened.
    connect(FSesion, &TSesion::DocumentoNuevo, this, [this] {
        if (!FSesion->Documento().FEnunciado.empty()) FEnunciado->show();
    });
    connect(FSesion, &TSesion::AjustesCambiados, this, [this] {
        DlgOpcIni->AjustesEnUso(FSesion->Documento().FAjustes);
        DlgOpcIni->SemillaEnUso(FSesion->Documento().FSemillaInicial);
        DlgPesos->AjustesEnUso(FSesion->Documento().FAjustes);
    });

    DlgLeyes->FOnUsar = [this](double K, double a, double b) {
        DlgCurva->FijarCurva1(K, a, b);
        Curva1Click();
    };
    // Closed by its close box: the view of the document says so.
    connect(DlgLeyes, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible || !DlgLeyes->isHidden() || !FSesion->Documento().FVista.leyes) return;
        Atrapar([this] {
            TVistaDoc v = FSesion->Documento().FVista;
            v.leyes = false;
            FSesion->CambiarVista(Leyes1->text(), v);
        });
    });
    DlgLeyes->FOnDesdeN = [this](int n) {
        TVistaDoc v = FSesion->Documento().FVista;
        v.desdeN = n;
        FSesion->CambiarVista(tr("Ajustar desde N = %1").arg(n), v);
    };
}

// Another language: every text again, in it, once the panels have taken
// theirs (the panels' commands are named after them).
void TVentPpal::changeEvent(QEvent* evento)
{
    QMainWindow::changeEvent(evento);
    if (evento->type() != QEvent::LanguageChange) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            (Idioma() == "en" ? ActIdiomaIngles : ActIdiomaEspanol)->setChecked(true);
            Rotular();
            Dimensionar();
            Controles();
            ActualizarRecientes();
            emit FSesion->SeriesCambiadas();
            emit FSesion->BarraCambiada();
            FPresentador->Curvas();
            FPresentador->Marcas();
        },
        Qt::QueuedConnection);
}

// Unsaved work is offered for saving first. Closing during a measurement
// cancels it, and what waited for it goes too; what is being written is
// finished. The window closes once nothing is under way.
void TVentPpal::closeEvent(QCloseEvent* evento)
{
    evento->ignore();
    if (!FCerrarSinPreguntar) {
        // A close asked for while this one is handled would not come: it goes
        // round the event loop.
        FSesion->Archivos().PreguntarGuardar([this] {
            FCerrarSinPreguntar = true;
            QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        });
        return;
    }
    if (FSesion->Ocupada()) {
        FSesion->Terminar([this] { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); });
        return;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{DlgCurva, DlgEjecucion, FAyuda})
        if (w) w->hide();
    GuardarAjuste(TClave::Geometria, saveGeometry());
    GuardarAjuste(TClave::EstadoVentana, saveState());
    evento->accept();
}

// The chart's menu wherever in the window it is asked for, with the mouse or
// with the menu key: never the toolkit's list of bars and panels.
void TVentPpal::contextMenuEvent(QContextMenuEvent* evento)
{
    const bool teclado = evento->reason() == QContextMenuEvent::Keyboard;
    PopupMenu1->popup(teclado ? Chart1->mapToGlobal(Chart1->rect().center()) : evento->globalPos());
}

int TVentPpal::Preguntar(const QString& pregunta, const QStringList& botones) { return ::Preguntar(pregunta, botones); }

QString TVentPpal::PedirArchivo(const QString& titulo, const QString& filtros, const QString& extension, bool abrir,
                                int* filtro)
{
    return ::PedirArchivo(this, titulo, filtros, extension, abrir, filtro);
}

void TVentPpal::MostrarError(const QString& mensaje) { TAplicacion::MostrarError(mensaje); }

// ---------------------------------------------------------------------------
// The controls as the document and the session leave them

void TVentPpal::Controles()
{
    const TDocumento& d = FSesion->Documento();
    {
        const QSignalBlocker bloqueo(lisAlgs);
        const std::vector<int> sel = FSesion->Marcha().SeleccionVista();
        for (int i = 0; i < lisAlgs->count(); i++)
            lisAlgs->item(i)->setCheckState(std::count(sel.begin(), sel.end(), i) ? Qt::Checked : Qt::Unchecked);
    }
    ActualizarBotonAlgs();
    lisMedida->setCurrentIndex(d.FAjustes.medida);
    ActNube->setChecked(d.FAjustes.nube);
    ActNube->setIcon(QIcon(QString(":/imagenes/%1.svg").arg(d.FAjustes.nube ? 4 : 3, 2, 10, QChar('0'))));
    ActNube->setProperty("Imagen", d.FAjustes.nube ? 4 : 3);
    Mostrarcomopuntos1->setChecked(d.FVista.puntos);
    Mostrarmedia1->setChecked(d.FVista.medias);
    N3D1->setChecked(d.FVista.vista3D);
    EscalaLog1->setChecked(d.FVista.escalaLog);
    ActMinMax->setChecked(d.FVista.minMax);
    Leyes1->setChecked(d.FVista.leyes);
    if (DlgLeyes->isHidden() == d.FVista.leyes) {
        DlgLeyes->setVisible(d.FVista.leyes);
        // As tall as its rows, so that the chart keeps the rest.
        if (d.FVista.leyes && !DlgLeyes->isFloating())
            resizeDocks({DlgLeyes}, {std::min(DlgLeyes->AltoIdeal(), height() / 3)}, Qt::Vertical);
    }
    if (DlgEjecucion && DlgEjecucion->isVisible()) DlgEjecucion->Ajustar(FSesion->Marcha().SeleccionVista(), d.FAjustes);
    EstadoComandos();
}

// The button of the list names the algorithms checked, as far as it has room.
void TVentPpal::ActualizarBotonAlgs()
{
    QStringList nombres;
    const QString comun = tr("Ordenación ", "what every sort's name has: left out here");
    for (int i = 0; i < lisAlgs->count(); i++)
        if (lisAlgs->item(i)->checkState() == Qt::Checked) nombres << lisAlgs->item(i)->text().remove(comun);
    const QString texto = nombres.isEmpty() ? tr("Elija algoritmos") : nombres.join(", ");
    const int ancho = btnAlgs->width() - 26;
    btnAlgs->setText(btnAlgs->fontMetrics().elidedText(texto, Qt::ElideRight, std::max(ancho, 40)));
    btnAlgs->setToolTip(nombres.isEmpty() ? tr("Algoritmo(s)") : tr("Algoritmo(s): %1").arg(nombres.join(", ")));
}

// Every command enabled exactly when it would do something.
void TVentPpal::EstadoComandos()
{
    const TMarcha& m = FSesion->Marcha();
    const bool midiendo = m.Midiendo(), ejecutando = m.Ejecutando(), escribiendo = FSesion->Escritor().Ocupado();
    // While a verification runs the points stay as it reads them: what would
    // change them waits for its end; the settings, the view and the
    // predictions, which leave them as they are, do not.
    const bool verificando = FSesion->Verificando();
    const bool haySeleccion = !m.SeleccionVista().empty();
    const QUndoStack* pila = FSesion->Pila();
    ActPaso->setEnabled(haySeleccion && !m.PasoPendiente() && !verificando);
    ActEjecutar->setEnabled(haySeleccion && !ejecutando && !verificando);
    ActPausar->setEnabled(ejecutando && !m.Parando());
    ActDetener->setEnabled(midiendo || ejecutando);
    ActCancelar->setEnabled(midiendo || escribiendo);
    ActCongelar->setEnabled(haySeleccion && !ejecutando && !verificando);
    ActPredecir->setEnabled(FSesion->Documento().FNumSel > 0 && !midiendo && !ejecutando);
    ActComprobar->setEnabled(FSesion->HayPrediccionesSinComprobar() && !midiendo && !ejecutando);
    ActDescongelar->setEnabled(m.CongeladasVistas() > 0 && !ejecutando && !verificando);
    for (QWidget* w : std::initializer_list<QWidget*>{btnAlgs, lisAlgs}) w->setEnabled(!ejecutando && !verificando);
    lisMedida->setEnabled(!ejecutando);
    ActNube->setEnabled(!ejecutando);
    const bool libre = !midiendo && !ejecutando && !escribiendo;
    for (QAction* a : {ActNuevo, ActAbrir}) a->setEnabled(libre);
    Recientes1->setEnabled(libre && !Recientes1->isEmpty());
    for (QAction* a : {ActGuardar, ActGuardarComo, ActCopiarDatos, ActExportarDatos}) a->setEnabled(!escribiendo);
    ActDeshacer->setEnabled(pila->canUndo() && !midiendo && !ejecutando && !verificando);
    ActRehacer->setEnabled(pila->canRedo() && !midiendo && !ejecutando && !verificando);
    ActVerificar->setEnabled(libre && FSesion->Documento().HayPuntos());
    ActDeshacer->setText(pila->canUndo() ? tr("Deshacer %1").arg(pila->undoText()) : tr("Deshacer"));
    ActRehacer->setText(pila->canRedo() ? tr("Rehacer %1").arg(pila->redoText()) : tr("Rehacer"));
}

void TVentPpal::ActualizarRecientes()
{
    Recientes1->clear();
    const QStringList recientes = FSesion->Archivos().Recientes();
    for (int i = 0; i < recientes.size(); i++) {
        // A file name's "&" is a letter, not a mnemonic.
        const QString nombre = QFileInfo(recientes[i]).fileName().replace('&', "&&");
        QAction* a = Recientes1->addAction(QString("&%1 ").arg(i + 1) + nombre);
        a->setObjectName(QString("Reciente%1").arg(i + 1));
        a->setToolTip(PistaPlana(recientes[i]));
        const QString ruta = recientes[i];
        connect(a, &QAction::triggered, this, [this, ruta] { Atrapar([this, ruta] { FSesion->Archivos().Abrir(ruta); }); });
    }
    EstadoComandos();
}

// ---------------------------------------------------------------------------
// Handlers: each tells the session what the user asked for.

void TVentPpal::ActPasoExecute() { FSesion->Marcha().Paso(); }
void TVentPpal::ActEjecutarExecute() { FSesion->Marcha().Ejecutar(); }
void TVentPpal::ActPausarExecute() { FSesion->Marcha().Pausar(); }
void TVentPpal::ActDetenerExecute() { FSesion->Marcha().Detener(); }

void TVentPpal::ActCancelarExecute() { FSesion->Cancelar(); }

void TVentPpal::ActCongelarExecute() { FSesion->Marcha().Congelar(); }
void TVentPpal::ActDescongelarExecute() { FSesion->Marcha().Descongelar(); }
void TVentPpal::ActImprimirExecute() { FExportar->Imprimir(); }

void TVentPpal::ActVerEjecucionExecute()
{
    DlgEjecucion->Ajustar(FSesion->Marcha().SeleccionVista(), FSesion->Documento().FAjustes);
    DlgEjecucion->Mostrar();
}

void TVentPpal::ActPredecirExecute()
{
    const TDocumento& d = FSesion->Documento();
    QStringList titulos;
    std::vector<TPrediccion> predicciones;
    for (int p = 1; p <= d.FNumSel; p++) {
        titulos << QString::fromStdString(LineaTitulo(p + d.FNumCong, d.Viva(p).algoritmo, d.FAjustes,
                                                      QLocale().decimalPoint().front().toLatin1()));
        predicciones.push_back(d.Viva(p).prediccion);
    }
    DlgPrediccion->Mostrar(titulos, predicciones);
    if (DlgPrediccion->exec() == QDialog::Accepted) FSesion->Predecir(DlgPrediccion->Predicciones());
}

// The law panel shows what was found.
void TVentPpal::ActComprobarExecute()
{
    FSesion->ComprobarPredicciones();
    if (!FSesion->Documento().FVista.leyes) Leyes1->trigger();
}

// What was found, as the command line says it.
void TVentPpal::ActVerificarExecute()
{
    FSesion->Verificar([](const TVerificacion& v) { MostrarMensaje(TextoVerificacion(v)); });
    EstadoComandos();
}

void TVentPpal::ActAcercaDeExecute()
{
    QMessageBox caja(QMessageBox::Information, tr("Acerca de Vartelo"),
                     tr("Vartelo %1\n\nHerramienta docente para el estudio empírico de los algoritmos de "
                        "ordenación: cuenta las operaciones de catorce algoritmos con vectores de muchos tamaños, "
                        "dibuja cada medida y ajusta su ley de crecimiento.\n\nSoftware libre bajo la licencia "
                        "GNU GPL, versión 3 o posterior.")
                         .arg(QCoreApplication::applicationVersion()),
                     QMessageBox::Ok, this);
    caja.setTextFormat(Qt::PlainText);
    caja.setIconPixmap(windowIcon().pixmap(64, 64));
    caja.exec();
}

// The palette chosen is kept for the next sessions.
void TVentPpal::ActPaletaAccesibleExecute()
{
    Chart1->FijarPaleta(ActPaletaAccesible->isChecked());
    GuardarAjuste(TClave::PaletaAccesible, ActPaletaAccesible->isChecked());
}

// The threads that measure, from the next iteration on, remembered. Times
// are measured one at a time whatever this says.
void TVentPpal::ActNucleosExecute()
{
    QInputDialog d(this);
    d.setObjectName("DlgNucleos");
    d.setWindowTitle(tr("Núcleos"));
    d.setInputMode(QInputDialog::IntInput);
    d.setIntRange(1, NucleosMaquina());
    d.setIntValue(FSesion->Marcha().Nucleos());
    d.setLabelText(tr("Núcleos que miden a la vez (de 1 a %1):").arg(NucleosMaquina()));
    if (d.exec() != QDialog::Accepted) return;
    FSesion->Marcha().FijarNucleos(d.intValue());
    GuardarAjuste(TClave::Nucleos, d.intValue() == NucleosMaquina() ? 0 : d.intValue());
}

// Every window in the language chosen at once; the next sessions start in it.
void TVentPpal::ActIdiomaExecute(const QString& idioma)
{
    FijarIdioma(idioma);
    GuardarAjuste(TClave::Idioma, idioma);
}

void TVentPpal::ActAyudaExecute()
{
    if (!FAyuda) {
        FAyuda = new TDlgAyuda(this);
        Colocar(FAyuda);
    }
    FAyuda->show();
    FAyuda->raise();
    FAyuda->activateWindow();
}

void TVentPpal::ActNubeExecute()
{
    const bool nube = ActNube->isChecked();
    FSesion->CambiarAjustes(nube ? tr("Nube de puntos sí") : tr("Nube de puntos no"),
                            [nube](TAjustesMedida& a) { a.nube = nube; });
}

// Over the limit of nine the new mark is taken back.
void TVentPpal::lisAlgsClickCheck(QListWidgetItem* item)
{
    std::vector<int> marcados;
    for (int i = 0; i < lisAlgs->count(); i++)
        if (lisAlgs->item(i)->checkState() == Qt::Checked) marcados.push_back(i);
    const QString nombre = (item->checkState() == Qt::Checked ? tr("Marcar %1") : tr("Desmarcar %1")).arg(item->text());
    try {
        FSesion->Marcha().Seleccionar(marcados, nombre);
    } catch (const EVartelo&) {
        Controles();
        throw;
    }
}

void TVentPpal::lisMedidaChange()
{
    const auto medida = static_cast<TMedida>(lisMedida->currentIndex());
    FSesion->CambiarAjustes(tr("Elegir %1").arg(lisMedida->currentText()),
                            [medida](TAjustesMedida& a) { a.medida = medida; });
}

// The view's check marks are the document's: each item has already toggled
// its own, which becomes a change of the view.
void TVentPpal::CambiarVista(QAction* item, bool TVistaDoc::*marca)
{
    TVistaDoc v = FSesion->Documento().FVista;
    v.*marca = item->isChecked();
    FSesion->CambiarVista(item->text(), v);
}

void TVentPpal::Mostrarcomopuntos1Click() { CambiarVista(Mostrarcomopuntos1, &TVistaDoc::puntos); }
void TVentPpal::Mostrarmedia1Click() { CambiarVista(Mostrarmedia1, &TVistaDoc::medias); }
void TVentPpal::N3D1Click() { CambiarVista(N3D1, &TVistaDoc::vista3D); }
void TVentPpal::EscalaLog1Click() { CambiarVista(EscalaLog1, &TVistaDoc::escalaLog); }
void TVentPpal::ActMinMaxExecute() { CambiarVista(ActMinMax, &TVistaDoc::minMax); }

void TVentPpal::Leyes1Click() { CambiarVista(Leyes1, &TVistaDoc::leyes); }

void TVentPpal::Curva1Click() { DlgCurva->Mostrar(); }

// ---------------------------------------------------------------------------
// Settings dialogs

// While a settings dialog is open, a Run waits between iterations.
void TVentPpal::ActOpcIniExecute()
{
    FSesion->Marcha().Retener(true);
    const auto soltar = qScopeGuard([this] { FSesion->Marcha().Retener(false); });
    if (DlgOpcIni->exec() != QDialog::Accepted) return;
    const int tipo = DlgOpcIni->Tipo();
    const double param = DlgOpcIni->Parametro();
    const QString nombre = tr("Elegir %1").arg(QString::fromStdString(NombreInicializacion(tipo)));
    FSesion->CambiarAjustes(nombre, [tipo, param](TAjustesMedida& a) {
        a.tipoIni = static_cast<TTipoIni>(tipo);
        a.paramIni = param;
    });
    FSesion->CambiarSemilla(DlgOpcIni->Semilla());
}

void TVentPpal::ActOpcPesosExecute()
{
    FSesion->Marcha().Retener(true);
    const auto soltar = qScopeGuard([this] { FSesion->Marcha().Retener(false); });
    if (DlgPesos->exec() != QDialog::Accepted) return;
    const std::array<double, 3> p = DlgPesos->Pesos();
    const TAjustesMedida& a = FSesion->Documento().FAjustes;
    if (p == a.pesos && a.medida != mSumaPonderada) return;
    FSesion->CambiarAjustes(tr("Cambiar pesos"), [p](TAjustesMedida& a) { a.pesos = p; });
}

// Each change of the list in the dialog is one of the document's. However
// the dialog is closed, the series start again at the next Step, and the
// visible curves are drawn over the sizes in use.
void TVentPpal::ActOpcPtosExecute()
{
    FSesion->Marcha().Retener(true);
    const auto soltar = qScopeGuard([this] { FSesion->Marcha().Retener(false); });
    const auto Cambiar = [this](const std::vector<std::int32_t>& tams) {
        FSesion->CambiarAjustes(tr("Cambiar tamaños"), [&tams](TAjustesMedida& a) { a.tams = tams; });
    };
    DlgPtos->Mostrar(FSesion->Documento().FAjustes.tams, Cambiar);
    Cambiar(FSesion->Documento().FAjustes.tams);
    FSesion->RehacerCurvas();
}
