#include "vPpal.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <bit>
#include <chrono>
#include <cmath>

#include "aplicacion.h"
#include "dCurva.h"
#include "dOpcIni.h"
#include "dOpcPtos.h"
#include "numeros.h"

namespace {

constexpr int MaxSeries = 9;

template <class F>
struct TAlSalir {
    F f;
    ~TAlSalir() { f(); }
};
template <class F>
TAlSalir(F) -> TAlSalir<F>;

QIcon Imagen(int i)
{
    return QIcon(QString(":/imagenes/%1.svg").arg(i, 2, 10, QChar('0')));
}

// Curve arithmetic: a failure is an error, never an infinity or a NaN.
double Finito(double x)
{
    if (!std::isfinite(x)) throw EVartelo("Error de coma flotante: desbordamiento!");
    return x;
}

double Dividir(double x, double y)
{
    if (y == 0) {
        if (x == 0) throw EVartelo("Error de coma flotante: operación no válida (0/0)!");
        throw EVartelo("Error de coma flotante: división por cero!");
    }
    return Finito(x / y);
}

double Potencia(double x, double y)
{
    if (y == 0) return 1;
    if (x == 0 && y > 0) return 0;
    const double r = std::pow(x, y);
    if (std::isnan(r)) throw EVartelo("Error de coma flotante: operación no válida!");
    return Finito(r);
}

double Lg(double n)
{
    if (n == 0) throw EVartelo("Error de coma flotante: logaritmo de cero!");
    if (n < 0) throw EVartelo("Error de coma flotante: logaritmo de un número negativo!");
    return std::log2(n);
}

// n^a (lg n)^b
double F(double n, double a, double b)
{
    const double lg = Lg(n);
    return Finito(Potencia(n, a) * Potencia(lg, b));
}

}  // namespace

TVentPpal::TVentPpal(QWidget* parent) : QMainWindow(parent)
{
    Q_INIT_RESOURCE(imagenes);  // the images live in a static library
    setWindowTitle("Vartelo");
    resize(638, 450);
    if (QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());

    Chart1 = new TGrafico(this);
    Chart1->setObjectName("Chart1");
    setCentralWidget(Chart1);
    CrearAcciones();
    CrearBarra();
    CrearBarraEstado();
    FormCreate();
}

TVentPpal::~TVentPpal() { FormDestroy(); }

QAction* TVentPpal::CrearAccion(const char* nombre, const QString& titulo, const QString& categoria,
                                const QString& pista, int imagen)
{
    auto* a = new QAction(Imagen(imagen), titulo, this);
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

    ActPaso->setShortcut(Qt::Key_F2);
    ActEjecutar->setShortcut(Qt::Key_F3);
    ActPausar->setShortcut(Qt::Key_F4);
    ActDetener->setShortcut(Qt::Key_F5);
    ActOpcIni->setShortcut(Qt::Key_F10);
    // The action toggles its own check mark before its handler runs.
    ActNube->setCheckable(true);
    ActNube->setChecked(true);
    for (QAction* a : {ActPaso, ActEjecutar, ActPausar, ActDetener, ActCongelar, ActDescongelar, ActOpcPesos})
        a->setEnabled(false);

    auto Conectar = [this](QAction* a, void (TVentPpal::*manejador)()) {
        addAction(a);  // shortcuts work wherever the focus is in the window
        connect(a, &QAction::triggered, this, [this, manejador] { Manejar([this, manejador] { (this->*manejador)(); }); });
    };
    Conectar(ActImprimir, &TVentPpal::ActImprimirExecute);
    Conectar(ActPaso, &TVentPpal::ActPasoExecute);
    Conectar(ActEjecutar, &TVentPpal::ActEjecutarExecute);
    Conectar(ActPausar, &TVentPpal::ActPausarExecute);
    Conectar(ActDetener, &TVentPpal::ActDetenerExecute);
    Conectar(ActCongelar, &TVentPpal::ActCongelarExecute);
    Conectar(ActDescongelar, &TVentPpal::ActDescongelarExecute);
    Conectar(ActOpcIni, &TVentPpal::ActOpcIniExecute);
    Conectar(ActOpcPtos, &TVentPpal::ActOpcPtosExecute);
    Conectar(ActNube, &TVentPpal::ActNubeExecute);
    addAction(ActOpcPesos);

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
    for (QAction* a : {Mostrarcomopuntos1, Mostrarmedia1, N3D1}) a->setCheckable(true);
    Conectar(Curva1, &TVentPpal::Curva1Click);
    Conectar(Mostrarcomopuntos1, &TVentPpal::Mostrarcomopuntos1Click);
    Conectar(Mostrarmedia1, &TVentPpal::Mostrarmedia1Click);
    Conectar(N3D1, &TVentPpal::N3D1Click);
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
    lisAlgs->setFixedSize(156, 21);
    lisAlgs->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    lisAlgs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lisAlgs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lisAlgs->setUniformItemSizes(true);
    lisAlgs->setFrameShape(QFrame::Box);
    lisAlgs->setStyleSheet("QListWidget::item { height: 17px; padding: 0px; }");
    ToolBar1->addWidget(lisAlgs);
    Separador();

    lisMedida = new QComboBox(ToolBar1);
    lisMedida->setObjectName("lisMedida");
    lisMedida->setToolTip("Operación medida");
    lisMedida->setFixedWidth(116);
    lisMedida->addItems({"Comparaciones", "Movimientos", "Llam. recursivas", "Llam. pendientes", "Suma ponderada"});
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
        if (i < 2) {
            FPaneles[i]->setFixedWidth(100);
            FPaneles[i]->setAlignment(Qt::AlignCenter);
        } else {
            FPaneles[i]->setMinimumWidth(50);
        }
        // The last panel takes the rest: it tells what a long measurement is doing.
        StatusBar1->addPermanentWidget(FPaneles[i], i == 2 ? 1 : 0);
    }
}

