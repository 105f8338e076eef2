/*
 * Holds the document and sends each change to it through an undo stack of commands wrapping
 * TCambio objects; each notified change raises a change number and emits one signal per aspect it
 * touches. The session owns the measuring rules, the background writer and the file handling, and
 * wires their signals together. A 200 ms timer reports progress only while measuring or writing is
 * under way, and a pending end-of-session callback runs once both are idle. Edits of view,
 * predictions, statement, seed and curves push nothing when they would change nothing. Jobs on the
 * writer get a snapshot of the document with any half-measured iteration cut off.
 */
#include "sesion.h"

#include <QTimer>
#include <QUndoStack>

#include "archivos.h"
#include "curvas.h"
#include "escritor.h"
#include "marcha.h"
#include "teoria.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// A change of the document on the undo stack.
class TComando : public QUndoCommand {
public:
    // With hecho true the change is already in the document, so the first redo, which
    // QUndoStack::push runs at once, must not apply it again.
    TComando(TSesion& s, std::unique_ptr<TCambio> cambio, bool hecho)
        : QUndoCommand(Q(cambio->Nombre())), FSesion(s), FCambio(std::move(cambio)), FHecho(hecho)
    {
    }
    void redo() override
    {
        if (!std::exchange(FHecho, false)) FCambio->Hacer(FSesion.FDoc);
        // Signalled even when Hacer was skipped, so the change number moves and views update for
        // every push.
        FSesion.Avisar(FCambio->Aspectos());
    }
    void undo() override
    {
        FCambio->Deshacer(FSesion.FDoc);
        FSesion.Avisar(FCambio->Aspectos());
    }
    // QUndoStack offers a merge only to consecutive commands whose id is equal and not -1.
    int id() const override { return FCambio->Clase(); }
    bool mergeWith(const QUndoCommand* otro) override
    {
        // Always accepts: the newer change is folded into this one, and the stack discards the
        // newer command.
        FCambio->Unir(*static_cast<const TComando*>(otro)->FCambio);
        return true;
    }

private:
    TSesion& FSesion;
    std::unique_ptr<TCambio> FCambio;
    bool FHecho;
};

TSesion::TSesion(std::unique_ptr<TMedidor> medidor, TPreguntas& preguntas, QObject* parent)
    : QObject(parent), FPreguntas(preguntas)
{
    FPila = new QUndoStack(this);
    // Past 100 commands the oldest are dropped.
    FPila->setUndoLimit(100);
    FEscritor = new TEscritor(this);
    FMarcha = new TMarcha(*this, FDoc, std::move(medidor));
    FArchivos = new TArchivos(*this);
    FReloj = new QTimer(this);
    FReloj->setInterval(200);
    connect(FReloj, &QTimer::timeout, this, &TSesion::Progreso);
    connect(FMarcha, &TMarcha::EstadoCambiado, this, &TSesion::Relojear);
    // Terminar waits for both measuring and writing, so the check runs when either of them ends.
    connect(FMarcha, &TMarcha::IteracionTerminada, this, &TSesion::ComprobarTerminar);
    connect(FEscritor, &TEscritor::Terminado, this, &TSesion::Relojear);
    connect(FEscritor, &TEscritor::Libre, this, &TSesion::ComprobarTerminar);
}

// The worker stops before the document it writes into goes; the writer
// finishes before the files it writes are looked after no longer.
TSesion::~TSesion()
{
    FPila->disconnect();  // its views go before it
    // Stopping the verification first keeps the writer's destructor, which joins its worker, from
    // waiting out a whole verification.
    PararVerificacion();
    delete FMarcha;
    delete FEscritor;
    delete FArchivos;
}

void TSesion::Avisar(unsigned aspectos)
{
    // Raised for every notified change, undo included, so a number taken earlier differs once
    // anything has changed since.
    FCambios++;
    if (aspectos & aAjustes) emit AjustesCambiados();
    if (aspectos & aSeries) emit SeriesCambiadas();
    if (aspectos & aCurvas) emit CurvasCambiadas();
    if (aspectos & aVista) emit VistaCambiada();
    if (aspectos & aEnunciado) emit EnunciadoCambiado();
}

