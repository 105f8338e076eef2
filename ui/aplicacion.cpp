#include "aplicacion.h"

#include <QMessageBox>

TAplicacion::TAplicacion(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName("Vartelo");
}

bool TAplicacion::notify(QObject* receptor, QEvent* evento)
{
    bool resultado = false;
    Manejar([&] { resultado = QApplication::notify(receptor, evento); });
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

void MostrarMensaje(const QString& mensaje)
{
    QMessageBox caja(QMessageBox::NoIcon, "Vartelo", mensaje, QMessageBox::Ok, QApplication::activeWindow());
    caja.exec();
}
