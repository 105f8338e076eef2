#include "vPpal.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLockFile>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QWidgetAction>
#include <chrono>
#include <fstream>

#include "aplicacion.h"
#include "archivo.h"
#include "curvas.h"
#include "dAyuda.h"
#include "dCurva.h"
#include "dEjecucion.h"
#include "datos.h"
#include "dLeyes.h"
#include "dOpcIni.h"
#include "dOpcPtos.h"
#include "dPesos.h"
#include "escritor.h"
#include "leyes.h"
#include "numeros.h"
#include "tabla.h"
#include "textos.h"

namespace {

constexpr int MaxSeries = TDocumento::MaxSeries;
constexpr int MaxRecientes = 5;
// The recovery file is written at most this often, after whole iterations.
constexpr qint64 IntervaloRecuperacionMs = 30000;
// Over this many rows the clipboard copy asks first.
constexpr std::int64_t MaxFilasPortapapeles = 1000000;

QIcon Imagen(int i)
{
    return QIcon(QString(":/imagenes/%1.svg").arg(i, 2, 10, QChar('0')));
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// "12 s", "2 min 5 s", "1 h 2 min": how long an iteration has been running.
QString TextoDuracion(qint64 segundos)
{
    if (segundos < 60) return QString("%1 s").arg(segundos);
    if (segundos < 3600) return QString("%1 min %2 s").arg(segundos / 60).arg(segundos % 60);
    return QString("%1 h %2 min").arg(segundos / 3600).arg(segundos % 3600 / 60);
}

// The folder of the recovery files, and the one of this session.
QString CarpetaRecuperacion() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }
QString ArchivoRecuperacion(qint64 pid)
{
    return QDir(CarpetaRecuperacion()).filePath(QString("recuperacion-%1.vartelo").arg(pid));
}

}  // namespace

// A change of the document on the undo stack.
class TComando : public QUndoCommand {
public:
    TComando(TVentPpal* v, std::unique_ptr<TCambio> cambio, bool hecho)
        : QUndoCommand(Q(cambio->Nombre())), FVentana(v), FCambio(std::move(cambio)), FHecho(hecho)
    {
    }
    void redo() override
    {
        if (!std::exchange(FHecho, false)) FCambio->Hacer(FVentana->FDoc);
        FVentana->Refrescar();
    }
    void undo() override
    {
        FCambio->Deshacer(FVentana->FDoc);
        FVentana->Refrescar();
    }
    // Changes of the curves one after another are one step.
    int id() const override { return dynamic_cast<TCambioCurvas*>(FCambio.get()) ? 1 : -1; }
    bool mergeWith(const QUndoCommand* otro) override
    {
        static_cast<TCambioCurvas*>(FCambio.get())
            ->Unir(*static_cast<TCambioCurvas*>(static_cast<const TComando*>(otro)->FCambio.get()));
        return true;
    }

private:
    TVentPpal* FVentana;
    std::unique_ptr<TCambio> FCambio;
    bool FHecho;
};

TVentPpal::TVentPpal(QWidget* parent) : QMainWindow(parent)
{
    Q_INIT_RESOURCE(imagenes);  // the images live in a static library
    setWindowIcon(QIcon(":/imagenes/vartelo.svg"));
    FPila = new QUndoStack(this);
    FPila->setUndoLimit(100);
    FEscritor = new TEscritor(this);

    Chart1 = new TGrafico(this);
    Chart1->setObjectName("Chart1");
    setCentralWidget(Chart1);
    CrearAcciones();
    CrearBarra();
    CrearBarraEstado();
    // A right-click on the chart opens the pop-up menu, as its button does.
    connect(Chart1, &TGrafico::MenuContextual, PopupMenu1, [this](const QPoint& p) { PopupMenu1->popup(p); });
    FormCreate();
    DlgLeyes = new TDlgLeyes(this);
    addDockWidget(Qt::BottomDockWidgetArea, DlgLeyes);
    DlgLeyes->hide();
    DlgLeyes->FOnUsar = [this](double K, double a, double b) {
        DlgCurva->FijarCurva1(K, a, b);
        Curva1Click();
        RegistrarCurvas();
    };
    connect(DlgLeyes, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        // Hidden by its close box, or shown docked again: the menu follows.
        if (!visible && !DlgLeyes->isHidden()) return;  // only covered by another tab
        Leyes1->setChecked(visible);
        if (visible) ActualizarLeyes();
    });
    connect(FPila, &QUndoStack::cleanChanged, this, &TVentPpal::ActualizarCaption);
    connect(FPila, &QUndoStack::indexChanged, this, &TVentPpal::EstadoComandos);
    Dimensionar();
}

TVentPpal::~TVentPpal()
{
    // They tell of their changes, also while they are being destroyed.
    DlgLeyes->disconnect(this);
    FPila->disconnect(this);
    FormDestroy();
}

QAction* TVentPpal::CrearAccion(const char* nombre, const QString& titulo, const QString& categoria,
                                const QString& pista, int imagen)
{
    auto* a = new QAction(imagen >= 0 ? Imagen(imagen) : QIcon(), titulo, this);
    a->setObjectName(nombre);
    a->setToolTip(pista);
    a->setStatusTip(pista);
    a->setProperty("Categoria", categoria);
    a->setProperty("Imagen", imagen);
    return a;
}

