#include "datos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The permissions a new file gets: read at start, while the program has a
// single thread.
const mode_t Mascara = [] {
    const mode_t m = umask(0);
    umask(m);
    return m;
}();

QString Causa(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return "no se puede escribir en esa carpeta";
    case EROFS: return "el disco es de solo lectura";
    case ENOSPC:
    case EDQUOT: return "no queda sitio en el disco (¿disco lleno?)";
    case ENAMETOOLONG: return "el nombre es demasiado largo para el sistema de archivos";
    case EIO: return "el disco dio un error de lectura o escritura";
    default: return QString("no se pudo escribir (error %1 del sistema)").arg(error);
    }
}

// What ends the name of a temporary file; mkstemp fills in the X.
const char* const Temporal = "~vartelo-XXXXXX";

}  // namespace

QChar SeparadorCsv() { return QLocale().decimalPoint() == "," ? ';' : ','; }

TDocumento LeerExperimento(const QString& ruta)
{
    const QFileInfo info(ruta);
    if (!info.isFile()) throw EVartelo(info.exists() ? "no es un archivo" : "no existe");
    if (info.size() > MaxBytesArchivo) throw EVartelo("el archivo es demasiado grande (más de 1 GB)");
    std::ifstream entrada(QFile::encodeName(ruta).constData(), std::ios::binary);
    if (!entrada) throw EVartelo("no se puede leer");
    return LeerDocumento(entrada);
}

QString TextoNoSeAbre(const QString& ruta, const QString& causa)
{
    return QString("No se pudo abrir «%1»: %2.").arg(QDir::toNativeSeparators(ruta), causa);
}

QString GuardarArchivo(const QString& ruta, const std::function<bool(const TSalida&)>& escribir, QString* causa)
{
    const QString nombre = QDir::toNativeSeparators(ruta);
    auto Fallo = [&](const QString& porque) {
        if (causa) *causa = porque;
        return QString("No se pudo guardar «%1»: %2.").arg(nombre, porque);
    };
    QByteArray destino = QFile::encodeName(ruta);
    struct stat info;
    const bool existe = stat(destino.constData(), &info) == 0;
    if (existe) {
        if (S_ISDIR(info.st_mode)) return Fallo("es el nombre de una carpeta");
        if (!S_ISREG(info.st_mode))
            return Fallo("no es un archivo corriente (un dispositivo o una tubería): no se sustituye");
        if (access(destino.constData(), W_OK) != 0 && errno == EROFS) return Fallo(Causa(EROFS));
        if (!(info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) || access(destino.constData(), W_OK) != 0)
            return Fallo("el archivo es de solo lectura");
        // A link is followed: the file it names is the one replaced.
        char real[PATH_MAX];
        if (realpath(destino.constData(), real)) destino = real;
    } else if (errno == ENAMETOOLONG) {
        return Fallo(Causa(ENAMETOOLONG));
    }
    const QString carpeta = QFileInfo(QFile::decodeName(destino)).absolutePath();
    if (!QFileInfo(carpeta).isDir()) return Fallo("la carpeta no existe");

    // Within the longest name the file systems take.
    const QByteArray propio = QFile::encodeName(QFileInfo(QFile::decodeName(destino)).fileName()).left(200);
    QByteArray temporal = QFile::encodeName(carpeta) + "/." + propio + Temporal;
    const int fd = mkstemp(temporal.data());
    // A folder that exists and takes no new file (as /proc) says ENOENT.
    if (fd < 0) return Fallo(Causa(errno == ENOENT ? EACCES : errno));
    // Held while it is written: no one takes it for a leftover.
    flock(fd, LOCK_EX | LOCK_NB);
    int error = 0;
    const TSalida salida = [&](const char* datos, std::size_t largo) {
        while (largo > 0) {
            const ssize_t n = write(fd, datos, largo);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                error = errno;
                return false;
            }
            datos += n;
            largo -= static_cast<std::size_t>(n);
        }
        return true;
    };
    const bool escrito = escribir(salida);
    if (escrito && fsync(fd) != 0) error = errno;
    if (escrito && error == 0 && fchmod(fd, existe ? info.st_mode & 07777 : 0666 & ~Mascara) != 0) error = errno;
    // Renamed while it is still locked; once in place, it is on the disk.
    if (escrito && error == 0 && rename(temporal.constData(), destino.constData()) != 0) error = errno;
    if (close(fd) != 0 && error == 0 && !escrito) error = errno;
    if (!escrito || error != 0) {
        unlink(temporal.constData());
        return Fallo((error != 0 ? Causa(error) : "no se pudo escribir entero") +
                     ". Lo que hubiera con ese nombre sigue como estaba");
    }
    return {};
}

QString AnadirArchivo(const QString& ruta, const std::string& texto)
{
    const int fd = open(QFile::encodeName(ruta).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return Causa(errno);
    const char* datos = texto.data();
    std::size_t largo = texto.size();
    int error = 0;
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

int QuitarTemporales(const QStringList& carpetas, const QDateTime& desde)
{
    int quitados = 0;
    for (const QString& carpeta : carpetas) {
        const QFileInfoList archivos =
            QDir(carpeta).entryInfoList({QString(".*") + QString(Temporal).replace('X', '?')}, QDir::Files | QDir::Hidden);
        for (const QFileInfo& f : archivos) {
            if (f.lastModified() >= desde) continue;
            const TCerrojo cerrojo(f.absoluteFilePath());
            if (cerrojo.Tomado() && QFile::remove(f.absoluteFilePath())) quitados++;
        }
    }
    return quitados;
}

TCerrojo::TCerrojo(const QString& ruta)
{
    FDescriptor = open(QFile::encodeName(ruta).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (FDescriptor >= 0 && flock(FDescriptor, LOCK_EX | LOCK_NB) != 0) {
        close(FDescriptor);
        FDescriptor = -1;
    }
}

TCerrojo::~TCerrojo()
{
    if (FDescriptor >= 0) close(FDescriptor);
}

bool TCerrojo::Tomado() const { return FDescriptor >= 0; }
