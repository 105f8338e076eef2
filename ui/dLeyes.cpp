/*
 * A dock panel with a spin box for the smallest size fitted and a table with one row per series.
 * Actualizar stores the series, and Rellenar rebuilds every row through Fila, which fits each
 * series' means with AjustarLeyes from DesdeN upwards. Medir then caps the column widths and sizes
 * the rows. A user's change of the spin box refits the rows and then calls FOnDesdeN, while
 * FijarDesdeN sets it with signals blocked. A row's "Usar como curva" button passes that row's K,
 * a and b to FOnUsar.
 */
#include "dLeyes.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "aplicacion.h"
#include "controles.h"
#include "leyes.h"
#include "numeros.h"
#include "uAlgs.h"

#include <cmath>

TDlgLeyes* DlgLeyes = nullptr;

namespace {

// Column indices in table order; NumCols, being last, is the column count.
enum { ColSerie, ColA, ColR2, ColLey, ColPrediccion, ColK, ColError, ColSegunda, ColUsar, NumCols };

// A title read from a file is shown up to this many characters.
constexpr int MaxTitulo = 200;

// The locale's decimal point as one byte, which the law names and verdicts are written with.
char Decimal() { return QLocale().decimalPoint().front().toLatin1(); }

// "n^1,5" in a Spanish locale.
QString Nombre(int ley) { return QString::fromStdString(NombreLey(ley, Decimal())); }

// A fraction shown as a percentage with one decimal: 0.034 goes to TextoReal(3.4, 1) followed by "
// %".
QString Porcentaje(double fraccion) { return TextoReal(100 * fraccion, 1) + " %"; }

// "n·lg n: acertada; 1.000.000 a N máximo: error 3,4 %".
QString TextoPrediccion(const TPrediccion& p)
{
    // A series with nothing predicted gets an empty cell.
    if (!p.Hecha()) return {};
    QStringList partes;
    const int ley = IndiceLey(p.ley);
    // The law part appears only when IndiceLey finds the predicted law; otherwise only the value
    // part can show.
    if (ley >= 0)
        partes << (!p.comprobada ? Nombre(ley)
                   : p.acertada  ? TDlgLeyes::tr("%1: acertada").arg(Nombre(ley))
                                 : TDlgLeyes::tr("%1: no acertada").arg(Nombre(ley)));
    if (p.hayValor) {
        QString valor = TDlgLeyes::tr("%1 en el N mayor").arg(TextoValor(p.valor));
        // The relative error needs a checked prediction and a positive measure, so there is never
        // a division by zero. A predicted 1 034 000 against a measured 1 000 000 gives 0.034.
        if (p.comprobada && p.medida > 0)
            valor = TDlgLeyes::tr("%1: error %2").arg(valor, Porcentaje(std::fabs(p.valor - p.medida) / p.medida));
        partes << valor;
    }
    return partes.join("; ");
}

}  // namespace

TDlgLeyes::TDlgLeyes(QWidget* parent) : QDockWidget(parent)
{
    setObjectName("DlgLeyes");
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);
    auto* contenido = new QWidget(this);
    auto* etqDesdeN = Control<QLabel>(contenido, "etqDesdeN");
    spnDesdeN = Control<QSpinBox>(contenido, "spnDesdeN");
    spnDesdeN->setRange(0, TAlgoritmos::MaxTam);
    spnDesdeN->setSingleStep(100);
    // One fit, and one change told, per number typed rather than per digit.
    spnDesdeN->setKeyboardTracking(false);
    etqDesdeN->setBuddy(spnDesdeN);
    // Rellenar runs before the callback, so by the time FOnDesdeN hears of n the rows already show
    // the fits from it.
    connect(spnDesdeN, &QSpinBox::valueChanged, this, [this](int n) {
        Atrapar([this, n] {
            Rellenar();
            if (FOnDesdeN) FOnDesdeN(n);
        });
    });

    tabLeyes = new QTableWidget(0, NumCols, contenido);
    tabLeyes->setObjectName("tabLeyes");
    // Header items are made once here, so that Rotular only has to set their texts and tooltips.
    for (int c = 0; c < NumCols; c++) tabLeyes->setHorizontalHeaderItem(c, new QTableWidgetItem);
    tabLeyes->verticalHeader()->hide();
    tabLeyes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabLeyes->setSelectionMode(QAbstractItemView::NoSelection);
    tabLeyes->setWordWrap(true);
    tabLeyes->horizontalHeader()->setStretchLastSection(true);

    auto* fila = new QHBoxLayout;
    fila->addWidget(etqDesdeN);
    fila->addWidget(spnDesdeN);
    fila->addStretch();
    auto* capas = new QVBoxLayout(contenido);
    capas->addLayout(fila);
    capas->addWidget(tabLeyes);
    setWidget(contenido);
    Rotular();
}

