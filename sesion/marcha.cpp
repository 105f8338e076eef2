#include "marcha.h"

#include <QLocale>
#include <QScopeGuard>

#include "archivos.h"
#include "preguntas.h"
#include "sesion.h"

TMarcha::TMarcha(TSesion& sesion, TDocumento& doc, std::unique_ptr<TMedidor> medidor)
    : QObject(&sesion), FSesion(sesion), FDoc(doc), FMedidor(std::move(medidor)),
      FExperimento(std::make_unique<TExperimento>(FDoc, *FMedidor))
{
}

// The worker stops before the measurer it measures with goes.
TMarcha::~TMarcha() { FExperimento.reset(); }

std::vector<int> TMarcha::SeleccionVista() const
{
    if (FSeleccionPendiente) return *FSeleccionPendiente;
    if (FCongelarPendiente || FDescongelarPendiente) return {};
    return FDoc.Seleccion();
}

int TMarcha::CongeladasVistas() const
{
    if (FDescongelarPendiente) return 0;
    return FDoc.FNumCong + (FCongelarPendiente ? FDoc.FNumSel : 0);
}

QStringList TMarcha::Pendientes() const
{
    QStringList que;
    if (FPasoPendiente) que << tr("un Paso");
    if (FDescongelarPendiente) que << tr("Descongelar");
    if (FCongelarPendiente) que << tr("Congelar");
    if (FSeleccionPendiente) que << tr("la nueva selección");
    return que;
}

// A reset clears the live series when the statistics are marked for it or
// are of other settings; what they held can be undone.
void TMarcha::Reiniciar()
{
    bool otros = FDoc.FReiniciar;
    for (int p = 1; p <= FDoc.FNumSel; p++) otros = otros || !MismaMedida(FDoc.Viva(p).medidoCon, FDoc.FAjustes);
    if (!otros) return;
    auto reinicio = std::make_unique<TCambioReinicio>();
    // Nothing measured is discarded: the empty series only take the new settings.
    if (FDoc.HayPuntosVivos()) FSesion.Aplicar(std::move(reinicio));
    else FSesion.Hacer(std::move(reinicio));
    FSesion.FijarTam("---");
    FSesion.FijarAviso({});
}

void TMarcha::ComenzarPaso()
{
    if (FDoc.FNumSel == 0) return;
    Reiniciar();
    FExperimento->ComenzarIteracion(
        [this] { QMetaObject::invokeMethod(this, &TMarcha::Recoger, Qt::QueuedConnection); });
    emit EstadoCambiado();
}

// The next iteration, when a Run or a Step asks for one and nothing holds it
// back.
void TMarcha::Seguir()
{
    if (Midiendo() || FRetenida > 0 || !(FPasoPendiente || FEjecutando)) return;
    FPasoPendiente = false;
    ComenzarPaso();
}

// The worker has measured something, or ended.
void TMarcha::Recoger()
{
    if (!Midiendo()) return;
    TNovedades n = FExperimento->Recoger();
    if (n.medidas > 0) emit FSesion.PuntosAnadidos();
    if (n.fin != TFinIteracion::EnCurso) TerminarIteracion(n);
}

void TMarcha::TerminarIteracion(TNovedades& n)
{
    const int ultimo = FDoc.FNumSel > 0 ? FDoc.Viva(1).medidoCon.tams.back() : 0;
    const std::uint64_t cambios = FSesion.Cambios();
    if (n.cambio) FSesion.Aplicar(std::move(n.cambio), true);
    switch (n.fin) {
    case TFinIteracion::Completa:
        FSesion.FijarTam(QString("N = %1").arg(ultimo));
        FSesion.FijarAviso({});
        FSesion.Archivos().Respaldar(cambios);
        break;
    case TFinIteracion::Cancelada:
        FSesion.FijarAviso([] { return tr("Iteración cancelada"); });
        emit FSesion.SeriesCambiadas();  // its points are gone: the document is as it was
        break;
    default: FSesion.FijarAviso({}); break;
    }
    if (n.fin != TFinIteracion::Completa) {
        FParar = true;
        FPasoPendiente = false;
    }
    AplicarPendientes();
    // A Run never goes on over no series.
    if (FEjecutando && (FParar || FDoc.FNumSel == 0)) TerminarEjecucion();
    try {
        Seguir();
    } catch (const EVartelo& e) {
        TerminarEjecucion();
        n.error = e.what();
        n.fin = TFinIteracion::Fallida;
    }
    emit EstadoCambiado();
    emit IteracionTerminada();
    if (n.fin == TFinIteracion::Fallida) FSesion.Preguntas().MostrarError(QString::fromStdString(n.error));
}