void TVentPpal::CrearAcciones()
{
    ActImprimir = CrearAccion("ActImprimir", "&Imprimir…", "Principal", "Imprimir gráfico", 13);
    ActPaso = CrearAccion("ActPaso", "Paso a paso", "Animacion", "Ejecutar una iteración", 10);
    ActEjecutar = CrearAccion("ActEjecutar", "&Ejecutar", "Animacion", "Ejecutar algoritmo(s)", 0);
    ActPausar = CrearAccion("ActPausar", "&Pausar", "Animacion", "Pausar ejecución", 1);
    ActDetener = CrearAccion("ActDetener", "Detener", "Animacion", "Detener ejecución", 2);
    ActCongelar = CrearAccion("ActCongelar", "Congelar gráficos", "Congelación", "Congelar gráficos actuales", 9);
    ActDescongelar = CrearAccion("ActDescongelar", "Descongelar", "Congelación", "Suprimir gráficos congelados", 12);
    ActOpcIni = CrearAccion("ActOpcIni", "Inicialización…", "Opciones", "Opciones de inicialización del vector", 5);
    ActOpcPtos = CrearAccion("ActOpcPtos", "Tamaños de medida…", "Opciones", "Distribución de los tamaños", 6);
    ActNube = CrearAccion("ActNube", "Nube de puntos", "Opciones", "Nube de puntos sí/no", 4);
    ActOpcPesos = CrearAccion("ActOpcPesos", "Establecer Pesos…", "Opciones", "Establecer los pesos de cada operación", 7);
    ActCancelar = CrearAccion("ActCancelar", "Cancelar iteración", "Animacion",
                              "Cancelar la iteración en curso o lo que se esté guardando", 2);
    ActCopiarDatos = CrearAccion("ActCopiarDatos", "Copiar datos", "Datos",
                                 "Copiar los datos del gráfico como una tabla", -1);
    ActCopiarMedias = CrearAccion("ActCopiarMedias", "Copiar tabla de medias", "Datos",
                                  "Copiar la media de cada tamaño de cada serie, una fila por tamaño", -1);
    ActExportarDatos = CrearAccion("ActExportarDatos", "Exportar datos…", "Datos",
                                   "Guardar los datos del gráfico, o la tabla de medias, en un archivo CSV", -1);
    ActGuardarImagen = CrearAccion("ActGuardarImagen", "Guardar imagen…", "Datos",
                                   "Guardar el gráfico como imagen PNG, SVG o PDF", -1);
    ActAyuda = CrearAccion("ActAyuda", "Ayuda", "Principal", "Guía de uso de Vartelo", -1);
    ActNuevo = CrearAccion("ActNuevo", "Nuevo experimento", "Archivo", "Empezar un experimento nuevo", -1);
    ActAbrir = CrearAccion("ActAbrir", "Abrir experimento…", "Archivo", "Abrir un experimento guardado", -1);
    ActGuardar = CrearAccion("ActGuardar", "Guardar experimento", "Archivo", "Guardar el experimento", -1);
    ActGuardarComo = CrearAccion("ActGuardarComo", "Guardar experimento como…", "Archivo",
                                 "Guardar el experimento con otro nombre", -1);
    ActVerEjecucion = CrearAccion("ActVerEjecucion", "Ver una ejecución…", "Animacion",
                                  "Ver los algoritmos marcados ordenar un mismo vector, operación a operación", 14);
    ActDeshacer = CrearAccion("ActDeshacer", "Deshacer", "Archivo", "Deshacer el último cambio", -1);
    ActRehacer = CrearAccion("ActRehacer", "Rehacer", "Archivo", "Rehacer lo último deshecho", -1);
    ActAbrir->setIcon(QIcon::fromTheme("document-open", QIcon(":/imagenes/abrir.svg")));
    ActGuardar->setIcon(QIcon::fromTheme("document-save", QIcon(":/imagenes/guardar.svg")));

    ActPaso->setShortcut(Qt::Key_F2);
    ActEjecutar->setShortcut(Qt::Key_F3);
    ActPausar->setShortcut(Qt::Key_F4);
    ActDetener->setShortcut(Qt::Key_F5);
    ActVerEjecucion->setShortcut(Qt::Key_F6);
    ActOpcIni->setShortcut(Qt::Key_F10);
    ActCancelar->setShortcut(Qt::Key_Escape);
    ActCopiarDatos->setShortcut(Qt::CTRL | Qt::Key_C);
    ActCopiarMedias->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    ActExportarDatos->setShortcut(Qt::CTRL | Qt::Key_E);
    ActGuardarImagen->setShortcut(Qt::CTRL | Qt::Key_I);
    ActAyuda->setShortcut(Qt::Key_F1);
    ActNuevo->setShortcut(Qt::CTRL | Qt::Key_N);
    ActAbrir->setShortcut(Qt::CTRL | Qt::Key_O);
    ActGuardar->setShortcut(Qt::CTRL | Qt::Key_S);
    ActGuardarComo->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    ActDeshacer->setShortcut(Qt::CTRL | Qt::Key_Z);
    ActRehacer->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    // The action toggles its own check mark before its handler runs.
    ActNube->setCheckable(true);
    ActNube->setChecked(true);

    auto Conectar = [this](QAction* a, void (TVentPpal::*manejador)()) {
        addAction(a);  // shortcuts work wherever the focus is in the window
        connect(a, &QAction::triggered, this, [this, manejador] { Atrapar([this, manejador] { (this->*manejador)(); }); });
    };
    Conectar(ActImprimir, &TVentPpal::ActImprimirExecute);
    Conectar(ActPaso, &TVentPpal::ActPasoExecute);
    Conectar(ActEjecutar, &TVentPpal::ActEjecutarExecute);
    Conectar(ActPausar, &TVentPpal::ActPausarExecute);
    Conectar(ActDetener, &TVentPpal::ActDetenerExecute);
    Conectar(ActCancelar, &TVentPpal::ActCancelarExecute);
    Conectar(ActAyuda, &TVentPpal::ActAyudaExecute);
    Conectar(ActOpcPesos, &TVentPpal::ActOpcPesosExecute);
    Conectar(ActCopiarDatos, &TVentPpal::ActCopiarDatosExecute);
    Conectar(ActCopiarMedias, &TVentPpal::ActCopiarMediasExecute);
    Conectar(ActExportarDatos, &TVentPpal::ActExportarDatosExecute);
    Conectar(ActGuardarImagen, &TVentPpal::ActGuardarImagenExecute);
    Conectar(ActCongelar, &TVentPpal::ActCongelarExecute);
    Conectar(ActDescongelar, &TVentPpal::ActDescongelarExecute);
    Conectar(ActOpcIni, &TVentPpal::ActOpcIniExecute);
    Conectar(ActOpcPtos, &TVentPpal::ActOpcPtosExecute);
    Conectar(ActNube, &TVentPpal::ActNubeExecute);
    Conectar(ActNuevo, &TVentPpal::ActNuevoExecute);
    Conectar(ActAbrir, &TVentPpal::ActAbrirExecute);
    Conectar(ActGuardar, &TVentPpal::ActGuardarExecute);
    Conectar(ActGuardarComo, &TVentPpal::ActGuardarComoExecute);
    Conectar(ActVerEjecucion, &TVentPpal::ActVerEjecucionExecute);
    addAction(ActDeshacer);
    addAction(ActRehacer);
    connect(ActDeshacer, &QAction::triggered, FPila, &QUndoStack::undo);
    connect(ActRehacer, &QAction::triggered, FPila, &QUndoStack::redo);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    Curva1 = PopupMenu1->addAction("&Curva…");
    Curva1->setObjectName("Curva1");
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName("N1");
    Mostrarcomopuntos1 = PopupMenu1->addAction("Mostrar como puntos");
    Mostrarcomopuntos1->setObjectName("Mostrarcomopuntos1");
    Mostrarmedia1 = PopupMenu1->addAction("Mostrar media(s)");
    Mostrarmedia1->setObjectName("Mostrarmedia1");
    N3D1 = PopupMenu1->addAction("Gráficos 3D");
    N3D1->setObjectName("N3D1");
    EscalaLog1 = PopupMenu1->addAction("Escala logarítmica");
    EscalaLog1->setObjectName("EscalaLog1");
    ActMinMax = PopupMenu1->addAction("Mostrar mínimo y máximo");
    ActMinMax->setObjectName("ActMinMax");
    Leyes1 = PopupMenu1->addAction("Ajuste de leyes");
    Leyes1->setObjectName("Leyes1");
    for (QAction* a : {Mostrarcomopuntos1, Mostrarmedia1, N3D1, EscalaLog1, ActMinMax, Leyes1}) a->setCheckable(true);
    PopupMenu1->addAction(ActVerEjecucion);
    PopupMenu1->addSeparator()->setObjectName("N2");
    PopupMenu1->addActions({ActCopiarDatos, ActCopiarMedias, ActExportarDatos, ActGuardarImagen});
    PopupMenu1->addSeparator()->setObjectName("N3");
    PopupMenu1->addActions({ActNuevo, ActAbrir});
    Recientes1 = PopupMenu1->addMenu("Experimentos recientes");
    Recientes1->setObjectName("Recientes1");
    PopupMenu1->addActions({ActGuardar, ActGuardarComo});
    PopupMenu1->addSeparator()->setObjectName("N4");
    PopupMenu1->addActions({ActDeshacer, ActRehacer});
    PopupMenu1->addSeparator()->setObjectName("N5");
    Ayuda1 = PopupMenu1->addAction("Ayuda");
    Ayuda1->setObjectName("Ayuda1");
    Ayuda1->setShortcut(Qt::Key_F1);  // shown in the menu; the key itself is ActAyuda's
    Ayuda1->setShortcutContext(Qt::WidgetShortcut);
    connect(Ayuda1, &QAction::triggered, ActAyuda, &QAction::trigger);
    Conectar(Curva1, &TVentPpal::Curva1Click);
    Conectar(Mostrarcomopuntos1, &TVentPpal::Mostrarcomopuntos1Click);
    Conectar(Mostrarmedia1, &TVentPpal::Mostrarmedia1Click);
    Conectar(N3D1, &TVentPpal::N3D1Click);
    Conectar(EscalaLog1, &TVentPpal::EscalaLog1Click);
    Conectar(ActMinMax, &TVentPpal::ActMinMaxExecute);
    Conectar(Leyes1, &TVentPpal::Leyes1Click);
}

