// Checking a theory by eye: the ratio of the means to a law and the doubling
// table, against values worked out by hand, and their tables of text.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "cambios.h"
#include "leyes.h"
#include "teoria.h"

namespace {

int Ley(const std::string& nombre)
{
    for (int l = 0; l < static_cast<int>(Leyes().size()); l++)
        if (Leyes()[l].nombre == nombre) return l;
    return -1;
}

// A document whose one live series, insertion sort, holds the points given
// as {size index, size used, value}.
TDocumento Documento(const std::vector<std::int32_t>& tams, const std::vector<TPunto>& puntos)
{
    TDocumento d;
    d.FAjustes.tams = tams;
    TCambioSeleccion(d, "", {0}).Hacer(d);
    for (const TPunto& p : puntos) {
        d.Viva(1).puntos.push_back(p);
        d.Viva(1).estad[p.j].Contar(p);
    }
    return d;
}

std::string Texto(const std::function<bool(const TSalida&)>& escribir)
{
    std::string texto;
    EXPECT_TRUE(escribir([&](const char* datos, std::size_t largo) {
        texto.append(datos, largo);
        return true;
    }));
    return texto;
}

// Means of 2n² plus a lower term that dies out: 210, 820, -, 3 210, 5 010 and
// 7 442 at 10, 20, 30 (not measured), 40, 50 and 61 (the mean of the sizes
// 60, 62, 61, 61 used for the nominal 60).
TDocumento Cuadrados()
{
    return Documento({10, 20, 30, 40, 50, 60},
                     {{200, 10, 0}, {220, 10, 0}, {820, 20, 1}, {3210, 40, 3}, {3200, 40, 3}, {3220, 40, 3},
                      {5010, 50, 4}, {7440, 60, 5}, {7444, 62, 5}, {7442, 61, 5}, {7442, 61, 5}});
}

}  // namespace

// C(n)/n²: 2.1, 2.05, 2.00625, 2.004 and 7 442/61² = 2; the constant is the
// mean of the upper half, the middle row too: (2.00625 + 2.004 + 2)/3. From
// N = 45 on, two rows are left, and the upper one is the flat part.
TEST(Cociente, ValoresYConstante)
{
    const TDocumento d = Cuadrados();
    const TCociente c = Cociente(d.Viva(1), Ley("n^2"));
    ASSERT_EQ(c.filas.size(), 5u);
    const double esperados[] = {2.1, 2.05, 2.00625, 2.004, 2};
    const std::int32_t n[] = {10, 20, 40, 50, 60};
    for (std::size_t i = 0; i < 5; i++) {
        EXPECT_EQ(c.filas[i].n, n[i]);
        EXPECT_DOUBLE_EQ(c.filas[i].cociente, esperados[i]) << i;
        EXPECT_EQ(c.filas[i].plana, i >= 2) << i;
    }
    EXPECT_DOUBLE_EQ(c.filas[4].nMedio, 61);
    EXPECT_DOUBLE_EQ(c.filas[4].media, 7442);
    ASSERT_TRUE(c.hayConstante);
    EXPECT_DOUBLE_EQ(c.constante, (2.00625 + 2.004 + 2) / 3);

    const TCociente desde = Cociente(d.Viva(1), Ley("n^2"), 45);
    EXPECT_DOUBLE_EQ(desde.constante, 2);
    EXPECT_EQ(desde.filas.size(), 5u);
    EXPECT_FALSE(desde.filas[3].plana);
    EXPECT_TRUE(desde.filas[4].plana);
    EXPECT_FALSE(Cociente(d.Viva(1), Ley("n^2"), 100).hayConstante);
}

// Sizes where the law is 0 have no ratio: lg 1 = 0, and 0² = 0. An empty
// series has neither rows nor constant.
TEST(Cociente, DondeLaLeyEsCero)
{
    const TDocumento d = Documento({0, 1, 2}, {{5, 0, 0}, {7, 1, 1}, {6, 2, 2}});
    const TCociente c = Cociente(d.Viva(1), Ley("n·lg n"));
    ASSERT_EQ(c.filas.size(), 1u);
    EXPECT_DOUBLE_EQ(c.filas[0].cociente, 3);
    EXPECT_EQ(Cociente(d.Viva(1), Ley("n^2")).filas.size(), 2u);
    EXPECT_EQ(Cociente(d.Viva(1), Ley("1")).filas.size(), 3u);
    const TDocumento vacio = Documento({10, 20}, {});
    EXPECT_TRUE(Cociente(vacio.Viva(1), Ley("n")).filas.empty());
    EXPECT_FALSE(Cociente(vacio.Viva(1), Ley("n")).hayConstante);
}

