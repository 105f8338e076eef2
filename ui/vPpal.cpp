#include "vPpal.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <chrono>

#include "aplicacion.h"
#include "curvas.h"
#include "dAyuda.h"
#include "dCurva.h"
#include "dLeyes.h"
#include "dOpcIni.h"
#include "dOpcPtos.h"
#include "dPesos.h"
#include "leyes.h"
#include "numeros.h"

namespace {

constexpr int MaxSeries = TExperimento::MaxSeries;

QIcon Imagen(int i)
{
    return QIcon(QString(":/imagenes/%1.svg").arg(i, 2, 10, QChar('0')));
}

// Where a window of the given size goes beside the main window: on its right,
// its left, below or above, the first side with room; otherwise at the
// right edge of the screen.
QPoint AlLado(const QRect& ventana, QSize tam, const QRect& pantalla)
{
    if (ventana.right() + tam.width() < pantalla.right()) return {ventana.right() + 1, ventana.top()};
    if (ventana.left() - tam.width() > pantalla.left()) return {ventana.left() - tam.width(), ventana.top()};
    const int x = std::clamp(ventana.left(), pantalla.left(), pantalla.right() - tam.width());
    if (ventana.bottom() + tam.height() < pantalla.bottom()) return {x, ventana.bottom() + 1};
    if (ventana.top() - tam.height() > pantalla.top()) return {x, ventana.top() - tam.height()};
    return {pantalla.right() - tam.width(), pantalla.bottom() - tam.height()};
}

// "12 s", "2 min 5 s", "1 h 2 min": how long an iteration has been running.
QString TextoDuracion(qint64 segundos)
{
    if (segundos < 60) return QString("%1 s").arg(segundos);
    if (segundos < 3600) return QString("%1 min %2 s").arg(segundos / 60).arg(segundos % 60);
    return QString("%1 h %2 min").arg(segundos / 3600).arg(segundos % 3600 / 60);
}

// The weights of the weighted sum as the title writes them, when they are not
// the defaults: "2·C+1·M+5·L".
QString TextoPesos(const std::array<double, 3>& pesos)
{
    if (pesos == std::array<double, 3>{1.0, 1.0, 5.0}) return {};
    const QLocale local;
    return QString("%1·C+%2·M+%3·L")
        .arg(local.toString(pesos[0], 'g', 6), local.toString(pesos[1], 'g', 6), local.toString(pesos[2], 'g', 6));
}

}  // namespace

TVentPpal::TVentPpal(QWidget* parent) : QMainWindow(parent)
{
    Q_INIT_RESOURCE(imagenes);  // the images live in a static library
    setWindowTitle("Vartelo");
    setWindowIcon(QIcon(":/imagenes/vartelo.svg"));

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
    DlgLeyes->FOnUsar = [this](double K, double a, double b) {
        DlgCurva->FijarCurva1(K, a, b);
        Curva1Click();
    };
    connect(DlgLeyes, &TDlgLeyes::Cerrado, this, [this] { Leyes1->setChecked(false); });
    Dimensionar();
}