void TSesion::Aplicar(std::unique_ptr<TCambio> cambio, bool hecho)
{
    FPila->push(new TComando(*this, std::move(cambio), hecho));
}

void TSesion::Hacer(std::unique_ptr<TCambio> cambio)
{
    // Outside the undo stack: it cannot be undone, and the stack's clean state is untouched.
    cambio->Hacer(FDoc);
    Avisar(cambio->Aspectos());
}

void TSesion::CambiarAjustes(const QString& nombre, const std::function<void(TAjustesMedida&)>& cambiar)
{
    TAjustesMedida a = FDoc.FAjustes;
    cambiar(a);
    // Unchanged settings still mark the series to start again on the next Step, unless they are
    // marked already.
    if (a == FDoc.FAjustes) {
        if (!FDoc.FReiniciar) Aplicar(std::make_unique<TCambioMarcaReinicio>(nombre.toStdString()));
        if (FDoc.HayPuntosVivos()) FijarAviso([] { return tr("Las series empezarán de nuevo en el próximo Paso"); });
        return;
    }
    Aplicar(std::make_unique<TCambioAjustes>(nombre.toStdString(), std::move(a)));
}

void TSesion::CambiarVista(const QString& nombre, const TVistaDoc& vista)
{
    if (vista == FDoc.FVista) return;
    Aplicar(std::make_unique<TCambioValor<TVistaDoc>>(nombre.toStdString(), &TDocumento::FVista, vista, aVista));
}

void TSesion::Predecir(std::vector<TPrediccion> predicciones)
{
    // One prediction per live series, in position order: position p reads entry p - 1. A single
    // difference pushes the whole list as one change; an equal list pushes nothing.
    for (int p = 1; p <= FDoc.FNumSel; p++)
        if (!(predicciones.at(p - 1) == FDoc.Viva(p).prediccion)) {
            Aplicar(std::make_unique<TCambioPredicciones>(tr("Predecir").toStdString(), std::move(predicciones)));
            return;
        }
}

bool TSesion::HayPrediccionesSinComprobar() const
{
    for (int p = 1; p <= FDoc.FNumSel; p++)
        if (FDoc.Viva(p).prediccion.Hecha() && !FDoc.Viva(p).prediccion.comprobada) return true;
    return false;
}

void TSesion::ComprobarPredicciones()
{
    std::vector<TPrediccion> comprobadas;
    int leyes = 0, acertadas = 0;
    // Only predictions made are checked; the others pass unchanged. Example: three live series
    // with laws on the first two, one of them right, gives "Leyes acertadas: 1 de 2".
    for (int p = 1; p <= FDoc.FNumSel; p++) {
        const TPrediccion& antes = FDoc.Viva(p).prediccion;
        comprobadas.push_back(antes.Hecha() ? Comprobar(FDoc.Viva(p), antes, FDoc.FVista.desdeN) : antes);
        leyes += !antes.ley.empty();
        acertadas += !antes.ley.empty() && comprobadas.back().acertada;
    }
    // Pushed with no equality check, so each check is one undo step.
    Aplicar(std::make_unique<TCambioPredicciones>(tr("Comprobar predicciones").toStdString(), std::move(comprobadas)));
    if (leyes > 0) FijarAviso([=] { return tr("Leyes acertadas: %1 de %2").arg(acertadas).arg(leyes); });
}

void TSesion::CambiarEnunciado(const QString& texto)
{
    std::string enunciado = texto.toStdString();
    if (enunciado == FDoc.FEnunciado) return;
    Aplicar(std::make_unique<TCambioValor<std::string>>(tr("Escribir el enunciado").toStdString(), &TDocumento::FEnunciado,
                                                        std::move(enunciado), aEnunciado, 2));
}

void TSesion::CambiarSemilla(std::uint32_t semilla)
{
    if (semilla == FDoc.FSemillaInicial) return;
    Aplicar(std::make_unique<TCambioSemilla>(tr("Semilla %1").arg(semilla).toStdString(), semilla));
}

