// Files written without ever leaving half a file, experiment files read, and
// the separator of the data taken out of the program. What the system does
// for them is sistema's.
#pragma once

#include <QChar>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

#include "archivo.h"
#include "sistema.h"

// ";" where the decimal mark is a comma, "," elsewhere.
QChar SeparadorCsv();

// Writes the file as TReemplazo does. An empty text when it worked;
// otherwise what went wrong, in Spanish, naming its cause. causa, when given,
// receives the cause alone ("el disco es de solo lectura").
QString GuardarArchivo(const QString& ruta, const std::function<bool(const TSalida&)>& escribir,
                       QString* causa = nullptr);

// Reads an experiment file. What is wrong with the file, or in it, is refused
// with EVartelo, its cause in Spanish: "no existe", "el archivo es demasiado
// grande (más de 1 GB)", or what LeerDocumento says.
TDocumento LeerExperimento(const QString& ruta);
// "No se pudo abrir «ruta»: causa.", as the program says it.
QString TextoNoSeAbre(const QString& ruta, const QString& causa);

// The temporary files of writings that never ended (the program was killed
// in the middle) in these folders: those older than desde that no running
// copy of the program holds locked are removed. How many were.
int QuitarTemporales(const QStringList& carpetas, const QDateTime& desde);