TVentPpal::~TVentPpal()
{
    DlgLeyes->disconnect(this);  // it tells of its hiding, also while it is being destroyed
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
    ActImprimir = CrearAccion("ActImprimir", "&Imprimir..", "Principal", "Imprimir gráfico", 13);
    ActPaso = CrearAccion("ActPaso", "Paso a paso", "Animacion", "Ejecutar una iteración", 10);
    ActEjecutar = CrearAccion("ActEjecutar", "&Ejecutar", "Animacion", "Ejecutar algoritmo(s)", 0);
    ActPausar = CrearAccion("ActPausar", "&Pausar", "Animacion", "Pausar ejecución", 1);
    ActDetener = CrearAccion("ActDetener", "Detener", "Animacion", "Detener ejecución", 2);
    ActCongelar = CrearAccion("ActCongelar", "Congelar graficos", "Congelación", "Congelar gráficos actuales", 9);
    ActDescongelar = CrearAccion("ActDescongelar", "Descongelar", "Congelación", "Suprimir gráficos congelados", 12);
    ActOpcIni = CrearAccion("ActOpcIni", "Inicialización..", "Opciones", "Opciones de inicialización del vector", 5);
    ActOpcPtos = CrearAccion("ActOpcPtos", "Tamaños de medida", "Opciones", "Distribución de los tamaños", 6);
    ActNube = CrearAccion("ActNube", "Nube de puntos", "Opciones", "Nube de puntos si/no", 4);
    ActOpcPesos = CrearAccion("ActOpcPesos", "Establecer Pesos", "Opciones", "Establecer los pesos de cada operación", 7);
    ActCancelar = CrearAccion("ActCancelar", "Cancelar iteración", "Animacion", "Cancelar la iteración en curso", 2);
    ActCopiarDatos = CrearAccion("ActCopiarDatos", "Copiar datos", "Datos",
                                 "Copiar los datos del gráfico como una tabla", -1);
    ActExportarDatos = CrearAccion("ActExportarDatos", "Exportar datos..", "Datos",
                                   "Guardar los datos del gráfico en un archivo CSV", -1);
    ActGuardarImagen = CrearAccion("ActGuardarImagen", "Guardar imagen..", "Datos",
                                   "Guardar el gráfico como imagen PNG, SVG o PDF", -1);
    ActAyuda = CrearAccion("ActAyuda", "Ayuda", "Principal", "Guía de uso de Vartelo", -1);

    ActPaso->setShortcut(Qt::Key_F2);
    ActEjecutar->setShortcut(Qt::Key_F3);
    ActPausar->setShortcut(Qt::Key_F4);
    ActDetener->setShortcut(Qt::Key_F5);
    ActOpcIni->setShortcut(Qt::Key_F10);
    ActCancelar->setShortcut(Qt::Key_Escape);
    ActCopiarDatos->setShortcut(Qt::CTRL | Qt::Key_C);
    ActExportarDatos->setShortcut(Qt::CTRL | Qt::Key_E);
    ActGuardarImagen->setShortcut(Qt::CTRL | Qt::Key_S);
    ActAyuda->setShortcut(Qt::Key_F1);
    // The action toggles its own check mark before its handler runs.
    ActNube->setCheckable(true);
    ActNube->setChecked(true);
    for (QAction* a : {ActPaso, ActEjecutar, ActPausar, ActDetener, ActCongelar, ActDescongelar, ActCancelar})
        a->setEnabled(false);

    auto Conectar = [this](QAction* a, void (TVentPpal::*manejador)()) {
        addAction(a);  // shortcuts work wherever the focus is in the window
        connect(a, &QAction::triggered, this, [this, manejador] { Manejar([this, manejador] { (this->*manejador)(); }); });
    };
    // These act at once, also in the middle of a measurement: they only ask it to stop.
    auto ConectarYa = [this](QAction* a, void (TVentPpal::*manejador)()) {
        addAction(a);
        connect(a, &QAction::triggered, this, [this, manejador] { Atrapar([this, manejador] { (this->*manejador)(); }); });
    };
    Conectar(ActImprimir, &TVentPpal::ActImprimirExecute);
    Conectar(ActPaso, &TVentPpal::ActPasoExecute);
    Conectar(ActEjecutar, &TVentPpal::ActEjecutarExecute);
    ConectarYa(ActPausar, &TVentPpal::ActPausarExecute);
    ConectarYa(ActDetener, &TVentPpal::ActDetenerExecute);
    ConectarYa(ActCancelar, &TVentPpal::ActCancelarExecute);
    // Reading the guide changes nothing: it opens at once, also while measuring.
    ConectarYa(ActAyuda, &TVentPpal::ActAyudaExecute);
    Conectar(ActOpcPesos, &TVentPpal::ActOpcPesosExecute);
    Conectar(ActCopiarDatos, &TVentPpal::ActCopiarDatosExecute);
    Conectar(ActExportarDatos, &TVentPpal::ActExportarDatosExecute);
    Conectar(ActGuardarImagen, &TVentPpal::ActGuardarImagenExecute);
    Conectar(ActCongelar, &TVentPpal::ActCongelarExecute);
    Conectar(ActDescongelar, &TVentPpal::ActDescongelarExecute);
    Conectar(ActOpcIni, &TVentPpal::ActOpcIniExecute);
    Conectar(ActOpcPtos, &TVentPpal::ActOpcPtosExecute);
    Conectar(ActNube, &TVentPpal::ActNubeExecute);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    Curva1 = PopupMenu1->addAction("&Curva..");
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
    Leyes1 = PopupMenu1->addAction("Ajuste de leyes");
    Leyes1->setObjectName("Leyes1");
    for (QAction* a : {Mostrarcomopuntos1, Mostrarmedia1, N3D1, EscalaLog1, Leyes1}) a->setCheckable(true);
    PopupMenu1->addSeparator()->setObjectName("N2");
    PopupMenu1->addActions({ActCopiarDatos, ActExportarDatos, ActGuardarImagen});
    PopupMenu1->addSeparator()->setObjectName("N3");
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
    ToolButton15->setToolTip("Curvas y vista");
    ToolBar1->addWidget(ToolButton15);
    Separador();

    lisAlgs = new QListWidget(ToolBar1);
    lisAlgs->setObjectName("lisAlgs");
    lisAlgs->setToolTip("Algoritmo(s)");
    lisAlgs->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    lisAlgs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lisAlgs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lisAlgs->setUniformItemSizes(true);
    lisAlgs->setFrameShape(QFrame::Box);
    ToolBar1->addWidget(lisAlgs);
    Separador();

    lisMedida = new QComboBox(ToolBar1);
    lisMedida->setObjectName("lisMedida");
    lisMedida->setToolTip("Operación medida");
    lisMedida->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lisMedida->addItems(
        {"Comparaciones", "Movimientos", "Llam. recursivas", "Llam. pendientes", "Suma ponderada", "Tiempo (µs)"});
    ToolBar1->addWidget(lisMedida);
    Label3 = new QLabel(" ", ToolBar1);
    Label3->setObjectName("Label3");
    Label3->setFixedWidth(3);
    ToolBar1->addWidget(Label3);
    Boton(ActOpcPesos);

    connect(lisAlgs, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { Manejar([this, item] { lisAlgsClickCheck(item); }); });
    connect(lisMedida, &QComboBox::activated, this, [this] { Manejar([this] { lisMedidaChange(); }); });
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
    const int marco = 2 * lisAlgs->frameWidth();
    lisAlgs->setFixedSize(lisAlgs->sizeHintForColumn(0) + lisAlgs->verticalScrollBar()->sizeHint().width() + marco + 4,
                          lisAlgs->sizeHintForRow(0) + marco);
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
    FAlgs = std::make_unique<TAlgoritmos>();
    FExperimento = std::make_unique<TExperimento>(*FAlgs);
    const QSignalBlocker bloqueo(lisAlgs);  // filling the list is no user's check mark
    for (int i = 0; i < FAlgs->NumAlgoritmos(); i++) {
        std::string nombre;
        FAlgs->NombreAlgoritmo(i, nombre);
        auto* item = new QListWidgetItem(QString::fromStdString(nombre), lisAlgs);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setToolTip(item->text());
        item->setCheckState(Qt::Unchecked);
    }
    lisAlgs->setCurrentRow(0);
    lisAlgs->setFocus();
    lisMedida->setCurrentIndex(0);
    FRehacerCurva[1] = true;
    FRehacerCurva[2] = true;
    FReloj = new QTimer(this);
    FReloj->setInterval(200);
    connect(FReloj, &QTimer::timeout, this, &TVentPpal::MostrarProgreso);
}

