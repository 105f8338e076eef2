/*
 * Writes, appends, removes and locks files, either with POSIX calls or, without POSIX, with Qt's
 * QSaveFile and QLockFile, chosen at build time. A TReemplazo is used as Empezar, then any number
 * of Escribir, then Terminar, with its state in TEstado. Each Causa turns a failure into a
 * translated Spanish message. TCerrojo holds a file lock, and QuitarSiLibre takes one before it
 * removes a file.
 */
#include "sistema.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

// VARTELO_SIN_POSIX builds the portable side on a POSIX system too, to try it.
#if (defined(__unix__) || defined(__APPLE__)) && !defined(VARTELO_SIN_POSIX)
#define VARTELO_POSIX 1
#endif

#if VARTELO_POSIX
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QLockFile>
#include <QSaveFile>
#include <QStorageInfo>
#endif

namespace {

// What ends the name of a temporary file; mkstemp fills in the X.
const char* const Temporal = "~vartelo-XXXXXX";

}  // namespace

QString FiltroTemporales() { return QString(".*") + QString(Temporal).replace('X', '?'); }

#if VARTELO_POSIX

namespace {

// The permissions a new file gets: read at start, while the program has a
// single thread.
const mode_t Mascara = [] {
    // umask can only be read by setting it, so it is set to 0 and put back at once.
    const mode_t m = umask(0);
    umask(m);
    return m;
}();

QString Causa(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return QCoreApplication::translate("Mensajes", "no se puede escribir en esa carpeta");
    case EROFS: return QCoreApplication::translate("Mensajes", "el disco es de solo lectura");
    case ENOSPC:
    case EDQUOT: return QCoreApplication::translate("Mensajes", "no queda sitio en el disco (¿disco lleno?)");
    case ENAMETOOLONG: return QCoreApplication::translate("Mensajes", "el nombre es demasiado largo para el sistema de archivos");
    case EIO: return QCoreApplication::translate("Mensajes", "el disco dio un error de lectura o escritura");
    // A code not listed is shown by its number.
    default: return QCoreApplication::translate("Mensajes", "no se pudo escribir (error %1 del sistema)").arg(error);
    }
}

}  // namespace

struct TReemplazo::TEstado {
    // destino is the encoded target, resolved when it is a link; temporal is the mkstemp template,
    // later the real name. fd is -1 when no temporary file is open, and error holds the first
    // errno of the writing. existe and modo let Terminar give the new file the old one's
    // permissions.
    QByteArray destino, temporal;
    int fd = -1;
    int error = 0;
    bool existe = false;
    mode_t modo = 0;
};

TReemplazo::TReemplazo() : FEstado(std::make_unique<TEstado>()) {}

TReemplazo::~TReemplazo()
{
    // fd is still open only when Terminar never ran, so the half-written temporary file is
    // removed.
    if (FEstado->fd < 0) return;
    close(FEstado->fd);
    unlink(FEstado->temporal.constData());
}

QString TReemplazo::Empezar(const QString& ruta)
{
    TEstado& e = *FEstado;
    e.destino = QFile::encodeName(ruta);
    struct stat info;
    e.existe = stat(e.destino.constData(), &info) == 0;
    if (e.existe) {
        if (S_ISDIR(info.st_mode)) return QCoreApplication::translate("Mensajes", "es el nombre de una carpeta");
        if (!S_ISREG(info.st_mode)) return QCoreApplication::translate("Mensajes", "no es un archivo corriente (un dispositivo o una tubería): no se sustituye");
        // A read-only disk is told apart from a read-only file.
        if (access(e.destino.constData(), W_OK) != 0 && errno == EROFS) return Causa(EROFS);
        if (!(info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) || access(e.destino.constData(), W_OK) != 0)
            return QCoreApplication::translate("Mensajes", "el archivo es de solo lectura");
        // Permission bits, setuid and sticky included, kept for fchmod in Terminar.
        e.modo = info.st_mode & 07777;
        // A link is followed: the file it names is the one replaced.
        char real[PATH_MAX];
        // When realpath fails, destino stays as given.
        if (realpath(e.destino.constData(), real)) e.destino = real;
    } else if (errno == ENAMETOOLONG) {
        return Causa(ENAMETOOLONG);
    }
    const QFileInfo destino(QFile::decodeName(e.destino));
    if (!QFileInfo(destino.absolutePath()).isDir()) return QCoreApplication::translate("Mensajes", "la carpeta no existe");

    // Within the longest name the file systems take.
    const QByteArray propio = QFile::encodeName(destino.fileName()).left(200);
    e.temporal = QFile::encodeName(destino.absolutePath()) + "/." + propio + Temporal;
    // mkstemp fills in the X of temporal in place and opens the file, creating it anew.
    e.fd = mkstemp(e.temporal.data());
    // A folder that exists and takes no new file (as /proc) says ENOENT.
    if (e.fd < 0) return Causa(errno == ENOENT ? EACCES : errno);
    // Held while it is written: no one takes it for a leftover.
    flock(e.fd, LOCK_EX | LOCK_NB);
    return {};
}

