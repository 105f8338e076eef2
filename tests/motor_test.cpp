// The engine: generator, vectors, size list, Medir and its errors.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <thread>

#include "acceso.h"
#include "mensaje.h"

using A = TAccesoPruebas;
using Claves = std::vector<std::int32_t>;

namespace {

// Copies the engine's size list through NumTams and Tam so it can be compared as a vector.
std::vector<int> Lista(const TAlgoritmos& m)
{
    std::vector<int> t;
    for (int i = 0; i < m.NumTams(); i++) t.push_back(m.Tam(i));
    return t;
}

}  // namespace

// A fresh engine lists 50 sizes from 100 to 9900 in steps of 200 (100 + 49 · 200 = 9900), with
// vectors of 9901: the largest size plus slot 0, which holds the sentinel.
TEST(Motor, ValoresDeConstruccion)
{
    TAlgoritmos m;
    EXPECT_EQ(m.NumTams(), 50);
    EXPECT_EQ(m.Tam(0), 100);
    EXPECT_EQ(m.Tam(1), 300);
    EXPECT_EQ(m.Tam(49), 9900);
    EXPECT_EQ(Mensaje([&] { m.Tam(50); }), "¡Indice de tamaño fuera de rango!");
    EXPECT_EQ(Mensaje([&] { m.Tam(-1); }), "¡Indice de tamaño fuera de rango!");
    EXPECT_EQ(m.NumAlgoritmos(), 14);
    std::string nombre;
    m.NombreAlgoritmo(13, nombre);
    EXPECT_EQ(nombre, "Ordenación Dos Tercios");
    m.NombreAlgoritmo(0, nombre);
    EXPECT_EQ(nombre, "Ordenación Inserción");
    // A refused number throws and leaves the name already in the output as it was.
    EXPECT_EQ(Mensaje([&] { m.NombreAlgoritmo(14, nombre); }), "¡Número de algoritmo fuera de rango!");
    EXPECT_EQ(nombre, "Ordenación Inserción");
    EXPECT_EQ(A::LargoVectores(m), 9901u);
    EXPECT_TRUE(m.FNube);
    EXPECT_EQ(m.FTipoIni, tiPermutacion);
    EXPECT_EQ(m.FParamIni, 0.0);
}

// Seeds start at 0; each state after a draw, and the first draws with range 100, are pinned to
// exact values, not only to their range. A range of 0 draws 0.
TEST(Generador, PrimerosEstadosYSorteos)
{
    TAlgoritmos m;
    std::vector<std::uint32_t> estados;
    for (int k = 0; k < 5; k++) {
        A::Random(m, 7);
        estados.push_back(A::Semilla(m));
    }
    EXPECT_EQ(estados, (std::vector<std::uint32_t>{1, 134775814, 3698175007u, 870078620, 1172187917}));

    TAlgoritmos m2;
    std::vector<std::uint32_t> sorteos;
    for (int k = 0; k < 8; k++) sorteos.push_back(A::Random(m2, 100));
    EXPECT_EQ(sorteos, (std::vector<std::uint32_t>{0, 3, 86, 20, 27, 67, 31, 16}));
    EXPECT_EQ(A::Random(m2, 0), 0u);
}

struct CasoVector {
    TTipoIni tipo;
    double param;
    int n;
    Claves claves;  // elements 1..n of the first vector after start
};

class PrimerVector : public testing::TestWithParam<CasoVector> {};

// Each case checks the first vector a fresh engine generates: slot 0 holds the sentinel and slots
// 1..n the keys.
TEST_P(PrimerVector, ComoTrasArrancar)
{
    const CasoVector& c = GetParam();
    TAlgoritmos m;
    m.FijarInicializacion(c.tipo, c.param);
    Claves v = A::Generar(m, c.n);
    EXPECT_EQ(v[0], TAlgoritmos::Centinela);
    EXPECT_EQ(Claves(v.begin() + 1, v.end()), c.claves);
}

