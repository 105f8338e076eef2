// The program block: the application, the main window first, then the four
// dialogs, and the message loop until the main window is closed.
#include "aplicacion.h"
#include "vPpal.h"
#include "ventanas.h"

int main(int argc, char* argv[])
{
    TAplicacion app(argc, argv);
    TVentPpal* ventana = CrearVentanas();
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventana->show();
    ventana->activateWindow();
    return app.exec();
}
