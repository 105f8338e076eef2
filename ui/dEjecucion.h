// "Ver una ejecución": the sorts checked in the main window run side by side
// on one vector, operation by operation, with the counts the chart plots.
#pragma once

#include <QElapsedTimer>
#include <QFrame>
#include <array>
#include <functional>

#include "carrera.h"
#include "documento.h"
#include "uAlgs.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QTimer;
class QToolButton;
class TSerie;

// The bars of one run after some of its operations: the operation just made
// highlighted, merge sort's auxiliary vector below, the key held aside on the
// left, and the range of every pending call as nested brackets underneath.
class TBarras : public QWidget {
public:
    TBarras(const TEjecucion& ejecucion, QWidget* parent);
    void Mostrar(const TEstadoEjecucion* estado);

    // Compared and moved: two hues that also differ in lightness.
    static const QColor ColorComparada, ColorMovida;
    // Of the smallest key: a bar of nothing would not be seen.
    static constexpr double AltoMinimo = 4;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    const TEjecucion& FEjecucion;
    const TEstadoEjecucion* FEstado = nullptr;
    Clave FMenor, FMayor;         // the range of the keys
    bool FAux, FTomada, FLlamadas;  // what the run uses
};

// One algorithm's run: its name, bars and counters.
class TPanelEjecucion : public QFrame {
public:
    TPanelEjecucion(const TEjecucion& ejecucion, int tamVector, QWidget* parent);

    QLabel* lblComp;
    QLabel* lblMov;
    QLabel* lblLlam;
    QLabel* lblPend;
    QLabel* lblSuma;
    QLabel* lblFin;

    // The state after paso operations, or after all of them if there are fewer.
    void Mostrar(int paso, const std::array<double, 3>& pesos);
    // Beside the name, the series of the chart that measures this algorithm
    // as its legend draws it; nothing without one.
    void FijarSerie(const TSerie* serie);
    const TEstadoEjecucion& Estado() const { return FEstado; }
    // The widths its two columns of counters need. Panels side by side take
    // the widest of them all, so that they all lay out alike.
    std::array<int, 2> Anchos() const { return FAnchos; }
    void FijarAnchos(std::array<int, 2> anchos);

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    const TEjecucion& FEjecucion;
    TEstadoEjecucion FEstado;
    QLabel* FMuestra;
    TBarras* FBarras;
    QGridLayout* FCuentas;
    std::array<int, 2> FAnchos{};  // the width each column of counters needs
    int FColumnas = 0;

    void Colocar(int columnas);
    void Ajustar();
};

class TDlgEjecucion : public QWidget {
    Q_OBJECT
public:
    explicit TDlgEjecucion(QWidget* parent = nullptr);

    QLineEdit* edtVector;
    QSpinBox* spnTam;
    QPushButton* btnNuevoVector;
    QComboBox* cmbAlg;  // when no algorithm is checked in the main window
    QToolButton* btnInicio;
    QToolButton* btnAtras;
    QToolButton* btnPlay;
    QToolButton* btnAdelante;
    QToolButton* btnFin;
    QSlider* sldPaso;
    QSlider* sldVelocidad;
    QLabel* lblPaso;
    QLabel* lblVelocidad;

    // What the main window measures: the algorithms checked and the settings.
    // Runs again what they change; a new initialisation draws a new vector,
    // unless the user typed it. The first vector has the smallest size of
    // the chart's list that a run can have, so that its marks land among
    // the clouds.
    void Ajustar(const std::vector<int>& algoritmos, const TAjustesMedida& ajustes);
    // Shows the window, placed the first time beside the main window.
    void Mostrar();
    // The chart's series of each run, in the order of the runs (or none).
    void FijarSeries(const std::vector<const TSerie*>& series);
    const TCarrera& Carrera() const { return FCarrera; }
    const std::vector<TPanelEjecucion*>& Paneles() const { return FPaneles; }

    // The clock shared by every panel: each shows the state after this many
    // of its own operations.
    int Paso() const { return FPaso; }
    void IrA(int paso);
    void Reproducir(bool si);
    bool Reproduciendo() const;
    // Operations per second while playing: 1 to 10 000.
    int Velocidad() const;

    // The runs changed, or the window was closed.
    std::function<void()> FOnCambio;

protected:
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    // The clock's keys reach it from every control: the boxes that would
    // take them for themselves are passed over.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    TAlgoritmos FAlgs;  // a generator of its own: the experiment's draws are not touched
    TCarrera FCarrera;
    std::vector<int> FAlgoritmos;
    TAjustesMedida FAjustes;
    bool FEscrito = false;  // the vector was typed
    bool FClicEnVector = false;  // its box was clicked to be edited
    bool FPrimeraVez = true;
    int FPaso = 0;
    double FFraccion = 0;  // of an operation, while playing
    QElapsedTimer FReloj;
    QTimer* FTemporizador;
    QWidget* FZona;  // the panels
    QGridLayout* FRejilla;
    std::vector<TPanelEjecucion*> FPaneles;

    std::vector<int> Algoritmos() const;
    // A vector is being typed in its box: the keys are the box's.
    bool Escribiendo() const;
    void Rotular();
    void NuevoVector();
    void VectorEscrito();
    void Preparar(const std::vector<Clave>& claves);
    void Avanzar();
    void MostrarPaso();
};

extern TDlgEjecucion* DlgEjecucion;
