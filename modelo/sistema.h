// The one unit that asks the operating system for files: POSIX calls where
// the system has them, Qt Core's portable classes (QSaveFile, QLockFile)
// elsewhere. A failure is told by its cause, in Spanish ("el disco es de solo
// lectura"); success by an empty text.
#pragma once

#include <QString>
#include <cstddef>
#include <memory>
#include <string>

// A file written anew through a temporary one in the same folder, which takes
// its place only once everything is on the disk: a failure leaves any file
// there as it was. A file that is not a plain file (a device, a pipe) is never
// replaced; a link is followed. The temporary file is named after its target
// (".practica.vartelo~vartelo-XXXXXX") and locked while it is written.
class TReemplazo {
public:
    TReemplazo();
    ~TReemplazo();  // the temporary file goes, unless it took the target's place
    TReemplazo(const TReemplazo&) = delete;
    TReemplazo& operator=(const TReemplazo&) = delete;

    // Looks at what is there and makes the temporary file.
    QString Empezar(const QString& ruta);
    bool Escribir(const char* datos, std::size_t largo);
    // Puts the temporary file in the target's place if escrito, and with the
    // target's permissions; otherwise, or if that fails, leaves things as
    // they were and says why.
    QString Terminar(bool escrito);

private:
    struct TEstado;
    std::unique_ptr<TEstado> FEstado;
};

// Adds the text at the end of the file (made if it is not there, readable by
// its owner only), and waits until it is on the disk.
QString AnadirArchivo(const QString& ruta, const std::string& texto);

// What ends the names of TReemplazo's temporary files, as a name filter.
QString FiltroTemporales();

// Removes a file unless a running copy of the program holds it locked.
bool QuitarSiLibre(const QString& ruta);

// A lock on a file, held while this object lives and let go by the system
// when the process ends, however it ends: another copy of the program, in
// any process namespace, sees it taken.
class TCerrojo {
public:
    // Creates the file if it is not there, and tries to lock it.
    explicit TCerrojo(const QString& ruta);
    ~TCerrojo();
    TCerrojo(const TCerrojo&) = delete;
    TCerrojo& operator=(const TCerrojo&) = delete;
    bool Tomado() const;

private:
    struct TEstado;
    std::unique_ptr<TEstado> FEstado;
};
