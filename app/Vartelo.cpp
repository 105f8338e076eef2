// The program block: the application, the main window first, then the four
// dialogs, and the message loop until the main window is closed. A file given
// on the command line is opened at start.
#include <cstdio>
#include <cstdlib>

#include "aplicacion.h"
#include "archivos.h"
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

}  // namespace

int main(int argc, char* argv[])
{
    if (!HayPantalla()) return 1;
    TAplicacion app(argc, argv);
    TVentPpal* ventana = CrearVentanas();
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventana->show();
    ventana->activateWindow();
    ventana->Sesion().Archivos().Empezar();
    if (app.arguments().size() > 1) ventana->Sesion().Archivos().Abrir(app.arguments()[1]);
    return app.exec();
}