void TDlgLeyes::Rotular()
{
    setWindowTitle(tr("Ajuste de leyes"));
    findChild<QLabel*>("etqDesdeN")->setText(tr("Ajustar desde N ="));
    tabLeyes->setAccessibleName(tr("Ley de crecimiento de cada serie"));
    spnDesdeN->setToolTip(tr("Los tamaños menores quedan fuera del ajuste: en ellos pesan los términos constantes"));
    // "a", "R²" and "K" are not translated, and the button column has no title.
    const QString titulos[NumCols] = {tr("Serie"), "a", "R²", tr("Ley"), tr("Predicción"), "K", tr("Error"),
                                      tr("Segunda ley"), ""};
    for (int c = 0; c < NumCols; c++) tabLeyes->horizontalHeaderItem(c)->setText(titulos[c]);
    tabLeyes->horizontalHeaderItem(ColA)->setToolTip(tr("Exponente a de la ley K·n^a ajustada a las medias"));
    tabLeyes->horizontalHeaderItem(ColR2)->setToolTip(tr("Coeficiente de determinación de ese ajuste"));
    tabLeyes->horizontalHeaderItem(ColLey)->setToolTip(
        tr("La ley de la lista que mejor se ajusta a las medias; «ambiguo» cuando los datos no la distinguen de otras"));
    tabLeyes->horizontalHeaderItem(ColPrediccion)->setToolTip(
        tr("La ley que se predijo antes de medir y, una vez comprobada, si es la ajustada o una que se ajusta igual"));
    tabLeyes->horizontalHeaderItem(ColError)->setToolTip(
        tr("Error cuadrático medio relativo de las medias frente a K·f(n)"));
}

void TDlgLeyes::changeEvent(QEvent* evento)
{
    QDockWidget::changeEvent(evento);
    if (evento->type() != QEvent::LanguageChange) return;
    Rotular();
    // The cells also hold translated texts, such as verdicts and button labels, so the rows are
    // rebuilt as well.
    Rellenar();
}

void TDlgLeyes::Actualizar(const std::vector<TSerieMedias>& series)
{
    FSeries = series;
    Rellenar();
}

void TDlgLeyes::FijarDesdeN(int n)
{
    // When n changes, valueChanged is blocked so that FOnDesdeN is not called. Rellenar is
    // therefore called here instead of by the spin box's handler.
    if (n == DesdeN()) return;
    const QSignalBlocker bloqueo(spnDesdeN);
    spnDesdeN->setValue(n);
    Rellenar();
}

int TDlgLeyes::DesdeN() const { return spnDesdeN->value(); }

void TDlgLeyes::Rellenar()
{
    bool predicciones = false;
    // The prediction column is hidden unless at least one series has a prediction.
    for (const TSerieMedias& s : FSeries) predicciones = predicciones || s.prediccion.Hecha();
    tabLeyes->setColumnHidden(ColPrediccion, !predicciones);
    tabLeyes->setRowCount(static_cast<int>(FSeries.size()));
    for (int f = 0; f < static_cast<int>(FSeries.size()); f++) Fila(f, FSeries[f]);
    Medir();
}