void TVentPpal::CrearBarra()
{
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setMovable(false);
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBar1->setContentsMargins(3, 0, 0, 0);
    addToolBar(ToolBar1);

    ToolBar1->addAction(ActAbrir);
    ToolBar1->widgetForAction(ActAbrir)->setObjectName("btnAbrir");
    ToolBar1->addAction(ActGuardar);
    ToolBar1->widgetForAction(ActGuardar)->setObjectName("btnGuardar");
    ToolBar1->addSeparator();

    int numero = 0;
    auto Nombrar = [&](QWidget* w) {
        if (++numero == 15) ++numero;  // ToolButton15 is the drop-down button
        w->setObjectName(QString("ToolButton%1").arg(numero));
    };
    auto Boton = [&](QAction* a) {
        ToolBar1->addAction(a);
        Nombrar(ToolBar1->widgetForAction(a));
    };
    auto Separador = [&] { Nombrar(ToolBar1->widgetForAction(ToolBar1->addSeparator())); };

    Boton(ActImprimir);
    Separador();
    for (QAction* a : {ActPaso, ActEjecutar, ActPausar, ActDetener}) Boton(a);
    ToolBar1->addAction(ActVerEjecucion);
    ToolBar1->widgetForAction(ActVerEjecucion)->setObjectName("btnVerEjecucion");
    Separador();
    Boton(ActCongelar);
    Boton(ActDescongelar);
    Separador();
    Boton(ActOpcIni);
    Boton(ActOpcPtos);
    Boton(ActNube);

    ToolButton15 = new QToolButton(ToolBar1);
    ToolButton15->setObjectName("ToolButton15");
    ToolButton15->setIcon(Imagen(8));
    ToolButton15->setMenu(PopupMenu1);
    ToolButton15->setPopupMode(QToolButton::InstantPopup);
    ToolButton15->setAutoRaise(true);
    ToolButton15->setFocusPolicy(Qt::NoFocus);
    ToolButton15->setToolTip("Curvas, vista y archivos");
    ToolBar1->addWidget(ToolButton15);
    Separador();

    // The algorithms as a drop-down check list: all fourteen at a glance, each
    // with its check mark; the button says which are checked.
    btnAlgs = new QToolButton(ToolBar1);
    btnAlgs->setObjectName("btnAlgs");
    btnAlgs->setToolTip("Algoritmo(s)");
    btnAlgs->setPopupMode(QToolButton::InstantPopup);
    btnAlgs->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* menuAlgs = new QMenu(btnAlgs);
    menuAlgs->setObjectName("menuAlgs");
    lisAlgs = new QListWidget(menuAlgs);
    lisAlgs->setObjectName("lisAlgs");
    lisAlgs->setToolTip("Algoritmo(s)");
    lisAlgs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lisAlgs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lisAlgs->setUniformItemSizes(true);
    lisAlgs->setFrameShape(QFrame::NoFrame);
    auto* lista = new QWidgetAction(menuAlgs);
    lista->setDefaultWidget(lisAlgs);
    menuAlgs->addAction(lista);
    // The keys go to the list: arrows to move, space to check.
    connect(menuAlgs, &QMenu::aboutToShow, lisAlgs, [this] { lisAlgs->setFocus(); });
    btnAlgs->setMenu(menuAlgs);
    ToolBar1->addWidget(btnAlgs);
    Separador();

    lisMedida = new QComboBox(ToolBar1);
    lisMedida->setObjectName("lisMedida");
    lisMedida->setToolTip("Operación medida");
    lisMedida->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const char* m : NombresMedida) lisMedida->addItem(m);
    ToolBar1->addWidget(lisMedida);
    Label3 = new QLabel(" ", ToolBar1);
    Label3->setObjectName("Label3");
    Label3->setFixedWidth(3);
    ToolBar1->addWidget(Label3);
    Boton(ActOpcPesos);

    connect(lisAlgs, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { Atrapar([this, item] { lisAlgsClickCheck(item); }); });
    connect(lisMedida, &QComboBox::activated, this, [this] { Atrapar([this] { lisMedidaChange(); }); });
}

void TVentPpal::CrearBarraEstado()
{
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(true);
    setStatusBar(StatusBar1);
    const char* textos[3] = {"Iteración:", "N = ", ""};
    for (int i = 0; i < 3; i++) {
        FPaneles[i] = new QLabel(textos[i], StatusBar1);
        FPaneles[i]->setObjectName(QString("Panel%1").arg(i));
        FPaneles[i]->setFrameShape(QFrame::Panel);
        FPaneles[i]->setFrameShadow(QFrame::Sunken);
        if (i < 2) FPaneles[i]->setAlignment(Qt::AlignCenter);
        // The last panel takes the rest: it tells what a long measurement is doing.
        StatusBar1->addPermanentWidget(FPaneles[i], i == 2 ? 1 : 0);
    }
}

QString TVentPpal::TextoPanel(int i) const { return FPaneles[i]->text(); }

// Sizes from the contents and the font in use: the algorithm list shows its
// longest name whole, one entry high; the panels hold their longest texts;
// the window has room for the tool bar in one row and for nine series, as
// far as the screen allows.
void TVentPpal::Dimensionar()
{
    lisAlgs->setFixedSize(lisAlgs->sizeHintForColumn(0) + 8, lisAlgs->sizeHintForRow(0) * lisAlgs->count() + 4);
    btnAlgs->setFixedWidth(lisAlgs->width() + 24);
    ActualizarBotonAlgs();  // its text fits the width it now has
    const QFontMetrics fm(FPaneles[0]->font());
    FPaneles[0]->setMinimumWidth(fm.horizontalAdvance("Iteración: 000000") + 16);
    FPaneles[1]->setMinimumWidth(fm.horizontalAdvance("N = 10000000") + 16);
    FPaneles[2]->setMinimumWidth(fm.horizontalAdvance("Midiendo Ordenación Burbuja (sac), N = 10000 (50/50): 59 min 59 s") + 16);

    const QRect pantalla = screen()->availableGeometry();
    const int ancho = std::max({638, ToolBar1->sizeHint().width() + 16, fm.averageCharWidth() * 140});
    QSize tam(ancho, std::max(450, ancho * 7 / 10));
    tam = tam.boundedTo(pantalla.size() - QSize(16, 48));  // the window manager's frame
    resize(tam);
    move(pantalla.center() - rect().center());
}

void TVentPpal::FormCreate()
{
    FMedidor = MedidorMotor();
    FExperimento = std::make_unique<TExperimento>(FDoc, *FMedidor);
    const QSignalBlocker bloqueo(lisAlgs);  // filling the list is no user's check mark
    for (int i = 0; i < TAlgoritmos::NumAlgs; i++) {
        auto* item = new QListWidgetItem(Q(NombreAlgoritmo(i)), lisAlgs);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setToolTip(item->text());
        item->setCheckState(Qt::Unchecked);
    }
    lisAlgs->setCurrentRow(0);
    btnAlgs->setFocus();
    for (int s = 0; s < MaxSeries; s++) Chart1->Serie(s)->FijarPuntos(&FDoc.FSeries[s].puntos);
    FReloj = new QTimer(this);
    FReloj->setInterval(200);
    connect(FReloj, &QTimer::timeout, this, &TVentPpal::MostrarProgreso);
    FCurvasVistas = TCambioCurvas::TCurvas::De(FDoc);
    ActualizarRecientes();
    ActualizarCaption();
    Refrescar();
}

// The worker stops before the measurer it measures with goes. A session that
// ends this way leaves nothing to recover.
void TVentPpal::FormDestroy()
{
    FExperimento.reset();
    FMedidor.reset();
    delete FEscritor;
    if (FCerrojo) QFile::remove(ArchivoRecuperacion(QApplication::applicationPid()));
    FCerrojo.reset();
}

// Unsaved work is offered for saving first. Closing during a measurement
// cancels it; the window closes once it has ended.
void TVentPpal::closeEvent(QCloseEvent* evento)
{
    evento->ignore();
    if (!FCerrarSinPreguntar) {
        // A close asked for while this one is handled would not come: it goes
        // round the event loop.
        PreguntarGuardar([this] {
            FCerrarSinPreguntar = true;
            QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        });
        return;
    }
    if (FExperimento->Midiendo() || FEscritor->Ocupado()) {
        FCerrar = true;
        FExperimento->Cancelar();
        return;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{DlgCurva, DlgEjecucion, FAyuda})
        if (w) w->hide();
    evento->accept();
}

// The chart's menu wherever in the window it is asked for, with the mouse or
// with the menu key: never the toolkit's list of bars and panels.
void TVentPpal::contextMenuEvent(QContextMenuEvent* evento)
{
    const bool teclado = evento->reason() == QContextMenuEvent::Keyboard;
    PopupMenu1->popup(teclado ? Chart1->mapToGlobal(Chart1->rect().center()) : evento->globalPos());
}

// ---------------------------------------------------------------------------
// The document: every change goes through Aplicar; the window shows it.

void TVentPpal::Aplicar(std::unique_ptr<TCambio> cambio, bool hecho)
{
    FPila->push(new TComando(this, std::move(cambio), hecho));
}

void TVentPpal::CambiarAjustes(const QString& nombre, const std::function<void(TAjustesMedida&)>& cambiar)
{
    TAjustesMedida a = FDoc.FAjustes;
    cambiar(a);
    if (a == FDoc.FAjustes) {
        // Nothing changes but the mark for a reset, as a fresh choice of the
        // same setting asks for.
        if (!FDoc.FReiniciar) Aplicar(std::make_unique<TCambioMarcaReinicio>());
        return;
    }
    Aplicar(std::make_unique<TCambioAjustes>(nombre.toStdString(), std::move(a)));
}

char TVentPpal::Decimal() const { return QLocale().decimalPoint().front().toLatin1(); }

