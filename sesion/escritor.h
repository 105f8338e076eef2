// Long writing off the window's thread: saves, exports, copies and the
// recovery copy, one after another in the order asked for, each with its
// progress and a way to stop it. Each job's end is told once, on the
// window's thread, after the job has left the worker.
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class TEscritor : public QObject {
    Q_OBJECT
public:
    // Runs on the worker: writes, telling how far it is (0..1) and looking
    // whether to stop; gives what went wrong, or nothing.
    using TTarea = std::function<QString(const std::atomic<bool>& parar, const std::function<void(double)>& avance)>;
    // Back on the window's thread: what went wrong, and whether it was stopped.
    using TFin = std::function<void(const QString& error, bool parado)>;

    explicit TEscritor(QObject* parent = nullptr);
    ~TEscritor() override;

    // Some job is waiting, under way, or has not yet told its end.
    bool Ocupado() const { return FPendientes > 0; }
    // Of the job under way: "Guardando «x.vartelo»", and how far it is.
    QString Descripcion() const;
    double Avance() const { return FAvance.load(); }

    void Comenzar(const QString& descripcion, TTarea tarea, TFin fin);
    // Stops the job under way and every one waiting: each ends as stopped.
    void Parar();

signals:
    // A job has ended and told its end.
    void Terminado();
    // Nothing is waiting or under way any longer.
    void Libre();

private:
    struct TTrabajo {
        QString descripcion;
        TTarea tarea;
        TFin fin;
    };

    int FPendientes = 0;  // on the window's thread
    mutable std::mutex FMutex;
    std::condition_variable FHay;
    std::deque<TTrabajo> FCola;
    QString FDescripcion;
    bool FSalir = false;
    std::atomic<bool> FParar{false};
    std::atomic<double> FAvance{0};
    std::thread FHilo;  // last: it starts once the rest is ready

    void Trabajar();
    void Acabar(const TFin& fin, const QString& error, bool parado);
};
