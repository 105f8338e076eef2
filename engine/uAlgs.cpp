#include "uAlgs.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <new>

#include "ordenar.h"
#include "pila.h"

namespace {

const char* const ErrIndiceTam = TEXTO("Mensajes", "¡Indice de tamaño fuera de rango!");

// Up to this size the recursive sorts fit in an ordinary thread's stack.
constexpr int MaxTamPilaNormal = 20000;
// Generous enough for unoptimised and sanitised builds.
constexpr std::size_t BytesPorNivel = 512;

// Random vectors of millions of keys take long to fill: every so many keys
// the generation looks whether it should stop.
constexpr int ClavesEntreComprobaciones = 1 << 16;

// Nearest integer, a half to the even neighbour, limited to lo..hi; NaN gives lo.
std::int32_t RedondearEntre(long double x, std::int32_t lo, std::int32_t hi)
{
    if (!(x >= lo)) return lo;
    if (x >= hi) return hi;
    return static_cast<std::int32_t>(std::nearbyintl(x));
}

}  // namespace

TAlgoritmos::TAlgoritmos()
{
    FNube = true;
    CrearTams(100, 10000, 200);
    FijarInicializacion(tiPermutacion, 0.0);
    FijarMedida(mComparaciones, 1.0, 1.0, 5.0);
}

void TAlgoritmos::NombreAlgoritmo(int a, std::string& nombre)
{
    nombre = DatosAlgoritmo(a).nombre;
}

int TAlgoritmos::Tam(int i) const
{
    if (i < 0 || i >= NumTams()) throw EVartelo(Traducir("Mensajes", ErrIndiceTam));
    return FTams[i];
}

void TAlgoritmos::FijarInicializacion(TTipoIni tipo, double param)
{
    FTipoIni = tipo;
    FParamIni = param;
}

void TAlgoritmos::FijarMedida(TMedida medida, double pesoComp, double pesoMov, double pesoLlam)
{
    DatosMedida(medida);  // a number with no row changes nothing
    FMedida = medida;
    if (pesoComp >= 0) FPesoComp = pesoComp;
    if (pesoMov >= 0) FPesoMov = pesoMov;
    if (pesoLlam >= 0) FPesoLlam = pesoLlam;
}

std::vector<std::int32_t> ListaTams(int minimo, int maximo, int incremento)
{
    if (incremento == 0) throw EVartelo(Traducir("Mensajes", "División por cero"));
    if (incremento < 0) throw EVartelo(Traducir("Mensajes", "¡El incremento no puede ser negativo!"));
    if (minimo < 0) throw EVartelo(Traducir("Mensajes", "¡El mínimo no puede ser negativo!"));
    if (minimo > maximo) throw EVartelo(Traducir("Mensajes", "¡El mínimo no puede ser mayor que el máximo!"));
    if (maximo > TAlgoritmos::MaxTam) throw EVartelo(Traducir("Mensajes", "¡El máximo no puede pasar de 10000000!"));
    if (std::int64_t{maximo} + incremento > std::numeric_limits<std::int32_t>::max())
        throw EVartelo(Traducir("Mensajes", "¡El máximo más el incremento no puede pasar de 2147483647!"));
    const int cuenta = (maximo - minimo) / incremento + 1;
    if (cuenta > TAlgoritmos::MaxNumTams) throw EVartelo(Traducir("Mensajes", "¡La lista no puede tener más de 100000 tamaños!"));
    std::vector<std::int32_t> tams;
    tams.reserve(cuenta);
    for (int valor = minimo; valor <= maximo; valor += incremento) tams.push_back(valor);
    return tams;
}

std::vector<std::int32_t> SinTams(const std::vector<std::int32_t>& tams, const std::vector<int>& indices)
{
    if (indices.empty()) throw EVartelo(Traducir("Mensajes", "¡No hay tamaños seleccionados!"));
    std::vector<bool> borrar(tams.size());
    for (int i : indices) {
        if (i < 0 || i >= static_cast<int>(tams.size())) throw EVartelo(Traducir("Mensajes", ErrIndiceTam));
        borrar[i] = true;
    }
    std::vector<std::int32_t> quedan;
    for (std::size_t i = 0; i < tams.size(); i++)
        if (!borrar[i]) quedan.push_back(tams[i]);
    if (quedan.empty()) throw EVartelo(Traducir("Mensajes", "¡La lista de tamaños no puede quedar vacía!"));
    return quedan;
}

