// Shared by the window tests: a fresh set of windows per test, access to the
// main window's state, and answers to message boxes.
#pragma once

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "dCurva.h"
#include "dOpcIni.h"
#include "dOpcPtos.h"
#include "dPesos.h"
#include "vPpal.h"
#include "ventanas.h"

struct TAccesoVentana {
    TVentPpal* v;
    TAlgoritmos& Algs() { return *v->FAlgs; }
    int& NumSel() { return v->FNumSel; }
    int& NumCong() { return v->FNumCong; }
    int& Iteracion() { return v->FIteracion; }
    bool& Reiniciar() { return v->FReiniciar; }
    bool& RehacerCurva(int c) { return v->FRehacerCurva[c]; }
    std::vector<double>& Suma(int p) { return v->FSuma[p]; }
    std::vector<double>& Min(int p) { return v->FMin[p]; }
    std::vector<double>& Max(int p) { return v->FMax[p]; }
    int Sel(int p) { return v->FSel[p]; }
    bool Midiendo() { return v->FMedidor.Midiendo(); }
};

// Creates the windows as the program block does, and frees them afterwards.
struct TVentanas {
    TVentPpal* v = CrearVentanas();
    TAccesoVentana a{v};
    ~TVentanas()
    {
        delete v;
        DlgOpcIni = nullptr;
        DlgPtos = nullptr;
        DlgPesos = nullptr;
        DlgCurva = nullptr;
    }
};

// Answers the next message boxes with OK, keeping their texts and icons.
class TRespuestas : public QObject {
public:
    QStringList textos;
    QList<QMessageBox::Icon> iconos;
    QStringList titulos;

    TRespuestas()
    {
        connect(&FTemporizador, &QTimer::timeout, this, [this] {
            auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!caja) return;
            textos << caja->text();
            iconos << caja->icon();
            titulos << caja->windowTitle();
            caja->accept();
        });
        FTemporizador.start(10);
    }

private:
    QTimer FTemporizador;
};

// Runs f once the next modal window is open, from inside its event loop.
inline void AlAbrir(std::function<void(QWidget*)> f)
{
    auto* t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, f] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        t->stop();
        t->deleteLater();
        f(modal);
    });
    t->start();
}

// Sets the check mark of entry i as a user would, running the check handler.
inline void Marcar(TVentPpal* v, int i, bool marcado = true)
{
    v->lisAlgs->item(i)->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}

inline QStringList Titulo(TVentPpal* v) { return v->Chart1->Titulo(); }
