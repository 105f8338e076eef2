// The application object. Its event delivery is the default error handler: an
// exception that escapes a handler ends that handler and is shown to the user.
#pragma once

#include <QApplication>
#include <exception>
#include <QStringList>
#include <functional>
#include <new>

// The language of the program's texts, "es" or "en", and of Qt's own (the
// buttons of message boxes, the print and file dialogs) with them, whatever
// the desktop's language. Every window is told, and shows its texts again;
// numbers keep following the user's locale.
void FijarIdioma(const QString& idioma);
QString Idioma();
// The language of the last session; the first time, the desktop's when it is
// English, Spanish otherwise.
QString IdiomaInicial();

// Its name and its organisation's: where its settings are kept.
void NombrarAplicacion(QCoreApplication& app);

class TAplicacion : public QApplication {
public:
    TAplicacion(int& argc, char** argv);
    bool notify(QObject* receptor, QEvent* evento) override;

    // The message as shown: a full stop is added only when the last character
    // sorts after ".", so messages ending in "!" stay as they are.
    static QString TextoError(const QString& mensaje);
    // The default error handler's message box: error icon, the program's title.
    static void MostrarError(const QString& mensaje);
};

// Runs f. What it throws ends it there and goes to the default error handler;
// the exception never travels through the toolkit's own code.
template <class F>
void Atrapar(F&& f)
{
    try {
        f();
    } catch (const std::bad_alloc&) {
        TAplicacion::MostrarError(QCoreApplication::translate("Mensajes", "Memoria insuficiente"));
    } catch (const std::exception& e) {
        TAplicacion::MostrarError(QString::fromUtf8(e.what()));
    }
}

// A simple message box with an OK button, for input errors in dialogs.
void MostrarMensaje(const QString& mensaje);

// A question with the buttons given, the first the default one; the index
// of the button pressed, or the last (cancel) when the box is closed.
int Preguntar(const QString& pregunta, const QStringList& botones);
// Tests answer the questions through here instead, and read them.
extern std::function<int(const QString& pregunta)> RespuestaPregunta;

// Asks in the file dialog for the name of a file to write (or, with abrir,
// of one to read), starting in the folder used last; empty when cancelled. A
// name without extension takes the extension given. filtro, when given,
// receives the index of the filter chosen.
QString PedirArchivo(QWidget* padre, const QString& titulo, const QString& filtros, const QString& extension,
                     bool abrir = false, int* filtro = nullptr);
// Tests answer the file dialog through here instead, and choose the filter.
extern std::function<QString()> RespuestaArchivo;
extern int RespuestaFiltro;