void TVentPpal::Refrescar()
{
    {
        const QSignalBlocker bloqueo(lisAlgs);
        const std::vector<int> sel = SeleccionVista();
        for (int i = 0; i < lisAlgs->count(); i++)
            lisAlgs->item(i)->setCheckState(std::count(sel.begin(), sel.end(), i) ? Qt::Checked : Qt::Unchecked);
    }
    ActualizarBotonAlgs();
    lisMedida->setCurrentIndex(FDoc.FAjustes.medida);
    ActNube->setChecked(FDoc.FAjustes.nube);
    ActNube->setIcon(Imagen(FDoc.FAjustes.nube ? 4 : 3));
    ActNube->setProperty("Imagen", FDoc.FAjustes.nube ? 4 : 3);
    const TVistaDoc& v = FDoc.FVista;
    Mostrarcomopuntos1->setChecked(v.puntos);
    Mostrarmedia1->setChecked(v.medias);
    N3D1->setChecked(v.vista3D);
    EscalaLog1->setChecked(v.escalaLog);
    ActMinMax->setChecked(v.minMax);
    if (Chart1->Vista3D() != v.vista3D) Chart1->FijarVista3D(v.vista3D);
    if (Chart1->EscalaLog() != v.escalaLog) Chart1->FijarEscalaLog(v.escalaLog);
    RefrescarSeries();
    if (DlgEjecucion && DlgEjecucion->isVisible()) DlgEjecucion->Ajustar(SeleccionVista(), FDoc.FAjustes);
    ActualizarMarcas();
    if (!(TCambioCurvas::TCurvas::De(FDoc) == FCurvasVistas)) {
        FCurvasVistas = TCambioCurvas::TCurvas::De(FDoc);
        if (DlgCurva) DlgCurva->Recargar();
    }
    // The settings dialogs show what is in use once it changes, also by
    // other means than them (undo, a file opened); a cancelled dialog keeps
    // what it showed.
    const TAjustesMedida& a = FDoc.FAjustes;
    if (DlgOpcIni && (a.tipoIni != FAjustesDialogos.tipoIni || a.paramIni != FAjustesDialogos.paramIni))
        DlgOpcIni->Mostrar(a.tipoIni, a.paramIni);
    if (DlgPesos && a.pesos != FAjustesDialogos.pesos) DlgPesos->Mostrar(a.pesos);
    FAjustesDialogos = a;
    DibujarCurvas();
    // An empty experiment has had no iteration to count.
    const bool vacio = FDoc.FNumCong + FDoc.FNumSel == 0 && FDoc.FIteracion == 0;
    FPaneles[0]->setText(vacio ? "Iteración:" : QString("Iteración: %1").arg(FDoc.FIteracion));
    ActualizarTitulo();
    EstadoComandos();
}

// The series as the document holds them: frozen, then live; their points,
// their means, fainter where their points are of other settings.
void TVentPpal::RefrescarSeries()
{
    const int numSeries = FDoc.FNumCong + FDoc.FNumSel;
    for (int s = 0; s < MaxSeries; s++) {
        TSerie* puntos = Chart1->Serie(s);
        TSerie* media = Chart1->Serie(TGrafico::SerieMedia(s));
        puntos->PuntosCambiados(true);
        puntos->FijarActiva(s < numSeries);
        puntos->FijarEstilo(FDoc.FVista.puntos ? psSmallDot : puntos->EstiloInicial());
        const bool desfasada = s >= FDoc.FNumCong && s < numSeries && FDoc.Desfasada(s - FDoc.FNumCong + 1);
        puntos->FijarTenue(desfasada);
        media->FijarTenue(desfasada);
        puntos->FijarCongelada(s < FDoc.FNumCong);
        media->FijarCongelada(s < FDoc.FNumCong);
        ActualizarMedia(s);
        media->FijarActiva(s < numSeries && FDoc.FVista.medias);
        media->MostrarDispersion(s < numSeries && FDoc.FVista.minMax);
        const QString descripcion = Q(FDoc.DescripcionPuntos(s, Decimal()));
        puntos->FijarDescripcion(descripcion);
        media->FijarDescripcion(descripcion + " (media)");
    }
    ActualizarLeyes();
}

// The mean line of series s: the mean of each size of its list, at the
// nominal size; 0 where nothing was measured.
void TVentPpal::ActualizarMedia(int s)
{
    const TSerieDoc& serie = FDoc.FSeries[s];
    std::vector<double> x, y, min, max;
    if (s < FDoc.FNumCong + FDoc.FNumSel)
        for (std::size_t j = 0; j < serie.estad.size(); j++) {
            const TEstadistica& e = serie.estad[j];
            x.push_back(serie.medidoCon.tams[j]);
            y.push_back(e.Media());
            // Where nothing was measured there is no spread to show.
            min.push_back(e.cuenta > 0 ? e.min : 0);
            max.push_back(e.cuenta > 0 ? e.max : 0);
        }
    TSerie* media = Chart1->Serie(TGrafico::SerieMedia(s));
    media->FijarLinea(x, y);
    media->FijarDispersion(min, max);
}

// One line per series: frozen as saved, live as the next iteration measures;
// during an iteration, as the selection will stand once it has ended.
void TVentPpal::ActualizarTitulo()
{
    QStringList lineas;
    const int cong = CongeladasVistas();
    for (int s = 0; s < cong; s++)
        lineas << (s < FDoc.FNumCong ? Q(FDoc.Titulo(s, Decimal()))
                                     : Q(LineaTitulo(s + 1, FDoc.FSeries[s].algoritmo,
                                                     FDoc.FSeries[s].puntos.empty() ? FDoc.FAjustes
                                                                                    : FDoc.FSeries[s].medidoCon,
                                                     Decimal())));
    int k = cong;
    for (int a : SeleccionVista()) lineas << Q(LineaTitulo(++k, a, FDoc.FAjustes, Decimal()));
    // The chart starts with one empty title line, and keeps it until the
    // first series comes.
    if (!lineas.isEmpty() || Chart1->Titulo() != QStringList{""}) Chart1->FijarTitulo(lineas);
    bool tiempo = FDoc.FAjustes.medida == mTiempo, otra = !tiempo;
    for (int s = 0; s < FDoc.FNumCong + FDoc.FNumSel; s++) {
        const TSerieDoc& serie = FDoc.FSeries[s];
        if (serie.puntos.empty()) continue;
        (serie.medidoCon.medida == mTiempo ? tiempo : otra) = true;
    }
    Chart1->FijarEtiquetaY(tiempo && otra ? "Número de Operaciones / Tiempo (µs)"
                           : tiempo     ? "Tiempo (µs)"
                                        : "Número de Operaciones");
    // While the points of a live series are not of what the next iteration
    // measures, the status bar says so.
    for (int p = 1; p <= FDoc.FNumSel; p++) {
        if (!FDoc.Desfasada(p) || FExperimento->Midiendo()) continue;
        const std::string antes = TextoMedida(FDoc.Viva(p).medidoCon, Decimal()),
                          despues = TextoMedida(FDoc.FAjustes, Decimal());
        FPaneles[2]->setText(antes != despues
                                 ? QString("Los puntos son de [%1]; la próxima iteración medirá [%2]").arg(Q(antes), Q(despues))
                                 : QString("Los puntos son de otros tamaños o de otra nube; la próxima iteración empezará de cero"));
        return;
    }
    if (FPaneles[2]->text().startsWith("Los puntos son de")) FPaneles[2]->clear();
}

// Every command enabled exactly when it would do something.
void TVentPpal::EstadoComandos()
{
    const bool midiendo = FExperimento->Midiendo(), escribiendo = FEscritor->Ocupado();
    const bool haySeleccion = !SeleccionVista().empty();
    ActPaso->setEnabled(haySeleccion && !FPasoPendiente);
    ActEjecutar->setEnabled(haySeleccion && !FEjecutando);
    ActPausar->setEnabled(FEjecutando && !FParar);
    ActDetener->setEnabled(midiendo || FEjecutando);
    ActCancelar->setEnabled(midiendo || escribiendo);
    ActCongelar->setEnabled(haySeleccion && !FEjecutando);
    ActDescongelar->setEnabled(CongeladasVistas() > 0 && !FEjecutando);
    btnAlgs->setEnabled(!FEjecutando);
    lisAlgs->setEnabled(!FEjecutando);
    lisMedida->setEnabled(!FEjecutando);
    ActNube->setEnabled(!FEjecutando);
    for (QAction* a : {ActNuevo, ActAbrir}) a->setEnabled(!midiendo && !FEjecutando && !escribiendo);
    Recientes1->setEnabled(!midiendo && !FEjecutando && !escribiendo && !Recientes1->isEmpty());
    for (QAction* a : {ActGuardar, ActGuardarComo, ActCopiarDatos, ActExportarDatos}) a->setEnabled(!escribiendo);
    ActDeshacer->setEnabled(FPila->canUndo() && !midiendo && !FEjecutando);
    ActRehacer->setEnabled(FPila->canRedo() && !midiendo && !FEjecutando);
    ActDeshacer->setText(FPila->canUndo() ? "Deshacer " + FPila->undoText() : "Deshacer");
    ActRehacer->setText(FPila->canRedo() ? "Rehacer " + FPila->redoText() : "Rehacer");
}

void TVentPpal::ActualizarCaption()
{
    if (FArchivo.isEmpty()) {
        setWindowTitle("Vartelo");
    } else {
        setWindowTitle(QFileInfo(FArchivo).fileName() + "[*] — Vartelo");
        setWindowModified(!FPila->isClean());
    }
}