QString TVentPpal::TextoPanel(int i) const { return FPaneles[i]->text(); }

void TVentPpal::FormCreate()
{
    FAlgs = std::make_unique<TAlgoritmos>();
    const QSignalBlocker bloqueo(lisAlgs);  // filling the list is no user's check mark
    for (int i = 0; i < FAlgs->NumAlgoritmos(); i++) {
        std::string nombre;
        FAlgs->NombreAlgoritmo(i, nombre);
        auto* item = new QListWidgetItem(QString::fromStdString(nombre), lisAlgs);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    lisAlgs->setCurrentRow(0);
    lisAlgs->setFocus();
    lisMedida->setCurrentIndex(0);
    FParar = false;
    FReiniciar = false;
    FNumSel = 0;
    FNumCong = 0;
    for (int p = 1; p <= MaxSeries; p++) {
        FMin[p].assign(FAlgs->NumTams(), 0.0);
        FMax[p].assign(FAlgs->NumTams(), 0.0);
        FSuma[p].assign(FAlgs->NumTams(), 0.0);
    }
    FRehacerCurva[1] = true;
    FRehacerCurva[2] = true;
}

void TVentPpal::FormDestroy() { FAlgs.reset(); }

// A run, or a Step, ends before the window closes.
void TVentPpal::closeEvent(QCloseEvent* evento)
{
    if (FOcupado > 0) {
        FParar = true;
        FCerrar = true;
        evento->ignore();
        return;
    }
    DlgCurva->hide();
    evento->accept();
}

void TVentPpal::Comenzar() { FOcupado++; }

void TVentPpal::Terminar()
{
    if (--FOcupado == 0 && FCerrar)
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

// ---------------------------------------------------------------------------
// Experiment loop

void TVentPpal::Reiniciar()
{
    FIteracion = 0;
    for (int p = 1; p <= FNumSel; p++) {
        const int s = FNumCong + p - 1;
        Chart1->Serie(s)->Limpiar();
        TSerie* media = Chart1->Serie(s + 9);
        media->Limpiar();
        for (std::size_t j = 0; j < FSuma[p].size(); j++) {
            FMin[p][j] = 1e20;
            FMax[p][j] = 0;
            FSuma[p][j] = 0;
            media->AgregarPunto(FAlgs->Tam(static_cast<int>(j)), 0);
        }
    }
    FPaneles[0]->setText("Iteración: 0");
    FPaneles[1]->setText("---");
    FPaneles[2]->clear();
}

void TVentPpal::Medir(int a, int j, double& x, double& y)
{
    const auto inicio = std::chrono::steady_clock::now();
    // What decides how long a measurement takes: algorithm, size and initialisation.
    const std::uint64_t clave = std::uint64_t(a) << 59 | std::uint64_t(FAlgs->FTipoIni) << 56 |
                                std::uint64_t(FAlgs->Tam(j)) << 32 |
                                std::bit_cast<std::uint32_t>(static_cast<float>(FAlgs->FParamIni));
    FMedidor.Ejecutar(clave, [&] { FAlgs->Medir(a, j, x, y); }, [&] {
        const auto s = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - inicio);
        if (s.count() < 1) return;
        std::string nombre;
        FAlgs->NombreAlgoritmo(a, nombre);
        FPaneles[2]->setText(QString("Midiendo %1 (N = %2): %3 s")
                                 .arg(QString::fromStdString(nombre)).arg(FAlgs->Tam(j)).arg(s.count()));
    });
    FPaneles[2]->clear();
}

void TVentPpal::Iteracion()
{
    const int numTams = FAlgs->NumTams();
    for (int j = 0; j < numTams; j++) {
        FPaneles[1]->setText(QString("N = %1").arg(FAlgs->Tam(j)));
        for (int p = 1; p <= FNumSel; p++) {
            const int s = FNumCong + p - 1;
            double x = 0, y = 0;
            Medir(FSel[p], j, x, y);
            Chart1->Serie(s)->AgregarPunto(x, y);
            if (y < FMin[p][j]) FMin[p][j] = y;
            if (y > FMax[p][j]) FMax[p][j] = y;
            FSuma[p][j] += y;
            Chart1->Serie(s + 9)->FijarY(j, FSuma[p][j] / (FIteracion + 1));
        }
    }
    FIteracion++;
    FPaneles[0]->setText(QString("Iteración: %1").arg(FIteracion));
}

void TVentPpal::ActPasoExecute()
{
    Comenzar();
    TAlSalir fin{[this] { Terminar(); }};
    if (FReiniciar) Reiniciar();
    FReiniciar = false;
    Iteracion();
}

void TVentPpal::ActEjecutarExecute()
{
    Comenzar();
    FParar = false;
    if (FReiniciar) Reiniciar();
    FReiniciar = false;
    ActEjecutar->setEnabled(false);
    ActPausar->setEnabled(true);
    ActDetener->setEnabled(true);
    lisMedida->setEnabled(false);
    lisAlgs->setEnabled(false);
    ActNube->setEnabled(false);
    const bool congelar = ActCongelar->isEnabled(), descongelar = ActDescongelar->isEnabled();
    ActCongelar->setEnabled(false);
    ActDescongelar->setEnabled(false);
    // Also when an error ends the run, the commands get their normal states back.
    TAlSalir fin{[=, this] {
        ActEjecutar->setEnabled(true);
        ActPausar->setEnabled(false);
        ActDetener->setEnabled(false);
        lisMedida->setEnabled(true);
        lisAlgs->setEnabled(true);
        ActNube->setEnabled(true);
        ActCongelar->setEnabled(congelar);
        ActDescongelar->setEnabled(descongelar);
        Terminar();
    }};
    while (!FParar) {
        Iteracion();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
}

void TVentPpal::ActPausarExecute() { FParar = true; }

void TVentPpal::ActDetenerExecute()
{
    FParar = true;
    FReiniciar = true;
}

void TVentPpal::ActNubeExecute()
{
    FReiniciar = true;
    FAlgs->FNube = ActNube->isChecked();
    ActNube->setIcon(Imagen(ActNube->isChecked() ? 4 : 3));
    ActNube->setProperty("Imagen", ActNube->isChecked() ? 4 : 3);
}

// ---------------------------------------------------------------------------
// Selection and presentation

QString TVentPpal::TextoMedida() const
{
    static const char* const abreviaturas[5] = {"Comp", "Movs", "Llam. Tot.", "Llam. Pen.", "Suma Pond."};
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
    return abreviaturas[lisMedida->currentIndex()] + ini;
}

void TVentPpal::ActualizarTitulo()
{
    QStringList lineas;
    for (int k = 1; k <= FNumCong; k++) lineas << FTitulosCong[k];
    int k = FNumCong;
    for (int i = 0; i < lisAlgs->count(); i++) {
        if (lisAlgs->item(i)->checkState() != Qt::Checked) continue;
        k++;
        std::string nombre;
        FAlgs->NombreAlgoritmo(i, nombre);
        FTitulosCong[k] = QString("Alg. %1: %2 [%3]").arg(k).arg(QString::fromStdString(nombre), TextoMedida());
        lineas << FTitulosCong[k];
    }
    Chart1->FijarTitulo(lineas);
}

void TVentPpal::lisAlgsClickCheck(QListWidgetItem* item)
{
    int marcados = 0;
    for (int i = 0; i < lisAlgs->count(); i++) marcados += lisAlgs->item(i)->checkState() == Qt::Checked;
    // Over the limit the new check mark is taken back, so that the selection,
    // the title and the series stay as they were.
    if (item->checkState() == Qt::Checked && FNumCong + marcados > MaxSeries) {
        const QSignalBlocker bloqueo(lisAlgs);
        item->setCheckState(Qt::Unchecked);
        throw EVartelo("No se pueden comparar más de " + std::to_string(MaxSeries) + " algoritmos!");
    }
    ActualizarTitulo();
    FNumSel = 0;
    for (int i = 0; i < lisAlgs->count(); i++)
        if (lisAlgs->item(i)->checkState() == Qt::Checked) FSel[++FNumSel] = i;
    for (int s = FNumCong; s < MaxSeries; s++) Chart1->Serie(s)->FijarActiva(s < FNumCong + FNumSel);
    Reiniciar();
    ActEjecutar->setEnabled(FNumSel > 0);
    ActPaso->setEnabled(FNumSel > 0);
    ActCongelar->setEnabled(FNumSel > 0);
    ActDescongelar->setEnabled(FNumCong > 0);
}

void TVentPpal::lisMedidaChange()
{
    FReiniciar = true;
    FAlgs->FijarMedida(static_cast<TMedida>(lisMedida->currentIndex()), -1, -1, -1);
    ActualizarTitulo();
}

void TVentPpal::ActCongelarExecute()
{
    if (FNumSel == 0) return;
    FNumCong += FNumSel;
    FNumSel = 0;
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
    FNumCong = 0;
    FNumSel = 0;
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
    FReiniciar = true;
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
    for (int s = 9; s < 9 + FNumCong + FNumSel; s++) Chart1->Serie(s)->FijarActiva(v);
}

void TVentPpal::N3D1Click() { Chart1->FijarVista3D(N3D1->isChecked()); }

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
    FReiniciar = true;
    ActualizarTitulo();
}

void TVentPpal::ActOpcPtosExecute()
{
    DlgPtos->Mostrar(FAlgs.get());
    const std::size_t numTams = FAlgs->NumTams();
    for (int p = 1; p <= MaxSeries; p++) {
        FSuma[p].resize(numTams, 0.0);
        FMin[p].resize(numTams, 0.0);
        FMax[p].resize(numTams, 0.0);
    }
    FReiniciar = true;
    ReponerMedias();
    FRehacerCurva[1] = true;
    FRehacerCurva[2] = true;
    const int actual = DlgCurva->FNumCurva;
    TAlSalir fin{[actual] { DlgCurva->FNumCurva = actual; }};
    for (int c = 1; c <= 2; c++) {
        if (!Chart1->Serie(17 + c)->Activa()) continue;
        DlgCurva->FNumCurva = c;
        DibujarCurva(this);
    }
}

// The live mean lines follow a new size list at once, one point per size, so
// that a run going on when the list changes keeps measuring into them.
void TVentPpal::ReponerMedias()
{
    for (int p = 1; p <= FNumSel; p++) {
        TSerie* media = Chart1->Serie(FNumCong + p - 1 + 9);
        media->Limpiar();
        for (int j = 0; j < FAlgs->NumTams(); j++)
            media->AgregarPunto(FAlgs->Tam(j), FIteracion > 0 ? FSuma[p][j] / FIteracion : 0.0);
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
    Chart1->Serie(17 + c)->FijarActiva(Sender != nullptr);
    if (!Sender) return;
    if (DlgCurva->chkUnir->isChecked()) {
        CalcularCurva(1);
        CalcularCurva(2);
    } else {
        CalcularCurva(c);
    }
}

void TVentPpal::CalcularCurva(int c)
{
    TSerie* serie = Chart1->Serie(17 + c);
    if (FRehacerCurva[c]) serie->Limpiar();
    const double a = DlgCurva->FA[c], b = DlgCurva->FB[c];
    const int numTams = FAlgs->NumTams();
    double K = DlgCurva->FK[c];
    switch (DlgCurva->FModoK[c]) {
    case mkAutoMin:
        K = 1e10;
        for (int i = numTams / 3; i < numTams; i++) {
            const double r = Dividir(FMin[1][i], F(FAlgs->Tam(i), a, b));
            if (r < K) K = r;
        }
        break;
    case mkAutoMax:
        K = 0;
        for (int i = numTams / 3; i < numTams; i++) {
            const double r = Dividir(FMax[1][i], F(FAlgs->Tam(i), a, b));
            if (r > K) K = r;
        }
        break;
    case mkAutoMed: {
        const int h = numTams - 1;
        const int m = DlgCurva->chkPtoMedio->isChecked() ? (h + 1) / 2 : h;
        const double n = FAlgs->Tam(m);
        K = Dividir(FSuma[1][m], Finito(F(n, a, b) * FIteracion));
        break;
    }
    default:
        break;
    }
    if (DlgCurva->FModoK[c] >= mkAutoMin && DlgCurva->FModoK[c] <= mkAutoMed) {
        DlgCurva->FK[c] = K;
        DlgCurva->ActualizarK();
    }
    for (int i = 0; i < numTams; i++) {
        const double n = FAlgs->Tam(i);
        const double y = Finito(K * F(n, a, b));
        if (FRehacerCurva[c]) serie->AgregarPunto(n, y);
        else serie->FijarY(i, y);
    }
    FRehacerCurva[c] = false;
}
