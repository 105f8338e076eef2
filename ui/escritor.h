// Long writing off the window's thread: one job at a time, with its progress
// and a way to stop it; its end is told on the window's thread.
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <thread>

class TEscritor : public QObject {
    Q_OBJECT
public:
    // Runs on the worker: writes, telling how far it is (0..1) and looking
    // whether to stop; gives what went wrong, or nothing.
    using TTarea = std::function<QString(const std::atomic<bool>& parar, const std::function<void(double)>& avance)>;
    // Back on the window's thread: what went wrong, and whether it was stopped.
    using TFin = std::function<void(const QString& error, bool parado)>;

    explicit TEscritor(QObject* parent = nullptr) : QObject(parent) {}
    ~TEscritor() override;

    bool Ocupado() const { return FOcupado; }
    // "Guardando «x.vartelo»", as the status bar shows it with the progress.
    QString Descripcion() const { return FDescripcion; }
    double Avance() const { return FAvance.load(); }

    void Comenzar(const QString& descripcion, TTarea tarea, TFin fin);
    void Parar() { FParar = true; }

private:
    bool FOcupado = false;
    QString FDescripcion;
    std::atomic<bool> FParar{false};
    std::atomic<double> FAvance{0};
    std::thread FHilo;
};
