// "Enunciado de la práctica": the teacher's statement of the assignment, kept
// in the experiment's file and shown when it is opened. A panel beside the
// chart; what is typed in it is a change of the document, as any other.
#pragma once

#include <QDockWidget>

class QPlainTextEdit;
class TSesion;

class TDlgEnunciado : public QDockWidget {
    Q_OBJECT
public:
    TDlgEnunciado(TSesion& sesion, QWidget* parent = nullptr);

    QPlainTextEdit* edtEnunciado;

    // The statement in the document, shown unless it is what the box holds.
    void Mostrar();

protected:
    void changeEvent(QEvent* evento) override;

private:
    TSesion& FSesion;

    void Rotular();
};
