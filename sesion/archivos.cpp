/*
 * Runs a session's file operations: new, open, save and save as, the list of recent files, and the
 * recovery copies. Anything that replaces the document goes through PreguntarGuardar, which may
 * save first. Saving writes a snapshot on another thread through TSesion::Escribir, and only a
 * finished, successful write sets the file name, the recent list and the clean state. The recovery
 * copy is removed whenever the undo stack becomes clean.
 */
#include "archivos.h"

#include <QFileInfo>
#include <QUndoStack>

#include "archivo.h"
#include "claves.h"
#include "datos.h"
#include "preguntas.h"
#include "recuperacion.h"
#include "sesion.h"

namespace {

constexpr int MaxRecientes = 5;
QString FiltroExperimentos() { return TArchivos::tr("Experimentos de Vartelo (*.vartelo)"); }

}  // namespace

// FRecuperacion belongs to this object and is deleted in the destructor; the session is the
// QObject parent.
TArchivos::TArchivos(TSesion& sesion)
    : QObject(&sesion), FSesion(sesion), FRecuperacion(new TRecuperacion(sesion, TRecuperacion::Carpeta()))
{
    // Saved, or back at what was saved: the recovery copy has nothing to keep.
    connect(FSesion.Pila(), &QUndoStack::cleanChanged, this, [this](bool limpio) {
        if (limpio) FRecuperacion->Quitar();
    });
}

TArchivos::~TArchivos() { delete FRecuperacion; }

void TArchivos::PreguntarGuardar(const std::function<void()>& seguir)
{
    // No question is asked when there are no unsaved changes, or when an untitled document has no
    // points.
    if (FSesion.Pila()->isClean() || (FArchivo.isEmpty() && !FSesion.Documento().HayPuntos())) {
        seguir();
        return;
    }
    // 0 saves, 1 discards, and any other answer, such as cancelling the dialog, does nothing:
    // seguir is not called.
    switch (FSesion.Preguntas().Preguntar(tr("¿Guardar los cambios del experimento?"),
                                          {tr("Guardar"), tr("No guardar"), tr("Cancelar")})) {
    case 0: {
        const QString ruta = FArchivo.isEmpty()
                                 ? FSesion.Preguntas().PedirArchivo(tr("Guardar experimento"), FiltroExperimentos(), "vartelo")
                                 : FArchivo;
        // seguir runs only after the save succeeds; an empty path from the dialog drops it.
        if (!ruta.isEmpty()) Guardar(ruta, seguir);
        break;
    }
    case 1: seguir(); break;
    default: break;
    }
}

void TArchivos::Guardar(const QString& ruta, std::function<void()> despues)
{
    // The undo index before writing: edits made while the file is being written keep the stack
    // dirty.
    const int indice = FSesion.Pila()->index();
    FSesion.Escribir(
        tr("Guardando «%1»").arg(QFileInfo(ruta).fileName()),
        [ruta, doc = FSesion.Instantanea()](const std::atomic<bool>& parar, const std::function<void(double)>& avance) {
            return GuardarArchivo(ruta, [&](const TSalida& salida) {
                return EscribirDocumento(doc, salida, Avance(parar, avance));
            });
        },
        [this, ruta, indice, despues](const QString& error) {
            // On error, the file name stays as it was and despues is not called.
            if (!error.isEmpty()) {
                FSesion.Preguntas().MostrarError(error);
                return;
            }
            FArchivo = ruta;
            if (FSesion.Pila()->index() == indice) FSesion.Pila()->setClean();
            AgregarReciente(ruta);
            if (despues) despues();
        });
}

void TArchivos::Guardar()
{
    if (FArchivo.isEmpty()) GuardarComo();
    else Guardar(FArchivo);
}

void TArchivos::GuardarComo()
{
    const QString ruta = FSesion.Preguntas().PedirArchivo(tr("Guardar experimento"), FiltroExperimentos(), "vartelo");
    if (!ruta.isEmpty()) Guardar(ruta);
}

void TArchivos::Nuevo()
{
    PreguntarGuardar([this] {
        FSesion.Reemplazar(TDocumento());
        FArchivo.clear();
        emit ArchivoCambiado();
    });
}

void TArchivos::Abrir()
{
    const QString ruta = FSesion.Preguntas().PedirArchivo(tr("Abrir experimento"), FiltroExperimentos(), "vartelo", true);
    if (!ruta.isEmpty()) Abrir(ruta);
}

void TArchivos::Abrir(const QString& ruta)
{
    PreguntarGuardar([this, ruta] {
        try {
            // Only EVartelo is caught; when reading fails the document and the file name stay as
            // they were.
            FSesion.Reemplazar(LeerExperimento(ruta));
            FArchivo = ruta;
            AgregarReciente(ruta);
        } catch (const EVartelo& e) {
            FSesion.Preguntas().MostrarError(TextoNoSeAbre(ruta, e.what()));
        }
    });
}

QStringList TArchivos::Recientes() const
{
    // Truncated to MaxRecientes on reading too, whatever the settings hold.
    return LeerAjuste(TClave::Recientes).toStringList().mid(0, MaxRecientes);
}

void TArchivos::AgregarReciente(const QString& ruta)
{
    QStringList recientes = LeerAjuste(TClave::Recientes).toStringList();
    // Stored as an absolute path, so the same file reached by different paths appears once, moved
    // to the front.
    const QString absoluta = QFileInfo(ruta).absoluteFilePath();
    recientes.removeAll(absoluta);
    recientes.prepend(absoluta);
    GuardarAjuste(TClave::Recientes, recientes.mid(0, MaxRecientes));
    emit ArchivoCambiado();
}

void TArchivos::Respaldar(std::uint64_t cambios) { FRecuperacion->Iteracion(FArchivo, cambios); }

void TArchivos::Empezar()
{
    // The recovery folder and the folders of the recent files, each only once, are passed to
    // QuitarTemporales together with FInicio.
    QStringList carpetas{TRecuperacion::Carpeta()};
    for (const QString& ruta : Recientes()) carpetas << QFileInfo(ruta).absolutePath();
    carpetas.removeDuplicates();
    QuitarTemporales(carpetas, FInicio);
    OfrecerRecuperacion();
}

// Recovered, it is unsaved work, with the file name it had.
void TArchivos::OfrecerRecuperacion()
{
    const std::optional<TRecuperacion::TOferta> oferta = FRecuperacion->Ofrecer();
    if (!oferta) return;
    FSesion.Reemplazar(oferta->doc);
    FArchivo = oferta->archivo;
    // resetClean leaves the stack with no clean state, so the recovered document counts as unsaved
    // and PreguntarGuardar will ask about it.
    FSesion.Pila()->resetClean();
    FRecuperacion->Adoptar(*oferta);
    emit ArchivoCambiado();
}