// Almost sorted at 20 for 10 keys leaves 1..8 in place and draws the last two, which match the
// first two keys drawn for tiAzar; tiAzarRango at 0 or below draws only 0.
INSTANTIATE_TEST_SUITE_P(Tipos, PrimerVector, testing::Values(
    CasoVector{tiPermutacion, 0, 5, {2, 4, 3, 5, 1}},
    CasoVector{tiPermutacion, 0, 10, {5, 3, 9, 6, 4, 8, 2, 7, 10, 1}},
    CasoVector{tiPermutacion, 0, 2, {2, 1}},
    CasoVector{tiPermutacion, 0, 1, {1}},
    CasoVector{tiAzar, -1, 5, {0, 0, 4, 1, 1}},
    CasoVector{tiAzar, -1, 1, {0}},
    CasoVector{tiAzarRango, 1.5, 5, {0, 0, 6, 1, 2}},
    CasoVector{tiAzarRango, 0, 4, {0, 0, 0, 0}},
    CasoVector{tiAzarRango, -3, 3, {0, 0, 0}},
    CasoVector{tiOrdenado, -1, 4, {1, 2, 3, 4}},
    CasoVector{tiInverso, -1, 4, {4, 3, 2, 1}},
    CasoVector{tiCasiOrdenado, 20, 10, {1, 2, 3, 4, 5, 6, 7, 8, 0, 0}}));

// A size of 0 gives the sentinel alone for every kind; sorted and reversed keys draw nothing, so
// the seed is still 0 after both.
TEST(Generador, SinSorteosEnOrdenadoInversoYVacio)
{
    TAlgoritmos m;
    for (TTipoIni t : {tiPermutacion, tiAzar, tiAzarRango, tiOrdenado, tiInverso, tiCasiOrdenado}) {
        m.FijarInicializacion(t, 50);
        Claves v = A::Generar(m, 0);
        EXPECT_EQ(v, Claves{TAlgoritmos::Centinela});
    }
    m.FijarInicializacion(tiOrdenado, -1);
    A::Generar(m, 100);
    m.FijarInicializacion(tiInverso, -1);
    A::Generar(m, 100);
    EXPECT_EQ(A::Semilla(m), 0u);
    m.FijarInicializacion(tiCasiOrdenado, 100);
    Claves v = A::Generar(m, 5);
    EXPECT_EQ(v, (Claves{TAlgoritmos::Centinela, 0, 0, 4, 1, 1}));  // the whole vector is random
}

// The misplaced count follows p · n / 100 rounded half to even, at least 1 and at most n: 10 of 15
// gives 1.5 → 2, of 25 gives 2.5 → 2. In extended precision the double nearest 0.3 stays just
// below it, so 0.3 of 500 gives 1, and 7.7, just above, gives 39; NaN gives 1.
TEST(Generador, RedondeoAlParEnPrecisionExtendida)
{
    TAlgoritmos m;
    struct { double p; int n; int k; } desordenados[] = {
        {10, 15, 2}, {10, 25, 2}, {10, 5, 1}, {0, 7, 1}, {0.3, 500, 1}, {7.7, 500, 39},
        {100, 9, 9}, {250, 9, 9}, {std::nan(""), 9, 1}};
    for (auto c : desordenados) {
        m.FijarInicializacion(tiCasiOrdenado, c.p);
        EXPECT_EQ(A::NumDesordenados(m, c.n), c.k) << c.p << " " << c.n;
    }
    // The key range follows f · n rounded half to even, kept within 1 and 2147483647: 1.5 · 5 =
    // 7.5 → 8, 1.5 · 3 = 4.5 → 4, and 0.1 · 25 gives 3 because the double nearest 0.1 is just
    // above it; zero, negative, NaN and −∞ give 1.
    const std::int32_t maximo = std::numeric_limits<std::int32_t>::max();
    struct { double f; int n; std::int32_t r; } rangos[] = {
        {1.5, 5, 8}, {1.5, 3, 4}, {1.1, 15, 17}, {0.1, 25, 3}, {0, 9, 1}, {-2, 9, 1},
        {1e300, 9, maximo}, {2147483647.0, 2, maximo}, {std::nan(""), 9, 1},
        {-std::numeric_limits<double>::infinity(), 9, 1}};
    for (auto c : rangos) {
        m.FijarInicializacion(tiAzarRango, c.f);
        EXPECT_EQ(A::RangoClaves(m, c.n), c.r) << c.f << " " << c.n;
    }
}

// Even with the range capped at 2147483647, every key stays within 0 .. 2147483646.
TEST(Generador, ClavesNuncaAlcanzanElCentinela)
{
    TAlgoritmos m;
    m.FijarInicializacion(tiAzarRango, 1e12);
    Claves v = A::Generar(m, 1000);
    for (int i = 1; i <= 1000; i++) {
        EXPECT_GE(v[i], 0);
        EXPECT_LE(v[i], 2147483646);
    }
}

