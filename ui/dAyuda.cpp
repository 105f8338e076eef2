#include "dAyuda.h"

#include <QTextBrowser>
#include <QVBoxLayout>

TDlgAyuda::TDlgAyuda(QWidget* parent) : QDialog(parent, Qt::Window)
{
    Q_INIT_RESOURCE(ayuda);  // the guide lives in a static library
    setObjectName("DlgAyuda");
    setWindowTitle("Ayuda de Vartelo");
    txtGuia = new QTextBrowser(this);
    txtGuia->setObjectName("txtGuia");
    txtGuia->setOpenExternalLinks(false);
    txtGuia->setSource(QUrl("qrc:/ayuda/guia.html"));
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(txtGuia);
    const QFontMetrics fm(font());
    resize(fm.averageCharWidth() * 90, fm.lineSpacing() * 36);
}
