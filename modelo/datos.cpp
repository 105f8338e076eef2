/*
 * Reads experiment files, writes files through TReemplazo, builds the program's open and save
 * messages, and removes leftover temporary files. GuardarArchivo passes the caller's writer a sink
 * that forwards each chunk to TReemplazo::Escribir. It then hands the writer's result to Terminar,
 * so one text reports a failure at any step.
 */
#include "datos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <fstream>

// The CSV field separator must differ from the decimal mark, so a comma-decimal locale gets ';'
// and every other locale gets ','.
QChar SeparadorCsv() { return QLocale().decimalPoint() == "," ? ';' : ','; }

TDocumento LeerExperimento(const QString& ruta)
{
    const QFileInfo info(ruta);
    // A path that exists but is not a regular file, such as a folder, gets a different cause than
    // a path that does not exist.
    if (!info.isFile())
        throw EVartelo(info.exists() ? Traducir("Mensajes", "no es un archivo") : Traducir("Mensajes", "no existe"));
    // The size is checked before opening, so an oversized file is refused without reading any of
    // it.
    if (info.size() > MaxBytesArchivo) throw EVartelo(Traducir("Mensajes", "el archivo es demasiado grande (más de 1 GB)"));
    // encodeName turns the path into the local 8-bit file name that std::ifstream takes; binary
    // mode keeps line ends untranslated.
    std::ifstream entrada(QFile::encodeName(ruta).constData(), std::ios::binary);
    if (!entrada) throw EVartelo(Traducir("Mensajes", "no se puede leer"));
    return LeerDocumento(entrada);
}

QString TextoNoSeAbre(const QString& ruta, const QString& causa)
{
    return QCoreApplication::translate("Mensajes", "No se pudo abrir «%1»: %2.").arg(QDir::toNativeSeparators(ruta), causa);
}

QString GuardarArchivo(const QString& ruta, const std::function<bool(const TSalida&)>& escribir, QString* causa)
{
    // Fallo stores the bare cause in causa when asked, and returns the full sentence naming the
    // file.
    auto Fallo = [&](const QString& porque) {
        if (causa) *causa = porque;
        return QCoreApplication::translate("Mensajes", "No se pudo guardar «%1»: %2.")
            .arg(QDir::toNativeSeparators(ruta), porque);
    };
    TReemplazo reemplazo;
    const QString porque = reemplazo.Empezar(ruta);
    // When Empezar fails, escribir is never called.
    if (!porque.isEmpty()) return Fallo(porque);
    // Terminar is told whether every write went through; any error it returns is reported with the
    // note that the existing file is unchanged.
    const bool escrito = escribir([&](const char* datos, std::size_t largo) { return reemplazo.Escribir(datos, largo); });
    const QString error = reemplazo.Terminar(escrito);
    if (!error.isEmpty())
        return Fallo(QCoreApplication::translate("Mensajes", "%1. Lo que hubiera con ese nombre sigue como estaba").arg(error));
    return {};
}

// Hidden files are included, and the count covers only files QuitarSiLibre actually removed.
int QuitarTemporales(const QStringList& carpetas, const QDateTime& desde)
{
    int quitados = 0;
    for (const QString& carpeta : carpetas)
        for (const QFileInfo& f : QDir(carpeta).entryInfoList({FiltroTemporales()}, QDir::Files | QDir::Hidden))
            if (f.lastModified() < desde && QuitarSiLibre(f.absoluteFilePath())) quitados++;
    return quitados;
}