// One size list: its bounds and step, the first sizes, how many there are, the last one, and the
// vector length afterwards.
struct CasoLista {
    int min, max, inc;
    std::vector<int> primeros;  // the first sizes
    int cuenta, ultimo;
    std::size_t largo;          // length of the vectors afterwards
};

class CrearTams : public testing::TestWithParam<CasoLista> {};

TEST_P(CrearTams, Listas)
{
    const CasoLista& c = GetParam();
    TAlgoritmos m;
    m.CrearTams(c.min, c.max, c.inc);
    std::vector<int> t = Lista(m);
    ASSERT_EQ(m.NumTams(), c.cuenta);
    EXPECT_EQ(std::vector<int>(t.begin(), t.begin() + c.primeros.size()), c.primeros);
    EXPECT_EQ(t.back(), c.ultimo);
    EXPECT_EQ(A::LargoVectores(m), c.largo);
}

// 100..1099 in steps of 500 stops at 600 since 1100 passes the maximum; vectors never fall below
// the default 9901 and grow to 19101 for a largest size of 19100.
INSTANTIATE_TEST_SUITE_P(Casos, CrearTams, testing::Values(
    CasoLista{100, 10000, 500, {100, 600, 1100}, 20, 9600, 9901},
    CasoLista{1, 10, 1, {1, 2, 3}, 10, 10, 9901},
    CasoLista{5, 5, 1, {5}, 1, 5, 9901},
    CasoLista{100, 1099, 500, {100, 600}, 2, 600, 9901},
    CasoLista{0, 0, 7, {0}, 1, 0, 9901},
    CasoLista{100, 20000, 1000, {100, 1100}, 20, 19100, 19101}));

// Vectors only grow: after a largest size of 19100, a list of 50 sizes up to 9900 keeps them at
// 19101.
TEST(CrearTams, LosVectoresNoEncogen)
{
    TAlgoritmos m;
    m.CrearTams(100, 20000, 1000);
    m.CrearTams(100, 10000, 200);
    EXPECT_EQ(m.NumTams(), 50);
    EXPECT_EQ(A::LargoVectores(m), 19101u);
}

// Each refusal runs on an engine holding 7, 10, 13, 16, 19 and must leave that list and the vector
// length as they were; 0 .. 1000000 in steps of 1 would be 1000001 sizes.
TEST(CrearTams, RechazosDejanTodoComoEstaba)
{
    struct { int min, max, inc; const char* mensaje; } casos[] = {
        {100, 200, 0, "División por cero"},
        {100, 200, -5, "¡El incremento no puede ser negativo!"},
        {-1, 200, 5, "¡El mínimo no puede ser negativo!"},
        {300, 200, 5, "¡El mínimo no puede ser mayor que el máximo!"},
        {300, 200, 500, "¡El mínimo no puede ser mayor que el máximo!"},
        {0, 2147483647, 1, "¡El máximo no puede pasar de 10000000!"},
        {0, 10000000, 2147483647, "¡El máximo más el incremento no puede pasar de 2147483647!"},
        {0, 1000000, 1, "¡La lista no puede tener más de 100000 tamaños!"}};
    for (auto c : casos) {
        TAlgoritmos m;
        m.CrearTams(7, 19, 3);
        EXPECT_EQ(Mensaje([&] { m.CrearTams(c.min, c.max, c.inc); }), c.mensaje);
        EXPECT_EQ(Lista(m), (std::vector<int>{7, 10, 13, 16, 19}));
        EXPECT_EQ(A::LargoVectores(m), 9901u);
    }
}

// With the cloud on, Medir draws a size around index i: with the default list index 24 (4900)
// stays within 4800 .. 5000, index 0 starts at 1 and index 49 ends at 9900. A first draw of 0
// gives the low end, 1 at index 0 and 200 at index 1.
TEST(Medir, NubeDePuntos)
{
    TAlgoritmos m;
    double n = 0, v = 0;
    m.Medir(0, 0, n, v);  // the first draw is 0 for any range
    EXPECT_EQ(n, 1);
    TAlgoritmos m2;
    m2.Medir(0, 1, n, v);
    EXPECT_EQ(n, 200);

    struct { int i; int lo, hi; } defecto[] = {{0, 1, 200}, {1, 200, 400}, {24, 4800, 5000}, {49, 9800, 9900}};
    for (auto c : defecto)
        for (int k = 0; k < 40; k++) {
            m.Medir(5, c.i, n, v);
            EXPECT_GE(n, c.lo);
            EXPECT_LE(n, c.hi);
        }

    // On sizes 1, 2, 3 sixty draws per index must reach both ends of its interval; a single size
    // of 50 draws from 1 to 50, and a single size of 0 gives 1.
    m.CrearTams(1, 3, 1);
    struct { int i; int lo, hi; } pequena[] = {{0, 1, 1}, {1, 1, 2}, {2, 2, 3}};
    for (auto c : pequena) {
        std::set<double> vistos;
        for (int k = 0; k < 60; k++) {
            m.Medir(0, c.i, n, v);
            vistos.insert(n);
        }
        EXPECT_EQ(*vistos.begin(), c.lo);
        EXPECT_EQ(*vistos.rbegin(), c.hi);
    }
    m.CrearTams(50, 50, 1);
    for (int k = 0; k < 200; k++) {
        m.Medir(12, 0, n, v);
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 50);
    }
    m.CrearTams(0, 0, 1);
    m.Medir(0, 0, n, v);
    EXPECT_EQ(n, 1);
}

