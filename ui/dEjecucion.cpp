/*
 * Replays how one or more sorting algorithms handle the same vector, one operation at a time.
 * TDlgEjecucion keeps a race (FCarrera) prepared from a typed or generated vector, and Preparar
 * builds one TPanelEjecucion per run in a grid of at most three columns. IrA and MostrarPaso move
 * every panel to a common step, driven by the step slider, the buttons, their keys, or a timer
 * whose Avanzar turns elapsed time into steps at the chosen speed. Each panel keeps its own state,
 * replaying forward from it or taking a snapshot, and TBarras draws that state, marking the
 * positions the last operation touched. FOnCambio is called after preparing, adjusting, showing
 * and hiding.
 */
#include "dEjecucion.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QShortcut>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <cmath>

#include "aplicacion.h"
#include "controles.h"
#include "grafico.h"
#include "numeros.h"
#include "textos.h"

// Starts null.
TDlgEjecucion* DlgEjecucion = nullptr;

// Dark blue and light orange: told apart by hue and by lightness alike, and
// both apart from the mid grey of the other bars.
const QColor TBarras::ColorComparada(0x1f, 0x3f, 0x99);
const QColor TBarras::ColorMovida(0xf5, 0x9b, 0x2a);

namespace {

// The colour of bars the last operation did not touch.
const QColor ColorBarra(0xa9, 0xb4, 0xc2);
// The colour of pending-call brackets other than the innermost, which is drawn in black.
const QColor ColorLlamada(0x55, 0x55, 0x55);

// Marks are char-sized so they fit the char vectors of TMarcas.
enum TMarca : char { mkNada, mkComparada, mkMovida };

// The positions the operation touches: in V, in A, and the key held aside.
struct TMarcas {
    // Indexed 1..n like the state's V and A; index 0 is never marked.
    std::vector<char> V, A;
    char tomada = mkNada;

    TMarcas(int n, const TOperacion* op) : V(n + 1, mkNada), A(n + 1, mkNada)
    {
        if (!op) return;
        // The position TOperacion::Tomada stands for the held key, so its mark goes to tomada
        // rather than into V.
        auto EnV = [&](int lugar, char marca) { (lugar == TOperacion::Tomada ? tomada : V[lugar]) = marca; };
        switch (op->tipo) {
        case opComparar: EnV(op->a, mkComparada); EnV(op->b, mkComparada); break;
        case opIntercambiar:
        case opMover:
        case opTomar:
        case opPoner: EnV(op->a, mkMovida); EnV(op->b, mkMovida); break;
        // opAAux marks a in V and b in A; opDeAux the other way round, a in A and b in V.
        case opAAux: V[op->a] = A[op->b] = mkMovida; break;
        case opDeAux: A[op->a] = V[op->b] = mkMovida; break;
        // Any other operation type marks nothing.
        default: break;
        }
    }
};

// Counters are shown with digit grouping; the value passes through a double, so it is exact only
// up to 2^53.
QString Numero(std::int64_t n) { return TextoAgrupado(static_cast<double>(n)); }

// "■ comparada": a swatch of the colour and what it means, told by the
// label's name.
QWidget* Muestra(QWidget* padre, const QColor& color, const char* nombre)
{
    auto* w = new QWidget(padre);
    auto* fila = new QHBoxLayout(w);
    fila->setContentsMargins(0, 0, 0, 0);
    auto* cuadro = new QLabel(w);
    QPixmap pixmap(12, 12);
    pixmap.fill(color);
    cuadro->setPixmap(pixmap);
    fila->addWidget(cuadro);
    // The label starts empty; Rotular finds it by this name and gives it its text.
    fila->addWidget(Control<QLabel>(w, nombre));
    return w;
}

// The smallest size of the chart's list that a run can have; 24 if none can.
int TamInicial(const std::vector<std::int32_t>& tams)
{
    // Zero means no usable size found yet.
    int tam = 0;
    for (std::int32_t n : tams)
        if (n >= TCarrera::MinTam && n <= TCarrera::MaxTam && (tam == 0 || n < tam)) tam = n;
    return tam == 0 ? 24 : tam;
}

// The clock's keys, and the button each one clicks.
const std::pair<Qt::Key, QToolButton* TDlgEjecucion::*> Teclas[] = {
    {Qt::Key_Space, &TDlgEjecucion::btnPlay}, {Qt::Key_Home, &TDlgEjecucion::btnInicio},
    {Qt::Key_Left, &TDlgEjecucion::btnAtras}, {Qt::Key_Right, &TDlgEjecucion::btnAdelante},
    {Qt::Key_End, &TDlgEjecucion::btnFin}};

// The platform theme's icon when it has one, the bundled SVG resource otherwise.
QToolButton* Boton(QWidget* padre, const char* nombre, const char* tema, const char* svg)
{
    auto* b = Control<QToolButton>(padre, nombre);
    b->setIcon(QIcon::fromTheme(tema, QIcon(QString(":/imagenes/%1.svg").arg(svg))));
    b->setAutoRaise(true);
    return b;
}

}  // namespace

