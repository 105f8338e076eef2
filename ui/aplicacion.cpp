/*
 * Sets the program's language, routes every event through the default error handler, and opens the
 * message boxes, questions and file dialog the windows use. The language state lives in file-level
 * translators created by the first FijarIdioma call. The constructor makes that call only after
 * naming the application, so the saved language can be read. Questions and file dialogs answer
 * from a test hook when one is set, and open a box only otherwise.
 */
#include "aplicacion.h"

#include "claves.h"
#include "errores.h"
#include "numeros.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>

namespace {

QTranslator* FIngles = nullptr;   // the program's texts in English
QTranslator* FQtEspanol = nullptr;  // Qt's own in Spanish: they are written in English
QString FIdioma = "es";

// What engine/ and modelo/ write goes through here.
std::string Traduccion(const char* contexto, const char* texto)
{
    return QCoreApplication::translate(contexto, texto).toStdString();
}

}  // namespace

// The first call creates both translators, owned by the application, and points Traductor at
// Traduccion. The source texts are Spanish and Qt's are English, so each language needs one
// translator. English installs the program's and removes Qt's Spanish; Spanish does the reverse.
// Any value but "en" counts as "es".
void FijarIdioma(const QString& idioma)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!FIngles) {
        FIngles = new QTranslator(app);
        (void)FIngles->load(":/traducciones/vartelo_en.qm");  // built in
        // Without the package of Qt's translations, its own texts stay in English.
        FQtEspanol = new QTranslator(app);
        (void)FQtEspanol->load(QLocale(QLocale::Spanish), "qtbase", "_",
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        Traductor = &Traduccion;
    }
    FIdioma = idioma == "en" ? "en" : "es";
    const bool ingles = FIdioma == "en";
    QCoreApplication::removeTranslator(ingles ? FQtEspanol : FIngles);
    QCoreApplication::installTranslator(ingles ? FIngles : FQtEspanol);
}

QString Idioma() { return FIdioma; }

QString IdiomaInicial()
{
    // Only an English desktop starts in English; a French one, for example, falls back to "es".
    const QString escritorio = QLocale::system().language() == QLocale::English ? "en" : "es";
    return LeerAjuste(TClave::Idioma, escritorio).toString();
}

// Settings in ~/.config/Vartelo/, recovery files in ~/.local/share/Vartelo/.
void NombrarAplicacion(QCoreApplication& app)
{
    app.setOrganizationName("Vartelo");
    app.setApplicationName("Vartelo");
}

TAplicacion::TAplicacion(int& argc, char** argv) : QApplication(argc, argv)
{
    NombrarAplicacion(*this);
    QLocale::setDefault(LocalDeNumeros(QLocale::system()));
    FijarIdioma(IdiomaInicial());
}

bool TAplicacion::notify(QObject* receptor, QEvent* evento)
{
    bool resultado = false;
    // If a handler throws, Atrapar shows the message and resultado stays false, so the event
    // counts as not handled.
    Atrapar([&] { resultado = QApplication::notify(receptor, evento); });
    return resultado;
}

QString TAplicacion::TextoError(const QString& mensaje)
{
    // Example: "Archivo vacío" ends in 'o', which sorts after '.', so it becomes "Archivo vacío.";
    // text ending in '!', ')' or '.' keeps its end.
    if (!mensaje.isEmpty() && mensaje.back() > QChar('.')) return mensaje + '.';
    return mensaje;
}

// One cause, one box: the same error again while its box is open is not
// shown a second time.
void TAplicacion::MostrarError(const QString& mensaje)
{
    // exec runs a nested event loop, so the same error can arrive again while the box is open.
    // abiertos holds the texts on screen, and the guard removes each one however exec ends.
    static QStringList abiertos;
    const QString texto = TextoError(mensaje);
    if (abiertos.contains(texto)) return;
    abiertos << texto;
    const auto cerrada = qScopeGuard([&] { abiertos.removeOne(texto); });
    QMessageBox caja(QMessageBox::Critical, "Vartelo", texto, QMessageBox::Ok, QApplication::activeWindow());
    caja.setTextFormat(Qt::PlainText);  // names of files and titles are text
    caja.exec();
}

void MostrarMensaje(const QString& mensaje)
{
    QMessageBox caja(QMessageBox::NoIcon, "Vartelo", mensaje, QMessageBox::Ok, QApplication::activeWindow());
    caja.setTextFormat(Qt::PlainText);
    caja.exec();
}

std::function<int(const QString&)> RespuestaPregunta;

int Preguntar(const QString& pregunta, const QStringList& botones)
{
    if (RespuestaPregunta) return RespuestaPregunta(pregunta);
    QMessageBox caja(QMessageBox::Question, "Vartelo", pregunta, QMessageBox::NoButton, QApplication::activeWindow());
    caja.setTextFormat(Qt::PlainText);
    QList<QPushButton*> pulsables;
    for (const QString& b : botones) pulsables << caja.addButton(b, QMessageBox::ActionRole);
    caja.setDefaultButton(pulsables.front());
    caja.setEscapeButton(pulsables.back());
    caja.exec();
    // With {"Guardar", "Descartar", "Cancelar"}, closing the box clicks none of them or the escape
    // button, and either way the answer is 2.
    const int i = static_cast<int>(pulsables.indexOf(caja.clickedButton()));
    return i < 0 ? static_cast<int>(botones.size()) - 1 : i;
}

std::function<QString()> RespuestaArchivo;
int RespuestaFiltro = 0;

QString PedirArchivo(QWidget* padre, const QString& titulo, const QString& filtros, const QString& extension,
                     bool abrir, int* filtro)
{
    if (RespuestaArchivo) {
        if (filtro) *filtro = RespuestaFiltro;
        return RespuestaArchivo();
    }
    // Kept for the whole run: it starts at the home folder and becomes the folder of each file
    // chosen.
    static QString carpeta = QDir::homePath();
    QFileDialog dialogo(padre, titulo, carpeta, filtros);
    dialogo.setAcceptMode(abrir ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    if (abrir) dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setDefaultSuffix(extension);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    const QString ruta = dialogo.selectedFiles().first();
    carpeta = QFileInfo(ruta).absolutePath();
    if (filtro) *filtro = static_cast<int>(filtros.split(";;").indexOf(dialogo.selectedNameFilter()));
    return ruta;
}
