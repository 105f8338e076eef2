// The tables of sorts and measures: every row reached by its number, what it
// says of the sort borne out by the sort itself, a number past the table
// refused.
#include <gtest/gtest.h>

#include <algorithm>

#include "acceso.h"
#include "grabacion.h"
#include "mensaje.h"
#include "ordenar.h"

namespace {

bool Graba(const TEjecucion& e, TTipoOp tipo)
{
    for (int i = 0; i < e.NumPasos(); i++)
        if (e.Operacion(i).tipo == tipo) return true;
    return false;
}

}  // namespace

// Each row's sort sorts; it counts calls exactly when the row calls it
// recursive; its recorded run holds a key aside and writes the auxiliary
// vector exactly when the row says so.
TEST(Tablas, CadaAlgoritmoComoDiceSuFila)
{
    TAlgoritmos m;
    const std::vector<Clave> claves = TAccesoPruebas::Generar(m, 40);
    ASSERT_EQ(TAlgoritmos::NumAlgs, 14);
    for (int a = 0; a < TAlgoritmos::NumAlgs; a++) {
        const TAlgoritmo& fila = DatosAlgoritmo(a);
        EXPECT_EQ(&fila, &Algoritmos[a]);
        std::string nombre;
        TAlgoritmos::NombreAlgoritmo(a, nombre);
        EXPECT_EQ(nombre, fila.nombre);

        std::vector<Clave> v = claves, aux(claves.size());
        const TCuentas c = Ordenar<TContar>(a, 40, v.data(), aux.data()).c;
        EXPECT_TRUE(std::is_sorted(v.begin() + 1, v.end())) << nombre;
        EXPECT_EQ(c.llam > 0, fila.recursivo) << nombre;

        const TEjecucion e(a, std::vector<Clave>(claves.begin() + 1, claves.end()));
        EXPECT_EQ(Graba(e, opTomar), (fila.grabado & grClaveAparte) != 0) << nombre;
        EXPECT_EQ(Graba(e, opAAux), (fila.grabado & grAux) != 0) << nombre;
        EXPECT_EQ(Graba(e, opLlamada), fila.recursivo) << nombre;
    }
}

TEST(Tablas, AlgoritmoFueraDeLaTabla)
{
    const char* const error = "¡Número de algoritmo fuera de rango!";
    TAlgoritmos m;
    std::vector<Clave> v{0, 2, 1}, aux(3);
    for (int a : {-1, TAlgoritmos::NumAlgs, 255}) {
        std::string nombre = "sin tocar";
        EXPECT_EQ(Mensaje([&] { DatosAlgoritmo(a); }), error);
        EXPECT_EQ(Mensaje([&] { TAlgoritmos::NombreAlgoritmo(a, nombre); }), error);
        EXPECT_EQ(nombre, "sin tocar");
        EXPECT_EQ(Mensaje([&] { Ordenar<TContar>(a, 2, v.data(), aux.data()); }), error);
        EXPECT_EQ(v, (std::vector<Clave>{0, 2, 1}));  // no other sort ran
        EXPECT_EQ(Mensaje([&] { TEjecucion e(a, {2, 1}); }), error);
        std::vector<Clave> claves{2, 1};
        EXPECT_EQ(Mensaje([&] { m.Contar(a, claves); }), error);
        EXPECT_EQ(claves, (std::vector<Clave>{2, 1}));
    }
}

// Each counting measure gives its counter, the same from the same
// generator's state; the time is no count. A number past the table changes
// nothing.
TEST(Tablas, CadaMedida)
{
    const TCuentas c{7, 11, 13, 3};
    const std::array<double, 3> pesos{2, 3, 5};
    const double valores[] = {7, 11, 13, 3, 2 * 7 + 3 * 11 + 5 * 13};
    ASSERT_EQ(Medidas.size(), 6u);
    for (int k = 0; k < static_cast<int>(Medidas.size()); k++) {
        const auto medida = static_cast<TMedida>(k);
        const TDatosMedida& fila = DatosMedida(k);
        EXPECT_EQ(&fila, &Medidas[k]);
        EXPECT_EQ(fila.reproducible, medida != mTiempo);
        EXPECT_EQ(fila.enEjecucion, medida != mTiempo);
        if (!fila.reproducible) {
            EXPECT_EQ(Mensaje([&] { TAlgoritmos::Valor(c, medida, pesos); }), "¡El tiempo no sale de las cuentas!");
            continue;
        }
        EXPECT_EQ(TAlgoritmos::Valor(c, medida, pesos), valores[k]) << fila.nombre;
        double n[2], v[2];
        for (int vez = 0; vez < 2; vez++) {
            TAlgoritmos m;
            m.FijarMedida(medida, -1, -1, -1);
            m.FijarSemilla(12345);
            m.Medir(7, 10, n[vez], v[vez]);
        }
        EXPECT_EQ(n[0], n[1]);
        EXPECT_EQ(v[0], v[1]);
    }

    const char* const error = "¡Número de medida fuera de rango!";
    TAlgoritmos m;
    for (int k : {-1, static_cast<int>(Medidas.size()), 255}) {
        EXPECT_EQ(Mensaje([&] { DatosMedida(k); }), error);
        EXPECT_EQ(Mensaje([&] { TAlgoritmos::Valor(c, static_cast<TMedida>(k), pesos); }), error);
        EXPECT_EQ(Mensaje([&] { m.FijarMedida(static_cast<TMedida>(k), 9, 9, 9); }), error);
    }
    EXPECT_EQ(m.Pesos(), (std::array<double, 3>{1, 1, 5}));
}
