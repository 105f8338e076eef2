// What the session asks of the user: the window answers with its message
// boxes and file dialog, a test with what it wants.
#pragma once

#include <QString>
#include <QStringList>

class TPreguntas {
public:
    virtual ~TPreguntas() = default;
    // A question with the buttons given, the first the default one; the index
    // of the button pressed, or the last (cancel) when nothing was pressed.
    virtual int Preguntar(const QString& pregunta, const QStringList& botones) = 0;
    // The name of a file to write (or, with abrir, to read); empty when
    // cancelled. A name without extension takes the extension given; filtro,
    // when given, receives the index of the filter chosen.
    virtual QString PedirArchivo(const QString& titulo, const QString& filtros, const QString& extension,
                                 bool abrir = false, int* filtro = nullptr) = 0;
    // What went wrong, as the default error handler shows it.
    virtual void MostrarError(const QString& mensaje) = 0;
};