std::vector<std::int32_t> ConTam(const std::vector<std::int32_t>& tams, int n)
{
    if (n < 0) throw EVartelo(Traducir("Mensajes", "¡El tamaño no puede ser negativo!"));
    if (n > TAlgoritmos::MaxTam) throw EVartelo(Traducir("Mensajes", "¡El tamaño no puede pasar de 10000000!"));
    const auto lugar = std::lower_bound(tams.begin(), tams.end(), n);
    if (lugar != tams.end() && *lugar == n) throw EVartelo(Traducir("Mensajes", "¡El tamaño ya está en la lista!"));
    if (tams.size() >= TAlgoritmos::MaxNumTams) throw EVartelo(Traducir("Mensajes", "¡La lista no puede tener más de 100000 tamaños!"));
    std::vector<std::int32_t> con = tams;
    con.insert(con.begin() + (lugar - tams.begin()), n);
    return con;
}

bool TamsValidos(const std::vector<std::int32_t>& tams)
{
    if (tams.empty() || tams.size() > TAlgoritmos::MaxNumTams) return false;
    for (std::size_t i = 0; i < tams.size(); i++)
        if (tams[i] < 0 || tams[i] > TAlgoritmos::MaxTam || (i > 0 && tams[i - 1] >= tams[i])) return false;
    return true;
}

void TAlgoritmos::FijarTams(const std::vector<std::int32_t>& tams)
{
    if (!TamsValidos(tams)) throw EVartelo(Traducir("Mensajes", "¡Lista de tamaños no válida!"));
    Alargar(tams.back());
    FTams = tams;
}

void TAlgoritmos::CrearTams(int minimo, int maximo, int incremento) { FijarTams(ListaTams(minimo, maximo, incremento)); }
void TAlgoritmos::BorrarTams(const std::vector<int>& indices) { FijarTams(SinTams(FTams, indices)); }
void TAlgoritmos::InsertarTam(int n) { FijarTams(ConTam(FTams, n)); }

// The vectors hold elements 0..mayor from now on; they never shrink.
void TAlgoritmos::Alargar(std::int32_t mayor)
{
    const std::size_t largo = static_cast<std::size_t>(mayor) + 1;
    if (largo <= FVector.size()) return;
    try {
        std::vector<std::int32_t> vector(largo), aux(largo);
        FVector.swap(vector);
        FAux.swap(aux);
    } catch (const std::bad_alloc&) {
        throw EVartelo(Traducir("Mensajes", "¡No hay memoria para vectores de ese tamaño!"));
    }
}

std::uint32_t SaltarSorteos(std::uint32_t estado, std::uint64_t k)
{
    // k steps of x -> a x + c, composed by squaring: (a, c) twice is (a a, a c + c).
    std::uint32_t a = 134775813u, c = 1u;
    while (k > 0) {
        if (k & 1) estado = a * estado + c;
        c = a * c + c;
        a *= a;
        k >>= 1;
    }
    return estado;
}

std::uint32_t TAlgoritmos::Random(std::uint32_t r)
{
    FSemilla = FSemilla * 134775813u + 1u;
    return static_cast<std::uint32_t>((std::uint64_t{r} * FSemilla) >> 32);
}

// Each size index stands for the stretch between the midpoints with its neighbours.
int TAlgoritmos::TamAzar(int i)
{
    const int h = NumTams() - 1;
    const std::vector<std::int32_t>& t = FTams;
    if (h == 0) return 1 + static_cast<int>(Random(t[0]));
    if (i == 0) return 1 + static_cast<int>(Random((t[0] + t[1]) / 2));
    const int lo = (t[i - 1] + t[i]) / 2;
    const int hi = i == h ? t[h] : (t[i] + t[i + 1]) / 2;
    return lo + static_cast<int>(Random(hi - lo + 1));
}

