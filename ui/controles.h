// Controls placed as a form designer would: a name, a parent and a rectangle.
#pragma once

#include <QLabel>
#include <QWidget>

template <class T>
T* Control(QWidget* padre, const char* nombre, int x, int y, int ancho, int alto)
{
    auto* w = new T(padre);
    w->setObjectName(nombre);
    w->setGeometry(x, y, ancho, alto);
    return w;
}

inline QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto, int x, int y, int ancho = 0,
                        int alto = 13)
{
    auto* l = Control<QLabel>(padre, nombre, x, y, ancho, alto);
    l->setText(texto);
    if (ancho == 0) l->adjustSize();
    return l;
}

// Dialogs are laid out in pixels, for a font of 8 points.
inline void FuenteDeDialogo(QWidget* dialogo)
{
    QFont f = dialogo->font();
    f.setPointSize(8);
    dialogo->setFont(f);
}

// A sunken horizontal line across a dialog.
inline QFrame* Linea(QWidget* padre, const char* nombre, int x, int y, int ancho)
{
    auto* f = Control<QFrame>(padre, nombre, x, y, ancho, 2);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}
