// Exact counts of the fourteen procedures.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "acceso.h"
#include "grabacion.h"
#include "ordenar.h"

using A = TAccesoPruebas;
using Claves = std::vector<std::int32_t>;

namespace {

// Indices passed as a to Contar and Medir, 0 to 13 in this order; loops over NumAlgs assume these
// fourteen positions match the engine's numbering.
enum {
    Insercion, Seleccion, Burbuja, BurbujaSac, ShellH1, Shell3h1, Fusion,
    V1a, V1b, V2, M3, M3x, Monticulos, DosTercios
};

// Fusion and every entry after it except Monticulos count calls and pending depth; for them the
// empty and one-key cases expect one call and depth one instead of zeros.
bool Recursivo(int a) { return a >= Fusion && a != Monticulos; }

Claves Subiendo(int n)
{
    Claves v(n);
    std::iota(v.begin(), v.end(), 1);
    return v;
}

// Bajando(4) is {4, 3, 2, 1}, which has the most inversions for its length: n(n-1)/2, here 6.
Claves Bajando(int n)
{
    Claves v = Subiendo(n);
    std::reverse(v.begin(), v.end());
    return v;
}

// Counts of a run that must leave the keys sorted and the sentinel in place.
Cuentas Contar(TAlgoritmos& m, int a, const Claves& claves)
{
    // Besides returning the counts, checks that slot 0 still holds the sentinel and that slots
    // 1..n equal a std::sort of the input.
    Claves r;
    Cuentas c = A::Contar(m, a, claves, &r);
    Claves esperado = claves;
    std::sort(esperado.begin(), esperado.end());
    EXPECT_EQ(r[0], TAlgoritmos::Centinela) << "algoritmo " << a;
    EXPECT_EQ(Claves(r.begin() + 1, r.end()), esperado) << "algoritmo " << a;
    return c;
}

// Counts pairs p<q with v[p] > v[q]; equal keys are not inversions, so {2, 2, 1} gives 2 and {1,
// 1, 1} gives 0.
std::int64_t Inversiones(const Claves& v)
{
    std::int64_t k = 0;
    for (std::size_t p = 0; p < v.size(); p++)
        for (std::size_t q = p + 1; q < v.size(); q++) k += v[p] > v[q];
    return k;
}

// Keys are uniform in 0..rango-1; a small rango forces repeated keys, and rango 1 makes them all
// 0.
Claves AlAzar(std::mt19937& g, int n, int rango)
{
    std::uniform_int_distribution<int> d(0, rango - 1);
    Claves v(n);
    for (auto& x : v) x = d(g);
    return v;
}

struct Caso {
    int alg;
    Claves claves;
    Cuentas cuentas;
};

// A failing parameterised case prints its algorithm and keys; gtest prints the expected counts
// through Cuentas's own operator<<.
std::ostream& operator<<(std::ostream& os, const Caso& c)
{
    os << "alg " << c.alg << " [";
    for (auto x : c.claves) os << x << " ";
    return os << "]";
}

}  // namespace

class CuentasPequenas : public testing::TestWithParam<Caso> {};

TEST_P(CuentasPequenas, Exactas)
{
    TAlgoritmos m;
    EXPECT_EQ(Contar(m, GetParam().alg, GetParam().claves), GetParam().cuentas);
}

// Insertion follows comp = n-1 + inversions and mov = 2(n-1) + inversions: {2, 1} gives 1+1 = 2
// and 2+1 = 3, and Bajando(5), with 10 inversions, gives 14 and 18. Shell3h1 on Bajando(13)
// matches Insercion exactly, 90 and 102.
INSTANTIATE_TEST_SUITE_P(InsercionYShell, CuentasPequenas, testing::Values(
    Caso{Insercion, {1, 2}, {1, 2, 0, 0}},
    Caso{Insercion, {2, 1}, {2, 3, 0, 0}},
    Caso{Insercion, {2, 2}, {1, 2, 0, 0}},
    Caso{Insercion, {3, 1, 2}, {4, 6, 0, 0}},
    Caso{Insercion, {3, 2, 1}, {5, 7, 0, 0}},
    Caso{Insercion, {2, 2, 1}, {4, 6, 0, 0}},
    Caso{Insercion, {1, 1, 1}, {2, 4, 0, 0}},
    Caso{Insercion, Bajando(5), {14, 18, 0, 0}},
    Caso{ShellH1, Bajando(5), {14, 20, 0, 0}},
    Caso{ShellH1, Subiendo(5), {6, 12, 0, 0}},
    Caso{ShellH1, Bajando(14), {59, 81, 0, 0}},
    Caso{ShellH1, Subiendo(14), {22, 44, 0, 0}},
    Caso{Shell3h1, Bajando(14), {59, 81, 0, 0}},
    Caso{Shell3h1, Subiendo(14), {22, 44, 0, 0}},
    Caso{Shell3h1, Bajando(13), {90, 102, 0, 0}},
    Caso{Insercion, Bajando(13), {90, 102, 0, 0}}));