// The worker stops before the engine it measures with goes.
void TVentPpal::FormDestroy()
{
    FExperimento.reset();
    FAlgs.reset();
    TCompuerta::Vaciar();
}

// Closing during a measurement cancels it; the window closes once it has ended.
void TVentPpal::closeEvent(QCloseEvent* evento)
{
    if (FExperimento->Midiendo()) {
        FCerrar = true;
        FExperimento->Cancelar();
        evento->ignore();
        return;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{DlgCurva, DlgLeyes, FAyuda})
        if (w) w->hide();
    evento->accept();
}

// ---------------------------------------------------------------------------
// Experiment loop. An iteration runs on the experiment's worker; the window
// shows its points as they come and takes the next step when it has ended.
// Meanwhile no handler runs (the gate is closed): input waits for the end.

void TVentPpal::Reiniciar()
{
    FExperimento->Reiniciar();
    for (int p = 1; p <= FExperimento->FNumSel; p++) {
        const int s = FExperimento->SeriePuntos(p);
        Chart1->Serie(s)->Limpiar();
        TSerie* media = Chart1->Serie(TGrafico::SerieMedia(s));
        media->Limpiar();
        for (int j = 0; j < FAlgs->NumTams(); j++) media->AgregarPunto(FAlgs->Tam(j), 0);
    }
    FPaneles[0]->setText("Iteración: 0");
    FPaneles[1]->setText("---");
    FPaneles[2]->clear();
    ActualizarLeyes();
}

