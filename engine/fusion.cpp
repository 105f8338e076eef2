// Merge sort and the two-thirds sort. Every recursive procedure counts its
// call on entry; closing invocations record their depth in FMaxPend.
#include <vector>

#include "uAlgs.h"

void TAlgoritmos::OrdFusion(int pri, int ult, int prof)
{
    ComprobarCancelacion();
    FNumLlam++;
    if (pri >= ult) { Cerrar(prof); return; }
    const int med = (pri + ult) / 2;
    OrdFusion(pri, med, prof + 1);
    OrdFusion(med + 1, ult, prof + 1);

    std::int32_t* V = FVector.data();
    std::int32_t* A = FAux.data();
    int i = pri, j = med + 1, k = pri;
    while (i <= med && j <= ult) {
        FNumComp++; FNumMov++;
        if (V[i] < V[j]) A[k] = V[i++];
        else A[k] = V[j++];  // on equal keys the right half goes first
        k++;
    }
    while (i <= med) { A[k++] = V[i++]; FNumMov++; }
    while (j <= ult) { A[k++] = V[j++]; FNumMov++; }
    for (k = pri; k <= ult; k++) { V[k] = A[k]; FNumMov++; }
}

namespace {

// Below this length the two-thirds sort runs from a precomputed list of its
// two-element steps.
constexpr int LargoRed = 16;

struct TPaso {
    std::uint8_t i, j;
};

// The two-element steps of the two-thirds sort of a stretch of the given
// length, in order, as offsets from its first position.
void Pasos(int desde, int largo, std::vector<TPaso>& pasos)
{
    if (largo < 2) return;
    if (largo == 2) {
        pasos.push_back({std::uint8_t(desde), std::uint8_t(desde + 1)});
        return;
    }
    const int tercio = largo / 3, sub = largo - tercio;
    Pasos(desde, sub, pasos);
    Pasos(desde + tercio, sub, pasos);
    Pasos(desde, sub, pasos);
}

const std::vector<TPaso>& Red(int largo)
{
    static const auto redes = [] {
        std::vector<std::vector<TPaso>> r(LargoRed + 1);
        for (int l = 0; l <= LargoRed; l++) Pasos(0, l, r[l]);
        return r;
    }();
    return redes[largo];
}

bool EnOrden(const std::int32_t* V, int pri, int largo)
{
    for (int i = pri + 1; i < pri + largo; i++)
        if (V[i] < V[i - 1]) return false;
    return true;
}

// Comparisons, calls and depth of the sort of a stretch of the given length.
struct TCuentaDT {
    std::int64_t comp, llam, prof;
};

TCuentaDT CuentaDT(int largo)
{
    if (largo <= 2) return {largo == 2 ? 1 : 0, 1, 1};
    const TCuentaDT s = CuentaDT(largo - largo / 3);
    return {3 * s.comp, 1 + 3 * s.llam, 1 + s.prof};
}

}  // namespace

// Exchanges made by the two-thirds sort of V[pri..pri + largo - 1]. A stretch
// already in order makes none and stays as it is, so it is not walked.
std::int64_t TAlgoritmos::IntercambiosDT(int pri, int largo)
{
    std::int32_t* V = FVector.data();
    if (EnOrden(V, pri, largo)) return 0;
    if (largo <= LargoRed) {
        std::int32_t* W = V + pri;
        std::int64_t k = 0;
        for (const TPaso& p : Red(largo)) {
            const std::int32_t a = W[p.i], b = W[p.j];
            const bool cambia = b < a;
            W[p.i] = cambia ? b : a;
            W[p.j] = cambia ? a : b;
            k += cambia;
        }
        return k;
    }
    ComprobarCancelacion();
    const int tercio = largo / 3, sub = largo - tercio;
    return IntercambiosDT(pri, sub) + IntercambiosDT(pri + tercio, sub) + IntercambiosDT(pri, sub);
}

// The two-thirds sort of first..last: a stretch of 2 compares and perhaps
// exchanges its pair; a longer one sorts its first two thirds, its last two
// thirds and its first two thirds again, each by a call one level deeper. Only
// the two-element steps compare or move, and which pairs they take depends on
// the length alone: so comparisons, calls and depth are counted from the
// length, and the steps are run as a flat list for short stretches.
void TAlgoritmos::OrdDosTercios(int pri, int ult, int prof)
{
    const int largo = ult >= pri ? ult - pri + 1 : 0;
    const TCuentaDT c = CuentaDT(largo);
    FNumComp += c.comp;
    FNumLlam += c.llam;
    Cerrar(prof + static_cast<int>(c.prof) - 1);
    FNumMov += 3 * IntercambiosDT(pri, largo);
}
