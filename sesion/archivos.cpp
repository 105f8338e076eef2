#include "archivos.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QStandardPaths>
#include <QUndoStack>
#include <fstream>

#include "archivo.h"
#include "claves.h"
#include "datos.h"
#include "preguntas.h"
#include "sesion.h"

namespace {

constexpr int MaxRecientes = 5;
// The recovery file is written at most this often, after whole iterations.
constexpr qint64 IntervaloRecuperacionMs = 30000;
const QString FiltroExperimentos = "Experimentos de Vartelo (*.vartelo)";

// The folder of the recovery files, and the one of this session.
QString CarpetaRecuperacion() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }
QString ArchivoRecuperacion(qint64 pid)
{
    return QDir(CarpetaRecuperacion()).filePath(QString("recuperacion-%1.vartelo").arg(pid));
}

TDocumento LeerArchivo(const QString& ruta)
{
    const QFileInfo info(ruta);
    if (!info.isFile()) throw EVartelo(info.exists() ? "no es un archivo" : "no existe");
    if (info.size() > MaxBytesArchivo) throw EVartelo("el archivo es demasiado grande (más de 1 GB)");
    std::ifstream entrada(QFile::encodeName(ruta).constData(), std::ios::binary);
    if (!entrada) throw EVartelo("no se puede leer");
    return LeerDocumento(entrada);
}

}  // namespace

TArchivos::TArchivos(TSesion& sesion) : QObject(&sesion), FSesion(sesion) {}

// A session that ends this way leaves nothing to recover.
TArchivos::~TArchivos()
{
    if (FCerrojo) QFile::remove(ArchivoRecuperacion(QCoreApplication::applicationPid()));
}

void TArchivos::PreguntarGuardar(const std::function<void()>& seguir)
{
    const TDocumento& d = FSesion.Documento();
    bool hayAlgo = !FArchivo.isEmpty();
    for (int s = 0; s < d.FNumCong + d.FNumSel; s++) hayAlgo = hayAlgo || !d.FSeries[s].puntos.empty();
    if (FSesion.Pila()->isClean() || !hayAlgo) {
        seguir();
        return;
    }
    switch (FSesion.Preguntas().Preguntar("¿Guardar los cambios del experimento?", {"Guardar", "No guardar", "Cancelar"})) {
    case 0: {
        const QString ruta =
            FArchivo.isEmpty() ? FSesion.Preguntas().PedirArchivo("Guardar experimento", FiltroExperimentos, "vartelo")
                               : FArchivo;
        if (!ruta.isEmpty()) Guardar(ruta, seguir);
        break;
    }
    case 1: seguir(); break;
    default: break;
    }
}

void TArchivos::Guardar(const QString& ruta, std::function<void()> despues)
{
    const int indice = FSesion.Pila()->index();
    FSesion.Escribir(
        "Guardando «" + QFileInfo(ruta).fileName() + "»",
        [ruta, doc = FSesion.Instantanea()](const std::atomic<bool>& parar, const std::function<void(double)>& avance) {
            return GuardarArchivo(ruta, [&](const TSalida& salida) {
                return EscribirDocumento(doc, salida, Avance(parar, avance));
            });
        },
        [this, ruta, indice, despues](const QString& error) {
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
    const QString ruta = FSesion.Preguntas().PedirArchivo("Guardar experimento", FiltroExperimentos, "vartelo");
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
    const QString ruta = FSesion.Preguntas().PedirArchivo("Abrir experimento", FiltroExperimentos, "vartelo", true);
    if (!ruta.isEmpty()) Abrir(ruta);
}

void TArchivos::Abrir(const QString& ruta)
{
    PreguntarGuardar([this, ruta] {
        try {
            FSesion.Reemplazar(LeerArchivo(ruta));
            FArchivo = ruta;
            AgregarReciente(ruta);
        } catch (const EVartelo& e) {
            FSesion.Preguntas().MostrarError(
                QString("No se pudo abrir «%1»: %2.").arg(QDir::toNativeSeparators(ruta), e.what()));
        }
    });
}

QStringList TArchivos::Recientes() const
{
    return LeerAjuste(TClave::Recientes).toStringList().mid(0, MaxRecientes);
}

void TArchivos::AgregarReciente(const QString& ruta)
{
    QStringList recientes = LeerAjuste(TClave::Recientes).toStringList();
    const QString absoluta = QFileInfo(ruta).absoluteFilePath();
    recientes.removeAll(absoluta);
    recientes.prepend(absoluta);
    GuardarAjuste(TClave::Recientes, recientes.mid(0, MaxRecientes));
    emit ArchivoCambiado();
}

// After a whole iteration, at most every half minute, the document goes to
// this session's recovery file, off the window's thread.
void TArchivos::Respaldar()
{
    const qint64 ahora = QDateTime::currentMSecsSinceEpoch();
    if (FSesion.Escritor().Ocupado() || ahora - FUltimaRecuperacion < IntervaloRecuperacionMs) return;
    FUltimaRecuperacion = ahora;
    QDir().mkpath(CarpetaRecuperacion());
    if (!FCerrojo) {
        // Held while this session lives: the next one knows the file is not left over.
        FCerrojo = std::make_unique<QLockFile>(QDir(CarpetaRecuperacion())
                                                   .filePath(QString("recuperacion-%1.lock")
                                                                 .arg(QCoreApplication::applicationPid())));
        FCerrojo->tryLock(0);
    }
    FSesion.Escribir(
        "Guardando una copia de seguridad",
        [ruta = ArchivoRecuperacion(QCoreApplication::applicationPid()),
         doc = FSesion.Documento()](const std::atomic<bool>& parar, const std::function<void(double)>& avance) {
            return GuardarArchivo(ruta, [&](const TSalida& salida) {
                return EscribirDocumento(doc, salida, Avance(parar, avance));
            });
        });
}

// A recovery file whose session holds no lock on it any longer was left by a
// session that ended abnormally.
void TArchivos::OfrecerRecuperacion()
{
    const QDir carpeta(CarpetaRecuperacion());
    for (const QFileInfo& archivo : carpeta.entryInfoList({"recuperacion-*.vartelo"}, QDir::Files, QDir::Time)) {
        const QString base = archivo.completeBaseName();
        QLockFile cerrojo(carpeta.filePath(base + ".lock"));
        if (!cerrojo.tryLock(0)) continue;  // its session goes on
        const QString pregunta = QString("Hay un experimento sin guardar del %1. ¿Recuperarlo?")
                                     .arg(QLocale().toString(archivo.lastModified(), "d/M/yyyy H:mm"));
        if (FSesion.Preguntas().Preguntar(pregunta, {"Recuperar", "Descartar"}) == 0) {
            try {
                FSesion.Reemplazar(LeerArchivo(archivo.filePath()));
                // Recovered, it is unsaved work.
                FSesion.Pila()->resetClean();
            } catch (const EVartelo& e) {
                FSesion.Preguntas().MostrarError(QString("No se pudo recuperar el experimento: %1.").arg(e.what()));
            }
        }
        QFile::remove(archivo.filePath());
        cerrojo.unlock();
        QFile::remove(carpeta.filePath(base + ".lock"));
        return;
    }
}