// Range of the keys of kind 2. Bounded so that every key stays within
// 0 .. 2147483646, the range that the sentinel is below of.
std::int32_t TAlgoritmos::RangoClaves(int n) const
{
    return RedondearEntre(static_cast<long double>(n) * FParamIni, 1,
                          std::numeric_limits<std::int32_t>::max());
}

// Length of the random tail of kind 5. Formed in extended precision so that
// exact halves such as 15 * 10 / 100 stay halves.
int TAlgoritmos::NumDesordenados(int n) const
{
    return RedondearEntre(static_cast<long double>(n) * FParamIni * 0.01L, 1, n);
}

std::int64_t TAlgoritmos::SorteosVector(int n) const
{
    if (n == 0) return 0;
    switch (FTipoIni) {
    case tiPermutacion: return n - 1;
    case tiAzar:
    case tiAzarRango: return n;
    case tiOrdenado:
    case tiInverso: return 0;
    case tiCasiOrdenado:
    default: return NumDesordenados(n);
    }
}

void TAlgoritmos::GenerarVector(int n)
{
    std::int32_t* V = FVector.data();
    V[0] = Centinela;
    if (n == 0) return;
    switch (FTipoIni) {
    case tiPermutacion:
        for (int i = 1; i <= n; i++) V[i] = i;
        for (int i = n; i >= 2; i--) {
            if (i % ClavesEntreComprobaciones == 0) ComprobarCancelacion();
            const int j = static_cast<int>(Random(i)) + 1;
            std::int32_t t = V[i]; V[i] = V[j]; V[j] = t;
        }
        break;
    case tiAzar:
        for (int i = 1; i <= n; i++) {
            if (i % ClavesEntreComprobaciones == 0) ComprobarCancelacion();
            V[i] = static_cast<std::int32_t>(Random(n));
        }
        break;
    case tiAzarRango: {
        const std::int32_t r = RangoClaves(n);
        for (int i = 1; i <= n; i++) {
            if (i % ClavesEntreComprobaciones == 0) ComprobarCancelacion();
            V[i] = static_cast<std::int32_t>(Random(r));
        }
        break;
    }
    case tiOrdenado:
        for (int i = 1; i <= n; i++) V[i] = i;
        break;
    case tiInverso:
        for (int i = 1; i <= n; i++) V[i] = n - i + 1;
        break;
    case tiCasiOrdenado:
    default: {
        const int k = NumDesordenados(n);
        for (int i = 1; i <= n - k; i++) V[i] = i;
        for (int i = n - k + 1; i <= n; i++) {
            if (i % ClavesEntreComprobaciones == 0) ComprobarCancelacion();
            V[i] = static_cast<std::int32_t>(Random(n));
        }
        break;
    }
    }
}

// Sorts V[1..n] with algorithm a on the policy P and gives its counts. The
// recursive sorts go as deep as n levels on ordered keys: beyond what an
// ordinary thread's stack holds, they run on a thread with a stack of their
// own. Flattened, the loops of the sorts that do not recurse keep their
// policy's counters in registers: as short as the plain loops.
template <class P>
[[gnu::flatten]] TCuentas OrdenarCon(Clave* V, Clave* A, const std::atomic<bool>* cancelar, int a, int n)
{
    if (DatosAlgoritmo(a).recursivo && n > MaxTamPilaNormal) {
        TCuentas c;
        EjecutarConPila(BytesPorNivel * static_cast<std::size_t>(n) + (1u << 20),
                        [&] { c = Ordenar<P>(a, n, V, A, cancelar).c; });
        return c;
    }
    return Ordenar<P>(a, n, V, A, cancelar).c;
}

void TAlgoritmos::Ordenar(int a, int n)
{
    const TCuentas c = OrdenarCon<TContar>(FVector.data(), FAux.data(), &FCancelar, a, n);
    FNumComp = c.comp;
    FNumMov = c.mov;
    FNumLlam = c.llam;
    FMaxPend = c.pend;
}

void TAlgoritmos::OrdenarSinContar(int a, int n) { OrdenarCon<TPlano>(FVector.data(), FAux.data(), &FCancelar, a, n); }