// ---------------------------------------------------------------------------
// Experiment loop. An iteration runs on the experiment's worker; the window
// shows its points as they come and takes the next step when it has ended.
// What is asked for meanwhile is the next iteration's: the settings are
// changed at once, the selection and one Step wait for the end.

// The check marks as they stand: during an iteration, those the user left.
std::vector<int> TVentPpal::SeleccionVista() const
{
    if (FSeleccionPendiente) return *FSeleccionPendiente;
    if (FCongelarPendiente || FDescongelarPendiente) return {};
    return FDoc.Seleccion();
}

int TVentPpal::CongeladasVistas() const
{
    if (FDescongelarPendiente) return 0;
    return FDoc.FNumCong + (FCongelarPendiente ? FDoc.FNumSel : 0);
}

// A reset clears the live series when the statistics are marked for it or
// are of other settings; what they held can be undone.
void TVentPpal::Reiniciar()
{
    bool otros = FDoc.FReiniciar;
    for (int p = 1; p <= FDoc.FNumSel; p++) otros = otros || !(FDoc.Viva(p).medidoCon == FDoc.FAjustes);
    if (!otros) return;
    auto reinicio = std::make_unique<TCambioReinicio>();
    if (FDoc.HayPuntosVivos()) {
        Aplicar(std::move(reinicio));
    } else {
        // Nothing measured is discarded: the empty series only take the new settings.
        reinicio->Hacer(FDoc);
        Refrescar();
    }
    FPaneles[0]->setText("Iteración: 0");
    FPaneles[1]->setText("---");
    FPaneles[2]->clear();
}

void TVentPpal::ComenzarPaso()
{
    if (FDoc.FNumSel == 0) return;
    Reiniciar();
    ComenzarIteracion();
}

void TVentPpal::ComenzarIteracion()
{
    FExperimento->ComenzarIteracion(
        [this] { QMetaObject::invokeMethod(this, &TVentPpal::Recoger, Qt::QueuedConnection); });
    EstadoComandos();
    FReloj->start();
}

// The worker has measured something, or ended.
void TVentPpal::Recoger()
{
    if (!FExperimento->Midiendo()) return;
    TNovedades n = FExperimento->Recoger();
    for (int s = FDoc.FNumCong; s < FDoc.FNumCong + FDoc.FNumSel; s++) {
        Chart1->Serie(s)->PuntosCambiados(true);
        ActualizarMedia(s);
    }
    if (n.fin != TFinIteracion::EnCurso) TerminarIteracion(n);
}

void TVentPpal::TerminarIteracion(TNovedades& n)
{
    if (!FEscritor->Ocupado()) FReloj->stop();
    if (n.cambio) Aplicar(std::move(n.cambio), true);
    switch (n.fin) {
    case TFinIteracion::Completa:
        FPaneles[1]->setText(QString("N = %1").arg(FDoc.FAjustes.tams.back()));
        FPaneles[2]->clear();
        GuardarRecuperacion();
        break;
    case TFinIteracion::Cancelada:
        FPaneles[2]->setText("Iteración cancelada");
        FParar = true;
        FPasoPendiente = false;
        RefrescarSeries();
        break;
    default:
        FPaneles[2]->clear();
        FParar = true;
        FPasoPendiente = false;
        break;
    }
    AplicarPendientes();
    if (FCerrar) {
        // What waited for the measurement goes with the window.
        FEjecutando = false;
        if (!FEscritor->Ocupado()) close();
        return;
    }
    Refrescar();
    if (n.fin == TFinIteracion::Fallida) TAplicacion::MostrarError(QString::fromStdString(n.error));
    // A Run never goes on over no series.
    if (FEjecutando && (FParar || FDoc.FNumSel == 0)) TerminarEjecucion();
    if (FPasoPendiente || FEjecutando) {
        FPasoPendiente = false;
        ComenzarPaso();
    }
    EstadoComandos();
    emit IteracionTerminada();
}

// What was asked for during the iteration, as it stands at its end.
void TVentPpal::AplicarPendientes()
{
    const std::optional<std::vector<int>> seleccion = std::exchange(FSeleccionPendiente, std::nullopt);
    if (std::exchange(FDescongelarPendiente, false)) Aplicar(std::make_unique<TCambioDescongelar>());
    if (std::exchange(FCongelarPendiente, false) && FDoc.FNumSel > 0) Aplicar(std::make_unique<TCambioCongelar>(Decimal()));
    if (seleccion && *seleccion != FDoc.Seleccion())
        Aplicar(std::make_unique<TCambioSeleccion>(FDoc, "Cambiar selección", *seleccion));
}

void TVentPpal::TerminarEjecucion()
{
    FEjecutando = false;
    EstadoComandos();
}

QString TVentPpal::TextoPendiente() const
{
    QStringList que;
    if (FPasoPendiente) que << "un Paso";
    if (FDescongelarPendiente) que << "Descongelar";
    if (FCongelarPendiente) que << "Congelar";
    if (FSeleccionPendiente) que << "la nueva selección";
    return que.isEmpty() ? QString() : " — Pendiente: " + que.join(", ");
}

// What is under way: the measurement, what waits for it, and a file being
// written with how far it has got.
void TVentPpal::MostrarProgreso()
{
    QStringList partes;
    if (FExperimento->Midiendo()) {
        const TProgreso p = FExperimento->Progreso();
        const int n = p.n;
        FPaneles[1]->setText(QString("N = %1").arg(n));
        if (FEjecutando && FParar) return;  // the pending pause is what matters
        const auto segundos =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - p.inicio).count();
        partes << QString("Midiendo %1, N = %2 (%3/%4): %5")
                          .arg(Q(NombreAlgoritmo(FDoc.Viva(p.p).algoritmo)))
                          .arg(n)
                          .arg(p.j + 1)
                          .arg(p.numTams)
                          .arg(TextoDuracion(segundos)) +
                      TextoPendiente();
    }
    if (FEscritor->Ocupado()) partes << QString("%1: %2 %").arg(FEscritor->Descripcion()).arg(int(100 * FEscritor->Avance()));
    if (!partes.isEmpty()) FPaneles[2]->setText(partes.join(" — "));
}

void TVentPpal::ActPasoExecute()
{
    if (SeleccionVista().empty()) return;
    if (FExperimento->Midiendo()) {
        FPasoPendiente = true;
        MostrarProgreso();
        EstadoComandos();
        return;
    }
    ComenzarPaso();
}

// During a Step's iteration, the Run takes over from its end.
void TVentPpal::ActEjecutarExecute()
{
    if (FEjecutando || SeleccionVista().empty()) return;
    FParar = false;
    FEjecutando = true;
    // Also when an error ends the run, the commands get their normal states back.
    auto fallo = qScopeGuard([this] { TerminarEjecucion(); });
    if (!FExperimento->Midiendo()) ComenzarPaso();
    fallo.dismiss();
    EstadoComandos();
}

// The Run stops once the iteration under way has ended.
void TVentPpal::ActPausarExecute()
{
    FParar = true;
    if (FExperimento->Midiendo()) FPaneles[2]->setText("Pausa pendiente: termina la iteración en curso");
    EstadoComandos();
}

// Stop: nothing more is measured, and the next iteration starts afresh.
void TVentPpal::ActDetenerExecute()
{
    FParar = true;
    FPasoPendiente = false;
    if (!FDoc.FReiniciar) Aplicar(std::make_unique<TCambioMarcaReinicio>());
    FExperimento->Cancelar();
    if (!FExperimento->Midiendo()) TerminarEjecucion();
}

// Escape: the iteration under way ends, and what waited for it is dropped;
// a file being written stops and leaves no trace.
void TVentPpal::ActCancelarExecute()
{
    FPasoPendiente = false;
    FExperimento->Cancelar();
    FEscritor->Parar();
}

void TVentPpal::ActVerEjecucionExecute()
{
    DlgEjecucion->Ajustar(SeleccionVista(), FDoc.FAjustes);
    DlgEjecucion->show();
    DlgEjecucion->raise();
    DlgEjecucion->activateWindow();
}

// Each run's final count in the measure of the chart, at its N, in the
// colour of the live series of its algorithm. A recorded run is not a timed
// one: with time measured there is no mark.
void TVentPpal::ActualizarMarcas()
{
    std::vector<TGrafico::TMarca> marcas;
    if (DlgEjecucion && DlgEjecucion->isVisible() && FDoc.FAjustes.medida != mTiempo)
        for (const TEjecucion& e : DlgEjecucion->Carrera().ejecuciones) {
            const TEstadoEjecucion fin = e.Estado(e.NumPasos());
            QColor color = Qt::black;
            for (int p = 1; p <= FDoc.FNumSel; p++)
                if (FDoc.Viva(p).algoritmo == e.Algoritmo()) color = Chart1->Serie(FDoc.FNumCong + p - 1)->Color();
            const double y = TAlgoritmos::Valor(fin.cuentas, FDoc.FAjustes.medida, FDoc.FAjustes.pesos);
            marcas.push_back({static_cast<double>(fin.V.size() - 1), y, color, Q(NombreAlgoritmo(e.Algoritmo()))});
        }
    Chart1->FijarMarcasEjecucion(marcas);
}

