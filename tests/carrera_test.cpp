// The runs shown side by side, and the vector the user types for them.
#include <gtest/gtest.h>

#include "carrera.h"
#include "uAlgs.h"

namespace {

std::string Mensaje(const std::string& texto)
{
    try {
        LeerVector(texto);
    } catch (const EVartelo& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(Vector, Escrito)
{
    EXPECT_EQ(LeerVector("5 3 8 1 9 2"), (std::vector<Clave>{5, 3, 8, 1, 9, 2}));
    EXPECT_EQ(LeerVector("  -4 ; +7\t;;2 "), (std::vector<Clave>{-4, 7, 2}));
    EXPECT_EQ(LeerVector("2147483647 -2147483646"), (std::vector<Clave>{2147483647, -2147483646}));
    std::string todos;
    for (int i = 0; i < 256; i++) todos += "1 ";
    EXPECT_EQ(LeerVector(todos).size(), 256u);
    EXPECT_EQ(TextoVector(LeerVector("5;3 ;8")), "5 3 8");
}

TEST(Vector, MalEscrito)
{
    std::string muchos;
    for (int i = 0; i < 257; i++) muchos += std::to_string(i) + " ";
    const std::pair<std::string, std::string> casos[] = {
        {"5 x 3", "¡Vector: «x» no es un número entero!"},
        {"3,5 2", "¡Vector: «3,5» no es un número entero!"},
        {"1 2.0", "¡Vector: «2.0» no es un número entero!"},
        {"1 --2", "¡Vector: «--2» no es un número entero!"},
        {"1 +", "¡Vector: «+» no es un número entero!"},
        {"1 2147483648", "¡Vector: «2147483648» fuera de rango (-2147483646 .. 2147483647)!"},
        // The smallest key is the sentinel below the vector.
        {"-2147483647 1", "¡Vector: «-2147483647» fuera de rango (-2147483646 .. 2147483647)!"},
        {"1 99999999999999999999", "¡Vector: «99999999999999999999» fuera de rango (-2147483646 .. 2147483647)!"},
        {"", "¡Vector: escriba al menos 2 números enteros!"},
        {" ; 7 ", "¡Vector: escriba al menos 2 números enteros!"},
        {muchos, "¡Vector: no puede tener más de 256 números!"}};
    for (const auto& [texto, mensaje] : casos) EXPECT_EQ(Mensaje(texto), mensaje) << texto;
}

// The two-thirds sort runs on the first 64 keys; the others on them all.
TEST(Carrera, DosTerciosConSesentaYCuatro)
{
    TAlgoritmos m;
    m.FijarInicializacion(tiInverso, 0);
    TCarrera c;
    c.Preparar({0, 13, 6}, m.Generar(100));
    ASSERT_EQ(c.ejecuciones.size(), 3u);
    EXPECT_EQ(c.ejecuciones[0].Estado(0).V.size(), 101u);
    EXPECT_EQ(c.ejecuciones[1].Estado(0).V.size(), 65u);
    EXPECT_EQ(c.NumPasos(), c.ejecuciones[1].NumPasos());
    std::vector<Clave> primeros(c.claves.begin(), c.claves.begin() + 64);
    EXPECT_EQ(c.ejecuciones[1].Estado(c.NumPasos()).cuentas, m.Contar(13, primeros));
}

// A number with no sort refuses the whole race, recorded on several threads:
// the race recorded before stays as it was.
TEST(Carrera, AlgoritmoFueraDeLaTabla)
{
    TCarrera c;
    c.Preparar({0, 6}, {3, 1, 2});
    try {
        c.Preparar({0, 14, 6, 9}, {5, 4}, 3);
        ADD_FAILURE() << "sin error";
    } catch (const EVartelo& e) {
        EXPECT_STREQ(e.what(), "¡Número de algoritmo fuera de rango!");
    }
    EXPECT_EQ(c.claves, (std::vector<Clave>{3, 1, 2}));
    ASSERT_EQ(c.ejecuciones.size(), 2u);
    EXPECT_EQ(c.ejecuciones[1].Algoritmo(), 6);
}