// The free exponent; the verdict, with the best law's K and error and the
// second law, or that none of the list fits; "Usar como curva" puts the
// row's reading on the chart as curve 1. Item texts are plain text, whatever
// a title read from a file holds.
void TDlgLeyes::Fila(int f, const TSerieMedias& serie)
{
    // Fresh items for every cell clear whatever the row held before. An old button is removed, so
    // a row that now has no fit gets none.
    for (int c = 0; c < NumCols; c++) tabLeyes->setItem(f, c, new QTableWidgetItem);
    tabLeyes->removeCellWidget(f, ColUsar);
    const QString& titulo = serie.titulo;
    // A title of 250 characters shows its first 200 followed by "…".
    tabLeyes->item(f, ColSerie)->setText(titulo.size() > MaxTitulo ? titulo.left(MaxTitulo) + "…" : titulo);
    const TPrediccion& p = serie.prediccion;
    tabLeyes->item(f, ColPrediccion)->setText(TextoPrediccion(p));
    // What was predicted is checked first: until then the fit would say it.
    if (p.Hecha() && !p.comprobada) {
        tabLeyes->item(f, ColLey)->setText(tr("oculto hasta comprobar"));
        return;
    }
    const TAjuste r = AjustarLeyes(serie.n, serie.medias, DesdeN());
    tabLeyes->item(f, ColLey)->setText(QString::fromStdString(Veredicto(r, Decimal())));
    // With too little data, only the verdict is shown and the row gets no button.
    if (!r.suficiente) return;
    tabLeyes->item(f, ColA)->setText(TextoReal(r.a, 2));
    tabLeyes->item(f, ColR2)->setText(TextoReal(r.r2, 4));
    // By default the button offers the free fit K·n^a with b of zero. When a law of the list fits,
    // that law's K, a and b replace it.
    double k = r.k, a = r.a, b = 0;
    QString ley = "n^" + TextoReal(r.a, 2);
    if (r.Encaja()) {
        tabLeyes->item(f, ColK)->setText(QLocale().toString(r.Mejor().k, 'g', 4));
        tabLeyes->item(f, ColError)->setText(Porcentaje(r.Mejor().error));
        tabLeyes->item(f, ColSegunda)->setText(Nombre(r.Segunda().ley) + " (" + Porcentaje(r.Segunda().error) + ")");
        k = r.Mejor().k;
        a = Leyes()[r.Mejor().ley].a;
        b = Leyes()[r.Mejor().ley].b;
        ley = Nombre(r.Mejor().ley);
    } else {
        tabLeyes->item(f, ColLey)->setToolTip(
            tr("La más cercana es %1; léase el exponente a de la ley K·n^a").arg(Nombre(r.Mejor().ley)));
    }
    // Made without a parent; setCellWidget below gives it to the table.
    auto* usar = new QPushButton(tr("Usar como curva"));
    // Buttons are numbered from 1: the first row's is btnUsar1.
    usar->setObjectName(QString("btnUsar%1").arg(f + 1));
    usar->setToolTip(tr("La curva 1 pasa a ser %1").arg(QLocale().toString(k, 'g', 4) + "·" + ley));
    // k, a and b are captured by value, so the button keeps its row's law until the rows are
    // rebuilt.
    connect(usar, &QPushButton::clicked, this, [this, k, a, b] {
        Atrapar([this, k, a, b] {
            if (FOnUsar) FOnUsar(k, a, b);
        });
    });
    tabLeyes->setCellWidget(f, ColUsar, usar);
}

// Columns as wide as their texts, but titles and verdicts no wider than a
// verdict between two laws: longer ones take more lines, and are read whole.
void TDlgLeyes::Medir()
{
    // Widths are fitted to contents first, and only then capped. Word wrap then spreads a capped
    // text over more lines, which is why the rows are resized last.
    tabLeyes->resizeColumnsToContents();
    const int ancho = tabLeyes->fontMetrics().horizontalAdvance(tr("ambiguo: n·(lg n)^2 o n^1,25")) + 12;
    // The series column may be twice as wide as a two-law verdict, and the law column as wide as
    // one; the verdict sample's width plus 12 px sets the limit.
    for (auto [columna, maximo] : {std::pair{ColSerie, 2 * ancho}, std::pair{ColLey, ancho}})
        if (tabLeyes->columnWidth(columna) > maximo) tabLeyes->setColumnWidth(columna, maximo);
    tabLeyes->resizeRowsToContents();
}

int TDlgLeyes::AltoIdeal() const
{
    int filas = 0;
    for (int f = 0; f < tabLeyes->rowCount(); f++) filas += tabLeyes->rowHeight(f);
    // With fewer than three rows, each missing one is counted at the default row height. For
    // example, a single row adds two default heights.
    filas += std::max(0, 3 - tabLeyes->rowCount()) * tabLeyes->verticalHeader()->defaultSectionSize();
    const QLayout* capas = widget()->layout();
    // An estimate of the dock's title bar: the font height plus 10.
    const int titulo = fontMetrics().height() + 10;
    return titulo + capas->contentsMargins().top() + capas->contentsMargins().bottom() +
           spnDesdeN->sizeHint().height() + capas->spacing() + tabLeyes->horizontalHeader()->sizeHint().height() +
           filas + 2 * tabLeyes->frameWidth() + 4;
}
