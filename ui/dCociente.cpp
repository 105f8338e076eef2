/*
 * A dockable panel that divides each series' means by a chosen law and draws the ratios against N,
 * with each series' constant in a table beside the chart. Actualizar rebuilds the content from the
 * session's document and does nothing while the panel is hidden. Showing the panel or changing the
 * language rebuilds it. Choosing a law changes the document's view through the session, and the
 * copy button puts the same ratios on the clipboard as text.
 */
#include "dCociente.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "aplicacion.h"
#include "controles.h"
#include "grafico.h"
#include "leyes.h"
#include "sesion.h"
#include "tabla.h"
#include "teoria.h"

namespace {

// The first character of the default locale's decimal separator, as the single byte that NombreLey
// and the table writer take: ',' in a Spanish locale.
char Decimal() { return QLocale().decimalPoint().front().toLatin1(); }

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TDlgCociente::TDlgCociente(TSesion& sesion, const TGrafico* grafico, QWidget* parent)
    : QDockWidget(parent), FSesion(sesion), FGrafico(grafico)
{
    setObjectName("DlgCociente");
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    auto* contenido = new QWidget(this);
    auto* etqLey = Control<QLabel>(contenido, "etqLeyCociente");
    cmbLeyCociente = Control<QComboBox>(contenido, "cmbLeyCociente");
    // The items follow Leyes() in order, so a combo index is a law index, both in activated and in
    // Actualizar.
    for (int ley = 0; ley < static_cast<int>(Leyes().size()); ley++) cmbLeyCociente->addItem(Q(NombreLey(ley, Decimal())));
    etqLey->setBuddy(cmbLeyCociente);
    btnCopiarCociente = Control<QPushButton>(contenido, "btnCopiarCociente");
    grfCociente = Control<TGraficoLineas>(contenido, "grfCociente");
    grfCociente->setMinimumHeight(160);
    tabConstantes = Control<QTableWidget>(contenido, "tabConstantes");
    tabConstantes->setColumnCount(2);
    for (int c = 0; c < 2; c++) tabConstantes->setHorizontalHeaderItem(c, new QTableWidgetItem);
    tabConstantes->verticalHeader()->hide();
    tabConstantes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabConstantes->horizontalHeader()->setStretchLastSection(true);

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(etqLey);
    arriba->addWidget(cmbLeyCociente);
    arriba->addStretch();
    arriba->addWidget(btnCopiarCociente);
    auto* division = new QSplitter(Qt::Horizontal, contenido);
    division->addWidget(grfCociente);
    division->addWidget(tabConstantes);
    division->setStretchFactor(0, 3);
    auto* capa = new QVBoxLayout(contenido);
    capa->addLayout(arriba);
    capa->addWidget(division);
    setWidget(contenido);

    connect(cmbLeyCociente, &QComboBox::activated, this, [this](int ley) {
        Atrapar([this, ley] {
            // The view is copied, changed and handed whole to CambiarVista with a description
            // naming the law. The combo is set back from the document in Actualizar.
            TVistaDoc v = FSesion.Documento().FVista;
            v.leyCociente = Leyes()[ley].nombre;
            FSesion.CambiarVista(tr("Cociente con %1").arg(cmbLeyCociente->currentText()), v);
        });
    });
    connect(btnCopiarCociente, &QPushButton::clicked, this, [this] {
        const TDocumento& d = FSesion.Documento();
        // Built from a snapshot of the session with the view's law and starting N, tabs between
        // columns and the locale's decimal. EnTexto gathers what EscribirCocientes writes into one
        // string.
        const TTablaCociente t{FSesion.Instantanea(), IndiceLey(d.FVista.leyCociente), double(d.FVista.desdeN), '\t',
                               Decimal()};
        const std::string texto = EnTexto([&](const TSalida& salida) { return EscribirCocientes(t, salida); });
        QGuiApplication::clipboard()->setText(QString::fromStdString(texto));
    });
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        // Actualizar skips a hidden panel, so the panel catches up each time it becomes visible.
        if (visible) Actualizar();
    });
    Rotular();
}

void TDlgCociente::Rotular()
{
    setWindowTitle(tr("Cociente con una ley"));
    findChild<QLabel*>("etqLeyCociente")->setText(tr("Medias divididas entre la ley:"));
    btnCopiarCociente->setText(tr("Copiar"));
    btnCopiarCociente->setToolTip(tr("Copiar los cocientes de cada serie como una tabla"));
    grfCociente->FijarEtiquetas(tr("Tamaño del Vector"), tr("Media / f(n)"));
    tabConstantes->setAccessibleName(tr("Constante de cada serie"));
    tabConstantes->horizontalHeaderItem(0)->setText(tr("Serie"));
    tabConstantes->horizontalHeaderItem(1)->setText(tr("Constante"));
    tabConstantes->horizontalHeaderItem(1)->setToolTip(tr("La media de los cocientes de la mitad superior de los tamaños"));
}

void TDlgCociente::changeEvent(QEvent* evento)
{
    QDockWidget::changeEvent(evento);
    if (evento->type() != QEvent::LanguageChange) return;
    // Both are needed: Rotular sets the fixed texts, and Actualizar makes the row names and "sin
    // datos".
    Rotular();
    Actualizar();
}

void TDlgCociente::Actualizar()
{
    if (isHidden()) return;
    const TDocumento& d = FSesion.Documento();
    const int ley = IndiceLey(d.FVista.leyCociente);
    // Keeps the combo on the document's law when the view changed by other means.
    cmbLeyCociente->setCurrentIndex(ley);
    std::vector<TGraficoLineas::TLinea> lineas;
    const int numSeries = d.FNumCong + d.FNumSel;
    // One row per series, from 0 to FNumCong + FNumSel - 1. Rows left over from a larger count are
    // dropped.
    tabConstantes->setRowCount(numSeries);
    for (int s = 0; s < numSeries; s++) {
        const TCociente c = Cociente(d.FSeries[s], ley, d.FVista.desdeN);
        TGraficoLineas::TLinea l{tr("Alg. %1").arg(s + 1), FGrafico->Serie(s)->Color(), {}, {}, c.hayConstante,
                                 c.constante};
        for (const TFilaCociente& f : c.filas) {
            l.x.push_back(f.nMedio);
            l.y.push_back(f.cociente);
        }
        lineas.push_back(l);
        tabConstantes->setItem(s, 0, new QTableWidgetItem(l.nombre));
        // As rich text of its own, so that nothing in a title from a file is taken for markup.
        tabConstantes->item(s, 0)->setToolTip("<p>" + Q(d.DescripcionPuntos(s, Decimal())).toHtmlEscaped() + "</p>");
        // Four significant digits in the default locale: 0.0123456 shows as 0,01235 in a Spanish
        // one.
        tabConstantes->setItem(s, 1, new QTableWidgetItem(c.hayConstante ? QLocale().toString(c.constante, 'g', 4)
                                                                           : tr("sin datos")));
    }
    tabConstantes->resizeColumnToContents(0);
    grfCociente->FijarLineas(lineas);
}