// Selection's counts depend only on n, n(n-1)/2 comparisons and 3(n-1) moves (n=4 gives 6 and 9);
// both bubble sorts make three moves per inversion but can differ in comparisons, as {1, 2, 3}
// shows with 2 against 3.
INSTANTIATE_TEST_SUITE_P(SeleccionYBurbuja, CuentasPequenas, testing::Values(
    Caso{Seleccion, {2, 1}, {1, 3, 0, 0}}, Caso{Burbuja, {2, 1}, {1, 3, 0, 0}},
    Caso{BurbujaSac, {2, 1}, {1, 3, 0, 0}}, Caso{Seleccion, {1, 2}, {1, 3, 0, 0}},
    Caso{Burbuja, {1, 2}, {1, 0, 0, 0}}, Caso{BurbujaSac, {2, 2}, {1, 0, 0, 0}},
    Caso{Seleccion, {3, 2, 1}, {3, 6, 0, 0}}, Caso{Burbuja, {3, 2, 1}, {3, 9, 0, 0}},
    Caso{BurbujaSac, {3, 2, 1}, {3, 9, 0, 0}},
    Caso{Seleccion, {1, 2, 3}, {3, 6, 0, 0}}, Caso{Burbuja, {1, 2, 3}, {2, 0, 0, 0}},
    Caso{BurbujaSac, {1, 2, 3}, {3, 0, 0, 0}},
    Caso{Seleccion, {2, 2, 1}, {3, 6, 0, 0}}, Caso{Burbuja, {2, 2, 1}, {3, 6, 0, 0}},
    Caso{BurbujaSac, {2, 2, 1}, {3, 6, 0, 0}},
    Caso{Seleccion, {1, 2, 4, 3}, {6, 9, 0, 0}}, Caso{Burbuja, {1, 2, 4, 3}, {3, 3, 0, 0}},
    Caso{BurbujaSac, {1, 2, 4, 3}, {6, 3, 0, 0}},
    Caso{Seleccion, {3, 1, 3, 2}, {6, 9, 0, 0}}, Caso{Burbuja, {3, 1, 3, 2}, {6, 9, 0, 0}},
    Caso{BurbujaSac, {3, 1, 3, 2}, {6, 9, 0, 0}},
    Caso{Seleccion, {2, 3, 4, 5, 1}, {10, 12, 0, 0}}, Caso{Burbuja, {2, 3, 4, 5, 1}, {7, 12, 0, 0}},
    Caso{BurbujaSac, {2, 3, 4, 5, 1}, {10, 12, 0, 0}},
    Caso{Seleccion, {5, 1, 2, 3, 4}, {10, 12, 0, 0}}, Caso{Burbuja, {5, 1, 2, 3, 4}, {10, 12, 0, 0}},
    Caso{BurbujaSac, {5, 1, 2, 3, 4}, {10, 12, 0, 0}},
    Caso{Seleccion, Bajando(5), {10, 12, 0, 0}}, Caso{Burbuja, Bajando(5), {10, 30, 0, 0}},
    Caso{BurbujaSac, Bajando(5), {10, 30, 0, 0}}));

