// The main window: tool bar, algorithm and measure lists, chart, status bar;
// the experiment loop, its statistics and the reference curves.
#pragma once

#include <QMainWindow>
#include <array>
#include <memory>
#include <vector>

#include "grafico.h"
#include "medidor.h"
#include "uAlgs.h"

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QToolButton;

class TVentPpal : public QMainWindow {
    Q_OBJECT
public:
    explicit TVentPpal(QWidget* parent = nullptr);
    ~TVentPpal() override;

    QToolBar* ToolBar1;
    QListWidget* lisAlgs;
    QComboBox* lisMedida;
    QLabel* Label3;
    QStatusBar* StatusBar1;
    TGrafico* Chart1;
    QMenu* PopupMenu1;
    QToolButton* ToolButton15;

    QAction* ActImprimir;
    QAction* ActPaso;
    QAction* ActEjecutar;
    QAction* ActPausar;
    QAction* ActDetener;
    QAction* ActCongelar;
    QAction* ActDescongelar;
    QAction* ActOpcIni;
    QAction* ActOpcPtos;
    QAction* ActNube;
    QAction* ActOpcPesos;

    QAction* Curva1;
    QAction* N1;
    QAction* Mostrarcomopuntos1;
    QAction* Mostrarmedia1;
    QAction* N3D1;

    // Text of status bar panel i (0..2).
    QString TextoPanel(int i) const;

    // Handlers, named after their command or control.
    void ActPasoExecute();
    void ActEjecutarExecute();
    void ActPausarExecute();
    void ActDetenerExecute();
    void ActNubeExecute();
    void ActCongelarExecute();
    void ActDescongelarExecute();
    void ActImprimirExecute();
    void ActOpcIniExecute();
    void ActOpcPtosExecute();
    void lisAlgsClickCheck(QListWidgetItem* item);
    void lisMedidaChange();
    void Mostrarcomopuntos1Click();
    void Mostrarmedia1Click();
    void N3D1Click();
    void Curva1Click();

    // Shows (Sender not null) or hides the current reference curve, recomputing it.
    void DibujarCurva(QObject* Sender);
    void ActualizarTitulo();

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    friend struct TAccesoVentana;

    std::unique_ptr<TAlgoritmos> FAlgs;
    int FNumSel = 0;
    int FNumCong = 0;
    int FIteracion = 0;
    // Indexed from 1, as live positions are.
    std::array<int, 10> FSel{};
    std::array<QString, 10> FTitulosCong;
    std::array<TEstiloPuntero, 10> FEstilos{};
    std::array<std::vector<double>, 10> FSuma, FMin, FMax;
    bool FParar = false;
    bool FReiniciar = false;
    std::array<bool, 3> FRehacerCurva{};

    QLabel* FPaneles[3];
    TMedidor FMedidor;
    int FOcupado = 0;      // Step and Run handlers under way, nested ones included
    bool FCerrar = false;  // the window was closed during a run

    void FormCreate();
    void FormDestroy();
    void CrearAcciones();
    void CrearBarra();
    void CrearBarraEstado();
    QAction* CrearAccion(const char* nombre, const QString& titulo, const QString& categoria,
                         const QString& pista, int imagen);

    void Reiniciar();
    void Iteracion();
    void Medir(int a, int j, double& x, double& y);
    QString TextoMedida() const;
    void CalcularCurva(int c);
    void ReponerMedias();
    void Comenzar();
    void Terminar();
};