// ---------------------------------------------------------------------------

TBarras::TBarras(const TEjecucion& ejecucion, QWidget* parent) : QWidget(parent), FEjecucion(ejecucion)
{
    // The bar scale is fixed once, from the state before the first operation, so a bar of a given
    // key keeps its height at every step.
    const TEstadoEjecucion inicio = ejecucion.Estado(0);
    // V is indexed from 1, so V[0] is skipped; at least one key is assumed.
    FMenor = *std::min_element(inicio.V.begin() + 1, inicio.V.end());
    FMayor = *std::max_element(inicio.V.begin() + 1, inicio.V.end());
    // Zero stays inside the range: with keys 5..9, FMenor becomes 0, and key 5 gets about 5/9 of
    // the height instead of the minimum.
    FMenor = std::min<Clave>(FMenor, 0);
    const TAlgoritmo& alg = DatosAlgoritmo(ejecucion.Algoritmo());
    // Which extra parts are drawn depends only on the algorithm's recording flags: the aux row,
    // the held-key slot, and call brackets for recursive algorithms.
    FAux = alg.grabado & grAux;
    FTomada = alg.grabado & grClaveAparte;
    FLlamadas = alg.recursivo;
    setMinimumHeight(30);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TBarras::Mostrar(const TEstadoEjecucion* estado)
{
    // Only the pointer is kept; the panel passes its own FEstado, which lives as long as the
    // panel.
    FEstado = estado;
    update();
}

void TBarras::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    // Before the first Mostrar, only the background is painted.
    if (!FEstado) return;
    const TEstadoEjecucion& e = *FEstado;
    const int n = static_cast<int>(e.V.size()) - 1;
    // The marks come from the operation that produced this state, number paso - 1; step 0 has
    // none.
    const TMarcas marcas(n, e.paso > 0 ? &FEjecucion.Operacion(e.paso - 1) : nullptr);

    // The held key has a place of its own on the left, one bar apart.
    const int primera = FTomada ? 2 : 0;
    // The width is shared among n bars plus two slots when a held key is shown: width 600, n = 28
    // and FTomada give 600 / 30 = 20 px per bar.
    const double ancho = static_cast<double>(width()) / (n + primera);
    // The call strip is at most 40 px, or a quarter of the height when that is smaller.
    const double altoLlam = FLlamadas ? std::min(40, height() / 4) : 0;
    const double hueco = 4;
    // The aux row takes 40 % of the height left after the call strip and the gap.
    const double altoAux = FAux ? (height() - altoLlam - hueco) * 0.4 : 0;
    const double altoV = height() - altoLlam - altoAux - (FAux ? hueco : 0);
    const double escala = static_cast<double>(FMayor) - FMenor;

    auto Barra = [&](int lugar, Clave v, double arriba, double alto, char marca) {
        const double minimo = std::min(AltoMinimo, alto);
        // Each bar is at least AltoMinimo tall (or the whole row, if that is lower), and the rest
        // grows with v - FMenor: with FMenor 0, FMayor 100 and alto 200, v = 50 gives minimo + 0.5
        // × (200 - minimo); when all keys are equal, every bar fills the row.
        const double h = minimo + (escala > 0 ? (static_cast<double>(v) - FMenor) / escala : 1) * (alto - minimo);
        // A one-pixel gap separates bars only when they are at least 4 px wide, and no bar is
        // narrower than 1 px.
        const QRectF r(lugar * ancho, arriba + alto - h, std::max(1.0, ancho - (ancho >= 4 ? 1 : 0)), h);
        p.fillRect(r, marca == mkComparada ? ColorComparada : marca == mkMovida ? ColorMovida : ColorBarra);
    };
    // V[i] goes to slot primera + i - 1; with a held key, slot 0 is the key, slot 1 stays empty,
    // and the bars start at slot 2.
    for (int i = 1; i <= n; i++) Barra(primera + i - 1, e.V[i], 0, altoV, marcas.V[i]);
    if (FTomada) {
        // The held key is drawn only while one is held; the dotted divider runs through the middle
        // of the empty slot 1.
        if (e.hayTomada) Barra(0, e.tomada, 0, altoV, marcas.tomada);
        p.setPen(QPen(palette().mid().color(), 1, Qt::DotLine));
        p.drawLine(QPointF(1.5 * ancho, 0), QPointF(1.5 * ancho, altoV));
    }
    if (FAux) {
        const double arriba = altoV + hueco;
        p.fillRect(QRectF(primera * ancho, arriba, n * ancho, altoAux), palette().alternateBase());
        for (int k = 1; k <= n; k++)
            if (e.A[k] != TAlgoritmos::Centinela) Barra(primera + k - 1, e.A[k], arriba, altoAux, marcas.A[k]);
    }
    if (!FLlamadas || e.pendientes.empty()) return;
    // Outermost first; the innermost, the call under way, in black.
    const double arriba = height() - altoLlam + 4;
    // Nested brackets are at most 5 px apart, closer when many calls are pending, so that all of
    // them fit in the strip.
    const double salto = std::min(5.0, (altoLlam - 5) / static_cast<double>(e.pendientes.size()));
    for (std::size_t d = 0; d < e.pendientes.size(); d++) {
        const TPendiente& c = e.pendientes[d];
        if (c.pri > c.ult) continue;  // an empty range
        // A bracket runs from the left edge of bar pri to the right edge of bar ult.
        const double y = arriba + d * salto, x1 = (primera + c.pri - 1) * ancho + 0.5, x2 = (primera + c.ult) * ancho - 1;
        // The last entry of pendientes is taken as the innermost call, the one under way.
        p.setPen(QPen(d + 1 == e.pendientes.size() ? Qt::black : ColorLlamada, 1));
        p.drawLine(QPointF(x1, y), QPointF(x2, y));
        p.drawLine(QPointF(x1, y), QPointF(x1, y - 3));
        p.drawLine(QPointF(x2, y), QPointF(x2, y - 3));
    }
}