void TVentPpal::ActAyudaExecute()
{
    if (!FAyuda) FAyuda = new TDlgAyuda(this);
    FAyuda->show();
    FAyuda->raise();
    FAyuda->activateWindow();
}

void TVentPpal::ActNubeExecute()
{
    const bool nube = ActNube->isChecked();
    CambiarAjustes(nube ? "Nube de puntos sí" : "Nube de puntos no", [nube](TAjustesMedida& a) { a.nube = nube; });
}

// ---------------------------------------------------------------------------
// Selection and presentation

// During an iteration the new check marks wait for its end; otherwise they
// make the live series at once. Over the limit of nine the new mark is taken
// back.
// The button of the list names the algorithms checked, as far as it has room.
void TVentPpal::ActualizarBotonAlgs()
{
    QStringList nombres;
    for (int i = 0; i < lisAlgs->count(); i++)
        if (lisAlgs->item(i)->checkState() == Qt::Checked) nombres << lisAlgs->item(i)->text().remove("Ordenación ");
    const QString texto = nombres.isEmpty() ? QString("Elija algoritmos") : nombres.join(", ");
    const int ancho = btnAlgs->width() - 26;
    btnAlgs->setText(btnAlgs->fontMetrics().elidedText(texto, Qt::ElideRight, std::max(ancho, 40)));
    btnAlgs->setToolTip(nombres.isEmpty() ? "Algoritmo(s)" : "Algoritmo(s): " + nombres.join(", "));
}

void TVentPpal::lisAlgsClickCheck(QListWidgetItem* item)
{
    std::vector<int> marcados;
    for (int i = 0; i < lisAlgs->count(); i++)
        if (lisAlgs->item(i)->checkState() == Qt::Checked) marcados.push_back(i);
    const QString nombre = (item->checkState() == Qt::Checked ? "Marcar " : "Desmarcar ") + item->text();
    try {
        if (CongeladasVistas() + static_cast<int>(marcados.size()) > MaxSeries)
            throw EVartelo("No se pueden comparar más de " + std::to_string(MaxSeries) + " algoritmos!");
        if (FExperimento->Midiendo()) {
            FSeleccionPendiente = marcados;
            Refrescar();
            return;
        }
        Aplicar(std::make_unique<TCambioSeleccion>(FDoc, nombre.toStdString(), marcados));
    } catch (const EVartelo&) {
        const QSignalBlocker bloqueo(lisAlgs);
        item->setCheckState(Qt::Unchecked);
        throw;
    }
    FPaneles[1]->setText("---");
    FPaneles[2]->clear();
}

void TVentPpal::lisMedidaChange()
{
    const auto medida = static_cast<TMedida>(lisMedida->currentIndex());
    CambiarAjustes("Cambiar medida", [medida](TAjustesMedida& a) { a.medida = medida; });
}

void TVentPpal::ActCongelarExecute()
{
    if (SeleccionVista().empty()) return;
    if (FExperimento->Midiendo()) {
        FCongelarPendiente = true;
        FSeleccionPendiente.reset();
        Refrescar();
        return;
    }
    Aplicar(std::make_unique<TCambioCongelar>(Decimal()));
}

void TVentPpal::ActDescongelarExecute()
{
    if (FExperimento->Midiendo()) {
        FDescongelarPendiente = true;
        FCongelarPendiente = false;
        FSeleccionPendiente.reset();
        Refrescar();
        return;
    }
    Aplicar(std::make_unique<TCambioDescongelar>());
}

// The view's check marks are the document's: each item has already toggled
// its own, which becomes a change of the view.
void TVentPpal::CambiarVista(QAction* item, bool TVistaDoc::*marca)
{
    TVistaDoc v = FDoc.FVista;
    v.*marca = item->isChecked();
    Aplicar(std::make_unique<TCambioVista>(item->text().toStdString(), v));
}

void TVentPpal::Mostrarcomopuntos1Click() { CambiarVista(Mostrarcomopuntos1, &TVistaDoc::puntos); }
void TVentPpal::Mostrarmedia1Click() { CambiarVista(Mostrarmedia1, &TVistaDoc::medias); }
void TVentPpal::N3D1Click() { CambiarVista(N3D1, &TVistaDoc::vista3D); }
void TVentPpal::EscalaLog1Click() { CambiarVista(EscalaLog1, &TVistaDoc::escalaLog); }
void TVentPpal::ActMinMaxExecute() { CambiarVista(ActMinMax, &TVistaDoc::minMax); }

void TVentPpal::Leyes1Click()
{
    DlgLeyes->setVisible(Leyes1->isChecked());
    ActualizarLeyes();
    // As tall as its rows, so that the chart keeps the rest.
    if (DlgLeyes->isVisible() && !DlgLeyes->isFloating())
        resizeDocks({DlgLeyes}, {std::min(DlgLeyes->AltoIdeal(), height() / 3)}, Qt::Vertical);
}

// Every series with the mean of each size measured, at the mean of the sizes
// its points were measured at: with the point cloud on, the nominal size of a
// stretch is not the size of its points.
void TVentPpal::ActualizarLeyes()
{
    if (!DlgLeyes || DlgLeyes->isHidden()) return;
    std::vector<TDlgLeyes::TSerieMedias> series;
    for (int s = 0; s < FDoc.FNumCong + FDoc.FNumSel; s++) {
        TDlgLeyes::TSerieMedias m{Q(FDoc.DescripcionPuntos(s, Decimal())), {}, {}};
        for (const TEstadistica& e : FDoc.FSeries[s].estad)
            if (e.cuenta > 0) {
                m.n.push_back(e.sumaN / e.cuenta);
                m.medias.push_back(e.Media());
            }
        series.push_back(m);
    }
    DlgLeyes->Actualizar(series);
}

// ---------------------------------------------------------------------------
// The data out, read from the document on a worker

// A file written on the worker, with its progress in the status bar and
// Escape to stop it; alTerminar gets what went wrong, if it was not stopped.
void TVentPpal::Escribir(const QString& descripcion, TEscritor::TTarea tarea, std::function<void(const QString&)> alTerminar)
{
    FEscritor->Comenzar(descripcion, std::move(tarea), [this, alTerminar](const QString& error, bool parado) {
        if (!FExperimento->Midiendo()) FReloj->stop();
        FPaneles[2]->setText(parado ? "Cancelado" : QString());
        EstadoComandos();
        if (!parado && alTerminar) alTerminar(error);
        emit EscrituraTerminada();
        if (FCerrar && !FExperimento->Midiendo()) close();
    });
    FReloj->start();
    EstadoComandos();
    MostrarProgreso();
}

// Told of the rows written, and whether to go on.
static TAvance Avance(const std::atomic<bool>& parar, const std::function<void(double)>& avance)
{
    return [&parar, &avance](std::int64_t hechas, std::int64_t total) {
        avance(double(hechas) / std::max<std::int64_t>(total, 1));
        return !parar;
    };
}

// The table goes to the clipboard as one text: over a million rows it is
// worth asking first.
void TVentPpal::ActCopiarDatosExecute()
{
    TTabla t{Instantanea(), FDoc.FVista.medias, CurvasVisibles(), '\t', Decimal()};
    const std::int64_t filas = FilasTabla(t);
    if (filas > MaxFilasPortapapeles) {
        const QString pregunta = QString("La tabla tiene %1 filas: copiarla tarda y ocupa mucha memoria. Para tantos "
                                         "datos es mejor exportarlos a un archivo CSV.")
                                     .arg(TextoAgrupado(double(filas)));
        switch (Preguntar(pregunta, {"Exportar a CSV…", "Copiar de todos modos", "Cancelar"})) {
        case 0: ActExportarDatosExecute(); return;
        case 1: break;
        default: return;
        }
    }
    auto texto = std::make_shared<std::string>();
    Escribir(
        "Copiando los datos",
        [texto, t](const std::atomic<bool>& parar, const std::function<void(double)>& avance) {
            EscribirTabla(
                t,
                [&](const char* d, std::size_t n) {
                    texto->append(d, n);
                    return true;
                },
                Avance(parar, avance));
            return QString();
        },
        [texto](const QString&) { QGuiApplication::clipboard()->setText(QString::fromStdString(*texto)); });
}

void TVentPpal::ActCopiarMediasExecute()
{
    std::string texto;
    EscribirTablaMedias({Instantanea(), FDoc.FVista.minMax, '\t', Decimal()}, [&](const char* d, std::size_t n) {
        texto.append(d, n);
        return true;
    });
    QGuiApplication::clipboard()->setText(QString::fromStdString(texto));
}

