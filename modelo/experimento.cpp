#include "experimento.h"

#include <new>

TExperimento::TExperimento(TAlgoritmos& algs) : FAlgs(algs), FTams(algs.Tams()), FHilo(&TExperimento::Trabajar, this)
{
    Redimensionar();
}

TExperimento::~TExperimento()
{
    {
        std::lock_guard<std::mutex> l(FMutex);
        FSalir = true;
    }
    FAlgs.FijarCancelacion(true);
    FCambio.notify_all();
    FHilo.join();
}

void TExperimento::FijarSeleccion(const std::vector<int>& algs)
{
    if (FNumCong + static_cast<int>(algs.size()) > MaxSeries)
        throw EVartelo("No se pueden comparar más de " + std::to_string(MaxSeries) + " algoritmos!");
    FNumSel = static_cast<int>(algs.size());
    for (int p = 1; p <= FNumSel; p++) FSel[p] = algs[p - 1];
}

void TExperimento::Congelar()
{
    FNumCong += FNumSel;
    FNumSel = 0;
}

void TExperimento::Descongelar()
{
    FNumCong = 0;
    FNumSel = 0;
}

void TExperimento::Redimensionar()
{
    const std::size_t numTams = FAlgs.NumTams();
    for (int p = 1; p <= MaxSeries; p++) {
        FSuma[p].resize(numTams, 0.0);
        FMin[p].resize(numTams, 0.0);
        FMax[p].resize(numTams, 0.0);
    }
}

void TExperimento::Reiniciar()
{
    Redimensionar();
    FTams = FAlgs.Tams();
    FIteracion = 0;
    for (int p = 1; p <= FNumSel; p++)
        for (std::size_t j = 0; j < FSuma[p].size(); j++) {
            FMin[p][j] = 1e20;
            FMax[p][j] = 0;
            FSuma[p][j] = 0;
        }
}

double TExperimento::Media(int p, int j) const { return FIteracion > 0 ? FSuma[p][j] / FIteracion : 0.0; }

void TExperimento::ComenzarIteracion(std::function<void()> avisar)
{
    // The window starts iterations only once the last one has ended, and
    // resets when the list has changed; this guards the rule.
    if (FMidiendo) throw EVartelo("Ya hay una iteración en curso!");
    if (ListaCambiada()) throw EVartelo("Las estadísticas son de otra lista de tamaños!");
    FIteracionActual.clear();
    FAlgs.FijarCancelacion(false);
    {
        std::lock_guard<std::mutex> l(FMutex);
        FHechas.clear();
        FFin = TFinIteracion::EnCurso;
        FError.clear();
        FAvisado = false;
        FAvisar = std::move(avisar);
        FProgreso = {1, 0, std::chrono::steady_clock::now()};
        FPedida = true;
    }
    FMidiendo = true;
    FCambio.notify_all();
}

void TExperimento::Cancelar()
{
    if (FMidiendo) FAlgs.FijarCancelacion(true);
}

TNovedades TExperimento::Recoger()
{
    TNovedades n;
    if (!FMidiendo) return n;
    {
        std::lock_guard<std::mutex> l(FMutex);
        n.medidas.swap(FHechas);
        n.fin = FFin;
        n.error = FError;
        FAvisado = false;
    }
    for (TMedicion& m : n.medidas) {
        m.media = (FSuma[m.p][m.j] + m.y) / (FIteracion + 1);
        FIteracionActual.push_back(m);
    }
    if (n.fin != TFinIteracion::EnCurso) {
        if (n.fin != TFinIteracion::Cancelada)
            for (const TMedicion& m : FIteracionActual) Contar(m);
        if (n.fin == TFinIteracion::Completa) FIteracion++;
        FIteracionActual.clear();
        FMidiendo = false;
    }
    return n;
}

TProgreso TExperimento::Progreso() const
{
    std::lock_guard<std::mutex> l(FMutex);
    return FProgreso;
}

void TExperimento::Contar(const TMedicion& m)
{
    if (m.y < FMin[m.p][m.j]) FMin[m.p][m.j] = m.y;
    if (m.y > FMax[m.p][m.j]) FMax[m.p][m.j] = m.y;
    FSuma[m.p][m.j] += m.y;
}

// ---------------------------------------------------------------------------
// The worker

void TExperimento::Trabajar()
{
    std::unique_lock<std::mutex> l(FMutex);
    for (;;) {
        FCambio.wait(l, [this] { return FSalir || FPedida; });
        if (FSalir) return;
        FPedida = false;
        std::vector<int> sel(FSel.begin() + 1, FSel.begin() + 1 + FNumSel);
        const int numTams = FAlgs.NumTams();
        l.unlock();
        Iterar(sel, numTams);
        l.lock();
    }
}

// Sizes form the outer loop, positions the inner one.
void TExperimento::Iterar(const std::vector<int>& sel, int numTams)
{
    TFinIteracion fin = TFinIteracion::Completa;
    std::string error;
    try {
        for (int j = 0; j < numTams; j++)
            for (int p = 1; p <= static_cast<int>(sel.size()); p++) {
                {
                    std::lock_guard<std::mutex> l(FMutex);
                    FProgreso.p = p;
                    FProgreso.j = j;
                }
                TMedicion m;
                m.p = p;
                m.j = j;
                FAlgs.Medir(sel[p - 1], j, m.x, m.y);
                Publicar(&m, TFinIteracion::EnCurso);
            }
    } catch (const ECancelado&) {
        fin = TFinIteracion::Cancelada;
    } catch (const std::bad_alloc&) {
        fin = TFinIteracion::Fallida;
        error = "Memoria insuficiente";
    } catch (const std::exception& e) {
        fin = TFinIteracion::Fallida;
        error = e.what();
    }
    Publicar(nullptr, fin, error);
}

// Hands a measurement, or the end, to Recoger. avisar is called once until
// Recoger has come: however fast measurements are made, the window gets one
// call for all that is waiting.
void TExperimento::Publicar(const TMedicion* m, TFinIteracion fin, const std::string& error)
{
    std::function<void()> avisar;
    {
        std::lock_guard<std::mutex> l(FMutex);
        if (m) FHechas.push_back(*m);
        if (fin != TFinIteracion::EnCurso) {
            FFin = fin;
            FError = error;
        }
        if (!FAvisado) {
            FAvisado = true;
            avisar = FAvisar;
        }
    }
    if (avisar) avisar();
}
