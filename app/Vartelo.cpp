// The program block: the application, the main window first, then the four
// dialogs, and the message loop until the main window is closed. A file given
// on the command line is opened at start; "--nucleos N" chooses how many
// threads measure in this run.
#include <cstdio>
#include <cstdlib>

#include "aplicacion.h"
#include "reparto.h"
#include "archivos.h"
#include "marcha.h"
#include "sesion.h"
#include "vPpal.h"
#include "ventanas.h"

namespace {

// Without a display Qt would abort in English: say in Spanish how to start it.
bool HayPantalla()
{
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* valor = std::getenv(v);
        if (valor && *valor) return true;
    }
    std::fputs("Vartelo necesita una pantalla gráfica y aquí no hay ninguna (DISPLAY y WAYLAND_DISPLAY están vacías).\n"
               "Para usarlo:\n"
               "  - desde un terminal abierto en el escritorio de esta máquina:  vartelo\n"
               "  - desde otro equipo con escritorio, conectándose con  ssh -X usuario@esta-máquina\n"
               "    y ejecutando allí  vartelo\n",
               stderr);
    return false;
}

// What is left once Qt has taken its own options.
struct TOpciones {
    int nucleos = 0;  // the setting's
    QString archivo, error;
};

TOpciones LeerOpciones(QStringList argumentos)
{
    TOpciones o;
    argumentos.removeFirst();
    while (!argumentos.isEmpty()) {
        const QString a = argumentos.takeFirst();
        if (a == "--nucleos") {
            bool ok = false;
            o.nucleos = argumentos.isEmpty() ? 0 : argumentos.takeFirst().toInt(&ok);
            if (!ok || o.nucleos < 1 || o.nucleos > NucleosMaquina())
                o.error = QString("--nucleos: escriba un número de núcleos de 1 a %1.").arg(NucleosMaquina());
        } else if (a.startsWith("--")) {
            o.error = "Opción desconocida: «" + a + "».";
        } else {
            o.archivo = a;
        }
    }
    return o;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (!HayPantalla()) return 1;
    TAplicacion app(argc, argv);
    const TOpciones opciones = LeerOpciones(app.arguments());
    if (!opciones.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", opciones.error.toUtf8().constData());
        return 2;
    }
    TVentPpal* ventana = CrearVentanas();
    if (opciones.nucleos > 0) ventana->Sesion().Marcha().FijarNucleos(opciones.nucleos);
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventana->show();
    ventana->activateWindow();
    ventana->Sesion().Archivos().Empezar();
    if (!opciones.archivo.isEmpty()) ventana->Sesion().Archivos().Abrir(opciones.archivo);
    return app.exec();
}