// Every value, or the table of means, as the file dialog's choice says.
void TVentPpal::ActExportarDatosExecute()
{
    int filtro = 0;
    const QString ruta = PedirArchivo(this, "Exportar datos",
                                      "Todos los datos, CSV (*.csv);;Tabla de medias, CSV (*.csv)", "csv", false, &filtro);
    if (ruta.isEmpty()) return;
    const char separador = SeparadorCsv().toLatin1();
    const TTabla t{Instantanea(), FDoc.FVista.medias, CurvasVisibles(), separador, Decimal()};
    const TTablaMedias medias{t.doc, FDoc.FVista.minMax, separador, Decimal()};
    Escribir(
        "Exportando «" + QFileInfo(ruta).fileName() + "»",
        [ruta, t, medias, filtro](const std::atomic<bool>& parar, const std::function<void(double)>& avance) {
            return GuardarArchivo(ruta, [&](const TSalida& salida) {
                // With the byte-order mark, spreadsheets read the accents.
                if (!salida("\xEF\xBB\xBF", 3)) return false;
                return filtro == 1 ? EscribirTablaMedias(medias, salida) : EscribirTabla(t, salida, Avance(parar, avance));
            });
        },
        [](const QString& error) {
            if (!error.isEmpty()) TAplicacion::MostrarError(error);
        });
}

void TVentPpal::ActGuardarImagenExecute()
{
    const QString ruta =
        PedirArchivo(this, "Guardar imagen", "Imagen PNG (*.png);;Imagen SVG (*.svg);;Documento PDF (*.pdf)", "png");
    if (ruta.isEmpty()) return;
    const QString formato = QFileInfo(ruta).suffix().toLower();
    if (formato != "png" && formato != "svg" && formato != "pdf") {
        MostrarMensaje("Formato de imagen no reconocido: el nombre debe acabar en .png, .svg o .pdf.");
        return;
    }
    QBuffer imagen;
    imagen.open(QIODevice::WriteOnly);
    const bool hecha = Chart1->EscribirImagen(imagen, formato);
    const QString error = GuardarArchivo(ruta, [&](const TSalida& salida) {
        return hecha && salida(imagen.data().constData(), std::size_t(imagen.data().size()));
    });
    if (!error.isEmpty()) TAplicacion::MostrarError(error);
}

void TVentPpal::ActImprimirExecute()
{
    QPrinter impresora;
    impresora.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialogo(&impresora, this);
    dialogo.setWindowTitle("Imprimir gráfico");
    if (dialogo.exec() == QDialog::Accepted) Chart1->Imprimir(impresora);
}

// ---------------------------------------------------------------------------
// Settings dialogs

// A refused parameter leaves the dialog showing what is in use, and the
// texts it showed before, for the next time it opens.
void TVentPpal::ActOpcIniExecute()
{
    const QString ran = DlgOpcIni->edtRan->text(), elemDes = DlgOpcIni->edtElemDes->text();
    if (DlgOpcIni->exec() != QDialog::Accepted) return;
    const int tipo = DlgOpcIni->Tipo();
    double param = -1.0;
    if (tipo == tiAzarRango || tipo == tiCasiOrdenado) {
        const QString texto = (tipo == tiAzarRango ? DlgOpcIni->edtRan : DlgOpcIni->edtElemDes)->text();
        const double tope = tipo == tiAzarRango ? TAlgoritmos::MaxFactor : 100.0;
        const double suelo = tipo == tiAzarRango ? -TAlgoritmos::MaxFactor : 0.0;
        const bool numero = LeerRealFlexible(texto, param);
        if (!numero || param < suelo || param > tope) {
            MostrarMensaje(!numero ? "Error: Valor introducido no es un número!"
                           : tipo == tiAzarRango ? "Error: Valor debe estar en el rango -1000000.0 .. 1000000.0"
                                                 : "Error: Valor debe estar en el rango 0.0 .. 100.0");
            DlgOpcIni->edtRan->setText(ran);
            DlgOpcIni->edtElemDes->setText(elemDes);
            DlgOpcIni->Mostrar(FDoc.FAjustes.tipoIni, FDoc.FAjustes.paramIni);
            return;
        }
    }
    CambiarAjustes("Cambiar inicialización", [tipo, param](TAjustesMedida& a) {
        a.tipoIni = static_cast<TTipoIni>(tipo);
        a.paramIni = param;
    });
}

void TVentPpal::ActOpcPesosExecute()
{
    if (DlgPesos->exec() != QDialog::Accepted) return;
    const std::array<double, 3> p = DlgPesos->Pesos();
    if (p == FDoc.FAjustes.pesos && FDoc.FAjustes.medida != mSumaPonderada) return;
    CambiarAjustes("Cambiar pesos", [p](TAjustesMedida& a) { a.pesos = p; });
}

// Each change of the list in the dialog is one of the document's; once the
// dialog has closed, the visible curves are drawn over the new sizes.
void TVentPpal::ActOpcPtosExecute()
{
    DlgPtos->Mostrar(FDoc.FAjustes.tams, [this](const std::vector<std::int32_t>& tams) {
        CambiarAjustes("Cambiar tamaños", [&tams](TAjustesMedida& a) { a.tams = tams; });
    });
    const int actual = FDoc.FNumCurva;
    const auto volver = qScopeGuard([this, actual] {
        if (FDoc.FNumCurva == actual) return;
        FDoc.FNumCurva = actual;
        DlgCurva->Recargar();
    });
    for (int c = 1; c <= 2; c++) {
        if (!FDoc.FCurvas[c].visible) continue;
        FDoc.FNumCurva = c;
        DibujarCurva(this);
    }
    RegistrarCurvas();
}

// ---------------------------------------------------------------------------
// Reference curves

void TVentPpal::Curva1Click()
{
    DlgCurva->Mostrar([this](QObject* sender) { DibujarCurva(sender); });
    RegistrarCurvas();
}

// A curve that cannot be computed says why here, when the user asks for it;
// the chart then draws it empty.
void TVentPpal::DibujarCurva(QObject* Sender)
{
    const int c = FDoc.FNumCurva;
    FDoc.FCurvas[c].visible = Sender != nullptr;
    const auto dibujar = qScopeGuard([this] { DibujarCurvas(); });
    if (!Sender) return;
    for (int k : FDoc.FUnir ? std::vector<int>{1, 2} : std::vector<int>{c}) {
        Chart1->Serie(TGrafico::SerieCurva(k))->FijarLinea({}, {});
        CalcularCurva(k);
        const TCurvaTabla t = PuntosCurva(k);
        Chart1->Serie(TGrafico::SerieCurva(k))->FijarLinea(t.n, t.y);
    }
}

// A fitted K is fitted to live position 1; with no live series, to nothing
// measured.
void TVentPpal::CalcularCurva(int c)
{
    TCurvaDoc& curva = FDoc.FCurvas[c];
    if (curva.modoK < mkAutoMin || curva.modoK > mkAutoMed) return;
    const TSerieDoc vacia = TSerieDoc::Nueva(0, FDoc.FAjustes);
    const TSerieDoc& s = FDoc.FNumSel > 0 ? FDoc.Viva(1) : vacia;
    curva.K = AjustarK(curva.modoK, curva.a, curva.b, FDoc.FCurvas[FDoc.FNumCurva].ptoMedio, s.medidoCon.tams, s.estad);
    if (c == FDoc.FNumCurva) DlgCurva->ActualizarK();
}

// Curve c over the current sizes, from its definition.
TCurvaTabla TVentPpal::PuntosCurva(int c) const
{
    const TCurvaDoc& curva = FDoc.FCurvas[c];
    TCurvaTabla t{QString("Curva %1").arg(c).toStdString(), DlgCurva ? DlgCurva->Formula(c).toStdString() : "", {}, {}};
    for (std::int32_t n : FDoc.FAjustes.tams) {
        t.n.push_back(n);
        t.y.push_back(ValorCurva(curva.K, n, curva.a, curva.b));
    }
    return t;
}

// The curves shown, as the data taken out lists them.
std::vector<TCurvaTabla> TVentPpal::CurvasVisibles() const
{
    std::vector<TCurvaTabla> curvas;
    for (int c = 1; c <= 2; c++)
        if (FDoc.FCurvas[c].visible) curvas.push_back(PuntosCurva(c));
    return curvas;
}

// The curves shown, as the document defines them now.
void TVentPpal::DibujarCurvas()
{
    for (int c = 1; c <= 2; c++) {
        TSerie* serie = Chart1->Serie(TGrafico::SerieCurva(c));
        serie->FijarActiva(FDoc.FCurvas[c].visible);
        if (!FDoc.FCurvas[c].visible) continue;
        try {
            const TCurvaTabla t = PuntosCurva(c);
            serie->FijarLinea(t.n, t.y);
            serie->FijarDescripcion(QString("%1: %2").arg(serie->Titulo(), Q(t.formula)));
        } catch (const EVartelo&) {
            serie->FijarLinea({}, {});  // said when it was asked for
        }
    }
}