bool TReemplazo::Escribir(const char* datos, std::size_t largo)
{
    while (largo > 0) {
        const ssize_t n = write(FEstado->fd, datos, largo);
        // A write cut by a signal is retried; a short write goes on from where it stopped.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // errno is kept for Terminar to report.
            FEstado->error = errno;
            return false;
        }
        datos += n;
        largo -= static_cast<std::size_t>(n);
    }
    return true;
}

QString TReemplazo::Terminar(bool escrito)
{
    TEstado& e = *FEstado;
    // The data reach the disk before the file can take the target's place.
    if (escrito && fsync(e.fd) != 0) e.error = errno;
    // A new target gets 0666 less the umask, the mode an ordinary creation would give.
    if (escrito && e.error == 0 && fchmod(e.fd, e.existe ? e.modo : 0666 & ~Mascara) != 0) e.error = errno;
    // Renamed while it is still locked; once in place, it is on the disk.
    const bool puesto = escrito && e.error == 0 && rename(e.temporal.constData(), e.destino.constData()) == 0;
    if (escrito && e.error == 0 && !puesto) e.error = errno;
    if (close(e.fd) != 0 && e.error == 0 && !escrito) e.error = errno;
    e.fd = -1;
    // Any failure removes the temporary file; with no errno recorded, the message says the file
    // was not written whole.
    if (puesto) return {};
    unlink(e.temporal.constData());
    return e.error != 0 ? Causa(e.error) : QCoreApplication::translate("Mensajes", "no se pudo escribir entero");
}

