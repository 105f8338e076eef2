#include "aplicacion.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <QMessageBox>
#include <deque>

namespace {

bool PuertaCerrada = false;
std::deque<std::function<void()>> Esperando;

}  // namespace

void TraducirQt(QCoreApplication& app)
{
    auto* traductor = new QTranslator(&app);
    if (traductor->load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(traductor);
    else
        delete traductor;
}

TAplicacion::TAplicacion(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName("Vartelo");
    TraducirQt(*this);
}

bool TAplicacion::notify(QObject* receptor, QEvent* evento)
{
    bool resultado = false;
    Atrapar([&] { resultado = QApplication::notify(receptor, evento); });
    return resultado;
}

QString TAplicacion::TextoError(const QString& mensaje)
{
    if (!mensaje.isEmpty() && mensaje.back() > QChar('.')) return mensaje + '.';
    return mensaje;
}

void TAplicacion::MostrarError(const QString& mensaje)
{
    QMessageBox caja(QMessageBox::Critical, "Vartelo", TextoError(mensaje), QMessageBox::Ok,
                     QApplication::activeWindow());
    caja.exec();
}

void TCompuerta::Cerrar() { PuertaCerrada = true; }

void TCompuerta::Abrir()
{
    PuertaCerrada = false;
    while (!PuertaCerrada && !Esperando.empty()) {
        const std::function<void()> f = std::move(Esperando.front());
        Esperando.pop_front();
        Atrapar(f);
    }
}

bool TCompuerta::Cerrada() { return PuertaCerrada; }

void TCompuerta::Vaciar()
{
    Esperando.clear();
    PuertaCerrada = false;
}

void Manejar(std::function<void()> manejador)
{
    if (PuertaCerrada) Esperando.push_back(std::move(manejador));
    else Atrapar(manejador);
}

void MostrarMensaje(const QString& mensaje)
{
    QMessageBox caja(QMessageBox::NoIcon, "Vartelo", mensaje, QMessageBox::Ok, QApplication::activeWindow());
    caja.exec();
}

std::function<QString()> RespuestaArchivo;

QString PedirArchivo(QWidget* padre, const QString& titulo, const QString& filtros, const QString& extension)
{
    if (RespuestaArchivo) return RespuestaArchivo();
    static QString carpeta = QDir::homePath();
    QFileDialog dialogo(padre, titulo, carpeta, filtros);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(extension);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    const QString ruta = dialogo.selectedFiles().first();
    carpeta = QFileInfo(ruta).absolutePath();
    return ruta;
}
