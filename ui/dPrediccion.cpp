/*
 * Builds the "Predecir" dialog, with one row per possible series: its title, a combo of laws, and
 * a box for the value expected at the largest size. Mostrar shows as many rows as titles are given
 * and fills them from the predictions. btnAceptarClick reads every row back into a copy of those
 * predictions. It replaces an entry only where the law, the presence of a value or the value
 * itself changed, then stores the copy and closes. Cancelar leaves what Mostrar stored, and
 * Predicciones returns the stored vector.
 */
#include "dPrediccion.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "aplicacion.h"
#include "controles.h"
#include "leyes.h"
#include "numeros.h"

TDlgPrediccion* DlgPrediccion = nullptr;

namespace {

// A title read from a file is shown up to this many characters.
constexpr int MaxTitulo = 120;

// The locale's decimal separator as one byte, handed to NombreLey for the law names.
char Decimal() { return QLocale().decimalPoint().front().toLatin1(); }

}  // namespace

TDlgPrediccion::TDlgPrediccion(QWidget* parent) : QDialog(parent)
{
    setObjectName("DlgPrediccion");
    auto* explicacion = Control<QLabel>(this, "etqExplicacion");
    explicacion->setWordWrap(true);
    auto* rejilla = new QGridLayout;
    rejilla->addWidget(Control<QLabel>(this, "etqSerie"), 0, 0);
    rejilla->addWidget(Control<QLabel>(this, "etqLey"), 0, 1);
    rejilla->addWidget(Control<QLabel>(this, "etqValor"), 0, 2);
    for (int k = 1; k <= TDocumento::MaxSeries; k++) {
        QLabel*& etq = etqSerie[k - 1];
        etq = Control<QLabel>(this, qPrintable(QString("etqSerie%1").arg(k)));
        etq->setTextFormat(Qt::PlainText);
        QComboBox*& cmb = cmbLey[k - 1];
        cmb = Control<QComboBox>(this, qPrintable(QString("cmbLey%1").arg(k)));
        // Item 0 is the empty choice, labelled "(ninguna)" by Rotular, and law i is item i + 1.
        // Mostrar and btnAceptarClick both rely on this offset.
        cmb->addItem(QString());
        for (int ley = 0; ley < static_cast<int>(Leyes().size()); ley++)
            cmb->addItem(QString::fromStdString(NombreLey(ley, Decimal())));
        edtValor[k - 1] = Caja(this, qPrintable(QString("edtValor%1").arg(k)), "", "1.000.000.000");
        etq->setBuddy(cmb);
        rejilla->addWidget(etq, k, 0);
        rejilla->addWidget(cmb, k, 1);
        rejilla->addWidget(edtValor[k - 1], k, 2);
    }
    // The titles column takes any extra width.
    rejilla->setColumnStretch(0, 1);
    btnAceptar = Control<QPushButton>(this, "btnAceptar");
    btnAceptar->setDefault(true);
    btnCancelar = Control<QPushButton>(this, "btnCancelar");
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(explicacion);
    capa->addLayout(rejilla);
    capa->addWidget(Linea(this, "Bevel1"));
    capa->addLayout(Centrados({btnAceptar, btnCancelar}));
    connect(btnAceptar, &QPushButton::clicked, this, [this] { Atrapar([this] { btnAceptarClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    Rotular();
}

void TDlgPrediccion::Rotular()
{
    setWindowTitle(tr("Predecir"));
    findChild<QLabel*>("etqExplicacion")
        ->setText(tr("Antes de medir: ¿qué ley seguirá cada serie y, si quiere, qué valor alcanzará en el "
                     "tamaño mayor de la lista? El ajuste de leyes no la muestra hasta comprobarla."));
    findChild<QLabel*>("etqSerie")->setText(tr("Serie"));
    findChild<QLabel*>("etqLey")->setText(tr("Ley"));
    findChild<QLabel*>("etqValor")->setText(tr("Valor en el N mayor"));
    // Only item 0 needs translating, because the law names are built once in the constructor.
    for (QComboBox* cmb : cmbLey) cmb->setItemText(0, tr("(ninguna)"));
    for (int k = 1; k <= TDocumento::MaxSeries; k++)
        edtValor[k - 1]->setAccessibleName(tr("Valor en el N mayor, serie %1").arg(k));
    btnAceptar->setText(tr("Aceptar"));
    btnCancelar->setText(tr("Cancelar"));
}

void TDlgPrediccion::changeEvent(QEvent* evento)
{
    QDialog::changeEvent(evento);
    if (evento->type() == QEvent::LanguageChange) Rotular();
}

void TDlgPrediccion::Mostrar(const QStringList& titulos, const std::vector<TPrediccion>& predicciones)
{
    FPredicciones = predicciones;
    for (int k = 0; k < TDocumento::MaxSeries; k++) {
        const bool fila = k < titulos.size();
        // Rows past the number of titles are hidden, not removed, so a later call with more titles
        // shows them again.
        for (QWidget* w : std::initializer_list<QWidget*>{etqSerie[k], cmbLey[k], edtValor[k]}) w->setVisible(fila);
        if (!fila) continue;
        const QString& titulo = titulos[k];
        // A long title is cut to MaxTitulo characters plus an ellipsis: a title of 130 characters
        // shows its first 120.
        etqSerie[k]->setText(titulo.size() > MaxTitulo ? titulo.left(MaxTitulo) + "…" : titulo);
        // predicciones must hold an entry for every title.
        const TPrediccion& p = predicciones[k];
        // The + 1 skips the empty item 0.
        cmbLey[k]->setCurrentIndex(IndiceLey(p.ley) + 1);
        edtValor[k]->setText(p.hayValor ? TextoReal(p.valor, Decimales(p.valor)) : QString());
    }
    // The window shrinks or grows to fit the rows now visible.
    adjustSize();
}

void TDlgPrediccion::btnAceptarClick()
{
    std::vector<TPrediccion> nuevas = FPredicciones;
    // The loop runs over the predictions Mostrar stored, not over the visible rows.
    for (std::size_t k = 0; k < nuevas.size(); k++) {
        TPrediccion p;
        // Item 0 gives -1, which means no law, and p.ley keeps its default.
        const int ley = cmbLey[k]->currentIndex() - 1;
        if (ley >= 0) p.ley = Leyes()[ley].nombre;
        const QString texto = edtValor[k]->text().trimmed();
        if (!texto.isEmpty()) {
            // Empty text means no value. Anything else must read as a number of 0 or more, so "-1"
            // or "abc" stops here.
            if (!LeerRealFlexible(texto, p.valor) || p.valor < 0) {
                MostrarMensaje(tr("¡El valor de la serie %1 debe ser un número de 0 o más!").arg(k + 1));
                edtValor[k]->setFocus();
                // Returning leaves FPredicciones untouched and the dialog open.
                return;
            }
            p.hayValor = true;
        }
        // Unchanged, it keeps what checking it found.
        if (p.ley != nuevas[k].ley || p.hayValor != nuevas[k].hayValor || p.valor != nuevas[k].valor) nuevas[k] = p;
    }
    // Stored only after every row has passed.
    FPredicciones = nuevas;
    accept();
}