QString AnadirArchivo(const QString& ruta, const std::string& texto)
{
    // O_APPEND puts every write at the end; 0600 applies only when the file is created.
    const int fd = open(QFile::encodeName(ruta).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return Causa(errno);
    const char* datos = texto.data();
    std::size_t largo = texto.size();
    int error = 0;
    // Signals are retried, and the loop stops at the first other error.
    while (largo > 0 && error == 0) {
        const ssize_t n = write(fd, datos, largo);
        if (n < 0 && errno != EINTR) error = errno;
        if (n > 0) {
            datos += n;
            largo -= static_cast<std::size_t>(n);
        }
    }
    if (error == 0 && fsync(fd) != 0) error = errno;
    close(fd);
    return error != 0 ? Causa(error) : QString();
}

bool QuitarSiLibre(const QString& ruta)
{
    // The lock is taken, creating the file if it is missing, before the removal, and let go when
    // cerrojo is destroyed after it.
    const TCerrojo cerrojo(ruta);
    return cerrojo.Tomado() && QFile::remove(ruta);
}

struct TCerrojo::TEstado {
    int fd = -1;
};

TCerrojo::TCerrojo(const QString& ruta) : FEstado(std::make_unique<TEstado>())
{
    FEstado->fd = open(QFile::encodeName(ruta).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // LOCK_NB fails at once when another process holds the lock; fd -1 then marks it not taken.
    if (FEstado->fd >= 0 && flock(FEstado->fd, LOCK_EX | LOCK_NB) != 0) {
        close(FEstado->fd);
        FEstado->fd = -1;
    }
}

TCerrojo::~TCerrojo()
{
    if (FEstado->fd >= 0) close(FEstado->fd);
}

bool TCerrojo::Tomado() const { return FEstado->fd >= 0; }

#else

// Without POSIX: QSaveFile writes through a temporary file of its own, which
// the system keeps from other programs while it is open; QLockFile's locks
// name their process, and a lock whose process has ended is taken over.

namespace {

QString Causa(const QFileDevice& archivo)
{
    // Maps Qt's file error kinds onto the same messages as the POSIX side.
    switch (archivo.error()) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError: return QCoreApplication::translate("Mensajes", "no se puede escribir en esa carpeta");
    case QFileDevice::ResourceError: return QCoreApplication::translate("Mensajes", "no queda sitio en el disco (¿disco lleno?)");
    case QFileDevice::WriteError: return QCoreApplication::translate("Mensajes", "el disco dio un error de lectura o escritura");
    default: return QCoreApplication::translate("Mensajes", "no se pudo escribir (%1)").arg(archivo.errorString());
    }
}

}  // namespace

struct TReemplazo::TEstado {
    QSaveFile archivo;
};

TReemplazo::TReemplazo() : FEstado(std::make_unique<TEstado>()) {}

TReemplazo::~TReemplazo() = default;

QString TReemplazo::Empezar(const QString& ruta)
{
    const QFileInfo destino(ruta);
    if (destino.isDir()) return QCoreApplication::translate("Mensajes", "es el nombre de una carpeta");
    if (destino.exists() && !destino.isFile())
        return QCoreApplication::translate("Mensajes", "no es un archivo corriente (un dispositivo o una tubería): no se sustituye");
    if (!QFileInfo(destino.absolutePath()).isDir()) return QCoreApplication::translate("Mensajes", "la carpeta no existe");
    // The longest name that NTFS, APFS and HFS+ take.
    if (destino.fileName().size() > 255) return QCoreApplication::translate("Mensajes", "el nombre es demasiado largo para el sistema de archivos");
    if (QStorageInfo(destino.absolutePath()).isReadOnly()) return QCoreApplication::translate("Mensajes", "el disco es de solo lectura");
    const auto escritura = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (destino.exists() && (!(destino.permissions() & escritura) || !destino.isWritable()))
        return QCoreApplication::translate("Mensajes", "el archivo es de solo lectura");
    // A link is followed: the file it names is the one replaced.
    FEstado->archivo.setFileName(destino.exists() ? destino.canonicalFilePath() : ruta);
    if (!FEstado->archivo.open(QIODevice::WriteOnly)) return Causa(FEstado->archivo);
    return {};
}

bool TReemplazo::Escribir(const char* datos, std::size_t largo)
{
    // A short write counts as a failure.
    return FEstado->archivo.write(datos, static_cast<qint64>(largo)) == static_cast<qint64>(largo);
}

QString TReemplazo::Terminar(bool escrito)
{
    QSaveFile& a = FEstado->archivo;
    const bool fallo = a.error() != QFileDevice::NoError;
    if (!escrito) {
        // The temporary file is discarded and the target left as it was.
        a.cancelWriting();
        return fallo ? Causa(a) : QCoreApplication::translate("Mensajes", "no se pudo escribir entero");
    }
    // commit puts the temporary file in the target's place.
    return a.commit() ? QString() : Causa(a);
}

QString AnadirArchivo(const QString& ruta, const std::string& texto)
{
    QFile archivo(ruta);
    // These permissions apply only to a file created here.
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Append, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return Causa(archivo);
    const auto largo = static_cast<qint64>(texto.size());
    // flush hands Qt's buffer to the system.
    if (archivo.write(texto.data(), largo) != largo || !archivo.flush()) return Causa(archivo);
    return {};
}

// A file another program has open cannot be removed.
bool QuitarSiLibre(const QString& ruta) { return QFile::remove(ruta); }

struct TCerrojo::TEstado {
    explicit TEstado(const QString& ruta) : cerrojo(ruta) {}
    QLockFile cerrojo;
};

TCerrojo::TCerrojo(const QString& ruta) : FEstado(std::make_unique<TEstado>(ruta))
{
    FEstado->cerrojo.setStaleLockTime(0);  // taken over only when its process has ended
    // A wait of 0 makes the attempt return at once.
    FEstado->cerrojo.tryLock(0);
}

TCerrojo::~TCerrojo() = default;

bool TCerrojo::Tomado() const { return FEstado->cerrojo.isLocked(); }

#endif