// Three reversed keys under insertion sort, once per measure 0 to 4; the value 12 at measure 4
// equals 5 + 7, the first two.
TEST(Medir, CadaMedida)
{
    TAlgoritmos m;
    m.FNube = false;
    m.CrearTams(3, 3, 1);
    m.FijarInicializacion(tiInverso, -1);
    const double esperado[] = {5, 7, 0, 0, 12};
    for (int k = 0; k < 5; k++) {
        m.FijarMedida(static_cast<TMedida>(k), -1, -1, -1);
        double n = 0, v = 0;
        m.Medir(0, 0, n, v);
        EXPECT_EQ(n, 3.0);
        EXPECT_EQ(v, esperado[k]) << "medida " << k;
    }
    // Only the weights given as 0 or more change.
    m.FijarMedida(mSumaPonderada, 2.0, -1, 0.0);
    double n = 0, v = 0;
    m.Medir(0, 0, n, v);
    EXPECT_EQ(v, 5 * 2.0 + 7 * 1.0);
    // Weights persist: after the first was set to 2 and the third to 0, a call with -1 for all
    // keeps 2, 1, 0, as the merge sort's sum shows.
    m.FijarMedida(mSumaPonderada, -1, -1, -1);
    m.Medir(6, 0, n, v);  // merge sort of 3, 2, 1: 2 comparisons, 10 moves, 5 calls
    EXPECT_EQ(v, 2 * 2.0 + 10 * 1.0 + 5 * 0.0);
}

// Time is that of the sort alone, per run: positive, and for insertion sort
// on reversed keys far longer at 3 000 than at 100 (a loose check).
TEST(Medir, Tiempo)
{
    TAlgoritmos m;
    m.FNube = false;
    m.FijarInicializacion(tiInverso, -1);
    m.FijarMedida(mTiempo, -1, -1, -1);
    double t[2];
    const int tams[2] = {100, 3000};
    for (int k = 0; k < 2; k++) {
        m.CrearTams(tams[k], tams[k], 1);
        // The least of three: a busy machine only ever adds time.
        t[k] = HUGE_VAL;
        for (int vez = 0; vez < 3; vez++) {
            double n = 0, tiempo = 0;
            m.Medir(0, 0, n, tiempo);
            EXPECT_EQ(n, tams[k]);
            EXPECT_GT(tiempo, 0);
            EXPECT_TRUE(A::Ordenado(m, tams[k]));
            t[k] = std::min(t[k], tiempo);
        }
    }
    // 3000 is 30 times 100, so an insertion sort on reversed keys, being quadratic, takes about
    // 900 times as long; asking only 10 times leaves wide room for noise.
    EXPECT_GT(t[1], 10 * t[0]) << t[0] << " µs a 100, " << t[1] << " µs a 3000";
}