void TVentPpal::ComenzarIteracion()
{
    // The statistics of a run whose size list changed are not carried over:
    // a mean is never shown at a size other than the one it was measured at.
    if (FExperimento->ListaCambiada()) Reiniciar();
    FExperimento->ComenzarIteracion(
        [this] { QMetaObject::invokeMethod(this, &TVentPpal::Recoger, Qt::QueuedConnection); });
    TCompuerta::Cerrar();
    for (int p = 1; p <= FExperimento->FNumSel; p++)
        FPuntosAntes[p] = Chart1->Serie(FExperimento->SeriePuntos(p))->NumPuntos();
    EstadoMedida();
    FReloj->start();
}

// The worker has measured something, or ended.
void TVentPpal::Recoger()
{
    if (!FExperimento->Midiendo()) return;
    const TNovedades n = FExperimento->Recoger();
    // Should showing fail, the iteration is not left running.
    auto fallo = qScopeGuard([this] { FExperimento->Cancelar(); });
    for (const TMedicion& m : n.medidas) {
        const int s = FExperimento->SeriePuntos(m.p);
        Chart1->Serie(s)->AgregarPunto(m.x, m.y);
        Chart1->Serie(TGrafico::SerieMedia(s))->FijarY(m.j, m.media);
    }
    fallo.dismiss();
    if (n.fin != TFinIteracion::EnCurso) TerminarIteracion(n);
}

void TVentPpal::TerminarIteracion(const TNovedades& n)
{
    FReloj->stop();
    switch (n.fin) {
    case TFinIteracion::Completa:
        FPaneles[0]->setText(QString("Iteración: %1").arg(FExperimento->FIteracion));
        FPaneles[1]->setText(QString("N = %1").arg(FAlgs->Tam(FAlgs->NumTams() - 1)));
        FPaneles[2]->clear();
        break;
    case TFinIteracion::Cancelada:
        DeshacerIteracion();
        FPaneles[2]->setText("Iteración cancelada");
        FExperimento->FParar = true;
        break;
    default:
        FPaneles[2]->clear();
        FExperimento->FParar = true;
        break;
    }
    EstadoMedida();
    ActualizarLeyes();
    if (FCerrar) {
        // What waited for the measurement goes with the window.
        TCompuerta::Vaciar();
        if (FEjecutando) TerminarEjecucion();
        close();
        return;
    }
    if (n.fin == TFinIteracion::Fallida) TAplicacion::MostrarError(QString::fromStdString(n.error));
    TCompuerta::Abrir();
    if (FEjecutando && !FExperimento->Midiendo()) {
        if (FExperimento->FParar) TerminarEjecucion();
        else ComenzarIteracion();
    }
    emit IteracionTerminada();
}

// A cancelled iteration leaves nothing: its points go, the means are those
// of the last whole iteration.
void TVentPpal::DeshacerIteracion()
{
    for (int p = 1; p <= FExperimento->FNumSel; p++) {
        const int s = FExperimento->SeriePuntos(p);
        Chart1->Serie(s)->Recortar(FPuntosAntes[p]);
        TSerie* media = Chart1->Serie(TGrafico::SerieMedia(s));
        for (int j = 0; j < media->NumPuntos(); j++) media->FijarY(j, FExperimento->Media(p, j));
    }
}

// Cancel and Stop act while an iteration runs; Pause while a Run is going.
void TVentPpal::EstadoMedida()
{
    const bool midiendo = FExperimento->Midiendo();
    ActCancelar->setEnabled(midiendo);
    ActDetener->setEnabled(midiendo || FEjecutando);
    ActPausar->setEnabled(FEjecutando);
}

void TVentPpal::MostrarProgreso()
{
    const TProgreso p = FExperimento->Progreso();
    const int n = FAlgs->Tam(p.j);
    FPaneles[1]->setText(QString("N = %1").arg(n));
    if (FEjecutando && FExperimento->FParar) return;  // the pending pause is what matters
    std::string nombre;
    FAlgs->NombreAlgoritmo(FExperimento->FSel[p.p], nombre);
    const auto segundos =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - p.inicio).count();
    FPaneles[2]->setText(QString("Midiendo %1, N = %2 (%3/%4): %5")
                             .arg(QString::fromStdString(nombre))
                             .arg(n)
                             .arg(p.j + 1)
                             .arg(FAlgs->NumTams())
                             .arg(TextoDuracion(segundos)));
}

