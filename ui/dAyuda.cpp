/*
 * A separate window that shows the guide from the built-in resources in the language in use, and
 * loads it again with its title whenever the language changes.
 */
#include "dAyuda.h"

#include <QTextBrowser>
#include <QVBoxLayout>

#include "aplicacion.h"

TDlgAyuda::TDlgAyuda(QWidget* parent) : QDialog(parent, Qt::Window)
{
    Q_INIT_RESOURCE(ayuda);  // the guide lives in a static library
    setObjectName("DlgAyuda");
    txtGuia = new QTextBrowser(this);
    txtGuia->setObjectName("txtGuia");
    txtGuia->setOpenExternalLinks(false);
    Rotular();
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(txtGuia);
    const QFontMetrics fm(font());
    // The first size follows the font: about 90 average characters wide and 36 lines high.
    resize(fm.averageCharWidth() * 90, fm.lineSpacing() * 36);
}

// The guide is written once in each language.
void TDlgAyuda::Rotular()
{
    setWindowTitle(tr("Ayuda de Vartelo"));
    txtGuia->setSource(QUrl(Idioma() == "en" ? "qrc:/ayuda/guide.html" : "qrc:/ayuda/guia.html"));
}

void TDlgAyuda::changeEvent(QEvent* evento)
{
    QDialog::changeEvent(evento);
    if (evento->type() == QEvent::LanguageChange) Rotular();
}