// ---------------------------------------------------------------------------

TPanelEjecucion::TPanelEjecucion(const TEjecucion& ejecucion, int tamVector, QWidget* parent)
    : QFrame(parent), FEjecucion(ejecucion)
{
    const int a = ejecucion.Algoritmo();
    // The object name carries the algorithm's index, e.g. panAlg3.
    setObjectName(QString("panAlg%1").arg(a));
    setFrameShape(QFrame::StyledPanel);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(6, 4, 6, 4);
    capa->setSpacing(2);
    FMuestra = Etiqueta(this, "etqMuestra", QString());
    // The series swatch stays hidden until FijarSerie gives the panel a series.
    FMuestra->hide();
    auto* titulo = Etiqueta(this, "etqNombre", QString::fromStdString(NombreAlgoritmo(a)));
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(negrita);
    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(FMuestra);
    cabecera->addWidget(titulo, 1);
    capa->addLayout(cabecera);
    const int n = static_cast<int>(ejecucion.Estado(0).V.size()) - 1;
    // A run may hold fewer keys than the vector; the note then tells how many of them this
    // algorithm sorts.
    if (n < tamVector) {
        auto* nota = Etiqueta(this, "etqNota", TDlgEjecucion::tr("Solo los %1 primeros números").arg(n));
        nota->setToolTip(TDlgEjecucion::tr("Con más números, esta ordenación tardaría demasiado en verse"));
        capa->addWidget(nota);
    }
    FBarras = new TBarras(ejecucion, this);
    FBarras->setObjectName("Barras");
    capa->addWidget(FBarras, 1);

    FCuentas = new QGridLayout;
    FCuentas->setHorizontalSpacing(10);
    FCuentas->setVerticalSpacing(0);
    lblComp = Control<QLabel>(this, "lblComp");
    lblMov = Control<QLabel>(this, "lblMov");
    lblLlam = Control<QLabel>(this, "lblLlam");
    lblPend = Control<QLabel>(this, "lblPend");
    lblSuma = Control<QLabel>(this, "lblSuma");
    lblFin = Control<QLabel>(this, "lblFin");
    lblPend->setToolTip(TDlgEjecucion::tr("Llamadas abiertas ahora / la mayor profundidad registrada al cerrar una llamada"));
    capa->addLayout(FCuentas);

    // The widest texts of the run are those of its end.
    Mostrar(ejecucion.NumPasos(), {1, 1, 1});
    // The widths are measured on the texts of the last step, so the column layout is chosen once
    // per run and does not jump as the counts grow.
    const QFontMetrics fm(lblComp->font());
    auto Ancho = [&fm](QLabel* l) { return fm.horizontalAdvance(l->text()); };
    // Open calls never outnumber the deepest of them, which the end holds.
    const QString pend =
        TDlgEjecucion::tr("Pendientes: %1 / máx. %2").arg(Numero(FEstado.cuentas.pend), Numero(FEstado.cuentas.pend));
    // FAnchos[0] is the left column (comparisons, calls), FAnchos[1] the right one (moves,
    // pending).
    FAnchos = {std::max(Ancho(lblComp), Ancho(lblLlam)), std::max(Ancho(lblMov), fm.horizontalAdvance(pend))};
    for (QLabel* l : {lblComp, lblMov, lblLlam, lblPend, lblSuma, lblFin})
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Two columns to begin with; the first resize corrects this through Ajustar.
    Colocar(2);
}

void TPanelEjecucion::FijarSerie(const TSerie* serie)
{
    // A null series hides the swatch.
    FMuestra->setVisible(serie);
    if (!serie) return;
    // The swatch is as tall as a line of text.
    FMuestra->setPixmap(serie->Muestra(fontMetrics().height()));
    FMuestra->setToolTip(serie->Titulo());
    FMuestra->setAccessibleName(serie->Titulo());
}

