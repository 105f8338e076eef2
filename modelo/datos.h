// The data of the chart taken out of the program: as a table of text for the
// clipboard or a CSV file, and files written without ever leaving half a file.
#pragma once

#include <QChar>
#include <QIODevice>
#include <QList>
#include <QString>
#include <functional>

// One value of a series: a measured point, a mean or a point of a curve.
struct TFilaDatos {
    QString serie, algoritmo, medida, inicializacion, tipo;
    double n = 0, valor = 0;
};

// A header line, then one line per row, fields separated by separador; a field
// that holds the separator, a quote or a line break goes between quotes.
// Numbers in the locale's form, without grouping.
QString TextoDatos(const QList<TFilaDatos>& filas, QChar separador);

// ";" where the decimal mark is a comma, "," elsewhere.
QChar SeparadorCsv();

// Writes the file through a temporary one that takes its place only once
// everything has been written: a failure leaves any file there as it was.
// An empty text when it worked, otherwise what went wrong, in Spanish.
QString GuardarArchivo(const QString& ruta, const std::function<bool(QIODevice&)>& escribir);