// What was asked for during the iteration, as it stands at its end.
void TMarcha::AplicarPendientes()
{
    const std::optional<std::vector<int>> seleccion = std::exchange(FSeleccionPendiente, std::nullopt);
    if (std::exchange(FDescongelarPendiente, false)) FSesion.Aplicar(std::make_unique<TCambioDescongelar>());
    if (std::exchange(FCongelarPendiente, false) && FDoc.FNumSel > 0)
        FSesion.Aplicar(std::make_unique<TCambioCongelar>(QLocale().decimalPoint().front().toLatin1()));
    if (seleccion && *seleccion != FDoc.Seleccion())
        FSesion.Aplicar(std::make_unique<TCambioSeleccion>(FDoc, tr("Cambiar selección").toStdString(), *seleccion));
}

void TMarcha::TerminarEjecucion()
{
    FEjecutando = false;
    emit EstadoCambiado();
}

void TMarcha::Paso()
{
    if (SeleccionVista().empty()) return;
    FPasoPendiente = true;  // one at most
    Seguir();
    emit EstadoCambiado();
}

// During a Step's iteration, the Run takes over from its end.
void TMarcha::Ejecutar()
{
    if (FEjecutando || SeleccionVista().empty()) return;
    FParar = false;
    FEjecutando = true;
    // Also when an error ends the run, the commands get their normal states back.
    auto fallo = qScopeGuard([this] { TerminarEjecucion(); });
    Seguir();
    fallo.dismiss();
    emit EstadoCambiado();
}

// The Run stops once the iteration under way has ended.
void TMarcha::Pausar()
{
    FParar = true;
    if (Midiendo()) FSesion.FijarAviso([] { return tr("Pausa pendiente: termina la iteración en curso"); });
    else if (FEjecutando) TerminarEjecucion();
    emit EstadoCambiado();
}

// Stop: nothing more is measured, and the next iteration starts afresh.
void TMarcha::Detener()
{
    FParar = true;
    FPasoPendiente = false;
    if (!FDoc.FReiniciar) FSesion.Aplicar(std::make_unique<TCambioMarcaReinicio>(tr("Detener").toStdString()));
    FExperimento->Cancelar();
    if (!Midiendo()) TerminarEjecucion();
}

void TMarcha::Cancelar()
{
    FPasoPendiente = false;
    FExperimento->Cancelar();
    emit EstadoCambiado();
}

void TMarcha::Abandonar()
{
    FEjecutando = false;
    FParar = true;
    FPasoPendiente = false;
    FExperimento->Cancelar();
    emit EstadoCambiado();
}

void TMarcha::Seleccionar(const std::vector<int>& algoritmos, const QString& nombre)
{
    if (CongeladasVistas() + static_cast<int>(algoritmos.size()) > TDocumento::MaxSeries)
        throw EVartelo(Completar(Traducir("Mensajes", "¡No se pueden comparar más de %1 algoritmos!"),
                                 {std::to_string(TDocumento::MaxSeries)}));
    if (Midiendo()) {
        FSeleccionPendiente = algoritmos;
        emit EstadoCambiado();
        return;
    }
    FSesion.Aplicar(std::make_unique<TCambioSeleccion>(FDoc, nombre.toStdString(), algoritmos));
    FSesion.FijarTam("---");
    FSesion.FijarAviso({});
}

void TMarcha::Congelar()
{
    if (SeleccionVista().empty()) return;
    if (Midiendo()) {
        FCongelarPendiente = true;
        FSeleccionPendiente.reset();
        emit EstadoCambiado();
        return;
    }
    FSesion.Aplicar(std::make_unique<TCambioCongelar>(QLocale().decimalPoint().front().toLatin1()));
}

void TMarcha::Descongelar()
{
    if (Midiendo()) {
        FDescongelarPendiente = true;
        FCongelarPendiente = false;
        FSeleccionPendiente.reset();
        emit EstadoCambiado();
        return;
    }
    FSesion.Aplicar(std::make_unique<TCambioDescongelar>());
}

void TMarcha::Retener(bool retener)
{
    FRetenida += retener ? 1 : -1;
    if (FRetenida == 0) Seguir();
    emit EstadoCambiado();
}