// A change made in the curve dialog, once it is made, goes on the undo stack.
void TVentPpal::RegistrarCurvas()
{
    const TCambioCurvas::TCurvas ahora = TCambioCurvas::TCurvas::De(FDoc);
    if (ahora == FCurvasVistas) return;
    Aplicar(std::make_unique<TCambioCurvas>("Cambiar curva", std::exchange(FCurvasVistas, ahora), ahora), true);
}

// ---------------------------------------------------------------------------
// Files

// Unsaved measurements are offered for saving; seguir follows unless the
// user cancels or the saving fails.
void TVentPpal::PreguntarGuardar(const std::function<void()>& seguir)
{
    bool hayAlgo = !FArchivo.isEmpty();
    for (int s = 0; s < FDoc.FNumCong + FDoc.FNumSel; s++) hayAlgo = hayAlgo || !FDoc.FSeries[s].puntos.empty();
    if (FPila->isClean() || !hayAlgo) {
        seguir();
        return;
    }
    switch (Preguntar("¿Guardar los cambios del experimento?", {"Guardar", "No guardar", "Cancelar"})) {
    case 0: {
        const QString ruta =
            FArchivo.isEmpty() ? PedirArchivo(this, "Guardar experimento", "Experimentos de Vartelo (*.vartelo)", "vartelo")
                               : FArchivo;
        if (!ruta.isEmpty()) Guardar(ruta, seguir);
        break;
    }
    case 1: seguir(); break;
    default: break;
    }
}

// The document as it was at the end of the last whole iteration: the points
// of an iteration under way are left out.
TDocumento TVentPpal::Instantanea() const
{
    TDocumento d = FDoc;
    if (!FExperimento->Midiendo()) return d;
    for (int p = 1; p <= d.FNumSel; p++) {
        d.Viva(p).puntos.Cortar(FExperimento->PuntosAntes()[p - 1]);
        d.Viva(p).Recontar();
    }
    return d;
}

void TVentPpal::Guardar(const QString& ruta, std::function<void()> despues)
{
    const int indice = FPila->index();
    Escribir(
        "Guardando «" + QFileInfo(ruta).fileName() + "»",
        [ruta, doc = Instantanea()](const std::atomic<bool>& parar, const std::function<void(double)>& avance) {
            return GuardarArchivo(ruta, [&](const TSalida& salida) {
                return EscribirDocumento(doc, salida, Avance(parar, avance));
            });
        },
        [this, ruta, indice, despues](const QString& error) {
            if (!error.isEmpty()) {
                TAplicacion::MostrarError(error);
                return;
            }
            FArchivo = ruta;
            if (FPila->index() == indice) FPila->setClean();
            AgregarReciente(ruta);
            ActualizarCaption();
            if (despues) despues();
        });
}

void TVentPpal::ActGuardarExecute()
{
    if (FArchivo.isEmpty()) ActGuardarComoExecute();
    else Guardar(FArchivo);
}

void TVentPpal::ActGuardarComoExecute()
{
    const QString ruta = PedirArchivo(this, "Guardar experimento", "Experimentos de Vartelo (*.vartelo)", "vartelo");
    if (!ruta.isEmpty()) Guardar(ruta);
}

void TVentPpal::ActNuevoExecute()
{
    PreguntarGuardar([this] { NuevoDocumento(TDocumento(), {}); });
}

void TVentPpal::ActAbrirExecute()
{
    const QString ruta = PedirArchivo(this, "Abrir experimento", "Experimentos de Vartelo (*.vartelo)", "vartelo", true);
    if (!ruta.isEmpty()) Abrir(ruta);
}

void TVentPpal::Abrir(const QString& ruta)
{
    PreguntarGuardar([this, ruta] {
        try {
            const QFileInfo info(ruta);
            if (!info.isFile()) throw EVartelo(info.exists() ? "no es un archivo" : "no existe");
            if (info.size() > MaxBytesArchivo) throw EVartelo("el archivo es demasiado grande (más de 1 GB)");
            std::ifstream entrada(QFile::encodeName(ruta).constData(), std::ios::binary);
            if (!entrada) throw EVartelo("no se puede leer");
            NuevoDocumento(LeerDocumento(entrada), ruta);
            AgregarReciente(ruta);
        } catch (const EVartelo& e) {
            TAplicacion::MostrarError(
                QString("No se pudo abrir «%1»: %2.").arg(QDir::toNativeSeparators(ruta), e.what()));
        }
    });
}

// A document takes this one's place, with nothing to undo.
void TVentPpal::NuevoDocumento(TDocumento doc, const QString& ruta)
{
    FDoc = std::move(doc);
    for (int s = 0; s < MaxSeries; s++) Chart1->Serie(s)->PuntosCambiados(false);
    FArchivo = ruta;
    FPila->clear();
    FPila->setClean();
    FPaneles[1]->setText("N = ");
    FPaneles[2]->clear();
    Refrescar();
    ActualizarCaption();
}

void TVentPpal::AgregarReciente(const QString& ruta)
{
    QSettings ajustes;
    QStringList recientes = ajustes.value("recientes").toStringList();
    const QString absoluta = QFileInfo(ruta).absoluteFilePath();
    recientes.removeAll(absoluta);
    recientes.prepend(absoluta);
    ajustes.setValue("recientes", recientes.mid(0, MaxRecientes));
    ActualizarRecientes();
}

void TVentPpal::ActualizarRecientes()
{
    Recientes1->clear();
    const QStringList recientes = QSettings().value("recientes").toStringList();
    for (int i = 0; i < recientes.size() && i < MaxRecientes; i++) {
        QAction* a = Recientes1->addAction(QString("&%1 %2").arg(i + 1).arg(QFileInfo(recientes[i]).fileName()));
        a->setObjectName(QString("Reciente%1").arg(i + 1));
        a->setToolTip(recientes[i]);
        const QString ruta = recientes[i];
        connect(a, &QAction::triggered, this, [this, ruta] { Atrapar([this, ruta] { Abrir(ruta); }); });
    }
    EstadoComandos();
}

// After a whole iteration, at most every half minute, the document goes to
// this session's recovery file, off the window's thread.
void TVentPpal::GuardarRecuperacion()
{
    const qint64 ahora = QDateTime::currentMSecsSinceEpoch();
    if (FEscritor->Ocupado() || ahora - FUltimaRecuperacion < IntervaloRecuperacionMs) return;
    FUltimaRecuperacion = ahora;
    QDir().mkpath(CarpetaRecuperacion());
    if (!FCerrojo) {
        // Held while this session lives: the next one knows the file is not left over.
        FCerrojo = std::make_unique<QLockFile>(
            QDir(CarpetaRecuperacion()).filePath(QString("recuperacion-%1.lock").arg(QApplication::applicationPid())));
        FCerrojo->tryLock(0);
    }
    Escribir(
        "Guardando una copia de seguridad",
        [ruta = ArchivoRecuperacion(QApplication::applicationPid()), doc = FDoc](
            const std::atomic<bool>& parar, const std::function<void(double)>& avance) {
            return GuardarArchivo(ruta, [&](const TSalida& salida) {
                return EscribirDocumento(doc, salida, Avance(parar, avance));
            });
        },
        {});
}

// A recovery file whose session holds no lock on it any longer was left by a
// session that ended abnormally.
void TVentPpal::OfrecerRecuperacion()
{
    const QDir carpeta(CarpetaRecuperacion());
    for (const QFileInfo& archivo : carpeta.entryInfoList({"recuperacion-*.vartelo"}, QDir::Files, QDir::Time)) {
        const QString base = archivo.completeBaseName();
        QLockFile cerrojo(carpeta.filePath(base + ".lock"));
        if (!cerrojo.tryLock(0)) continue;  // its session goes on
        const QString pregunta = QString("Hay un experimento sin guardar del %1. ¿Recuperarlo?")
                                     .arg(QLocale().toString(archivo.lastModified(), "d/M/yyyy H:mm"));
        if (Preguntar(pregunta, {"Recuperar", "Descartar"}) == 0) {
            try {
                std::ifstream entrada(QFile::encodeName(archivo.filePath()).constData(), std::ios::binary);
                NuevoDocumento(LeerDocumento(entrada), {});
                // Recovered, it is unsaved work.
                FPila->resetClean();
            } catch (const EVartelo& e) {
                TAplicacion::MostrarError(QString("No se pudo recuperar el experimento: %1.").arg(e.what()));
            }
        }
        QFile::remove(archivo.filePath());
        cerrojo.unlock();
        QFile::remove(carpeta.filePath(base + ".lock"));
        return;
    }
}