void TPanelEjecucion::Colocar(int columnas)
{
    // Laying out the same number of columns again is skipped; FijarAnchos clears FColumnas to
    // force it.
    if (columnas == FColumnas) return;
    FColumnas = columnas;
    QLabel* orden[] = {lblComp, lblMov, lblLlam, lblPend, lblSuma, lblFin};
    for (QLabel* l : orden) FCuentas->removeWidget(l);
    if (columnas == 1) {
        FCuentas->setColumnStretch(1, 0);
        // One column: the six labels one under another, in order.
        for (int i = 0; i < 6; i++) FCuentas->addWidget(orden[i], i, 0);
        return;
    }
    // Each column in proportion to what it holds.
    FCuentas->setColumnStretch(0, FAnchos[0]);
    FCuentas->setColumnStretch(1, FAnchos[1]);
    // Two columns: the first four fill a 2 × 2 grid row by row (comparisons and moves, then calls
    // and pending), and the sum and the end line each span both columns.
    for (int i = 0; i < 4; i++) FCuentas->addWidget(orden[i], i / 2, i % 2);
    FCuentas->addWidget(lblSuma, 2, 0, 1, 2);
    FCuentas->addWidget(lblFin, 3, 0, 1, 2);
}

void TPanelEjecucion::FijarAnchos(std::array<int, 2> anchos)
{
    FAnchos = anchos;
    // Preparar gives every panel the widest widths among all panels, so they switch between one
    // and two columns together; zeroing FColumnas makes Colocar lay out again even with an
    // unchanged count.
    FColumnas = 0;
    Ajustar();
}

void TPanelEjecucion::resizeEvent(QResizeEvent* evento)
{
    QFrame::resizeEvent(evento);
    Ajustar();
}

// Two columns of counters when they fit, one otherwise.
void TPanelEjecucion::Ajustar()
{
    const QMargins m = layout()->contentsMargins();
    const int dos = FAnchos[0] + FCuentas->horizontalSpacing() + FAnchos[1];
    // Two columns when the width inside the margins holds both columns and the spacing: widths 120
    // and 140 with spacing 10 need 270 px.
    Colocar(contentsRect().width() - m.left() - m.right() >= dos ? 2 : 1);
}

void TPanelEjecucion::Mostrar(int paso, const std::array<double, 3>& pesos)
{
    // Runs in a race differ in length, so a step beyond this run's end shows its end.
    paso = std::min(paso, FEjecucion.NumPasos());
    // Forward a little from where it stands; from the nearest snapshot otherwise.
    if (paso >= FEstado.paso && paso - FEstado.paso <= 512 && !FEstado.V.empty())
        while (FEstado.paso < paso) TEjecucion::Aplicar(FEstado, FEjecucion.Operacion(FEstado.paso));
    else
        FEstado = FEjecucion.Estado(paso);
    const TCuentas& c = FEstado.cuentas;
    lblComp->setText(TDlgEjecucion::tr("Comparaciones: %1").arg(Numero(c.comp)));
    lblMov->setText(TDlgEjecucion::tr("Movimientos: %1").arg(Numero(c.mov)));
    lblLlam->setText(TDlgEjecucion::tr("Llamadas: %1").arg(Numero(c.llam)));
    // Calls open now, from the state's pendientes, against the deepest recorded in the counters.
    lblPend->setText(TDlgEjecucion::tr("Pendientes: %1 / máx. %2").arg(Numero(static_cast<std::int64_t>(FEstado.pendientes.size())),
                                                              Numero(c.pend)));
    // The weighted sum of the counters, with the weights of the current measuring settings.
    lblSuma->setText(TDlgEjecucion::tr("Suma ponderada: %1").arg(TextoValor(TAlgoritmos::Valor(c, mSumaPonderada, pesos))));
    const bool terminado = FEstado.paso == FEjecucion.NumPasos();
    lblFin->setText(terminado ? TDlgEjecucion::tr("Terminado en %1 pasos").arg(Numero(FEjecucion.NumPasos()))
                              : TDlgEjecucion::tr("Paso %1 de %2").arg(Numero(FEstado.paso), Numero(FEjecucion.NumPasos())));
    QFont fuente = lblFin->font();
    // Bold only at this run's own end.
    fuente.setBold(terminado);
    lblFin->setFont(fuente);
    FBarras->Mostrar(&FEstado);
}

// ---------------------------------------------------------------------------

