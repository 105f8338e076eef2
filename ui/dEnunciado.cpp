/*
 * Keeps a plain-text dock panel and the session's statement in step both ways. Each edit is cut to
 * MaxEnunciado characters and handed to the session. The session's EnunciadoCambiado signal brings
 * the document's text back into the box. The box's signals are blocked whenever the code itself
 * writes into it, so that a write is never taken for an edit.
 */
#include "dEnunciado.h"

#include <QPlainTextEdit>

#include "aplicacion.h"
#include "archivo.h"
#include "sesion.h"

TDlgEnunciado::TDlgEnunciado(TSesion& sesion, QWidget* parent)
    : QDockWidget(parent), FSesion(sesion)
{
    setObjectName("dockEnunciado");
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    edtEnunciado = new QPlainTextEdit(this);
    edtEnunciado->setObjectName("edtEnunciado");
    setWidget(edtEnunciado);
    connect(edtEnunciado, &QPlainTextEdit::textChanged, this, [this] {
        Atrapar([this] {
            QString texto = edtEnunciado->toPlainText();
            // Within what a file holds: what goes past it is not taken.
            if (texto.size() > int(MaxEnunciado)) {
                texto.truncate(int(MaxEnunciado));
                // Blocked so that setPlainText does not fire textChanged and re-enter this
                // handler; the cursor is then moved to the end so typing goes on where it was.
                const QSignalBlocker bloqueo(edtEnunciado);
                edtEnunciado->setPlainText(texto);
                edtEnunciado->moveCursor(QTextCursor::End);
            }
            FSesion.CambiarEnunciado(texto);
        });
    });
    // Any change of the statement in the session, such as opening a file, reaches the box through
    // Mostrar.
    connect(&sesion, &TSesion::EnunciadoCambiado, this, &TDlgEnunciado::Mostrar);
    Rotular();
    Mostrar();
}

void TDlgEnunciado::Rotular()
{
    setWindowTitle(tr("Enunciado de la práctica"));
    edtEnunciado->setPlaceholderText(tr("Las preguntas de la práctica, la semilla y los ajustes que pide"));
    edtEnunciado->setAccessibleName(windowTitle());
}

void TDlgEnunciado::changeEvent(QEvent* evento)
{
    QDockWidget::changeEvent(evento);
    if (evento->type() == QEvent::LanguageChange) Rotular();
}

void TDlgEnunciado::Mostrar()
{
    const QString texto = QString::fromStdString(FSesion.Documento().FEnunciado);
    // Equal text is left alone, so an echo of the box's own edit does not reset its cursor or
    // clear its undo history, as setPlainText would.
    if (texto == edtEnunciado->toPlainText()) return;
    const QSignalBlocker bloqueo(edtEnunciado);
    edtEnunciado->setPlainText(texto);
}
