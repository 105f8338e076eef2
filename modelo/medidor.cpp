#include "medidor.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace {

void Ajustar(TAlgoritmos& m, const TAjustesMedida& a)
{
    m.FijarTams(a.tams);
    m.FijarMedida(a.medida, a.pesos[0], a.pesos[1], a.pesos[2]);
    m.FijarInicializacion(a.tipoIni, a.paramIni);
    m.FNube = a.nube;
}

// An engine on cache lines of its own: its generator's state changes at
// every draw.
struct alignas(64) TTrabajador {
    TAlgoritmos motor;
};

// One engine per worker. The measurements of an iteration share nothing but
// the generator's stream: each one starts its worker's generator where the
// stream stands at it, found by jumping over the draws of those before it.
class TMedidorMotor : public TMedidor {
public:
    // An engine for every core, so that the number in use can change
    // between iterations; an engine takes memory only when it measures.
    explicit TMedidorMotor(int nucleos) : FTrabajadores(std::max(nucleos, NucleosMaquina())) { FijarNucleos(nucleos); }

    std::uint32_t Iterar(const std::vector<int>& sel, const TAjustesMedida& a, std::uint32_t semilla,
                         const TPublicar& publicar) override
    {
        TAlgoritmos& primero = FTrabajadores[0].motor;
        Ajustar(primero, a);
        primero.FijarSemilla(semilla);
        const int numSel = static_cast<int>(sel.size());
        const int cuantas = primero.NumTams() * numSel;
        const int hilos = std::min(FNucleos.load(), cuantas);
        if (hilos <= 1 || !DatosMedida(a.medida).reproducible) return UnaTrasOtra(sel, publicar);

        for (int h = 1; h < hilos; h++) Ajustar(FTrabajadores[h].motor, a);
        // Where the stream stands at each measurement, and after the last.
        std::vector<std::uint32_t> semillas(cuantas);
        for (int k = 0; k < cuantas; k++) {
            semillas[k] = primero.Semilla();
            primero.SaltarMedida(k / numSel);
        }
        const std::uint32_t despues = primero.Semilla();
        const int adelanto = 16 * hilos;
        std::vector<TMedicion> hechas(adelanto);
        auto Medir = [&](int k, int h) {
            TMedicion& m = hechas[k % adelanto];
            m.p = k % numSel + 1;
            m.j = k / numSel;
            TAlgoritmos& motor = FTrabajadores[h].motor;
            motor.FijarSemilla(semillas[k]);
            motor.Medir(sel[m.p - 1], m.j, m.x, m.y);
        };
        auto Publicar = [&](int k) {
            if (FCancelado) throw ECancelado();
            publicar(hechas[k % adelanto]);
        };
        try {
            Repartir(hilos, cuantas, adelanto, Medir, Publicar, [this] { Parar(true); });
        } catch (...) {
            Parar(false);
            throw;
        }
        return despues;
    }

    void FijarNucleos(int nucleos) override { FNucleos = std::clamp(nucleos, 1, static_cast<int>(FTrabajadores.size())); }
    int Nucleos() const override { return FNucleos; }

    void FijarCancelacion(bool cancelar) override
    {
        std::lock_guard<std::mutex> l(FMutex);
        FCancelado = cancelar;
        Avisar();
    }

private:
    std::vector<TTrabajador> FTrabajadores;
    std::atomic<int> FNucleos{1};
    std::mutex FMutex;  // over the engines' cancel flags
    std::atomic<bool> FCancelado{false};  // asked by the caller
    bool FParada = false;  // an iteration's failure stops its other measurements

    std::uint32_t UnaTrasOtra(const std::vector<int>& sel, const TPublicar& publicar)
    {
        TAlgoritmos& m = FTrabajadores[0].motor;
        const int numSel = static_cast<int>(sel.size());
        for (int j = 0; j < m.NumTams(); j++)
            for (int p = 1; p <= numSel; p++) {
                TMedicion r;
                r.p = p;
                r.j = j;
                m.Medir(sel[p - 1], j, r.x, r.y);
                publicar(r);
            }
        return m.Semilla();
    }

    void Parar(bool parar)
    {
        std::lock_guard<std::mutex> l(FMutex);
        FParada = parar;
        Avisar();
    }

    void Avisar()
    {
        for (TTrabajador& t : FTrabajadores) t.motor.FijarCancelacion(FCancelado || FParada);
    }
};

}  // namespace

std::unique_ptr<TMedidor> MedidorMotor(int nucleos) { return std::make_unique<TMedidorMotor>(nucleos); }