// The doubles: 100 has 190 and 210 as near to 200 (not measured): the
// smaller. 190 and 210 go with 410, measured at 380 (within 10 % of 380 and
// of 420); 300 with 650; 1 000 with 2 000; 410 and 650 have no size within
// 10 % of their doubles; 2 000 has a mean of 0 at 4 000, and 4 000 itself
// only. The exponent is taken over the sizes used: 3 610/1 000 = 1.9² over
// 190/100, 28 880/3 610 = 2³ over 380/190, 28 880/15 960 over 380/210, flat
// over 650/300, 20 000/5 000 = 2² over 2 000/1 000.
TEST(Duplicacion, ParejasYExponentes)
{
    const TDocumento d = Documento({100, 190, 200, 210, 300, 410, 650, 1000, 2000, 4000},
                                   {{1000, 100, 0}, {3610, 190, 1}, {15960, 210, 3}, {900, 300, 4}, {28880, 380, 5},
                                    {900, 640, 6}, {900, 660, 6}, {5000, 1000, 7}, {20000, 2000, 8}, {0, 4000, 9}});
    const std::vector<TFilaDuplicacion> t = Duplicacion(d.Viva(1));
    const struct { std::int32_t n, n2; double cociente, exponente; } esperadas[] = {
        {100, 190, 3.61, 2}, {190, 410, 8, 3}, {210, 410, 28880.0 / 15960, 1}, {300, 650, 1, 0}, {1000, 2000, 4, 2}};
    ASSERT_EQ(t.size(), std::size(esperadas));
    for (std::size_t i = 0; i < t.size(); i++) {
        EXPECT_EQ(t[i].n, esperadas[i].n) << i;
        EXPECT_EQ(t[i].n2, esperadas[i].n2) << i;
        EXPECT_DOUBLE_EQ(t[i].cociente, esperadas[i].cociente) << i;
        EXPECT_NEAR(t[i].exponente, esperadas[i].exponente, 1e-12) << i;
    }
    EXPECT_DOUBLE_EQ(t[1].n2Medio, 380);
    EXPECT_DOUBLE_EQ(t[3].n2Medio, 650);
    EXPECT_DOUBLE_EQ(t[4].exponente, std::log2(t[4].cociente));
}

// The tables of text: one row per size of every series, numbers with only
// the digits they need and the decimal mark given; fields that hold the
// separator go between quotes.
TEST(Teoria, Tablas)
{
    const TDocumento d = Cuadrados();
    const std::string serie = "Alg. 1: Ordenación Inserción [Comp PA]";
    EXPECT_EQ(Texto([&](const TSalida& s) { return EscribirCocientes({d, Ley("n^2"), 45, ';', ','}, s); }),
              "serie;ley;N;N medio;media;cociente;parte plana;constante\n" +
                  serie + ";n^2;10;10;210;2,1;no;2\n" + serie + ";n^2;20;20;820;2,05;no;2\n" +
                  serie + ";n^2;40;40;3210;2,00625;no;2\n" + serie + ";n^2;50;50;5010;2,004;no;2\n" +
                  serie + ";n^2;60;61;7442;2;sí;2\n");
    const std::string coma =
        Texto([&](const TSalida& s) { return EscribirCocientes({d, Ley("n^1.25"), 100, ',', ','}, s); });
    EXPECT_EQ(coma.find(serie + ",\"n^1,25\",10,10,210,\""), coma.find('\n') + 1);
    const TDocumento doble = Documento({10, 20}, {{3, 10, 0}, {12, 21, 1}, {12, 19, 1}});
    EXPECT_EQ(Texto([&](const TSalida& s) { return EscribirDuplicacion({doble, '\t', '.'}, s); }),
              "serie\tN\t2N\tN medio\t2N medio\tmedia N\tmedia 2N\tcociente\texponente\n" + serie +
                  "\t10\t20\t10\t20\t3\t12\t4\t2\n");
}