TDlgEjecucion::TDlgEjecucion(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("DlgEjecucion");
    // Each window gets a random seed, so generated vectors differ from one session to the next.
    FAlgs.FijarSemilla(QRandomGenerator::global()->generate());

    edtVector = Control<QLineEdit>(this, "edtVector");
    edtVector->setPlaceholderText("5 3 8 1 9 2");
    auto* etqVector = Control<QLabel>(this, "etqVector");
    etqVector->setBuddy(edtVector);
    spnTam = Control<QSpinBox>(this, "spnTam");
    spnTam->setRange(TCarrera::MinTam, TCarrera::MaxTam);
    // The same size TamInicial falls back on.
    spnTam->setValue(24);
    auto* etqTam = Control<QLabel>(this, "etqTam");
    etqTam->setBuddy(spnTam);
    btnNuevoVector = Control<QPushButton>(this, "btnNuevoVector");
    cmbAlg = Control<QComboBox>(this, "cmbAlg");
    // One empty item per algorithm; Rotular names them by index.
    for (std::size_t a = 0; a < ::Algoritmos.size(); a++) cmbAlg->addItem(QString());
    auto* etqAlg = Control<QLabel>(this, "etqAlg");
    etqAlg->setBuddy(cmbAlg);

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(etqVector);
    arriba->addWidget(edtVector, 1);
    arriba->addWidget(etqTam);
    arriba->addWidget(spnTam);
    arriba->addWidget(btnNuevoVector);
    arriba->addWidget(etqAlg);
    arriba->addWidget(cmbAlg);

    FZona = new QWidget(this);
    FZona->setObjectName("Paneles");
    FRejilla = new QGridLayout(FZona);
    FRejilla->setContentsMargins(0, 0, 0, 0);
    FRejilla->setSpacing(6);

    auto* leyenda = new QHBoxLayout;
    leyenda->addWidget(Muestra(this, TBarras::ColorComparada, "etqComparada"));
    leyenda->addSpacing(12);
    leyenda->addWidget(Muestra(this, TBarras::ColorMovida, "etqMovida"));
    leyenda->addSpacing(12);
    leyenda->addWidget(Control<QLabel>(this, "etqLlamadas"));
    leyenda->addStretch();

    btnInicio = Boton(this, "btnInicio", "media-skip-backward", "inicio");
    btnAtras = Boton(this, "btnAtras", "media-seek-backward", "atras");
    btnPlay = Boton(this, "btnPlay", "media-playback-start", "00");
    btnAdelante = Boton(this, "btnAdelante", "media-seek-forward", "adelante");
    btnFin = Boton(this, "btnFin", "media-skip-forward", "fin");
    sldPaso = Control<QSlider>(this, "sldPaso");
    sldPaso->setOrientation(Qt::Horizontal);
    lblPaso = Control<QLabel>(this, "lblPaso");
    sldVelocidad = Control<QSlider>(this, "sldVelocidad");
    sldVelocidad->setOrientation(Qt::Horizontal);
    sldVelocidad->setRange(0, 400);  // 10^(posición / 100) operaciones por segundo
    // Position 150 gives 10^1.5 ≈ 32 operations per second.
    sldVelocidad->setValue(150);
    sldVelocidad->setFixedWidth(140);
    auto* etqVelocidad = Control<QLabel>(this, "etqVelocidad");
    etqVelocidad->setBuddy(sldVelocidad);
    lblVelocidad = Control<QLabel>(this, "lblVelocidad");
    // Room for the widest speed text, so the layout does not shift while the slider moves.
    lblVelocidad->setMinimumWidth(fontMetrics().horizontalAdvance("10.000 op/s") + 8);

    auto* abajo = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{btnInicio, btnAtras, btnPlay, btnAdelante, btnFin}) abajo->addWidget(w);
    abajo->addWidget(sldPaso, 1);
    abajo->addWidget(lblPaso);
    abajo->addSpacing(12);
    abajo->addWidget(etqVelocidad);
    abajo->addWidget(sldVelocidad);
    abajo->addWidget(lblVelocidad);

    auto* capa = new QVBoxLayout(this);
    capa->addLayout(arriba);
    capa->addWidget(FZona, 1);
    capa->addLayout(leyenda);
    capa->addLayout(abajo);

    FTemporizador = new QTimer(this);
    // About 15 ms per tick; Avanzar counts the time really elapsed, so the speed does not depend
    // on how punctual the ticks are.
    FTemporizador->setInterval(15);
    FTemporizador->setTimerType(Qt::PreciseTimer);
    connect(FTemporizador, &QTimer::timeout, this, &TDlgEjecucion::Avanzar);

    auto Atrapado = [this](std::function<void()> f) { return [f] { Atrapar(f); }; };
    connect(btnNuevoVector, &QPushButton::clicked, this, Atrapado([this] { NuevoVector(); }));
    connect(spnTam, &QSpinBox::valueChanged, this, Atrapado([this] { NuevoVector(); }));
    connect(edtVector, &QLineEdit::editingFinished, this, Atrapado([this] { VectorEscrito(); }));
    // A different algorithm is run on the same keys.
    connect(cmbAlg, &QComboBox::currentIndexChanged, this, Atrapado([this] { Preparar(FCarrera.claves); }));
    connect(btnPlay, &QToolButton::clicked, this, [this] { Reproducir(!Reproduciendo()); });
    // Every jump pauses playback first; IrA clamps the target, so Atrás at step 0 asks for -1 and
    // stays at 0.
    const std::pair<QToolButton*, std::function<int()>> saltos[] = {
        {btnInicio, [] { return 0; }},
        {btnAtras, [this] { return FPaso - 1; }},
        {btnAdelante, [this] { return FPaso + 1; }},
        {btnFin, [this] { return FCarrera.NumPasos(); }}};
    for (const auto& [boton, destino] : saltos)
        connect(boton, &QToolButton::clicked, this, [this, destino] {
            Reproducir(false);
            IrA(destino());
        });
    for (const auto& [tecla, boton] : Teclas)
        connect(new QShortcut(tecla, this), &QShortcut::activated, this->*boton, &QToolButton::click);
    // The filter decides whether the clock's keys reach these boxes; a click in the vector box
    // counts as writing there until editing finishes.
    edtVector->installEventFilter(this);
    spnTam->installEventFilter(this);
    connect(edtVector, &QLineEdit::editingFinished, this, [this] { FClicEnVector = false; });
    // As in any dialog, Escape closes the window.
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);
    connect(sldPaso, &QSlider::valueChanged, this, [this](int paso) {
        // Moving the slider by hand pauses playback.
        Reproducir(false);
        IrA(paso);
    });
    connect(sldVelocidad, &QSlider::valueChanged, this,
            [this] { lblVelocidad->setText(TextoAgrupado(Velocidad()) + " op/s"); });
    // The signal has not fired for the value set before the connection, so the first text is set
    // here.
    lblVelocidad->setText(TextoAgrupado(Velocidad()) + " op/s");

    setTabOrder(edtVector, spnTam);
    setTabOrder(spnTam, btnNuevoVector);
    setTabOrder(btnNuevoVector, cmbAlg);
    setTabOrder(cmbAlg, btnInicio);
    setTabOrder(btnInicio, btnAtras);
    setTabOrder(btnAtras, btnPlay);
    setTabOrder(btnPlay, btnAdelante);
    setTabOrder(btnAdelante, btnFin);
    setTabOrder(btnFin, sldPaso);
    setTabOrder(sldPaso, sldVelocidad);
    Rotular();
}