// Merge sort gives the same moves, calls and depth on ascending, descending and equal keys: for
// n=8 the moves are 2·8 at each of three levels, 48, the calls are 2·8-1 = 15, and the depth is 4.
INSTANTIATE_TEST_SUITE_P(FusionYDosTercios, CuentasPequenas, testing::Values(
    Caso{Fusion, {2, 1}, {1, 4, 3, 2}},
    Caso{Fusion, {1, 2, 3}, {3, 10, 5, 3}},
    Caso{Fusion, {7, 7, 7}, {2, 10, 5, 3}},
    Caso{Fusion, Subiendo(8), {12, 48, 15, 4}},
    Caso{Fusion, Bajando(8), {12, 48, 15, 4}},
    Caso{Fusion, Claves(8, 4), {12, 48, 15, 4}},
    Caso{DosTercios, {1, 2}, {1, 0, 1, 1}},
    Caso{DosTercios, {3, 2, 1}, {3, 9, 4, 2}},
    Caso{DosTercios, {1, 2, 3}, {3, 0, 4, 2}},
    Caso{DosTercios, Bajando(8), {81, 84, 121, 5}},
    Caso{DosTercios, Subiendo(8), {81, 0, 121, 5}}));

// Every quicksort variant counts calls and depth here; M3 and M3x differ in all four counters on
// the same input.
INSTANTIATE_TEST_SUITE_P(Rapidas, CuentasPequenas, testing::Values(
    Caso{V1a, {2, 1}, {2, 3, 3, 2}}, Caso{V1b, {2, 1}, {3, 6, 3, 2}},
    Caso{V2, {2, 1}, {1, 6, 3, 2}}, Caso{M3, {2, 1}, {1, 3, 1, 1}},
    Caso{M3x, {2, 1}, {1, 3, 1, 1}},
    Caso{M3, {3, 2, 1}, {7, 13, 3, 2}}, Caso{M3x, {3, 2, 1}, {3, 3, 1, 1}},
    Caso{V1a, Subiendo(8), {42, 21, 15, 8}}, Caso{V1b, Subiendo(8), {42, 42, 15, 8}},
    Caso{V2, Subiendo(8), {28, 21, 15, 8}}, Caso{M3, Subiendo(8), {28, 30, 7, 3}},
    Caso{M3x, Subiendo(8), {24, 20, 5, 3}},
    Caso{V1a, Bajando(8), {44, 21, 15, 8}}, Caso{V1b, Bajando(8), {42, 42, 15, 8}},
    Caso{V2, Bajando(8), {28, 69, 15, 8}}, Caso{M3, Bajando(8), {26, 42, 7, 3}},
    Caso{M3x, Bajando(8), {22, 36, 5, 3}},
    Caso{V1a, Claves(8, 5), {24, 36, 15, 4}}, Caso{V1b, Claves(8, 5), {18, 39, 9, 4}},
    Caso{V2, Claves(8, 5), {28, 21, 15, 8}}, Caso{M3, Claves(8, 5), {26, 45, 7, 3}},
    Caso{M3x, Claves(8, 5), {22, 35, 5, 3}}));

// Heapsort is not recursive, so its calls and depth stay 0 whatever the keys.
INSTANTIATE_TEST_SUITE_P(Monticulos, CuentasPequenas, testing::Values(
    Caso{Monticulos, {2, 1}, {1, 7, 0, 0}},
    Caso{Monticulos, {3, 2, 1}, {3, 13, 0, 0}},
    Caso{Monticulos, Subiendo(8), {27, 58, 0, 0}},
    Caso{Monticulos, Bajando(8), {24, 52, 0, 0}},
    Caso{Monticulos, Claves(8, 6), {18, 43, 0, 0}}));

// The six orders of three distinct keys through m3*'s finishing table.
INSTANTIATE_TEST_SUITE_P(TresElementos, CuentasPequenas, testing::Values(
    Caso{M3x, {1, 2, 3}, {3, 0, 1, 1}}, Caso{M3x, {1, 3, 2}, {3, 3, 1, 1}},
    Caso{M3x, {2, 1, 3}, {2, 3, 1, 1}}, Caso{M3x, {2, 3, 1}, {2, 4, 1, 1}},
    Caso{M3x, {3, 1, 2}, {3, 4, 1, 1}}, Caso{M3x, {3, 2, 1}, {3, 3, 1, 1}}));