void TVentPpal::ActPasoExecute()
{
    if (FExperimento->FNumSel == 0) return;  // the selection changed while the Step waited
    if (FExperimento->FReiniciar) Reiniciar();
    FExperimento->FReiniciar = false;
    ComenzarIteracion();
}

void TVentPpal::ActEjecutarExecute()
{
    if (FEjecutando || FExperimento->FNumSel == 0) return;
    FExperimento->FParar = false;
    if (FExperimento->FReiniciar) Reiniciar();
    FExperimento->FReiniciar = false;
    FEjecutando = true;
    ActEjecutar->setEnabled(false);
    lisMedida->setEnabled(false);
    lisAlgs->setEnabled(false);
    ActNube->setEnabled(false);
    FCongelar = ActCongelar->isEnabled();
    FDescongelar = ActDescongelar->isEnabled();
    ActCongelar->setEnabled(false);
    ActDescongelar->setEnabled(false);
    // Also when an error ends the run, the commands get their normal states back.
    auto fallo = qScopeGuard([this] { TerminarEjecucion(); });
    ComenzarIteracion();
    fallo.dismiss();
}

void TVentPpal::TerminarEjecucion()
{
    FEjecutando = false;
    ActEjecutar->setEnabled(true);
    lisMedida->setEnabled(true);
    lisAlgs->setEnabled(true);
    ActNube->setEnabled(true);
    ActCongelar->setEnabled(FCongelar);
    ActDescongelar->setEnabled(FDescongelar);
    EstadoMedida();
}

// The Run stops once the iteration under way has ended.
void TVentPpal::ActPausarExecute()
{
    FExperimento->FParar = true;
    if (FExperimento->Midiendo()) FPaneles[2]->setText("Pausa pendiente: termina la iteración en curso");
}

void TVentPpal::ActDetenerExecute()
{
    FExperimento->FParar = true;
    FExperimento->FReiniciar = true;
    FExperimento->Cancelar();
}

void TVentPpal::ActCancelarExecute() { FExperimento->Cancelar(); }

void TVentPpal::ActAyudaExecute()
{
    if (!FAyuda) FAyuda = new TDlgAyuda(this);
    FAyuda->show();
    FAyuda->raise();
    FAyuda->activateWindow();
}

void TVentPpal::ActNubeExecute()
{
    FExperimento->FReiniciar = true;
    FAlgs->FNube = ActNube->isChecked();
    ActNube->setIcon(Imagen(ActNube->isChecked() ? 4 : 3));
    ActNube->setProperty("Imagen", ActNube->isChecked() ? 4 : 3);
}

// ---------------------------------------------------------------------------
// Selection and presentation

QString TVentPpal::TextoMedida() const
{
    static const char* const abreviaturas[6] = {"Comp", "Movs", "Llam. Tot.", "Llam. Pen.", "Suma Pond.", "Tiempo"};
    const double p = FAlgs->FParamIni;
    QString ini;
    switch (FAlgs->FTipoIni) {
    case tiPermutacion: ini = " PA"; break;
    case tiAzar: ini = " VA 1.0"; break;
    case tiAzarRango: ini = " VA " + TextoReal(p, 2); break;
    case tiOrdenado: ini = " ORD"; break;
    case tiInverso: ini = " INV"; break;
    case tiCasiOrdenado: default: ini = "ORD " + TextoReal(p, 1) + " %"; break;
    }
    QString medida = abreviaturas[lisMedida->currentIndex()];
    const QString pesos = TextoPesos(FAlgs->Pesos());
    if (lisMedida->currentIndex() == mSumaPonderada && !pesos.isEmpty()) medida += " " + pesos;
    return medida + ini;
}

// Algorithm, measure and initialisation written out, for the exported data.
TVentPpal::TDescripcion TVentPpal::Descripcion(int alg) const
{
    std::string nombre;
    FAlgs->NombreAlgoritmo(alg, nombre);
    QString medida = lisMedida->currentText();
    const QString pesos = TextoPesos(FAlgs->Pesos());
    if (lisMedida->currentIndex() == mSumaPonderada && !pesos.isEmpty()) medida += " (" + pesos + ")";
    QString ini = DlgOpcIni->rgIniItems->button(FAlgs->FTipoIni)->text();
    if (FAlgs->FTipoIni == tiAzarRango) ini += ", factor " + TextoReal(FAlgs->FParamIni, 2);
    if (FAlgs->FTipoIni == tiCasiOrdenado) ini += ", " + TextoReal(FAlgs->FParamIni, 1) + " %";
    return {QString::fromStdString(nombre), medida, ini};
}

