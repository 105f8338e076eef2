// The session: the experiment's document and the only door to it. It owns
// the document, its undo stack, the runs that measure (TMarcha), the files
// it is saved to (TArchivos) and the worker that writes them. Everyone else
// reads the document as const; a change is given to the session, which makes
// it, stacks it for undo and says what changed, so that each view redraws
// only what concerns it.
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

#include "archivo.h"
#include "cambios.h"
#include "documento.h"
#include "escritor.h"
#include "medidor.h"
#include "verificacion.h"

class QTimer;
class QUndoStack;
class TArchivos;
class TMarcha;
class TPreguntas;

// Told of the rows or points written, the writer's progress goes on, unless
// it was asked to stop.
TAvance Avance(const std::atomic<bool>& parar, const std::function<void(double)>& avance);

class TSesion : public QObject {
    Q_OBJECT
public:
    TSesion(std::unique_ptr<TMedidor> medidor, TPreguntas& preguntas, QObject* parent = nullptr);
    ~TSesion() override;

    const TDocumento& Documento() const { return FDoc; }
    QUndoStack* Pila() const { return FPila; }
    TMarcha& Marcha() const { return *FMarcha; }
    TArchivos& Archivos() const { return *FArchivos; }
    TEscritor& Escritor() const { return *FEscritor; }
    TPreguntas& Preguntas() const { return FPreguntas; }

    // Every change of the document comes through here and can be undone.
    // hecho: it is in the document already (an iteration's points).
    void Aplicar(std::unique_ptr<TCambio> cambio, bool hecho = false);
    // A change that discards nothing, made and told but not worth undoing.
    void Hacer(std::unique_ptr<TCambio> cambio);
    // The settings of the next iteration, changed through a copy. Choosing
    // again what is in use asks for the series to start again, as a fresh
    // choice of a setting does.
    void CambiarAjustes(const QString& nombre, const std::function<void(TAjustesMedida&)>& cambiar);
    void CambiarVista(const QString& nombre, const TVistaDoc& vista);
    // What the student predicts of each live series.
    void Predecir(std::vector<TPrediccion> predicciones);
    // The predictions of the live series checked against their means, from
    // the size the laws are fitted from: says how many were right.
    void ComprobarPredicciones();
    // A live series has a prediction not yet checked.
    bool HayPrediccionesSinComprobar() const;

    // The teacher's statement; typing goes on as one change.
    void CambiarEnunciado(const QString& texto);
    // Another seed: the generator starts again from it.
    void CambiarSemilla(std::uint32_t semilla);
    // The curves as given; with ajustar, the current curve when visible (and
    // with "Unir" both) fitted to live position 1 when its K is automatic,
    // and refused, changing nothing, when it cannot be computed at the sizes.
    // Changes one after another are one step of undo.
    void CambiarCurvas(TCambioCurvas::TCurvas curvas, bool ajustar = true);
    // Each visible curve fitted again, as after a change of the sizes.
    void RehacerCurvas();

    // The document as the last whole iteration left it: the points of an
    // iteration under way are left out.
    TDocumento Instantanea() const;
    // Another document takes this one's place, with nothing to undo.
    void Reemplazar(TDocumento doc);

    // The status bar: the size measured last ("N = 300", "---") and a note
    // of what happened ("Iteración cancelada"), in the language in use: the
    // note is kept as what writes it.
    QString TextoTam() const { return FTextoTam; }
    QString Aviso() const { return FAviso ? FAviso() : QString(); }
    void FijarTam(const QString& texto);
    void FijarAviso(std::function<QString()> texto);

    // A file written on the worker, with its progress in the status bar and
    // Escape to stop it; alTerminar gets what went wrong, unless it was stopped.
    void Escribir(const QString& descripcion, TEscritor::TTarea tarea,
                  std::function<void(const QString& error)> alTerminar = {});

    // How many changes the document has had, of any kind: what a copy of it
    // reflects.
    std::uint64_t Cambios() const { return FCambios; }

    // Every point of the document measured again and compared with what it
    // holds, on the writer's worker, with its progress in the status bar.
    // alTerminar gets what was found, unless the verification was cancelled.
    void Verificar(std::function<void(const TVerificacion&)> alTerminar);
    bool Verificando() const { return FVerificacion != nullptr; }

    // Something is being measured, written or verified.
    bool Ocupada() const;
    // Escape: the iteration under way ends and what waited for it is
    // dropped, a file being written stops and leaves no trace, a
    // verification stops; the document stays as it was.
    void Cancelar();
    // Ends what is under way: the measurement and a verification are
    // cancelled, with what waited for the measurement; what is being written
    // is finished; then luego, once.
    void Terminar(std::function<void()> luego);

signals:
    // Another document took this one's place.
    void DocumentoNuevo();
    void AjustesCambiados();
    void SeriesCambiadas();
    // Points came to the live series during an iteration.
    void PuntosAnadidos();
    void CurvasCambiadas();
    void VistaCambiada();
    void EnunciadoCambiado();
    void BarraCambiada();
    // Every fraction of a second while something is under way.
    void Progreso();

private:
    friend class TComando;
    friend class TMarcha;
    friend struct TAccesoSesion;

    TDocumento FDoc;
    TPreguntas& FPreguntas;
    QUndoStack* FPila;
    TEscritor* FEscritor;
    TMarcha* FMarcha;
    TArchivos* FArchivos;
    QTimer* FReloj;
    QString FTextoTam = "N = ";
    std::function<QString()> FAviso;
    std::uint64_t FCambios = 0;
    std::function<void()> FAlTerminar;
    // A verification under way, shared with the worker: what measures again,
    // on as many threads as the iterations, and its stop, both told at once
    // so that it stops within a measurement.
    struct TVerificacionEnCurso {
        explicit TVerificacionEnCurso(int nucleos) : medidor(MedidorMotor(nucleos)) {}
        std::unique_ptr<TMedidor> medidor;
        std::atomic<bool> parar{false};
        TVerificacion hallado;
    };
    std::shared_ptr<TVerificacionEnCurso> FVerificacion;

    // Tells the views what the change touched.
    void Avisar(unsigned aspectos);
    void AjustarCurva(TCambioCurvas::TCurvas& curvas, int c) const;
    void ComprobarTerminar();
    void Relojear();
    void PararVerificacion();
};
