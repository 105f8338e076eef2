// Files written without ever leaving half a file, experiment files read, and
// the separator of the data taken out of the program.
#pragma once

#include <QChar>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "archivo.h"

// ";" where the decimal mark is a comma, "," elsewhere.
QChar SeparadorCsv();

// Writes the file through a temporary one in the same folder that takes its
// place only once everything has been written: a failure leaves any file
// there as it was. A file that is not a plain file (a device, a pipe) is never
// replaced. An empty text when it worked; otherwise what went wrong, in
// Spanish, naming its cause. The temporary file is named after its target
// (".practica.vartelo~vartelo-XXXXXX") and locked while it is written.
// causa, when given, receives the cause alone ("el disco es de solo lectura").
QString GuardarArchivo(const QString& ruta, const std::function<bool(const TSalida&)>& escribir,
                       QString* causa = nullptr);

// Reads an experiment file. What is wrong with the file, or in it, is refused
// with EVartelo, its cause in Spanish: "no existe", "el archivo es demasiado
// grande (más de 1 GB)", or what LeerDocumento says.
TDocumento LeerExperimento(const QString& ruta);
// "No se pudo abrir «ruta»: causa.", as the program says it.
QString TextoNoSeAbre(const QString& ruta, const QString& causa);

// Adds the text at the end of the file (made if it is not there), and waits
// until it is on the disk. The cause of a failure, or nothing.
QString AnadirArchivo(const QString& ruta, const std::string& texto);

// The temporary files of writings that never ended (the program was killed
// in the middle) in these folders: those older than desde that no running
// copy of the program holds locked are removed. How many were.
int QuitarTemporales(const QStringList& carpetas, const QDateTime& desde);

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
    int FDescriptor = -1;
};
