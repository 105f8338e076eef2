// Shared by the window tests: a fresh set of windows per test, access to the
// main window's state, and answers to message boxes.
#pragma once

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

#include "dCurva.h"
#include "dEjecucion.h"
#include "dLeyes.h"
#include "dOpcIni.h"
#include "dOpcPtos.h"
#include "dPesos.h"
#include "dPrediccion.h"
#include "archivos.h"
#include "escritor.h"
#include "grafico.h"
#include "marcha.h"
#include "sesion.h"
#include "vPpal.h"
#include "ventanas.h"

// Reach into the session: its document, writable, and the news of a change
// a test made in it.
struct TAccesoSesion {
    static TDocumento& Doc(TSesion& s) { return s.FDoc; }
    static void Avisar(TSesion& s) { s.Avisar(aAjustes | aSeries | aCurvas | aVista | aEnunciado); }
};

struct TAccesoVentana {
    TVentPpal* v;
    TSesion& S() { return v->Sesion(); }
    TDocumento& Doc() { return TAccesoSesion::Doc(S()); }
    QUndoStack* Pila() { return S().Pila(); }
    int NumSel() { return Doc().FNumSel; }
    int NumCong() { return Doc().FNumCong; }
    int Iteracion() { return Doc().FIteracion; }
    bool Reiniciar() { return Doc().FReiniciar; }
    // The statistics of live position p, size by size.
    std::vector<double> Estad(int p, double TEstadistica::*campo)
    {
        std::vector<double> v;
        for (const TEstadistica& e : Doc().Viva(p).estad) v.push_back(e.*campo);
        return v;
    }
    std::vector<double> Suma(int p) { return Estad(p, &TEstadistica::suma); }
    std::vector<double> Min(int p) { return Estad(p, &TEstadistica::min); }
    std::vector<double> Max(int p) { return Estad(p, &TEstadistica::max); }
    int Sel(int p) { return Doc().Viva(p).algoritmo; }
    bool Midiendo() { return S().Marcha().Midiendo(); }
    bool Ejecutando() { return S().Marcha().Ejecutando(); }
    bool PasoPendiente() { return S().Marcha().PasoPendiente(); }
    // Everything on screen from the document, after a test wrote into it.
    void Refrescar() { TAccesoSesion::Avisar(S()); }
    // The settings changed as the dialogs would change them.
    void Ajustar(const std::function<void(TAjustesMedida&)>& cambiar) { S().CambiarAjustes("Ajustes", cambiar); }
    // The live series go on with other keys, as if they had been measured
    // with them all along: no reset comes between.
    void OtrasClaves(TTipoIni tipo)
    {
        Doc().FAjustes.tipoIni = tipo;
        for (int p = 1; p <= NumSel(); p++) Doc().Viva(p).medidoCon.tipoIni = tipo;
    }
};

// The curves of the main window's document, which the curve dialog edits.
inline const TDocumento& DocCurvas() { return static_cast<TVentPpal*>(DlgCurva->parentWidget())->Sesion().Documento(); }
inline const TCurvaDoc& CurvaDoc(int c) { return DocCurvas().FCurvas[c]; }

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
        DlgEjecucion = nullptr;
        DlgPrediccion = nullptr;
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

// Lets the window work until no iteration is under way, no Run is going and
// nothing is being written.
inline bool Esperar(TVentanas& w, int ms = 120000)
{
    return QTest::qWaitFor(
        [&] { return !w.a.Midiendo() && !w.a.Ejecutando() && !w.a.S().Escritor().Ocupado(); }, ms);
}

// One Step, to its end.
inline void Paso(TVentanas& w)
{
    w.v->ActPaso->trigger();
    QVERIFY(Esperar(w));
}