// A fitted K is fitted to live position 1; with no live series, to nothing
// measured. The midpoint is the current curve's. A curve that cannot be
// computed at every size says why.
void TSesion::AjustarCurva(TCambioCurvas::TCurvas& curvas, int c) const
{
    TCurvaDoc& curva = curvas.curvas[c];
    // Only the automatic K modes, from mkAutoMin through mkAutoMed, are fitted; other modes keep
    // the K the curve has.
    if (curva.modoK >= mkAutoMin && curva.modoK <= mkAutoMed) {
        const TSerieDoc vacia = TSerieDoc::Nueva(0, FDoc.FAjustes, {});
        const TSerieDoc& s = FDoc.FNumSel > 0 ? FDoc.Viva(1) : vacia;
        // The midpoint is the current curve's even when the other curve of a joined pair is
        // fitted.
        curva.K = AjustarK(curva.modoK, curva.a, curva.b, curvas.curvas[curvas.numCurva].ptoMedio,
                           s.medidoCon.tams, s.estad);
        // The dialog's K track bar reaches the K it shows.
        if (c == curvas.numCurva && curva.K > curva.maxK) curva.maxK = curva.K;
    }
    // The values are discarded; this loop matters only for what ValorCurva does at a size it
    // cannot compute.
    for (std::int32_t n : FDoc.FAjustes.tams) ValorCurva(curva.K, n, curva.a, curva.b);
}

void TSesion::CambiarCurvas(TCambioCurvas::TCurvas curvas, bool ajustar)
{
    const int c = curvas.numCurva;
    // With unir both curves are fitted together; a hidden current curve is not fitted at all.
    if (ajustar && curvas.curvas[c].visible)
        for (int k : curvas.unir ? std::vector<int>{1, 2} : std::vector<int>{c}) AjustarCurva(curvas, k);
    TCambioCurvas::TCurvas antes = TCambioCurvas::TCurvas::De(FDoc);
    if (curvas == antes) return;
    Aplicar(std::make_unique<TCambioCurvas>(tr("Cambiar curva").toStdString(), std::move(antes), std::move(curvas)));
}

void TSesion::RehacerCurvas()
{
    TCambioCurvas::TCurvas curvas = TCambioCurvas::TCurvas::De(FDoc);
    const int actual = curvas.numCurva;
    // Each visible curve is made current in turn so its fit uses its own midpoint; the current
    // curve is restored after.
    for (int c = 1; c <= 2; c++) {
        if (!curvas.curvas[c].visible) continue;
        curvas.numCurva = c;
        for (int k : curvas.unir ? std::vector<int>{1, 2} : std::vector<int>{c}) AjustarCurva(curvas, k);
    }
    curvas.numCurva = actual;
    TCambioCurvas::TCurvas antes = TCambioCurvas::TCurvas::De(FDoc);
    if (curvas == antes) {
        emit CurvasCambiadas();  // drawn over the new sizes
        return;
    }
    Aplicar(std::make_unique<TCambioCurvas>(tr("Cambiar curva").toStdString(), std::move(antes), std::move(curvas)));
}

TDocumento TSesion::Instantanea() const
{
    TDocumento d = FDoc;
    // Between iterations the copy is the document as it stands.
    if (!FMarcha->Midiendo()) return d;
    for (int p = 1; p <= d.FNumSel; p++) {
        // Each live series keeps only the points it had before the iteration under way, so a
        // snapshot never holds half an iteration.
        d.Viva(p).puntos.Cortar(FMarcha->PuntosAntes()[p - 1]);
        d.Viva(p).Recontar();
    }
    return d;
}

void TSesion::Reemplazar(TDocumento doc)
{
    FDoc = std::move(doc);
    // Clearing the stack and marking it clean makes the new document count as saved, with nothing
    // to undo back into the old one.
    FPila->clear();
    FPila->setClean();
    FTextoTam = "N = ";
    FAviso = {};
    emit DocumentoNuevo();
    emit BarraCambiada();
    // Every aspect is signalled, and the change number moves, so each view redraws the new
    // document.
    Avisar(aAjustes | aSeries | aCurvas | aVista | aEnunciado);
    // Emitted on the marcha's behalf so commands re-read what can be done.
    emit FMarcha->EstadoCambiado();
}

void TSesion::FijarTam(const QString& texto)
{
    FTextoTam = texto;
    emit BarraCambiada();
}

void TSesion::FijarAviso(std::function<QString()> texto)
{
    FAviso = std::move(texto);
    emit BarraCambiada();
}

