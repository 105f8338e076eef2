// Files written without ever leaving half a file, and the separator of the
// data taken out of the program.
#pragma once

#include <QChar>
#include <QString>
#include <functional>

#include "archivo.h"

// ";" where the decimal mark is a comma, "," elsewhere.
QChar SeparadorCsv();

// Writes the file through a temporary one in the same folder that takes its
// place only once everything has been written: a failure leaves any file
// there as it was. A file that is not a plain file (a device, a pipe) is never
// replaced. An empty text when it worked; otherwise what went wrong, in
// Spanish, naming its cause.
QString GuardarArchivo(const QString& ruta, const std::function<bool(const TSalida&)>& escribir);