void TDlgEjecucion::Rotular()
{
    setWindowTitle(tr("Ver una ejecución"));
    edtVector->setToolTip(tr("Los números del vector, separados por blancos o por punto y coma (Intro para usarlos)"));
    findChild<QLabel*>("etqVector")->setText(tr("&Vector:"));
    spnTam->setToolTip(tr("Tamaño del vector al azar (2 .. 256)"));
    findChild<QLabel*>("etqTam")->setText(tr("&Tamaño:"));
    btnNuevoVector->setText(tr("&Nuevo vector"));
    btnNuevoVector->setToolTip(tr("Otro vector de ese tamaño, hecho como indica la inicialización"));
    // Item a is named after algorithm a.
    for (int a = 0; a < cmbAlg->count(); a++) cmbAlg->setItemText(a, QString::fromStdString(NombreAlgoritmo(a)));
    cmbAlg->setToolTip(tr("No hay algoritmos marcados en la ventana principal: se ve este"));
    findChild<QLabel*>("etqAlg")->setText(tr("&Algoritmo:"));
    findChild<QLabel*>("etqComparada")->setText(tr("comparada"));
    findChild<QLabel*>("etqMovida")->setText(tr("movida"));
    findChild<QLabel*>("etqLlamadas")
        ->setText(tr("Debajo: el tramo de cada llamada pendiente; en negro, la que está en curso"));
    // Each button's tool tip names its key.
    const std::pair<QToolButton* TDlgEjecucion::*, QString> pistas[] = {
        {&TDlgEjecucion::btnInicio, tr("Al principio")},
        {&TDlgEjecucion::btnAtras, tr("Una operación atrás")},
        {&TDlgEjecucion::btnPlay, tr("Reproducir o pausar")},
        {&TDlgEjecucion::btnAdelante, tr("Una operación adelante")},
        {&TDlgEjecucion::btnFin, tr("Al final")}};
    // Each tool tip ends with its key's native name, e.g. "Al final (End)".
    for (const auto& [boton, pista] : pistas)
        for (const auto& [tecla, suyo] : Teclas)
            if (suyo == boton) {
                (this->*boton)->setToolTip(pista + " (" + QKeySequence(tecla).toString(QKeySequence::NativeText) + ")");
                (this->*boton)->setAccessibleName(pista);
            }
    sldPaso->setToolTip(tr("Operación a la vista, de la ejecución más larga"));
    sldPaso->setAccessibleName(tr("Paso"));
    // Room for step counts of up to six digits.
    lblPaso->setMinimumWidth(fontMetrics().horizontalAdvance(tr("Paso %1 de %2").arg("999.999", "999.999")) + 8);
    sldVelocidad->setToolTip(tr("Operaciones por segundo al reproducir (1 .. 10.000)"));
    sldVelocidad->setAccessibleName(tr("Velocidad"));
    findChild<QLabel*>("etqVelocidad")->setText(tr("Veloci&dad:"));
}

// The panels are made again in the new language, at the step they showed.
void TDlgEjecucion::changeEvent(QEvent* evento)
{
    QWidget::changeEvent(evento);
    if (evento->type() != QEvent::LanguageChange) return;
    Rotular();
    if (FCarrera.claves.empty()) return;
    // Preparar goes back to step 0, so the step shown is saved first and restored afterwards.
    const int paso = FPaso;
    Preparar(FCarrera.claves);
    IrA(paso);
}

