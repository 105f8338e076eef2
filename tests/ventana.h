// Shared by the window tests: a fresh set of windows per test, access to the
// main window's state, and answers to message boxes.
#pragma once

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "dCurva.h"
#include "dLeyes.h"
#include "dOpcIni.h"
#include "dOpcPtos.h"
#include "dPesos.h"
#include "vPpal.h"
#include "ventanas.h"

struct TAccesoVentana {
    TVentPpal* v;
    TAlgoritmos& Algs() { return *v->FAlgs; }
    TExperimento& Exp() { return *v->FExperimento; }
    int& NumSel() { return Exp().FNumSel; }
    int& NumCong() { return Exp().FNumCong; }
    int& Iteracion() { return Exp().FIteracion; }
    bool& Reiniciar() { return Exp().FReiniciar; }
    bool& RehacerCurva(int c) { return v->FRehacerCurva[c]; }
    std::vector<double>& Suma(int p) { return Exp().FSuma[p]; }
    std::vector<double>& Min(int p) { return Exp().FMin[p]; }
    std::vector<double>& Max(int p) { return Exp().FMax[p]; }
    int Sel(int p) { return Exp().FSel[p]; }
    bool Midiendo() { return Exp().Midiendo(); }
    bool Ejecutando() { return v->FEjecutando; }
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
        DlgLeyes = nullptr;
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

// Runs f once the next modal window is open (that one window, if given),
// from inside its event loop; never while another such f is still running.
inline void AlAbrir(QWidget* esperada, std::function<void(QWidget*)> f)
{
    static bool ocupado = false;
    auto* t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, esperada, f] {
        QWidget* modal = QApplication::activeModalWidget();
        if (ocupado || !modal || (esperada && modal != esperada)) return;
        t->stop();
        t->deleteLater();
        ocupado = true;
        f(modal);
        ocupado = false;
    });
    t->start();
}

inline void AlAbrir(std::function<void(QWidget*)> f) { AlAbrir(nullptr, std::move(f)); }

// Sets the check mark of entry i as a user would, running the check handler.
inline void Marcar(TVentPpal* v, int i, bool marcado = true)
{
    v->lisAlgs->item(i)->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}

inline QStringList Titulo(TVentPpal* v) { return v->Chart1->Titulo(); }

// Lets the window work until no iteration is under way and no Run is going.
inline bool Esperar(TVentanas& w, int ms = 120000)
{
    return QTest::qWaitFor([&] { return !w.a.Midiendo() && !w.a.Ejecutando(); }, ms);
}

// One Step, to its end.
inline void Paso(TVentanas& w)
{
    w.v->ActPaso->trigger();
    QVERIFY(Esperar(w));
}