// One line per frozen series, as saved, then one per live position. Check
// marks set during a measurement count once their handler has run.
void TVentPpal::ActualizarTitulo()
{
    const TExperimento& e = *FExperimento;
    QStringList lineas;
    for (int k = 1; k <= e.FNumCong; k++) lineas << FTitulosCong[k];
    for (int p = 1; p <= e.FNumSel; p++) {
        const int k = e.FNumCong + p;
        FDescripciones[k] = Descripcion(e.FSel[p]);
        FTitulosCong[k] = QString("Alg. %1: %2 [%3]").arg(k).arg(FDescripciones[k].algoritmo, TextoMedida());
        lineas << FTitulosCong[k];
        Chart1->Serie(k - 1)->FijarDescripcion(FTitulosCong[k]);
        Chart1->Serie(TGrafico::SerieMedia(k - 1))->FijarDescripcion(FTitulosCong[k] + " (media)");
    }
    Chart1->FijarTitulo(lineas);
    Chart1->FijarEtiquetaY(lisMedida->currentIndex() == mTiempo ? "Tiempo (µs)" : "Número de Operaciones");
    ActualizarLeyes();
}

void TVentPpal::lisAlgsClickCheck(QListWidgetItem* item)
{
    std::vector<int> marcados;
    for (int i = 0; i < lisAlgs->count(); i++)
        if (lisAlgs->item(i)->checkState() == Qt::Checked) marcados.push_back(i);
    TExperimento& e = *FExperimento;
    try {
        e.FijarSeleccion(marcados);
    } catch (const EVartelo&) {
        // Over the limit the new check mark is taken back, so that the
        // selection, the title and the series stay as they were.
        const QSignalBlocker bloqueo(lisAlgs);
        item->setCheckState(Qt::Unchecked);
        throw;
    }
    ActualizarTitulo();
    for (int s = e.FNumCong; s < MaxSeries; s++) Chart1->Serie(s)->FijarActiva(s < e.FNumCong + e.FNumSel);
    Reiniciar();
    ActEjecutar->setEnabled(e.FNumSel > 0);
    ActPaso->setEnabled(e.FNumSel > 0);
    ActCongelar->setEnabled(e.FNumSel > 0);
    ActDescongelar->setEnabled(e.FNumCong > 0);
}

void TVentPpal::lisMedidaChange()
{
    FExperimento->FReiniciar = true;
    FAlgs->FijarMedida(static_cast<TMedida>(lisMedida->currentIndex()), -1, -1, -1);
    ActualizarTitulo();
}

void TVentPpal::ActCongelarExecute()
{
    if (FExperimento->FNumSel == 0) return;
    FExperimento->Congelar();
    {
        const QSignalBlocker bloqueo(lisAlgs);
        for (int i = 0; i < lisAlgs->count(); i++) lisAlgs->item(i)->setCheckState(Qt::Unchecked);
    }
    ActDescongelar->setEnabled(true);
    ActCongelar->setEnabled(false);
    ActEjecutar->setEnabled(false);
    ActPaso->setEnabled(false);
}

void TVentPpal::ActDescongelarExecute()
{
    FExperimento->Descongelar();
    {
        const QSignalBlocker bloqueo(lisAlgs);
        for (int i = 0; i < lisAlgs->count(); i++) lisAlgs->item(i)->setCheckState(Qt::Unchecked);
    }
    for (int s = 0; s < MaxSeries; s++) {
        Chart1->Serie(s)->Limpiar();
        Chart1->Serie(s)->FijarActiva(false);
    }
    ActDescongelar->setEnabled(false);
    ActCongelar->setEnabled(false);
    ActEjecutar->setEnabled(false);
    ActPaso->setEnabled(false);
    ActualizarTitulo();
    FExperimento->FReiniciar = true;
}

// The item has already toggled its check mark.
void TVentPpal::Mostrarcomopuntos1Click()
{
    for (int i = 1; i <= MaxSeries; i++) {
        TSerie* s = Chart1->Serie(i - 1);
        if (Mostrarcomopuntos1->isChecked()) {
            FEstilos[i] = s->Estilo();
            s->FijarEstilo(psSmallDot);
        } else {
            s->FijarEstilo(FEstilos[i]);
        }
    }
}

