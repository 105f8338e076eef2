// The window's commands, its menu bar, tool bar, the chart's menu and the
// status bar, with their names, images and keys; their texts, in the language
// in use; and the window's size.
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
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

// The resource name is padded to two digits: 5 becomes ":/imagenes/05.svg".
QIcon Imagen(int i)
{
    return QIcon(QString(":/imagenes/%1.svg").arg(i, 2, 10, QChar('0')));
}

}  // namespace

// The window owns the action as its parent. Its text stays empty until Rotulo fills it. The object
// name, the category and the image number are stored on the action, so code holding only the
// action can read them; an image of -1 leaves it without an icon.
QAction* TVentPpal::CrearAccion(const char* nombre, const QString& categoria, int imagen, QKeySequence tecla)
{
    auto* a = new QAction(imagen >= 0 ? Imagen(imagen) : QIcon(), {}, this);
    a->setObjectName(nombre);
    a->setProperty("Categoria", categoria);
    a->setProperty("Imagen", imagen);
    a->setShortcut(tecla);
    return a;
}

void TVentPpal::CrearAcciones()
{
    // Rotulo reads each shortcut to write the tool tip, so the keys set here must be in place
    // before Rotular runs.
    ActImprimir = CrearAccion("ActImprimir", "Principal", 13, QKeySequence::Print);
    ActPaso = CrearAccion("ActPaso", "Animacion", 10, Qt::Key_F2);
    ActEjecutar = CrearAccion("ActEjecutar", "Animacion", 0, Qt::Key_F3);
    ActPausar = CrearAccion("ActPausar", "Animacion", 1, Qt::Key_F4);
    ActDetener = CrearAccion("ActDetener", "Animacion", 2, Qt::Key_F5);
    // Cancelar shares Detener's image but has its own key, Escape.
    ActCancelar = CrearAccion("ActCancelar", "Animacion", 2, Qt::Key_Escape);
    ActVerEjecucion = CrearAccion("ActVerEjecucion", "Animacion", 14, Qt::Key_F6);
    ActCongelar = CrearAccion("ActCongelar", "Congelación", 9);
    ActDescongelar = CrearAccion("ActDescongelar", "Congelación", 12);
    ActOpcIni = CrearAccion("ActOpcIni", "Opciones", 5, Qt::Key_F10);
    ActOpcPtos = CrearAccion("ActOpcPtos", "Opciones", 6);
    ActNube = CrearAccion("ActNube", "Opciones", 4);
    ActOpcPesos = CrearAccion("ActOpcPesos", "Opciones", 7);
    ActNucleos = CrearAccion("ActNucleos", "Opciones", -1);
    ActCopiarDatos = CrearAccion("ActCopiarDatos", "Datos", -1, Qt::CTRL | Qt::Key_C);
    ActCopiarMedias = CrearAccion("ActCopiarMedias", "Datos", -1, Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    ActExportarDatos = CrearAccion("ActExportarDatos", "Datos", -1, Qt::CTRL | Qt::Key_E);
    ActGuardarImagen = CrearAccion("ActGuardarImagen", "Datos", -1, Qt::CTRL | Qt::Key_I);
    ActAyuda = CrearAccion("ActAyuda", "Principal", -1, Qt::Key_F1);
    ActAcercaDe = CrearAccion("ActAcercaDe", "Principal", -1);
    ActNuevo = CrearAccion("ActNuevo", "Archivo", -1, Qt::CTRL | Qt::Key_N);
    ActAbrir = CrearAccion("ActAbrir", "Archivo", -1, Qt::CTRL | Qt::Key_O);
    ActGuardar = CrearAccion("ActGuardar", "Archivo", -1, Qt::CTRL | Qt::Key_S);
    ActGuardarComo = CrearAccion("ActGuardarComo", "Archivo", -1, Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    ActSalir = CrearAccion("ActSalir", "Archivo", -1, Qt::CTRL | Qt::Key_Q);
    ActDeshacer = CrearAccion("ActDeshacer", "Archivo", -1, Qt::CTRL | Qt::Key_Z);
    ActRehacer = CrearAccion("ActRehacer", "Archivo", -1, Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    ActPredecir = CrearAccion("ActPredecir", "Práctica", 15, Qt::Key_F7);
    ActComprobar = CrearAccion("ActComprobar", "Práctica", 16);
    ActVerificar = CrearAccion("ActVerificar", "Práctica", -1);
    ActPaletaAccesible = CrearAccion("ActPaletaAccesible", "Vista", -1);
    ActIdiomaEspanol = CrearAccion("ActIdiomaEspanol", "Vista", -1);
    ActIdiomaIngles = CrearAccion("ActIdiomaIngles", "Vista", -1);
    // These two take the desktop theme's icons when the theme has them, and the bundled SVGs
    // otherwise.
    ActAbrir->setIcon(QIcon::fromTheme("document-open", QIcon(":/imagenes/abrir.svg")));
    ActGuardar->setIcon(QIcon::fromTheme("document-save", QIcon(":/imagenes/guardar.svg")));
    // Each toggles its own check mark before its handler runs.
    for (QAction* a : {ActNube, ActPaletaAccesible, ActIdiomaEspanol, ActIdiomaIngles}) a->setCheckable(true);
    // The point cloud starts switched on.
    ActNube->setChecked(true);
    // A QActionGroup is exclusive by default, so checking one language unchecks the other.
    auto* idiomas = new QActionGroup(this);
    idiomas->addAction(ActIdiomaEspanol);
    idiomas->addAction(ActIdiomaIngles);

    // Curva1 is left uncheckable; the other six chart actions below toggle a setting and show a
    // check mark.
    Curva1 = CrearAccion("Curva1", "Vista", -1);
    Mostrarcomopuntos1 = CrearAccion("Mostrarcomopuntos1", "Vista", -1);
    Mostrarmedia1 = CrearAccion("Mostrarmedia1", "Vista", -1);
    N3D1 = CrearAccion("N3D1", "Vista", -1);
    EscalaLog1 = CrearAccion("EscalaLog1", "Vista", -1);
    ActMinMax = CrearAccion("ActMinMax", "Vista", -1);
    Leyes1 = CrearAccion("Leyes1", "Vista", -1);
    for (QAction* a : {Mostrarcomopuntos1, Mostrarmedia1, N3D1, EscalaLog1, ActMinMax, Leyes1}) a->setCheckable(true);
}

// The menu bar holds every command once; the chart's menu, opened by its
// button, a right click or the menu key, those of the chart and the data.
void TVentPpal::CrearMenus()
{
    // With no parent the menu goes on the menu bar, otherwise it is nested in the parent. Its
    // title stays empty until Rotular sets it.
    auto Menu = [this](QMenu* padre, const char* nombre) {
        QMenu* m = padre ? padre->addMenu(QString()) : menuBar()->addMenu(QString());
        m->setObjectName(nombre);
        return m;
    };
    menuBar()->setObjectName("MenuPrincipal");
    menuArchivo = Menu(nullptr, "menuArchivo");
    menuArchivo->addActions({ActNuevo, ActAbrir});
    // Created empty here, between Abrir and Guardar.
    Recientes1 = Menu(menuArchivo, "Recientes1");
    menuArchivo->addActions({ActGuardar, ActGuardarComo});
    menuArchivo->addSeparator();
    menuArchivo->addActions({ActExportarDatos, ActGuardarImagen, ActImprimir});
    menuArchivo->addSeparator();
    menuArchivo->addAction(ActSalir);
    menuEditar = Menu(nullptr, "menuEditar");
    menuEditar->addActions({ActDeshacer, ActRehacer});
    menuEditar->addSeparator();
    menuEditar->addActions({ActCopiarDatos, ActCopiarMedias});
    menuMedir = Menu(nullptr, "menuMedir");
    menuMedir->addActions({ActPaso, ActEjecutar, ActPausar, ActDetener, ActCancelar});
    menuMedir->addSeparator();
    menuMedir->addActions({ActVerEjecucion, ActCongelar, ActDescongelar});
    menuMedir->addSeparator();
    menuMedir->addActions({ActOpcIni, ActOpcPtos, ActOpcPesos, ActNube, ActNucleos});
    menuVer = Menu(nullptr, "menuVer");
    menuVer->addActions({Mostrarcomopuntos1, Mostrarmedia1, ActMinMax, N3D1, EscalaLog1});
    menuVer->addSeparator();
    // ActTablaMedias, ActEnunciado, ActCociente and ActDuplicacion are not made in CrearAcciones,
    // so they must exist before this runs.
    menuVer->addActions({Leyes1, ActTablaMedias, Curva1});
    menuVer->addSeparator();
    menuVer->addAction(ActPaletaAccesible);
    menuIdioma = Menu(menuVer, "menuIdioma");
    menuIdioma->addActions({ActIdiomaEspanol, ActIdiomaIngles});
    menuPractica = Menu(nullptr, "menuPractica");
    menuPractica->addActions({ActEnunciado, ActPredecir, ActComprobar});
    menuPractica->addSeparator();
    menuPractica->addActions({ActCociente, ActDuplicacion});
    menuPractica->addSeparator();
    menuPractica->addAction(ActVerificar);
    menuAyuda = Menu(nullptr, "menuAyuda");
    menuAyuda->addActions({ActAyuda, ActAcercaDe});

    // ToolButton15 uses this menu in CrearBarra, so CrearMenus has to run before CrearBarra. The
    // same actions appear here and in the menu bar, so their check marks stay in step.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    PopupMenu1->addAction(Curva1);
    // Separators are named N1, N2 and N3; only the first is kept in a member.
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName("N1");
    PopupMenu1->addActions({Mostrarcomopuntos1, Mostrarmedia1, N3D1, EscalaLog1, ActMinMax, Leyes1});
    PopupMenu1->addSeparator()->setObjectName("N2");
    PopupMenu1->addActions({ActVerEjecucion, ActPredecir, ActComprobar, ActCociente, ActDuplicacion});
    PopupMenu1->addSeparator()->setObjectName("N3");
    PopupMenu1->addActions({ActCopiarDatos, ActCopiarMedias, ActExportarDatos, ActGuardarImagen});
}

void TVentPpal::CrearBarra()
{
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName("ToolBar1");
    // Fixed in place, showing 16-pixel icons without text.
    ToolBar1->setMovable(false);
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBar1->setContentsMargins(3, 0, 0, 0);
    addToolBar(ToolBar1);

    ToolBar1->addAction(ActAbrir);
    // The file buttons get names of their own and stay out of the numbering below.
    ToolBar1->widgetForAction(ActAbrir)->setObjectName("btnAbrir");
    ToolBar1->addAction(ActGuardar);
    ToolBar1->widgetForAction(ActGuardar)->setObjectName("btnGuardar");
    ToolBar1->addSeparator();

    // Each numbered button and separator gets the next ToolButtonN name, and 15 is skipped.
    // Traced: Imprimir 1, separator 2, Paso to Detener 3–6, separator 7, Congelar 8, Descongelar
    // 9, separator 10, OpcIni 11, OpcPtos 12, Nube 13. The separators after ToolButton15 and after
    // btnAlgs are 14 and 16, and OpcPesos is 17.
    int numero = 0;
    auto Nombrar = [&](QWidget* w) {
        if (++numero == 15) ++numero;  // ToolButton15 is the drop-down button
        w->setObjectName(QString("ToolButton%1").arg(numero));
    };
    auto Boton = [&](QAction* a) {
        ToolBar1->addAction(a);
        Nombrar(ToolBar1->widgetForAction(a));
    };
    // widgetForAction on the separator's action returns the separator widget, which then gets its
    // number.
    auto Separador = [&] { Nombrar(ToolBar1->widgetForAction(ToolBar1->addSeparator())); };

    Boton(ActImprimir);
    Separador();
    for (QAction* a : {ActPaso, ActEjecutar, ActPausar, ActDetener}) Boton(a);
    // These two get their own names and do not advance the count.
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

    // InstantPopup opens PopupMenu1 on any click, with no separate arrow.
    ToolButton15 = new QToolButton(ToolBar1);
    ToolButton15->setObjectName("ToolButton15");
    ToolButton15->setIcon(Imagen(8));
    ToolButton15->setMenu(PopupMenu1);
    ToolButton15->setPopupMode(QToolButton::InstantPopup);
    ToolButton15->setAutoRaise(true);
    ToolBar1->addWidget(ToolButton15);
    Separador();

    // The algorithms as a drop-down check list: all fourteen at a glance, each
    // with its check mark; the button says which are checked.
    btnAlgs = new QToolButton(ToolBar1);
    btnAlgs->setObjectName("btnAlgs");
    btnAlgs->setPopupMode(QToolButton::InstantPopup);
    btnAlgs->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* menuAlgs = new QMenu(btnAlgs);
    menuAlgs->setObjectName("menuAlgs");
    // Embedded in the menu through a QWidgetAction. The scroll bars are off because Dimensionar
    // sizes the list to show every row; uniform item sizes let it multiply one row's height.
    lisAlgs = new QListWidget(menuAlgs);
    lisAlgs->setObjectName("lisAlgs");
    lisAlgs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lisAlgs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lisAlgs->setUniformItemSizes(true);
    lisAlgs->setFrameShape(QFrame::NoFrame);
    // One unchecked, user-checkable row per algorithm, with no text yet; Rotular writes the names
    // by row index.
    for (int i = 0; i < TAlgoritmos::NumAlgs; i++) {
        auto* item = new QListWidgetItem(lisAlgs);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // Keyboard movement starts at the first row.
    lisAlgs->setCurrentRow(0);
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
    lisMedida->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // One empty entry per measure name; Rotular fills them in by index, and the box then widens to
    // its longest text.
    for (std::size_t m = 0; m < NombresMedida.size(); m++) lisMedida->addItem(QString());
    ToolBar1->addWidget(lisMedida);
    // A 3-pixel spacer before the weights button.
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
    // Three panels on the right side of the bar, as permanent widgets, so temporary messages do
    // not hide them.
    for (int i = 0; i < 3; i++) {
        FPaneles[i] = new QLabel(StatusBar1);
        FPaneles[i]->setObjectName(QString("Panel%1").arg(i));
        FPaneles[i]->setFrameShape(QFrame::Panel);
        FPaneles[i]->setFrameShadow(QFrame::Sunken);
        FPaneles[i]->setTextFormat(Qt::PlainText);
        // The first two panels hold short figures and are centred.
        if (i < 2) FPaneles[i]->setAlignment(Qt::AlignCenter);
        // The last panel takes the rest: it tells what a long measurement is doing.
        StatusBar1->addPermanentWidget(FPaneles[i], i == 2 ? 1 : 0);
    }
}

// A command's texts: what a menu shows, and what its tool tip and the status
// bar say, with its key as the desktop writes it ("Paso (F2)").
void TVentPpal::Rotulo(QAction* a, const QString& texto, const QString& pista)
{
    a->setText(texto);
    a->setStatusTip(pista);
    // The tool tip repeats the status text and adds the key when there is one: ActPaso, with F2,
    // gets "Ejecutar una iteración (F2)". A command with no key, such as ActNube, shows the status
    // text alone. A key changed later needs Rotulo again.
    const QString tecla = a->shortcut().toString(QKeySequence::NativeText);
    a->setToolTip(tecla.isEmpty() ? pista : QString("%1 (%2)").arg(pista, tecla));
}

// Every text of the window and its commands, in the language in use.
void TVentPpal::Rotular()
{
    // Every text goes through tr, so calling Rotular again after the language changes relabels
    // everything. An & marks the menu mnemonic.
    Rotulo(ActImprimir, tr("&Imprimir…"), tr("Imprimir gráfico"));
    Rotulo(ActPaso, tr("Paso a paso"), tr("Ejecutar una iteración"));
    Rotulo(ActEjecutar, tr("&Ejecutar"), tr("Ejecutar algoritmo(s)"));
    Rotulo(ActPausar, tr("&Pausar"), tr("Pausar ejecución"));
    Rotulo(ActDetener, tr("Detener"), tr("Detener ejecución"));
    Rotulo(ActCancelar, tr("Cancelar iteración"),
           tr("Cancelar la iteración en curso, lo que se esté guardando o la verificación"));
    Rotulo(ActVerEjecucion, tr("Ver una ejecución…"),
           tr("Ver los algoritmos marcados ordenar un mismo vector, operación a operación"));
    Rotulo(ActCongelar, tr("Congelar gráficos"), tr("Congelar gráficos actuales"));
    Rotulo(ActDescongelar, tr("Descongelar"), tr("Suprimir gráficos congelados"));
    Rotulo(ActOpcIni, tr("Inicialización…"), tr("Opciones de inicialización del vector"));
    Rotulo(ActOpcPtos, tr("Tamaños de medida…"), tr("Distribución de los tamaños"));
    Rotulo(ActNube, tr("Nube de puntos"), tr("Nube de puntos sí/no"));
    Rotulo(ActNucleos, tr("Núcleos…"), tr("Cuántos núcleos del ordenador miden a la vez"));
    Rotulo(ActOpcPesos, tr("Establecer Pesos…"), tr("Establecer los pesos de cada operación"));
    Rotulo(ActCopiarDatos, tr("Copiar datos"), tr("Copiar los datos del gráfico como una tabla"));
    Rotulo(ActCopiarMedias, tr("Copiar tabla de medias"),
           tr("Copiar la media de cada tamaño de cada serie, una fila por tamaño"));
    Rotulo(ActExportarDatos, tr("&Exportar datos…"),
           tr("Guardar los datos del gráfico, la tabla de medias o las de la práctica en un archivo CSV"));
    Rotulo(ActGuardarImagen, tr("Guardar &gráfico…"), tr("Guardar el gráfico como imagen PNG, SVG o PDF"));
    Rotulo(ActAyuda, tr("&Guía"), tr("Guía de uso de Vartelo"));
    Rotulo(ActAcercaDe, tr("&Acerca de Vartelo"), tr("Qué es Vartelo, su versión y su licencia"));
    Rotulo(ActNuevo, tr("&Nuevo"), tr("Empezar un experimento nuevo"));
    Rotulo(ActAbrir, tr("&Abrir…"), tr("Abrir un experimento guardado"));
    Rotulo(ActGuardar, tr("&Guardar"), tr("Guardar el experimento"));
    Rotulo(ActGuardarComo, tr("Guardar &como…"), tr("Guardar el experimento con otro nombre"));
    Rotulo(ActSalir, tr("&Salir"), tr("Cerrar Vartelo"));
    Rotulo(ActPredecir, tr("Predecir…"),
           tr("Predecir la ley de cada serie, y su valor en el tamaño mayor, antes de medir"));
    Rotulo(ActComprobar, tr("Comprobar predicciones"), tr("Comparar lo predicho con la ley ajustada y con lo medido"));
    Rotulo(ActEnunciado, tr("Enunciado de la práctica"), tr("Mostrar el enunciado de la práctica"));
    Rotulo(ActCociente, tr("Cociente con una ley…"),
           tr("Dividir cada media entre una ley: si la ley es la buena, el cociente se vuelve constante"));
    Rotulo(ActTablaMedias, tr("Tabla de medias"), tr("La media de cada tamaño de cada serie, como tabla"));
    Rotulo(ActDuplicacion, tr("Tabla de duplicación"), tr("Cómo crece cada media al doblar el tamaño: el exponente de la ley"));
    Rotulo(ActVerificar, tr("Verificar experimento"),
           tr("Medir de nuevo cada punto y comprobar que es el que mide el programa"));
    Rotulo(ActPaletaAccesible, tr("Colores aptos para daltonismo"),
           tr("Colores que se distinguen también con daltonismo; cada serie con su forma y su trazo"));
    // The language names are not translated, so each reads in its own language whatever the
    // current one is.
    Rotulo(ActIdiomaEspanol, "Español", "Español");
    Rotulo(ActIdiomaIngles, "English", "English");
    Rotulo(Curva1, tr("&Curva…"), tr("Definir las curvas de referencia"));
    Rotulo(Mostrarcomopuntos1, tr("Mostrar como puntos"), tr("Dibujar cada medida como un punto pequeño"));
    Rotulo(Mostrarmedia1, tr("Mostrar media(s)"), tr("Mostrar la media de cada tamaño"));
    Rotulo(N3D1, tr("Gráficos 3D"), tr("Una serie tras otra, en perspectiva"));
    Rotulo(EscalaLog1, tr("Escala logarítmica"), tr("Los dos ejes en escala logarítmica"));
    Rotulo(ActMinMax, tr("Mostrar mínimo y máximo"), tr("El mínimo y el máximo de cada tamaño, alrededor de su media"));
    Rotulo(Leyes1, tr("Ajuste de leyes"), tr("La ley de crecimiento de cada serie"));

    menuArchivo->setTitle(tr("&Archivo"));
    Recientes1->setTitle(tr("Experimentos recientes"));
    menuEditar->setTitle(tr("&Editar"));
    menuMedir->setTitle(tr("&Medir"));
    menuVer->setTitle(tr("&Ver"));
    menuIdioma->setTitle(tr("Idioma"));
    menuPractica->setTitle(tr("&Práctica"));
    menuAyuda->setTitle(tr("A&yuda"));
    ToolButton15->setToolTip(tr("Curvas, vista y datos (tecla de menú)"));
    lisMedida->setToolTip(tr("Operación medida"));
    lisMedida->setAccessibleName(tr("Operación medida"));
    lisAlgs->setToolTip(tr("Algoritmo(s)"));
    lisAlgs->setAccessibleName(tr("Algoritmos que se miden"));
    const QSignalBlocker bloqueo(lisAlgs);  // a name is no user's check mark
    for (int i = 0; i < lisAlgs->count(); i++) {
        // Row i is the algorithm with index i; CrearBarra made exactly TAlgoritmos::NumAlgs rows.
        // The tool tip repeats the name.
        lisAlgs->item(i)->setText(QString::fromStdString(NombreAlgoritmo(i)));
        lisAlgs->item(i)->setToolTip(lisAlgs->item(i)->text());
    }
    // Entry m takes measure m's name.
    for (int m = 0; m < lisMedida->count(); m++) lisMedida->setItemText(m, QString::fromStdString(NombreMedida(m)));
    btnAlgs->setAccessibleName(tr("Algoritmos"));
    ToolButton15->setAccessibleName(tr("Menú del gráfico"));
    for (QLabel* panel : FPaneles) panel->setAccessibleName(tr("Barra de estado"));
}

// Sizes from the contents and the font in use: the algorithm list shows its
// longest name whole, one entry high; the panels hold their longest texts;
// the window has room for the tool bar in one row and for nine series, as
// far as the screen allows.
void TVentPpal::Dimensionar()
{
    // The widest row plus 8, and every row's height plus 4. This matches the scroll bars being
    // off. It depends on the names, so Rotular must have run first.
    lisAlgs->setFixedSize(lisAlgs->sizeHintForColumn(0) + 8, lisAlgs->sizeHintForRow(0) * lisAlgs->count() + 4);
    // The button is 24 pixels wider than the list it opens.
    btnAlgs->setFixedWidth(lisAlgs->width() + 24);
    ActualizarBotonAlgs();  // its text fits the width it now has
    const QFontMetrics fm(FPaneles[0]->font());
    // Each minimum width is a sample of the longest text the panel shows, plus 16. The samples go
    // through tr, so the widths follow the language.
    FPaneles[0]->setMinimumWidth(fm.horizontalAdvance(tr("Iteración: 000000")) + 16);
    FPaneles[1]->setMinimumWidth(fm.horizontalAdvance("N = 10000000") + 16);
    FPaneles[2]->setMinimumWidth(
        fm.horizontalAdvance(tr("Midiendo Ordenación Burbuja (sac), N = 10000 (50/50): 59 min 59 s")) + 16);
}

// The first time, three quarters of the screen; later, as it was left.
void TVentPpal::ColocarVentana()
{
    const QRect pantalla = screen()->availableGeometry();
    // At least 638 pixels wide, room for the whole tool bar plus 16, or three quarters of the
    // screen, whichever is largest. Then it is bounded by the screen. On a 1920 × 1040 work area
    // this gives 1440 × 780 unless the tool bar needs more.
    const int ancho = std::max({638, ToolBar1->sizeHint().width() + 16, pantalla.width() * 3 / 4});
    QSize tam(ancho, std::max(450, pantalla.height() * 3 / 4));
    tam = tam.boundedTo(pantalla.size() - QSize(16, 48));  // the window manager's frame
    resize(tam);
    // Centred on the screen before any saved geometry is applied.
    move(pantalla.center() - rect().center());
    // The saved geometry and bar state replace the computed size when they were stored. Without
    // one, restoreGeometry returns false and leaves the size above.
    restoreGeometry(LeerAjuste(TClave::Geometria).toByteArray());
    restoreState(LeerAjuste(TClave::EstadoVentana).toByteArray());
}
