// Controls as a form designer makes them: a name and a parent. Their sizes
// come from their contents and the font in use, through the dialogs' layouts.
#pragma once

#include <QDialog>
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

// Where a window of the given size goes beside the main window: on its right,
// its left, below or above, the first side with room; otherwise at the
// right edge of the screen.
inline QPoint AlLado(const QRect& ventana, QSize tam, const QRect& pantalla)
{
    if (ventana.right() + tam.width() < pantalla.right()) return {ventana.right() + 1, ventana.top()};
    if (ventana.left() - tam.width() > pantalla.left()) return {ventana.left() - tam.width(), ventana.top()};
    const int x = std::clamp(ventana.left(), pantalla.left(), pantalla.right() - tam.width());
    if (ventana.bottom() + tam.height() < pantalla.bottom()) return {x, ventana.bottom() + 1};
    if (ventana.top() - tam.height() > pantalla.top()) return {x, ventana.top() - tam.height()};
    return {pantalla.right() - tam.width(), pantalla.bottom() - tam.height()};
}

// A dialog of fixed size: the size its layout asks for, and at least as
// wide as the window manager needs to show the whole caption.
inline void TamanoFijo(QDialog* dialogo)
{
    dialogo->adjustSize();
    QFont negrita = dialogo->font();
    negrita.setBold(true);
    const int caption = QFontMetrics(negrita).horizontalAdvance(dialogo->windowTitle()) + 110;
    dialogo->setFixedSize(std::max(dialogo->width(), caption), dialogo->height());
}
