// What measures an iteration: the engine, or in tests a stand-in they
// control. The experiment drives it from its worker thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "documento.h"
#include "reparto.h"

// One measurement: live position p at size index j gave the value y at the
// size x actually used.
struct TMedicion {
    int p = 0, j = 0;
    double x = 0, y = 0;
};

class TMedidor {
public:
    using TPublicar = std::function<void(const TMedicion&)>;

    virtual ~TMedidor() = default;
    // One iteration: the algorithms sel (live positions 1, 2, …) at every size
    // of a.tams, sizes the outer loop and positions the inner one, the
    // generator starting from semilla. Each measurement is handed to publicar
    // in that order, on the calling thread. Gives the generator's state after
    // the iteration; throws ECancelado once cancelled, EVartelo when a
    // measurement fails.
    virtual std::uint32_t Iterar(const std::vector<int>& sel, const TAjustesMedida& a, std::uint32_t semilla,
                                 const TPublicar& publicar) = 0;
    // From any thread: the iteration under way stops soon, and so does any
    // other until this is cleared.
    virtual void FijarCancelacion(bool cancelar) = 0;
    // From any thread: how many threads the iterations from the next one on
    // may use. One measures exactly as many do; a stand-in may ignore it.
    virtual void FijarNucleos(int /*nucleos*/) {}
    virtual int Nucleos() const { return 1; }
};

// The engine's measurer: the sorts of an iteration on as many workers as
// nucleos (at most the machine's), their measurements published as one worker makes them. Timed
// sorts run one at a time: beside others, a sort's time would measure them.
std::unique_ptr<TMedidor> MedidorMotor(int nucleos = NucleosMaquina());
