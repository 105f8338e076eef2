// Controls as a form designer makes them: a name and a parent. Their sizes
// come from their contents and the font in use, through the dialogs' layouts.
#pragma once

#include <QDialog>
#include <QTextDocument>
#include <QScreen>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

template <class T>
T* Control(QWidget* padre, const char* nombre)
{
    auto* w = new T(padre);
    w->setObjectName(nombre);
    return w;
}

inline QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto)
{
    auto* l = Control<QLabel>(padre, nombre);
    l->setText(texto);
    return l;
}

// An edit box with the text given, wide enough for the widest of the texts
// it is meant to hold.
inline QLineEdit* Caja(QWidget* padre, const char* nombre, const QString& texto, const QString& muestra)
{
    auto* edt = Control<QLineEdit>(padre, nombre);
    edt->setText(texto);
    const QMargins m = edt->textMargins();
    edt->setMinimumWidth(edt->fontMetrics().horizontalAdvance(muestra) + m.left() + m.right() + 14);
    return edt;
}

// A sunken horizontal line across a dialog.
// A tool tip that shows text from outside as it is written: Qt would take
// one that looks like markup for rich text.
inline QString PistaPlana(const QString& texto)
{
    return Qt::mightBeRichText(texto) ? "<p style='white-space:pre-wrap'>" + texto.toHtmlEscaped() + "</p>" : texto;
}

inline QFrame* Linea(QWidget* padre, const char* nombre)
{
    auto* f = Control<QFrame>(padre, nombre);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

// Buttons side by side, in the middle of a row.
inline QHBoxLayout* Centrados(std::initializer_list<QWidget*> botones)
{
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    for (QWidget* b : botones) fila->addWidget(b);
    fila->addStretch();
    return fila;
}

// Where a window of the given size (frame included) goes beside the main
// window: on its right, its left, below or above, the first side with room;
// otherwise over the main window. Always whole inside the screen's area.
inline QPoint AlLado(const QRect& ventana, QSize tam, const QRect& pantalla)
{
    QPoint p = ventana.center() - QPoint(tam.width() / 2, tam.height() / 2);
    if (ventana.right() + tam.width() < pantalla.right()) p = {ventana.right() + 1, ventana.top()};
    else if (ventana.left() - tam.width() > pantalla.left()) p = {ventana.left() - tam.width(), ventana.top()};
    else if (ventana.bottom() + tam.height() < pantalla.bottom()) p = {ventana.left(), ventana.bottom() + 1};
    else if (ventana.top() - tam.height() > pantalla.top()) p = {ventana.left(), ventana.top() - tam.height()};
    return {std::clamp(p.x(), pantalla.left(), std::max(pantalla.left(), pantalla.right() + 1 - tam.width())),
            std::clamp(p.y(), pantalla.top(), std::max(pantalla.top(), pantalla.bottom() + 1 - tam.height()))};
}

// A window of the program beside its main window, as AlLado places it, no
// larger than the screen's area. Before it is first shown its frame is not
// known: it is taken as the main window's.
inline void Colocar(QWidget* w)
{
    QWidget* ppal = w->parentWidget() ? w->parentWidget()->window() : nullptr;
    const QRect pantalla = w->screen()->availableGeometry();
    if (!ppal) return;
    const QRect marco = ppal->frameGeometry(), dentro = ppal->geometry();
    const QSize bordes(marco.width() - dentro.width(), marco.height() - dentro.height());
    w->resize(w->size().boundedTo(pantalla.size() - bordes).expandedTo(w->minimumSize()));
    w->move(AlLado(marco, w->size() + bordes, pantalla));
}

// A dialog of fixed size: the size its layout asks for, and at least as
// wide as the window manager needs to show the whole caption. Again after its
// texts change.
inline void TamanoFijo(QDialog* dialogo)
{
    dialogo->setMinimumSize(0, 0);
    dialogo->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    dialogo->adjustSize();
    QFont negrita = dialogo->font();
    negrita.setBold(true);
    const int caption = QFontMetrics(negrita).horizontalAdvance(dialogo->windowTitle()) + 110;
    dialogo->setFixedSize(std::max(dialogo->width(), caption), dialogo->height());
}
