// The rules of measuring: Step, Run, Pause, Stop and Cancel, and what waits
// for the iteration under way. An iteration runs on the experiment's worker;
// what is asked for meanwhile is the next iteration's: the settings change
// at once, while one Step, the selection as the check marks leave it, a
// freeze or an unfreeze wait for its end.
#pragma once

#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "documento.h"
#include "experimento.h"
#include "medidor.h"

class TSesion;

class TMarcha : public QObject {
    Q_OBJECT
public:
    TMarcha(TSesion& sesion, TDocumento& doc, std::unique_ptr<TMedidor> medidor);
    ~TMarcha() override;

    bool Midiendo() const { return FExperimento->Midiendo(); }
    // A Run is going; it stops after the iteration under way when Parando.
    bool Ejecutando() const { return FEjecutando; }
    bool Parando() const { return FParar; }
    bool PasoPendiente() const { return FPasoPendiente; }
    TProgreso Progreso() const { return FExperimento->Progreso(); }
    // The points each live series had before the iteration under way.
    const std::vector<std::size_t>& PuntosAntes() const { return FExperimento->PuntosAntes(); }

    // The check marks and the frozen series as they stand: during an
    // iteration, as they will be once it has ended.
    std::vector<int> SeleccionVista() const;
    int CongeladasVistas() const;
    // What waits for the end of the iteration: "un Paso", "Congelar"…
    QStringList Pendientes() const;

    void Paso();
    void Ejecutar();
    void Pausar();
    void Detener();
    // Escape: the iteration under way ends, and what waited for it is dropped.
    void Cancelar();
    // The algorithms checked, in list order. Over the limit of nine series
    // it refuses with the limit's message and changes nothing.
    void Seleccionar(const std::vector<int>& algoritmos, const QString& nombre);
    void Congelar();
    void Descongelar();
    // While a settings dialog is open no iteration starts: a Run, or a Step
    // asked for, waits between iterations until it is released.
    void Retener(bool retener);
    // The measurement under way is cancelled, and nothing follows it.
    void Abandonar();
    // The threads that measure, from the next iteration on.
    void FijarNucleos(int nucleos) { FMedidor->FijarNucleos(nucleos); }
    int Nucleos() const { return FMedidor->Nucleos(); }

signals:
    // What can be done has changed.
    void EstadoCambiado();
    // An iteration has ended: completed, cancelled or failed.
    void IteracionTerminada();

private:
    TSesion& FSesion;
    TDocumento& FDoc;
    std::unique_ptr<TMedidor> FMedidor;
    std::unique_ptr<TExperimento> FExperimento;
    bool FEjecutando = false;
    bool FParar = false;  // the Run stops after the iteration under way
    bool FPasoPendiente = false;
    std::optional<std::vector<int>> FSeleccionPendiente;
    bool FCongelarPendiente = false, FDescongelarPendiente = false;
    int FRetenida = 0;

    void ComenzarPaso();
    void Reiniciar();
    void Recoger();
    void TerminarIteracion(TNovedades& n);
    void AplicarPendientes();
    void Seguir();
    void TerminarEjecucion();
};