std::vector<int> TDlgEjecucion::Algoritmos() const
{
    // With no algorithms given by Ajustar, the one chosen in the combo box is run.
    return FAlgoritmos.empty() ? std::vector<int>{cmbAlg->currentIndex()} : FAlgoritmos;
}

void TDlgEjecucion::Ajustar(const std::vector<int>& algoritmos, const TAjustesMedida& ajustes)
{
    const bool otrosAlgs = algoritmos != FAlgoritmos;
    const bool otraIni = ajustes.tipoIni != FAjustes.tipoIni || ajustes.paramIni != FAjustes.paramIni;
    FAlgoritmos = algoritmos;
    FAjustes = ajustes;
    FAlgs.FijarInicializacion(ajustes.tipoIni, ajustes.paramIni);
    cmbAlg->setVisible(algoritmos.empty());
    // The combo box and its label are shown only when no algorithms are given.
    findChild<QLabel*>("etqAlg")->setVisible(algoritmos.empty());
    if (FCarrera.claves.empty()) {
        // Blocked so that setting the size does not call NuevoVector by itself; the next lines
        // decide whether to.
        const QSignalBlocker b(spnTam);
        spnTam->setValue(TamInicial(ajustes.tams));
    }
    // A new vector when there is none yet, or when the initialization changed and the current
    // vector was generated rather than typed; a typed vector survives such changes, and different
    // algorithms are just run again on it.
    if (FCarrera.claves.empty() || (otraIni && !FEscrito)) NuevoVector();
    else if (otrosAlgs) Preparar(FCarrera.claves);
    else {
        MostrarPaso();  // the weights may be others
        if (FOnCambio) FOnCambio();
    }
}

void TDlgEjecucion::FijarSeries(const std::vector<const TSerie*>& series)
{
    // Panels beyond the series given get no swatch.
    for (std::size_t i = 0; i < FPaneles.size(); i++) FPaneles[i]->FijarSerie(i < series.size() ? series[i] : nullptr);
}

bool TDlgEjecucion::Escribiendo() const
{
    // Writing is under way after a click in the box, or while its text differs from the race's
    // keys.
    return FClicEnVector || edtVector->text() != QString::fromStdString(TextoVector(FCarrera.claves));
}

// In the vector's box the keys type while a vector is being written there;
// otherwise, as in the size's box, they are the clock's.
bool TDlgEjecucion::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == edtVector && evento->type() == QEvent::MouseButtonPress) FClicEnVector = true;
    if (evento->type() != QEvent::ShortcutOverride) return false;
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    // Only unmodified keys count (keypad keys too), so Shift+Left still selects text in the box.
    const bool delReloj = (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
                          std::any_of(std::begin(Teclas), std::end(Teclas),
                                      [tecla](const auto& t) { return t.first == tecla->key(); });
    // Swallowing the override leaves the key to the shortcut; returning false lets the box take it
    // as typing.
    return delReloj && !(objeto == edtVector && Escribiendo());
}

void TDlgEjecucion::NuevoVector()
{
    // A generated vector is not a typed one, so later initialization changes may replace it.
    FEscrito = false;
    Preparar(FAlgs.Generar(spnTam->value()));
}

void TDlgEjecucion::VectorEscrito()
{
    // Only text changed by the user since the box was last filled is read.
    if (!edtVector->isModified()) return;
    edtVector->setModified(false);  // a message box taking the focus does not ask again
    std::vector<Clave> v;
    try {
        v = LeerVector(edtVector->text().toStdString());
    } catch (const EVartelo& e) {
        MostrarMensaje(QString::fromUtf8(e.what()));
        edtVector->setFocus();
        return;
    }
    // Marks the vector as typed, so a change of initialization in Ajustar keeps it.
    FEscrito = true;
    Preparar(v);
}

void TDlgEjecucion::Preparar(const std::vector<Clave>& claves)
{
    // Playback stops before the runs the timer reads are replaced.
    Reproducir(false);
    FCarrera.Preparar(Algoritmos(), claves);
    for (TPanelEjecucion* p : FPaneles) delete p;
    FPaneles.clear();
    const int k = static_cast<int>(FCarrera.ejecuciones.size());
    // Up to three runs sit in one row, four in a 2 × 2 grid, more in three columns: five give rows
    // of 3 and 2.
    const int columnas = k <= 3 ? k : k == 4 ? 2 : 3;
    for (int i = 0; i < k; i++) {
        auto* panel = new TPanelEjecucion(FCarrera.ejecuciones[i], static_cast<int>(claves.size()), FZona);
        FRejilla->addWidget(panel, i / columnas, i % columnas);
        FPaneles.push_back(panel);
    }
    std::array<int, 2> anchos{};
    for (TPanelEjecucion* p : FPaneles)
        for (int c = 0; c < 2; c++) anchos[c] = std::max(anchos[c], p->Anchos()[c]);
    for (TPanelEjecucion* p : FPaneles) p->FijarAnchos(anchos);
    for (int c = 0; c < 3; c++) FRejilla->setColumnStretch(c, c < columnas ? 1 : 0);
    // Rows used are k / columnas rounded up: five runs in three columns give two stretched rows.
    for (int f = 0; f < 3; f++) FRejilla->setRowStretch(f, f < (k + columnas - 1) / columnas ? 1 : 0);
    {
        // Blocked so that writing the keys back and their count does not call NuevoVector and
        // discard these keys.
        const QSignalBlocker b1(edtVector), b2(spnTam);
        edtVector->setText(QString::fromStdString(TextoVector(claves)));
        edtVector->setModified(false);
        spnTam->setValue(static_cast<int>(claves.size()));
    }
    {
        const QSignalBlocker b(sldPaso);
        // The slider spans the longest run; shorter runs stop at their own end.
        sldPaso->setRange(0, FCarrera.NumPasos());
    }
    IrA(0);
    if (FOnCambio) FOnCambio();
}

