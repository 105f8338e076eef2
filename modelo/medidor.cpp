#include "medidor.h"

namespace {

class TMedidorMotor : public TMedidor {
public:
    std::uint32_t Iterar(const std::vector<int>& sel, const TAjustesMedida& a, std::uint32_t semilla,
                         const TPublicar& publicar) override
    {
        FAlgs.FijarTams(a.tams);
        FAlgs.FijarMedida(a.medida, a.pesos[0], a.pesos[1], a.pesos[2]);
        FAlgs.FijarInicializacion(a.tipoIni, a.paramIni);
        FAlgs.FNube = a.nube;
        FAlgs.FijarSemilla(semilla);
        const int numSel = static_cast<int>(sel.size());
        for (int j = 0; j < FAlgs.NumTams(); j++)
            for (int p = 1; p <= numSel; p++) {
                TMedicion m;
                m.p = p;
                m.j = j;
                FAlgs.Medir(sel[p - 1], j, m.x, m.y);
                publicar(m);
            }
        return FAlgs.Semilla();
    }

    void FijarCancelacion(bool cancelar) override { FAlgs.FijarCancelacion(cancelar); }

private:
    TAlgoritmos FAlgs;
};

}  // namespace

std::unique_ptr<TMedidor> MedidorMotor() { return std::make_unique<TMedidorMotor>(); }