// The keys given are sorted and their counts returned, as Medir counts them.
TEST(Medir, ContarUnVector)
{
    TAlgoritmos m;
    std::vector<std::int32_t> v{3, 2, 1};
    // Merge sort of 3, 2, 1 counted as in CadaMedida: 2 comparisons, 10 moves, 5 calls; the keys
    // come back sorted in place.
    EXPECT_EQ(m.Contar(6, v), (TCuentas{2, 10, 5, 3}));
    EXPECT_EQ(v, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(Mensaje([&] { m.Contar(14, v); }), "¡Número de algoritmo fuera de rango!");
}

// Weights no dialog gives: NaN is ignored like a negative weight; an infinite
// weight, or a sum beyond the doubles, is an error and writes no output.
TEST(Medir, PesosNoFinitos)
{
    TAlgoritmos m;
    m.FNube = false;
    m.CrearTams(10, 10, 1);
    m.FijarMedida(mSumaPonderada, std::nan(""), -1, -1);
    double n = -1, v = -1;
    m.Medir(0, 0, n, v);
    EXPECT_TRUE(std::isfinite(v));
    // An infinite weight and 1e308 times the counts both overflow; n and v keep their -1.
    for (double peso : {std::numeric_limits<double>::infinity(), 1e308}) {
        m.FijarMedida(mSumaPonderada, peso, -1, -1);
        n = v = -1;
        EXPECT_EQ(Mensaje([&] { m.Medir(0, 0, n, v); }), "¡Desbordamiento de coma flotante en la suma ponderada!");
        EXPECT_EQ(n, -1);
        EXPECT_EQ(v, -1);
    }
}

TEST(Medir, TamanoCero)
{
    TAlgoritmos m;
    m.FNube = false;
    m.CrearTams(0, 0, 1);
    for (int a = 0; a < 14; a++) {
        double n = -1, v = -1;
        for (int k : {0, 1, 2}) {
            m.FijarMedida(static_cast<TMedida>(k), -1, -1, -1);
            m.Medir(a, 0, n, v);
            EXPECT_EQ(n, 0);
            // For measure 2 at size 0, algorithms 6 to 13 other than 12 report 1 and the rest 0;
            // measures 0 and 1 give 0 for all.
            const bool recursivo = a >= 6 && a != 12;
            EXPECT_EQ(v, k == 2 && recursivo ? 1 : 0) << a;
        }
    }
}

TEST(Medir, ErroresNoTocanLasSalidas)
{
    TAlgoritmos m;
    double n = -7, v = -9;
    // A bad size index is refused before anything is drawn, so the seed stays 0; a bad algorithm
    // number only after the vector was generated. Neither writes n or v.
    EXPECT_EQ(Mensaje([&] { m.Medir(0, 50, n, v); }), "¡Indice de tamaño fuera de rango!");
    EXPECT_EQ(Mensaje([&] { m.Medir(0, -1, n, v); }), "¡Indice de tamaño fuera de rango!");
    EXPECT_EQ(A::Semilla(m), 0u);  // nothing has been drawn
    EXPECT_EQ(Mensaje([&] { m.Medir(20, 0, n, v); }), "¡Número de algoritmo fuera de rango!");
    EXPECT_EQ(Mensaje([&] { m.Medir(-1, 0, n, v); }), "¡Número de algoritmo fuera de rango!");
    EXPECT_NE(A::Semilla(m), 0u);  // the vector was generated
    EXPECT_EQ(n, -7);
    EXPECT_EQ(v, -9);
}

// Asked to stop before it starts, a measurement draws nothing, writes no
// output and leaves the engine ready for the next one.
TEST(Cancelacion, AntesDeMedir)
{
    TAlgoritmos m;
    // With the cancel set, Medir throws ECancelado before drawing; clearing it lets the next call
    // measure from the fresh seed.
    m.FijarCancelacion(true);
    double n = -7, v = -9;
    EXPECT_THROW(m.Medir(0, 0, n, v), ECancelado);
    EXPECT_EQ(n, -7);
    EXPECT_EQ(v, -9);
    EXPECT_EQ(A::Semilla(m), 0u);
    m.FijarCancelacion(false);
    m.Medir(0, 0, n, v);
    EXPECT_EQ(n, 1);  // the first draw of the cloud, as after start
}

// A measurement long enough to be stopped midway: algorithm, kind of keys, size and measure, by
// default comparisons.
struct CasoLargo {
    int alg;
    TTipoIni tipo;
    int n;
    TMedida medida = mComparaciones;
};

// Prints a case in failure messages.
std::ostream& operator<<(std::ostream& os, const CasoLargo& c)
{
    return os << "alg " << c.alg << ", tipo " << int(c.tipo) << ", n = " << c.n << ", medida " << int(c.medida);
}

// Measurements that would run for seconds or hours stop when asked from
// another thread: in the generation, in every sort, across the thread with the
// big stack.
class Cancelacion : public testing::TestWithParam<CasoLargo> {};

TEST_P(Cancelacion, DetieneLaMedida)
{
    const CasoLargo c = GetParam();
    TAlgoritmos m;
    m.FNube = false;
    m.CrearTams(c.n, c.n, 1);
    m.FijarInicializacion(c.tipo, -1);
    m.FijarMedida(c.medida, -1, -1, -1);
    // A second thread asks for the cancel after 20 ms; each case is sized to run far longer, so
    // the throw comes from inside the measurement.
    std::thread pedir([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        m.FijarCancelacion(true);
    });
    double n = -7, v = -9;
    EXPECT_THROW(m.Medir(c.alg, 0, n, v), ECancelado);
    pedir.join();
    EXPECT_EQ(n, -7);
    EXPECT_EQ(v, -9);
    // Nothing is left half done for the next measurement.
    m.FijarCancelacion(false);
    m.CrearTams(100, 100, 1);
    m.FijarInicializacion(tiPermutacion, -1);
    m.Medir(c.alg, 0, n, v);
    // Afterwards a 100-key measurement must sort fully, with the sentinel still in slot 0.
    EXPECT_TRUE(A::Ordenado(m, 100));
    EXPECT_EQ(A::Elemento(m, 0), TAlgoritmos::Centinela);
}

// Every algorithm from 0 to 13 appears, most on reversed keys, several at 10000000 keys.
INSTANTIATE_TEST_SUITE_P(Todos, Cancelacion, testing::Values(
    CasoLargo{0, tiPermutacion, 10000000},  // in the generation
    CasoLargo{0, tiInverso, 1000000}, CasoLargo{1, tiInverso, 1000000}, CasoLargo{2, tiInverso, 1000000},
    CasoLargo{3, tiInverso, 1000000}, CasoLargo{4, tiInverso, 10000000}, CasoLargo{5, tiInverso, 10000000},
    CasoLargo{6, tiInverso, 10000000}, CasoLargo{7, tiOrdenado, 1000000},  // n levels deep
    CasoLargo{8, tiInverso, 1000000}, CasoLargo{9, tiInverso, 1000000}, CasoLargo{10, tiInverso, 10000000},
    CasoLargo{11, tiInverso, 10000000}, CasoLargo{12, tiInverso, 10000000}, CasoLargo{13, tiInverso, 10000000},
    // while timing: the plain sorts stop as the counting ones do
    CasoLargo{1, tiInverso, 1000000, mTiempo}, CasoLargo{13, tiInverso, 9900, mTiempo}));

// Removing and inserting sizes keeps the list's rules: never empty, strictly
// ascending, sizes from 0 to the largest, vectors long enough. A refusal
// changes nothing.
TEST(CrearTams, BorrarEInsertar)
{
    TAlgoritmos m;
    m.CrearTams(10, 50, 10);
    // 10..50 less indices 1 and 3 (20 and 40) leaves 10, 30, 50; inserts keep ascending order, and
    // 20000 grows the vectors to 20001.
    m.BorrarTams({1, 3});
    EXPECT_EQ(Lista(m), (std::vector<int>{10, 30, 50}));
    m.InsertarTam(0);
    m.InsertarTam(40);
    m.InsertarTam(20000);
    EXPECT_EQ(Lista(m), (std::vector<int>{0, 10, 30, 40, 50, 20000}));
    EXPECT_EQ(A::LargoVectores(m), 20001u);
    const struct { std::function<void()> f; const char* mensaje; } rechazos[] = {
        {[&] { m.BorrarTams({}); }, "¡No hay tamaños seleccionados!"},
        {[&] { m.BorrarTams({0, 6}); }, "¡Indice de tamaño fuera de rango!"},
        {[&] { m.BorrarTams({0, 1, 2, 3, 4, 5}); }, "¡La lista de tamaños no puede quedar vacía!"},
        {[&] { m.InsertarTam(-1); }, "¡El tamaño no puede ser negativo!"},
        {[&] { m.InsertarTam(10000001); }, "¡El tamaño no puede pasar de 10000000!"},
        {[&] { m.InsertarTam(40); }, "¡El tamaño ya está en la lista!"}};
    // Each refusal leaves the six sizes untouched; 40 is refused as already present.
    for (const auto& r : rechazos) {
        EXPECT_EQ(Mensaje(r.f), r.mensaje);
        EXPECT_EQ(Lista(m), (std::vector<int>{0, 10, 30, 40, 50, 20000}));
    }
    // 0 .. 99999 is exactly 100000 sizes, the limit, so one more is refused.
    m.CrearTams(0, 99999, 1);
    EXPECT_EQ(Mensaje([&] { m.InsertarTam(200000); }), "¡La lista no puede tener más de 100000 tamaños!");
    EXPECT_EQ(m.NumTams(), 100000);
}