// With zero or one key there is nothing to compare or move; recursive sorts still record their
// single top call, at depth one.
TEST(Algoritmos, VaciosYDeUnElemento)
{
    TAlgoritmos m;
    for (int a = 0; a < TAlgoritmos::NumAlgs; a++)
        for (const Claves& v : {Claves{}, Claves{9}}) {
            const std::int64_t r = Recursivo(a) ? 1 : 0;
            EXPECT_EQ(Contar(m, a, v), (Cuentas{0, 0, r, r})) << a << " n=" << v.size();
        }
}

// Random vectors with repeated keys, of every length up to 60.
TEST(Algoritmos, PropiedadesAlAzar)
{
    // A fixed seed makes every run see the same vectors, so a failure can be reproduced.
    std::mt19937 g(12345);
    TAlgoritmos m;
    for (int n = 0; n <= 60; n++)
        for (int rep = 0; rep < 4; rep++) {
            // The key range 1 + n/3 grows with n: n=30 draws keys from 0..10, so repeats are
            // certain.
            const Claves v = AlAzar(g, n, 1 + n / 3);
            const std::int64_t inv = Inversiones(v);
            Cuentas c[TAlgoritmos::NumAlgs];
            for (int a = 0; a < TAlgoritmos::NumAlgs; a++) c[a] = Contar(m, a, v);
            // Below n=1 the move formula 3(n-1) would give -3, so the selection check starts at
            // one key.
            if (n >= 1) {
                EXPECT_EQ(c[Seleccion].comp, n * (n - 1) / 2);
                EXPECT_EQ(c[Seleccion].mov, 3 * (n - 1));
            }
            if (n >= 2) {
                // For n=5 with 3 inversions this expects 4+3 = 7 comparisons and 8+3 = 11 moves.
                EXPECT_EQ(c[Insercion].comp, n - 1 + inv);
                EXPECT_EQ(c[Insercion].mov, 2 * (n - 1) + inv);
            }
            // Three moves per inversion, at every length including 0 and 1.
            EXPECT_EQ(c[Burbuja].mov, 3 * inv);
            EXPECT_EQ(c[BurbujaSac].mov, 3 * inv);
            // Merge sort's moves, calls and depth do not depend on the keys.
            Cuentas f = Contar(m, Fusion, Subiendo(n));
            EXPECT_EQ(c[Fusion].mov, f.mov);
            EXPECT_EQ(c[Fusion].llam, f.llam);
            EXPECT_EQ(c[Fusion].pend, f.pend);
        }
}

// Merge sort: each merge of L elements adds exactly 2L moves.
TEST(Algoritmos, FusionMueve2LPorMezcla)
{
    TAlgoritmos m;
    for (int n = 1; n <= 40; n++) {
        // std::function lets the lambda call itself; it splits [pri, ult] at (pri+ult)/2 and adds
        // 2L for each range of L > 1: n=3 gives 4 for 1..2, 0 for 3..3 and 6 for the whole, 10 in
        // all.
        std::function<std::int64_t(int, int)> movs = [&](int pri, int ult) -> std::int64_t {
            if (pri >= ult) return 0;
            const int med = (pri + ult) / 2;
            return movs(pri, med) + movs(med + 1, ult) + 2 * (ult - pri + 1);
        };
        EXPECT_EQ(Contar(m, Fusion, Bajando(n)).mov, movs(1, n)) << n;
    }
}

// v2 makes L - 1 comparisons in every partition: with keys in order, or all
// equal, every partition leaves an empty left part.
TEST(Algoritmos, V2ComparaLMenos1PorParticion)
{
    TAlgoritmos m;
    // Lengths 2, 19, 36 and so on up to 291; both inputs are expected to cost n(n-1)/2
    // comparisons.
    for (int n = 2; n <= 300; n += 17) {
        // Computed in 64 bits; n=19 gives 171.
        const std::int64_t esperado = std::int64_t{n} * (n - 1) / 2;
        EXPECT_EQ(Contar(m, V2, Subiendo(n)).comp, esperado) << n;
        EXPECT_EQ(Contar(m, V2, Claves(n, 3)).comp, esperado) << n;
    }
}

