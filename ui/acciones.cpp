// The window's commands, its tool bar, the chart's menu and the status bar,
// with their names, texts, images and keys; and the window's size.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include "claves.h"
#include "grafico.h"
#include "textos.h"
#include "vPpal.h"

namespace {

QIcon Imagen(int i)
{
    return QIcon(QString(":/imagenes/%1.svg").arg(i, 2, 10, QChar('0')));
}

}  // namespace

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
    ActPredecir = CrearAccion("ActPredecir", "Predecir…", "Práctica",
                              "Predecir la ley de cada serie, y su valor en el tamaño mayor, antes de medir", 15);
    ActPredecir->setShortcut(Qt::Key_F7);
    ActComprobar = CrearAccion("ActComprobar", "Comprobar predicciones", "Práctica",
                               "Comparar lo predicho con la ley ajustada y con lo medido", 16);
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

}

// The chart's menu: the view, the curves, the data out, the files.
void TVentPpal::CrearMenuGraficos()
{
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
    PopupMenu1->addActions({ActPredecir, ActComprobar});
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
    ToolBar1->addAction(ActPredecir);
    ToolBar1->widgetForAction(ActPredecir)->setObjectName("btnPredecir");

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

    // The first time, three quarters of the screen; later, as it was left.
    const QRect pantalla = screen()->availableGeometry();
    const int ancho = std::max({638, ToolBar1->sizeHint().width() + 16, pantalla.width() * 3 / 4});
    QSize tam(ancho, std::max(450, pantalla.height() * 3 / 4));
    tam = tam.boundedTo(pantalla.size() - QSize(16, 48));  // the window manager's frame
    resize(tam);
    move(pantalla.center() - rect().center());
    restoreGeometry(LeerAjuste(TClave::Geometria).toByteArray());
    restoreState(LeerAjuste(TClave::EstadoVentana).toByteArray());
}