double TAlgoritmos::Cronometrar(int a, int n)
{
    using Reloj = std::chrono::steady_clock;
    constexpr Reloj::duration Minimo = std::chrono::milliseconds(1);
    FCopia.assign(FVector.begin(), FVector.begin() + n + 1);
    Reloj::duration total{};
    int veces = 0;
    for (;;) {
        const Reloj::time_point t = Reloj::now();
        OrdenarSinContar(a, n);
        total += Reloj::now() - t;
        veces++;
        if (total >= Minimo) break;
        std::copy(FCopia.begin(), FCopia.begin() + n + 1, FVector.begin());
    }
    return std::chrono::duration<double, std::micro>(total).count() / veces;
}

TCuentas TAlgoritmos::Contar(int a, std::vector<Clave>& claves)
{
    DatosAlgoritmo(a);  // a number with no row is refused before anything changes
    const int n = static_cast<int>(claves.size());
    if (n > MaxTam) throw EVartelo(Traducir("Mensajes", "¡El tamaño no puede pasar de 10000000!"));
    Alargar(n);
    FVector[0] = Centinela;
    std::copy(claves.begin(), claves.end(), FVector.begin() + 1);
    Ordenar(a, n);
    std::copy(FVector.begin() + 1, FVector.begin() + n + 1, claves.begin());
    return {FNumComp, FNumMov, FNumLlam, FMaxPend};
}

bool TAlgoritmos::Ordenado(int n) const
{
    int i = 1;
    while (i < n && FVector[i] <= FVector[i + 1]) i++;
    return i >= n;
}

std::vector<Clave> TAlgoritmos::Generar(int n)
{
    if (n < 0 || n > MaxTam) throw EVartelo(Traducir("Mensajes", "¡El tamaño no puede pasar de 10000000!"));
    Alargar(n);
    GenerarVector(n);
    return {FVector.begin() + 1, FVector.begin() + n + 1};
}

double TAlgoritmos::Valor(const TCuentas& c, TMedida medida, const std::array<double, 3>& pesos)
{
    switch (medida) {
    case mComparaciones: return static_cast<double>(c.comp);
    case mMovimientos: return static_cast<double>(c.mov);
    case mLlamadas: return static_cast<double>(c.llam);
    case mPendientes: return static_cast<double>(c.pend);
    case mSumaPonderada: {
        const double suma = (static_cast<double>(c.comp) * pesos[0] + static_cast<double>(c.mov) * pesos[1])
                            + static_cast<double>(c.llam) * pesos[2];
        // Infinite weights, or weights too large for the counts, give no number.
        if (!std::isfinite(suma)) throw EVartelo(Traducir("Mensajes", "¡Desbordamiento de coma flotante en la suma ponderada!"));
        return suma;
    }
    case mTiempo: break;
    }
    DatosMedida(medida);  // a number with no row
    throw EVartelo(Traducir("Mensajes", "¡El tiempo no sale de las cuentas!"));
}

void TAlgoritmos::Medir(int a, int i, double& n, double& valor)
{
    if (i < 0 || i >= NumTams()) throw EVartelo(Traducir("Mensajes", ErrIndiceTam));
    ComprobarCancelacion();
    const int tam = FNube ? TamAzar(i) : FTams[i];
    GenerarVector(tam);
    FNumComp = FNumMov = FNumLlam = FMaxPend = 0;
    DatosAlgoritmo(a);  // a number with no row is refused
    double tiempo = 0;
    if (FMedida == mTiempo) tiempo = Cronometrar(a, tam);
    else Ordenar(a, tam);
    if (!Ordenado(tam)) throw EVartelo(Traducir("Mensajes", "¡Algoritmo erroneo: Vector no ordenado!"));
    const double v = FMedida == mTiempo ? tiempo : Valor({FNumComp, FNumMov, FNumLlam, FMaxPend}, FMedida, Pesos());
    n = tam;
    valor = v;
}

void TAlgoritmos::SaltarMedida(int i)
{
    if (i < 0 || i >= NumTams()) throw EVartelo(Traducir("Mensajes", ErrIndiceTam));
    const int tam = FNube ? TamAzar(i) : FTams[i];
    FSemilla = SaltarSorteos(FSemilla, static_cast<std::uint64_t>(SorteosVector(tam)));
}