void TVentPpal::Mostrarmedia1Click()
{
    const bool v = Mostrarmedia1->isChecked();
    const int series = FExperimento->FNumCong + FExperimento->FNumSel;
    for (int s = 0; s < series; s++) Chart1->Serie(TGrafico::SerieMedia(s))->FijarActiva(v);
}

void TVentPpal::N3D1Click() { Chart1->FijarVista3D(N3D1->isChecked()); }

void TVentPpal::EscalaLog1Click() { Chart1->FijarEscalaLog(EscalaLog1->isChecked()); }

void TVentPpal::Leyes1Click()
{
    if (!Leyes1->isChecked()) {
        DlgLeyes->hide();
        return;
    }
    if (!DlgLeyes->isVisible()) {
        DlgLeyes->show();
        ActualizarLeyes();
        DlgLeyes->move(AlLado(frameGeometry(), DlgLeyes->frameGeometry().size(), screen()->availableGeometry()));
        return;
    }
    DlgLeyes->show();
    ActualizarLeyes();
}

// Every series on the chart with the means of its sizes, in title order. The
// means are those of its points, at the sizes the points were measured at:
// with the point cloud on, the nominal size of a stretch is not the size of
// its points.
void TVentPpal::ActualizarLeyes()
{
    if (!DlgLeyes || !DlgLeyes->isVisible()) return;
    std::vector<TDlgLeyes::TSerieMedias> series;
    const int numSeries = FExperimento->FNumCong + FExperimento->FNumSel;
    for (int s = 0; s < numSeries; s++) {
        TSerie* puntos = Chart1->Serie(s);
        TSerie* media = Chart1->Serie(TGrafico::SerieMedia(s));
        std::vector<double> tams, x, y;
        for (int j = 0; j < media->NumPuntos(); j++) tams.push_back(media->X(j));
        for (int i = 0; i < puntos->NumPuntos(); i++) {
            x.push_back(puntos->X(i));
            y.push_back(puntos->Y(i));
        }
        TDlgLeyes::TSerieMedias m{FTitulosCong[s + 1], {}, {}};
        MediasPorTamano(tams, x, y, m.n, m.medias);
        series.push_back(m);
    }
    DlgLeyes->Actualizar(series);
}

// ---------------------------------------------------------------------------
// The data out

// Every value of every series shown: points, means, curves.
QList<TFilaDatos> TVentPpal::Datos() const
{
    QList<TFilaDatos> filas;
    for (int s = 0; s < MaxSeries; s++) {
        const TDescripcion& d = FDescripciones[s + 1];
        const struct { TSerie* serie; const char* tipo; } partes[2] = {
            {Chart1->Serie(s), "punto"}, {Chart1->Serie(TGrafico::SerieMedia(s)), "media"}};
        for (const auto& p : partes) {
            if (!p.serie->Activa()) continue;
            for (int i = 0; i < p.serie->NumPuntos(); i++)
                filas.append({Chart1->Serie(s)->Titulo(), d.algoritmo, d.medida, d.inicializacion, p.tipo,
                              p.serie->X(i), p.serie->Y(i)});
        }
    }
    for (int c = 1; c <= 2; c++) {
        TSerie* curva = Chart1->Serie(TGrafico::SerieCurva(c));
        if (!curva->Activa()) continue;
        for (int i = 0; i < curva->NumPuntos(); i++)
            filas.append({curva->Titulo(), DlgCurva->Formula(c), "", "", "curva", curva->X(i), curva->Y(i)});
    }
    return filas;
}

void TVentPpal::ActCopiarDatosExecute() { QGuiApplication::clipboard()->setText(TextoDatos(Datos(), '\t')); }