TEST(Algoritmos, DosTerciosSigueSusRecurrencias)
{
    // K, C and D hold comparisons, calls and depth by length, seeded for lengths 0, 1 and 2; a
    // longer range costs three sorts of len - len/3 keys plus one call and one level: len=4 gives
    // sub 3, K = 3·3 = 9 and C = 1 + 3·4 = 13.
    std::vector<std::int64_t> K{0, 0, 1}, C{1, 1, 1}, D{1, 1, 1};
    for (int len = 3; len <= 400; len++) {
        const int sub = len - len / 3;
        K.push_back(3 * K[sub]);
        C.push_back(1 + 3 * C[sub]);
        D.push_back(1 + D[sub]);
    }
    EXPECT_EQ((std::vector<std::int64_t>{K[4], K[5], K[6], K[7]}), (std::vector<std::int64_t>{9, 27, 27, 81}));
    EXPECT_EQ((std::vector<std::int64_t>{C[4], C[5], C[6], C[7]}), (std::vector<std::int64_t>{13, 40, 40, 121}));
    std::mt19937 g(99);
    TAlgoritmos m;
    // Every length below 40, then 40, 63 and onward in steps of 23 up to 385; comparisons are
    // expected to depend on the length alone, even with random keys.
    for (int n = 0; n <= 400; n += (n < 40 ? 1 : 23)) {
        Cuentas c = Contar(m, DosTercios, AlAzar(g, n, 1 + n / 2));
        EXPECT_EQ(c.comp, K[n]) << n;
        EXPECT_EQ(c.llam, C[n]) << n;
        EXPECT_EQ(c.pend, D[n]) << n;
    }
}

// Large cases measured through Medir, on the sizes of the default list.
TEST(Algoritmos, Rapidas9900)
{
    // Expected counters for 9900 keys in the order comp, mov, llam, pend, read back through Medir
    // one measure at a time.
    struct { int alg; TTipoIni tipo; Cuentas cuentas; } casos[] = {
        {V1a, tiOrdenado, {49019848, 29697, 19799, 9900}},
        {V2, tiOrdenado, {49000050, 29697, 19799, 9900}},
        {M3, tiOrdenado, {132806, 40950, 8191, 13}},
        {M3, tiInverso, {12278471, 64340, 9899, 2476}},
        {M3x, tiInverso, {12278467, 64334, 9897, 2476}}};
    TAlgoritmos m;
    m.FNube = false;
    m.CrearTams(9900, 9900, 1);
    for (auto c : casos) {
        m.FijarInicializacion(c.tipo, -1);
        Cuentas r;
        double n, v;
        // The k-th measure is stored in r's k-th field by indexing from &r.comp, so TMedida's
        // values 0..3 are taken in the order comp, mov, llam, pend.
        for (int k = 0; k < 4; k++) {
            m.FijarMedida(static_cast<TMedida>(k), -1, -1, -1);
            // Only v, the measured value, is used; the size written to n is ignored.
            m.Medir(c.alg, 0, n, v);
            (&r.comp)[k] = static_cast<std::int64_t>(v);
        }
        EXPECT_EQ(r, c.cuentas) << c.alg;
    }
}

// Beyond 20 000 keys the recursive sorts run on a thread with a stack of
// their own, n levels deep on ordered keys.
TEST(Algoritmos, RecursionProfunda)
{
    // 25 000 keys goes beyond the 20 000 named above, so the deep-recursion path is taken.
    const std::int64_t n = 25000;
    TAlgoritmos m;
    m.FNube = false;
    m.CrearTams(n, n, 1);
    m.FijarInicializacion(tiOrdenado, -1);
    double tam, v;
    m.FijarMedida(mComparaciones, -1, -1, -1);
    m.Medir(V1a, 0, tam, v);
    // On sorted keys V1a makes n(n+1)/2 + n - 2 comparisons; n=8 gives 36 + 6 = 42, as in the
    // small Subiendo(8) case.
    EXPECT_EQ(v, n * (n + 1) / 2 + n - 2);
    m.FijarMedida(mPendientes, -1, -1, -1);
    m.Medir(V1a, 0, tam, v);
    // Depth equals n on sorted keys, as Subiendo(8) gives 8; V1b's calls are 2n-1 below, 15 for
    // n=8.
    EXPECT_EQ(v, n);
    m.FijarMedida(mLlamadas, -1, -1, -1);
    m.Medir(V1b, 0, tam, v);
    EXPECT_EQ(v, 2 * n - 1);
}