TAvance Avance(const std::atomic<bool>& parar, const std::function<void(double)>& avance)
{
    // Captures parar and avance by reference, so the callback is valid only while they live, as
    // during the task that received them. total is clamped to 1: 3 of 4 reports 0.75, 0 of 0
    // reports 0. It returns false once a stop is asked.
    return [&parar, &avance](std::int64_t hechas, std::int64_t total) {
        avance(double(hechas) / std::max<std::int64_t>(total, 1));
        return !parar;
    };
}

void TSesion::Escribir(const QString& descripcion, TEscritor::TTarea tarea,
                       std::function<void(const QString&)> alTerminar)
{
    FEscritor->Comenzar(descripcion, std::move(tarea), [this, alTerminar](const QString& error, bool parado) {
        // A stopped job shows "Cancelado" and skips alTerminar; otherwise the notice is cleared
        // and alTerminar gets the error text.
        FijarAviso(parado ? [] { return tr("Cancelado"); } : std::function<QString()>());
        if (!parado && alTerminar) alTerminar(error);
    });
    // The timer and a first progress signal start now rather than at the first 200 ms tick.
    Relojear();
    emit Progreso();
}

// On a copy, so that nothing the worker reads changes under it.
void TSesion::Verificar(std::function<void(const TVerificacion&)> alTerminar)
{
    // The verification has its own measurer with the session's thread count; FVerificacion shares
    // it, so PararVerificacion can reach the job while it runs.
    auto v = std::make_shared<TVerificacionEnCurso>(FMarcha->Nucleos());
    FVerificacion = v;
    FEscritor->Comenzar(
        tr("Verificando el experimento"),
        [v, doc = Instantanea()](const std::atomic<bool>&, const std::function<void(double)>& avance) {
            // Written on the worker; the end callback reads it on the window's thread only after
            // the job has finished.
            v->hallado = ::Verificar(doc, *v->medidor, v->parar, avance);
            return QString();
        },
        [this, v, alTerminar](const QString&, bool parado) {
            FVerificacion.reset();
            // Cancelled either by the writer or by the verification itself; in both cases
            // alTerminar is not called.
            const bool cancelada = parado || v->hallado.cancelada;
            FijarAviso(cancelada ? [] { return tr("Verificación cancelada"); } : std::function<QString()>());
            if (!cancelada && alTerminar) alTerminar(v->hallado);
        });
    Relojear();
    emit Progreso();
}

void TSesion::PararVerificacion()
{
    if (!FVerificacion) return;
    // Both are set: the flag the task passes to Verificar and the cancellation of the measurer it
    // measures with.
    FVerificacion->parar = true;
    FVerificacion->medidor->FijarCancelacion(true);
}

// A Run waiting between iterations counts as busy too, as does a write whose end has not yet been
// told.
bool TSesion::Ocupada() const { return FMarcha->Midiendo() || FMarcha->Ejecutando() || FEscritor->Ocupado(); }

void TSesion::Cancelar()
{
    // Measuring, the verification and then every write job stop; each write ends as stopped
    // through its own end callback.
    FMarcha->Cancelar();
    PararVerificacion();
    FEscritor->Parar();
}

// A verification is no work to keep: what it would say is lost with it.
void TSesion::Terminar(std::function<void()> luego)
{
    // Replaces any earlier pending callback; it runs once, when nothing measures and the writer is
    // idle, possibly within this call.
    FAlTerminar = std::move(luego);
    // Drops a pending Step and ends the Run, so no new iteration starts while the session waits to
    // end.
    FMarcha->Abandonar();
    PararVerificacion();
    ComprobarTerminar();
}

void TSesion::ComprobarTerminar()
{
    if (!FAlTerminar || FMarcha->Midiendo() || FEscritor->Ocupado()) return;
    // Cleared before it is called, so a check reached from inside the callback cannot run it
    // twice.
    std::exchange(FAlTerminar, nullptr)();
}

// The progress is shown while something is under way.
void TSesion::Relojear()
{
    const bool activo = FMarcha->Midiendo() || FEscritor->Ocupado();
    if (activo && !FReloj->isActive()) FReloj->start();
    // Stopped as soon as nothing is active, so an idle session has no timer ticking.
    if (!activo) FReloj->stop();
}