int TDlgEjecucion::Velocidad() const
{
    // Position p gives 10^(p / 100) rounded: 0 → 1, 150 → 32, 400 → 10 000 operations per second.
    return static_cast<int>(std::lround(std::pow(10.0, sldVelocidad->value() / 100.0)));
}

bool TDlgEjecucion::Reproduciendo() const { return FTemporizador->isActive(); }

void TDlgEjecucion::Reproducir(bool si)
{
    if (si == Reproduciendo()) return;
    if (si) {
        // Playing from the end starts again from the first step.
        if (FPaso >= FCarrera.NumPasos()) IrA(0);
        // The fraction left over is dropped and the clock restarted, so the first tick counts only
        // the time since play was pressed.
        FFraccion = 0;
        FReloj.start();
        FTemporizador->start();
    } else {
        FTemporizador->stop();
    }
    btnPlay->setIcon(si ? QIcon::fromTheme("media-playback-pause", QIcon(":/imagenes/01.svg"))
                        : QIcon::fromTheme("media-playback-start", QIcon(":/imagenes/00.svg")));
}

// As many operations as the time since the last frame allows at the speed chosen.
void TDlgEjecucion::Avanzar()
{
    // Fractional steps carry over: at 32 op/s and 15 ms per tick, 0.48 steps accrue per tick, so a
    // step is taken about every other tick.
    FFraccion += FReloj.restart() * Velocidad() / 1000.0;
    const double pasos = std::floor(FFraccion);
    FFraccion -= pasos;
    if (pasos > 0) IrA(static_cast<int>(std::min<double>(FPaso + pasos, FCarrera.NumPasos())));
    // Playback stops by itself once the longest run is over.
    if (FPaso >= FCarrera.NumPasos()) Reproducir(false);
}

void TDlgEjecucion::IrA(int paso)
{
    // Any target is clamped to 0..NumPasos.
    FPaso = std::clamp(paso, 0, FCarrera.NumPasos());
    MostrarPaso();
}

void TDlgEjecucion::MostrarPaso()
{
    // Each panel clamps the step to its own run's length.
    for (TPanelEjecucion* p : FPaneles) p->Mostrar(FPaso, FAjustes.pesos);
    const int total = FCarrera.NumPasos();
    {
        // Blocked so that following the step does not run the slider's handler, which would pause
        // playback.
        const QSignalBlocker b(sldPaso);
        sldPaso->setValue(FPaso);
    }
    lblPaso->setText(tr("Paso %1 de %2").arg(Numero(FPaso), Numero(total)));
    // Backward buttons only after step 0, forward ones only before the end.
    btnInicio->setEnabled(FPaso > 0);
    btnAtras->setEnabled(FPaso > 0);
    btnAdelante->setEnabled(FPaso < total);
    btnFin->setEnabled(FPaso < total);
}

// Placed before it is first shown, when its frame is not known yet: Colocar
// counts the main window's.
void TDlgEjecucion::Mostrar()
{
    // Size and place are set only on the first show, and only with a parent window.
    if (FPrimeraVez && parentWidget()) {
        FPrimeraVez = false;
        // Beside the main window, narrower if that leaves its chart in sight.
        const QRect pantalla = screen()->availableGeometry(), ventana = parentWidget()->frameGeometry();
        QSize tam(960, 640);
        // The wider free side of the screen beside the main window, less 16 px; the width shrinks
        // to it only when at least 600 px are free, and stays 960 otherwise.
        const int lado = std::max(pantalla.right() - ventana.right(), ventana.left() - pantalla.left()) - 16;
        if (lado >= 600) tam.setWidth(std::min(tam.width(), lado));
        resize(tam);
        Colocar(this);
        btnPlay->setFocus();
    }
    show();
    raise();
    activateWindow();
}

void TDlgEjecucion::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // Showing and hiding both call FOnCambio; hiding also stops playback.
    if (FOnCambio) FOnCambio();
}

void TDlgEjecucion::hideEvent(QHideEvent* evento)
{
    QWidget::hideEvent(evento);
    Reproducir(false);
    if (FOnCambio) FOnCambio();
}
