// The journal of the recovery copy: a document written once and the records
// of the iterations after it give back the document, point for point; what a
// kill cut short, or what does not follow on, is passed over.
#include <gtest/gtest.h>

#include <sstream>

#include "cambios.h"
#include "diario.h"
#include "experimento.h"

namespace {

struct Diario : testing::Test {
    TDocumento doc;
    std::unique_ptr<TMedidor> medidor = MedidorMotor();
    TExperimento e{doc, *medidor};
    std::string diario;

    Diario()
    {
        doc.FAjustes.tams = {10, 60, 110};
        TCambioSeleccion(doc, "", {0, 10}).Hacer(doc);
    }
    // One whole iteration, and its record.
    void Iteracion()
    {
        e.ComenzarIteracion([] {});
        TNovedades n;
        while ((n = e.Recoger()).fin == TFinIteracion::EnCurso) {}
        ASSERT_EQ(n.fin, TFinIteracion::Completa);
        diario += AnotacionIteracion(doc, e.PuntosAntes());
    }
};

}  // namespace

TEST_F(Diario, DevuelveElDocumentoEntero)
{
    Iteracion();
    const TDocumento base = doc;
    diario.clear();
    for (int k = 0; k < 3; k++) Iteracion();
    TDocumento recuperado = base;
    std::istringstream entrada(diario);
    EXPECT_EQ(AplicarDiario(recuperado, entrada), 3);
    EXPECT_EQ(recuperado, doc);
    EXPECT_EQ(recuperado.FIteracion, 4);
}

TEST_F(Diario, SeSaltaLoQueNoSigue)
{
    const TDocumento base = doc;
    Iteracion();
    Iteracion();
    const std::string entero = diario;
    {
        // Cut short in the middle of the second record.
        TDocumento recuperado = base;
        std::istringstream entrada(entero.substr(0, entero.size() - 10));
        EXPECT_EQ(AplicarDiario(recuperado, entrada), 1);
        EXPECT_EQ(recuperado.FIteracion, 1);
        EXPECT_EQ(recuperado.Viva(1).puntos.size(), 3u);
    }
    {
        // Records of another selection do not follow on.
        TDocumento otro = base;
        TCambioSeleccion(otro, "", {0, 6}).Hacer(otro);
        const TDocumento antes = otro;
        std::istringstream entrada(entero);
        EXPECT_EQ(AplicarDiario(otro, entrada), 0);
        EXPECT_EQ(otro, antes);
    }
    {
        // A document further on than the records: the first does not follow.
        TDocumento despues = doc;
        std::istringstream entrada(entero);
        EXPECT_EQ(AplicarDiario(despues, entrada), 0);
    }
}