void TVentPpal::ActExportarDatosExecute()
{
    const QString ruta = PedirArchivo(this, "Exportar datos", "Datos separados por comas (*.csv)", "csv");
    if (ruta.isEmpty()) return;
    const QByteArray texto = "\xEF\xBB\xBF" + TextoDatos(Datos(), SeparadorCsv()).toUtf8();
    const QString error = GuardarArchivo(ruta, [&](QIODevice& d) { return d.write(texto) == texto.size(); });
    if (!error.isEmpty()) TAplicacion::MostrarError(error);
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
    const QString error = GuardarArchivo(ruta, [&](QIODevice& d) { return Chart1->EscribirImagen(d, formato); });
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

void TVentPpal::ActOpcIniExecute()
{
    if (DlgOpcIni->exec() != QDialog::Accepted) return;
    const int tipo = DlgOpcIni->Tipo();
    double param = -1.0;
    if (tipo == tiAzarRango || tipo == tiCasiOrdenado) {
        const QString texto = (tipo == tiAzarRango ? DlgOpcIni->edtRan : DlgOpcIni->edtElemDes)->text();
        if (!LeerReal(texto, param)) {
            MostrarMensaje("Error: Valor introducido no es un número!");
            return;
        }
        if (tipo == tiCasiOrdenado && (param < 0.0 || param > 100.0)) {
            MostrarMensaje("Error: Valor debe estar en el rango 0.0 .. 100.0");
            return;
        }
    }
    FAlgs->FijarInicializacion(static_cast<TTipoIni>(tipo), param);
    FExperimento->FReiniciar = true;
    ActualizarTitulo();
}

// New weights mark a pending reset when the weighted sum is measured.
void TVentPpal::ActOpcPesosExecute()
{
    if (DlgPesos->exec() != QDialog::Accepted) return;
    const std::array<double, 3> p = DlgPesos->Pesos();
    FAlgs->FijarMedida(static_cast<TMedida>(lisMedida->currentIndex()), p[0], p[1], p[2]);
    if (lisMedida->currentIndex() == mSumaPonderada) FExperimento->FReiniciar = true;
    ActualizarTitulo();
}

// The mean lines keep the points they were measured at until the next reset;
// the statistics take the new length and the visible curves are rebuilt.
void TVentPpal::ActOpcPtosExecute()
{
    DlgPtos->Mostrar(FAlgs.get());
    FExperimento->Redimensionar();
    FExperimento->FReiniciar = true;
    FRehacerCurva[1] = true;
    FRehacerCurva[2] = true;
    const int actual = DlgCurva->FNumCurva;
    // The dialog shows the curve it names once more, with its own values.
    const auto volver = qScopeGuard([actual] {
        if (DlgCurva->FNumCurva == actual) return;
        DlgCurva->FNumCurva = actual;
        DlgCurva->CargarCurva();
    });
    for (int c = 1; c <= 2; c++) {
        if (!Chart1->Serie(TGrafico::SerieCurva(c))->Activa()) continue;
        DlgCurva->FNumCurva = c;
        DibujarCurva(this);
    }
}

// ---------------------------------------------------------------------------
// Reference curves

void TVentPpal::Curva1Click()
{
    DlgCurva->Mostrar([this](QObject* sender) { DibujarCurva(sender); });
}

void TVentPpal::DibujarCurva(QObject* Sender)
{
    const int c = DlgCurva->FNumCurva;
    Chart1->Serie(TGrafico::SerieCurva(c))->FijarActiva(Sender != nullptr);
    if (!Sender) return;
    if (DlgCurva->chkUnir->isChecked()) {
        CalcularCurva(1);
        CalcularCurva(2);
    } else {
        CalcularCurva(c);
    }
}

// A fitted K is fitted to live position 1.
void TVentPpal::CalcularCurva(int c)
{
    TSerie* serie = Chart1->Serie(TGrafico::SerieCurva(c));
    if (FRehacerCurva[c]) serie->Limpiar();
    const double a = DlgCurva->FA[c], b = DlgCurva->FB[c];
    const TModoK modo = DlgCurva->FModoK[c];
    double K = DlgCurva->FK[c];
    if (modo >= mkAutoMin && modo <= mkAutoMed) {
        const TExperimento& e = *FExperimento;
        K = AjustarK(modo, a, b, DlgCurva->chkPtoMedio->isChecked(),
                     {FAlgs->Tams(), e.FMin[1], e.FMax[1], e.FSuma[1], e.FIteracion});
        DlgCurva->FK[c] = K;
        DlgCurva->ActualizarK();
    }
    const std::vector<std::int32_t>& tams = FAlgs->Tams();
    for (int i = 0; i < static_cast<int>(tams.size()); i++) {
        const double y = ValorCurva(K, tams[i], a, b);
        if (FRehacerCurva[c]) serie->AgregarPunto(tams[i], y);
        else serie->FijarY(i, y);
    }
    FRehacerCurva[c] = false;
    serie->FijarDescripcion(QString("%1: %2").arg(serie->Titulo(), DlgCurva->Formula(c)));
}