// The two-thirds sort counted from its length and its inversions against the
// same sort run step by step, on the vectors of every initialisation kind.
TEST(Algoritmos, DosTerciosComoLaReferencia)
{
    std::vector<int> tamanos;
    for (int n = 0; n <= 200; n++) tamanos.push_back(n);
    const struct { TTipoIni tipo; double param; } tipos[] = {
        {tiPermutacion, 0}, {tiAzar, -1}, {tiAzarRango, 0.3}, {tiOrdenado, -1}, {tiInverso, -1}, {tiCasiOrdenado, 10}};
    TAlgoritmos m;
    for (auto t : tipos) {
        m.FijarInicializacion(t.tipo, t.param);
        // Every length up to 200; a few larger ones, where one run takes seconds.
        std::vector<int> todos = tamanos;
        // Lengths 487, 1000 and 2000 are run only for permutation and inverse initialisations.
        if (t.tipo == tiPermutacion || t.tipo == tiInverso) todos.insert(todos.end(), {487, 1000, 2000});
        for (int n : todos) {
            // Generar returns n+1 elements with slot 0 in front; claves keeps only the n keys for
            // the engine's Contar.
            Claves v = A::Generar(m, n);
            Claves claves(v.begin() + 1, v.end());
            Claves aux(v.size());
            // The reference Ordenar<TContarPasos> sorts v in place, slot 0 included, with aux the
            // same length, and its counts must equal the engine's on the same keys.
            const TCuentas r = Ordenar<TContarPasos>(DosTercios, n, v.data(), aux.data()).c;
            EXPECT_EQ(Contar(m, DosTercios, claves), (Cuentas{r.comp, r.mov, r.llam, r.pend}))
                << "tipo " << int(t.tipo) << " n=" << n;
        }
    }
}

// A recorded run, replayed operation by operation, counts as the engine
// counts and leaves the keys as the engine leaves them; every state is the one
// reached by playing from the start.
TEST(Grabacion, ReproduceLoQueCuentaElMotor)
{
    std::mt19937 g(7);
    const Claves vectores[] = {{}, {5}, {2, 1}, {5, 3, 8, 1, 9, 2}, Subiendo(9), Bajando(9), Claves(9, 4),
                               AlAzar(g, 40, 12), AlAzar(g, 64, 64)};
    TAlgoritmos m;
    for (int a = 0; a < TAlgoritmos::NumAlgs; a++)
        for (const Claves& v : vectores) {
            // The recorded run of algorithm a on v; Estado(0) must hold v in slots 1..n.
            const TEjecucion ejecucion(a, v);
            Claves ordenadas = v;
            // The engine's counts for the same keys; ordenadas is checked below against the
            // replay's final keys.
            const TCuentas cuentas = m.Contar(a, ordenadas);
            TEstadoEjecucion e = ejecucion.Estado(0);
            EXPECT_EQ(Claves(e.V.begin() + 1, e.V.end()), v);
            for (int i = 0; i < ejecucion.NumPasos(); i++) {
                TEjecucion::Aplicar(e, ejecucion.Operacion(i));
                // Every 97th step is checked against the state rebuilt from the start; ASSERT
                // stops at the first state that differs.
                if (i % 97 == 0) {
                    ASSERT_EQ(e, ejecucion.Estado(i + 1)) << a << " paso " << i + 1;
                }
            }
            // After the last operation the replay must equal the recorded final state, match the
            // engine's counts and leave the sentinel in slot 0.
            EXPECT_EQ(e, ejecucion.Estado(ejecucion.NumPasos()));
            EXPECT_EQ(e.cuentas, cuentas) << "algoritmo " << a << ", n = " << v.size();
            EXPECT_EQ(Claves(e.V.begin() + 1, e.V.end()), ordenadas) << a;
            EXPECT_EQ(e.V[0], TAlgoritmos::Centinela);
            // Every pending entry opened during the replay must be closed by its end.
            EXPECT_TRUE(e.pendientes.empty());
        }
}
