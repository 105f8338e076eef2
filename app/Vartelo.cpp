// The program block: the application, the main window first, then the four
// dialogs, and the message loop until the main window is closed. A file given
// on the command line is opened at start; "--nucleos N" chooses how many
// threads measure in this run; "--verificar fichero" verifies an experiment
// without any window.
#include <QFile>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "aplicacion.h"
#include "reparto.h"
#include "archivos.h"
#include "datos.h"
#include "informe.h"
#include "marcha.h"
#include "numeros.h"
#include "sesion.h"
#include "vPpal.h"
#include "ventanas.h"

namespace {

// Without a display Qt would abort: say how to start it, in the program's
// language.
bool HayPantalla(int& argc, char** argv)
{
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* valor = std::getenv(v);
        if (valor && *valor) return true;
    }
    QCoreApplication app(argc, argv);
    NombrarAplicacion(app);
    FijarIdioma(IdiomaInicial());
    std::fputs(qPrintable(QCoreApplication::translate(
                   "main", "Vartelo necesita una pantalla gráfica y aquí no hay ninguna (DISPLAY y WAYLAND_DISPLAY "
                           "están vacías).\n"
                           "Para usarlo:\n"
                           "  - desde un terminal abierto en el escritorio de esta máquina:  vartelo\n"
                           "  - desde otro equipo con escritorio, conectándose con  ssh -X usuario@esta-máquina\n"
                           "    y ejecutando allí  vartelo\n")),
               stderr);
    return false;
}

void Escribir(std::FILE* f, const QString& texto) { std::fprintf(f, "%s\n", texto.toUtf8().constData()); }

// The program's options: what is left once Qt has taken its own, or, to
// verify, all of them.
struct TOpciones {
    int nucleos = 0;  // the setting's
    bool verificar = false;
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
                o.error = QCoreApplication::translate("main", "--nucleos: escriba un número de núcleos de 1 a %1.")
                              .arg(NucleosMaquina());
        } else if (a == "--verificar") {
            o.verificar = true;
        } else if (a.startsWith("--")) {
            o.error = QCoreApplication::translate("main", "Opción desconocida: «%1».").arg(a);
        } else {
            o.archivo = a;
        }
    }
    if (o.verificar && o.archivo.isEmpty() && o.error.isEmpty()) o.error = QCoreApplication::translate("main", "Uso: vartelo --verificar fichero.vartelo");
    return o;
}

// 0 when every point is what the program measures, 1 when one is not or
// some cannot be verified, 2 when the file cannot be read.
int VerificarArchivo(const TOpciones& o)
{
    QLocale::setDefault(LocalDeNumeros(QLocale::system()));
    TDocumento doc;
    try {
        doc = LeerExperimento(o.archivo);
    } catch (const EVartelo& e) {
        Escribir(stderr, TextoNoSeAbre(o.archivo, e.what()));
        return 2;
    }
    const std::atomic<bool> parar{false};
    const TVerificacion v = Verificar(doc, *MedidorMotor(o.nucleos > 0 ? o.nucleos : NucleosMaquina()), parar);
    Escribir(stdout, TextoVerificacion(v));
    return v.Verificado() ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Verifying needs no display: its options are read before the
    // application, which would want one.
    QStringList argumentos;
    for (int i = 0; i < argc; i++) argumentos << QFile::decodeName(argv[i]);
    if (argumentos.contains("--verificar")) {
        QCoreApplication app(argc, argv);  // for the program's language
        NombrarAplicacion(app);
        FijarIdioma(IdiomaInicial());
        const TOpciones opciones = LeerOpciones(argumentos);
        if (!opciones.error.isEmpty()) {
            Escribir(stderr, opciones.error);
            return 2;
        }
        return VerificarArchivo(opciones);
    }
    if (!HayPantalla(argc, argv)) return 1;
    TAplicacion app(argc, argv);
    const TOpciones opciones = LeerOpciones(app.arguments());
    if (!opciones.error.isEmpty()) {
        Escribir(stderr, opciones.error);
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
