/*
 * Saves a measurement experiment as indented JSON and loads it back, refusing any file whose
 * values break the rules the engine keeps. EscribirDocumento walks the document top-down through
 * small writers for settings, predictions, series and curves, reporting progress by points written
 * and stopping when the progress callback answers no. TLectura wraps the JSON reader: every object
 * goes through Campos, which refuses repeated keys, passes unknown ones over and leaves Requerir
 * to check the required ones afterwards, so keys may come in any order. LeerDocumento reads the
 * top-level object with it, then checks format, version and cross-field rules before splitting the
 * series into frozen and live ones.
 */
#include "archivo.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "leyes.h"

// ---------------------------------------------------------------------------
// Writing

namespace {

// Writes the settings object one key per line at sangria plus two spaces, with the closing brace
// back at sangria; the reader's Ajustes requires these same six keys.
void Ajustes(TEscrituraJson& e, const TAjustesMedida& a, const char* sangria)
{
    const std::string dentro = std::string(sangria) + "  ";
    e.Texto("{\n");
    e.Clave(dentro.c_str(), "medida");
    e.Entero(a.medida);
    e.Siguiente(dentro.c_str(), "pesos");
    e.Lista(std::vector<double>(a.pesos.begin(), a.pesos.end()), [&](double p) { e.Numero(p); });
    e.Siguiente(dentro.c_str(), "inicializacion");
    e.Entero(a.tipoIni);
    e.Siguiente(dentro.c_str(), "parametro");
    e.Numero(a.paramIni);
    e.Siguiente(dentro.c_str(), "nube");
    e.Logico(a.nube);
    e.Siguiente(dentro.c_str(), "tamanos");
    e.Lista(a.tams, [&](std::int32_t n) { e.Entero(n); });
    e.Texto("\n");
    e.Texto(sangria);
    e.Texto("}");
}

// Written on a single line; the reader requires all seven of these keys.
void Prediccion(TEscrituraJson& e, const TPrediccion& p)
{
    e.Texto("{\"ley\": ");
    e.Cadena(p.ley);
    e.Texto(", \"hayValor\": ");
    e.Logico(p.hayValor);
    e.Texto(", \"valor\": ");
    e.Numero(p.valor);
    e.Texto(", \"comprobada\": ");
    e.Logico(p.comprobada);
    e.Texto(", \"veredicto\": ");
    e.Cadena(p.veredicto);
    e.Texto(", \"acertada\": ");
    e.Logico(p.acertada);
    e.Texto(", \"medida\": ");
    e.Numero(p.medida);
    e.Texto("}");
}

// Each point on a line of its own.
bool Serie(TEscrituraJson& e, const TSerieDoc& s, std::int64_t& hechos, std::int64_t total, const TAvance& avance)
{
    // Indentation is fixed: a series sits at four spaces inside the top-level series array and its
    // fields at six.
    const char* sangria = "      ";
    e.Texto("    {\n");
    e.Clave(sangria, "titulo");
    e.Cadena(s.titulo);
    e.Siguiente(sangria, "algoritmo");
    e.Entero(s.algoritmo);
    e.Siguiente(sangria, "medidoCon");
    Ajustes(e, s.medidoCon, sangria);
    e.Siguiente(sangria, "iteraciones");
    e.Entero(s.iteraciones);
    e.Siguiente(sangria, "grupo");
    e.Lista(s.grupo, [&](int a) { e.Entero(a); });
    e.Siguiente(sangria, "semillas");
    e.Lista(s.semillas, [&](std::uint32_t g) { e.Entero(g); });
    e.Siguiente(sangria, "prediccion");
    Prediccion(e, s.prediccion);
    e.Siguiente(sangria, "estadisticas");
    e.Texto("{\n");
    // Statistics go out column by column: one list of counts, then one list each for sum, minimum
    // and maximum, every list with one entry per size. The pointer-to-member table lets one loop
    // write the three double columns; the reader's Estadisticas zips the four lists back into
    // rows.
    const struct {
        const char* clave;
        double TEstadistica::*campo;
    } columnas[] = {{"suma", &TEstadistica::suma}, {"minimo", &TEstadistica::min}, {"maximo", &TEstadistica::max}};
    e.Clave("        ", "cuenta");
    e.Lista(s.estad, [&](const TEstadistica& t) { e.Entero(t.cuenta); });
    for (const auto& c : columnas) {
        e.Siguiente("        ", c.clave);
        e.Lista(s.estad, [&](const TEstadistica& t) { e.Numero(t.*(c.campo)); });
    }
    // The statistics object closes here and puntos starts on its own line through Clave, so the
    // separating comma is written by hand.
    e.Texto("\n      },\n");
    e.Clave(sangria, "puntos");
    e.Texto("[");
    bool seguir = true;
    std::size_t i = 0;
    // Once seguir is false, each remaining point is passed over without writing, though ParaCada
    // still visits it; the array and the series object are closed anyway before returning false.
    s.puntos.ParaCada([&](const TPunto& p) {
        if (!seguir) return;
        e.Texto(i++ == 0 ? "\n" : ",\n");
        e.Texto("[");
        e.Entero(p.n);
        e.Texto(", ");
        e.Entero(p.j);
        e.Texto(", ");
        e.Numero(p.y);
        e.Texto("]");
        // hechos runs across all series, so the check comes every 65536 points of the whole
        // document. A false answer from the callback, or e.Bien() reporting a failure, stops the
        // writing; with no callback set nothing is checked.
        if (++hechos % 65536 == 0 && avance) seguir = avance(hechos, total) && e.Bien();
    });
    e.Texto("]\n    }");
    return seguir;
}

// One curve per line with its eight keys, the same eight the reader requires.
void Curva(TEscrituraJson& e, const TCurvaDoc& c)
{
    e.Texto("    {\"K\": ");
    e.Numero(c.K);
    e.Texto(", \"a\": ");
    e.Numero(c.a);
    e.Texto(", \"b\": ");
    e.Numero(c.b);
    e.Texto(", \"maximoK\": ");
    e.Numero(c.maxK);
    e.Texto(", \"maximoAB\": ");
    e.Entero(c.maxAB);
    e.Texto(", \"modoK\": ");
    e.Entero(c.modoK);
    e.Texto(", \"puntoMedio\": ");
    e.Logico(c.ptoMedio);
    e.Texto(", \"visible\": ");
    e.Logico(c.visible);
    e.Texto("}");
}

}  // namespace

// Returns false as soon as a series stops on the progress check, leaving the output unfinished and
// never reaching e.Vaciar(); otherwise the result is what e.Vaciar() gives.
bool EscribirDocumento(const TDocumento& d, const TSalida& salida, const TAvance& avance)
{
    TEscrituraJson e(salida);
    const char* sangria = "  ";
    e.Texto("{\n");
    e.Clave(sangria, "formato");
    e.Cadena("vartelo");
    e.Siguiente(sangria, "version");
    e.Entero(VersionFormato);
    e.Siguiente(sangria, "ajustes");
    Ajustes(e, d.FAjustes, sangria);
    e.Siguiente(sangria, "reiniciar");
    e.Logico(d.FReiniciar);
    e.Siguiente(sangria, "iteracion");
    e.Entero(d.FIteracion);
    e.Siguiente(sangria, "generador");
    // generador holds the generator's current state and semilla the initial seed; LeerDocumento
    // puts each back into the same field.
    e.Entero(d.FSemilla);
    e.Siguiente(sangria, "semilla");
    e.Entero(d.FSemillaInicial);
    e.Siguiente(sangria, "enunciado");
    e.Cadena(d.FEnunciado);
    e.Siguiente(sangria, "congeladas");
    e.Entero(d.FNumCong);
    e.Siguiente(sangria, "series");
    e.Texto("[");
    std::int64_t total = 0, hechos = 0;
    // The point total over frozen and live series is summed before any writing, so the callback
    // gets the final total from its first call.
    for (int s = 0; s < d.FNumCong + d.FNumSel; s++) total += static_cast<std::int64_t>(d.FSeries[s].puntos.size());
    // Frozen series come first in FSeries, then the live ones, FNumCong + FNumSel in all.
    for (int s = 0; s < d.FNumCong + d.FNumSel; s++) {
        e.Texto(s == 0 ? "\n" : ",\n");
        if (!Serie(e, d.FSeries[s], hechos, total, avance)) return false;
    }
    // With no series the array closes on the same line as its opening bracket.
    e.Texto(d.FNumCong + d.FNumSel > 0 ? "\n  ],\n" : "],\n");
    e.Clave(sangria, "curvas");
    e.Texto("[\n");
    // Only FCurvas[1] and FCurvas[2] are written; the reader fills exactly these two indexes.
    Curva(e, d.FCurvas[1]);
    e.Texto(",\n");
    Curva(e, d.FCurvas[2]);
    e.Texto("\n  ],\n");
    e.Clave(sangria, "curvaActual");
    e.Entero(d.FNumCurva);
    e.Siguiente(sangria, "unir");
    e.Logico(d.FUnir);
    e.Siguiente(sangria, "vista");
    // The view goes on one line; desdeN and leyCociente are always written, though the reader
    // takes them as optional.
    const TVistaDoc& v = d.FVista;
    e.Texto("{\"puntos\": ");
    e.Logico(v.puntos);
    e.Texto(", \"medias\": ");
    e.Logico(v.medias);
    e.Texto(", \"vista3D\": ");
    e.Logico(v.vista3D);
    e.Texto(", \"escalaLog\": ");
    e.Logico(v.escalaLog);
    e.Texto(", \"minMax\": ");
    e.Logico(v.minMax);
    e.Texto(", \"leyes\": ");
    e.Logico(v.leyes);
    e.Texto(", \"desdeN\": ");
    e.Entero(v.desdeN);
    e.Texto(", \"leyCociente\": ");
    e.Cadena(v.leyCociente);
    e.Texto("}\n}\n");
    return e.Vaciar();
}

// ---------------------------------------------------------------------------
// Reading

namespace {

// The fields read, with the rules every value must keep; donde names the
// field in the messages: "series[2].medidoCon".
struct TLectura {
    // Each method consumes, in document order, the value it reads from this reader.
    TLecturaJson& j;

    [[noreturn]] static void FueraDeRango(const std::string& donde)
    {
        // Every range failure below ends here, with the path of the offending field in the
        // message.
        Rechazar(Completar(Traducir("Mensajes", "el valor de «%1» está fuera de rango"), {donde}));
    }
    double Real(const std::string& donde, double minimo, double maximo)
    {
        const double v = j.Numero(donde);
        // Written as a negated conjunction so that NaN, which fails both comparisons, is refused
        // as well.
        if (!(v >= minimo && v <= maximo)) FueraDeRango(donde);
        return v;
    }
    std::int64_t Entero(const std::string& donde, std::int64_t minimo, std::int64_t maximo)
    {
        const double v = j.Numero(donde);
        // The same NaN trap, plus whole values only: 3.0 passes as 3 while 2.5 is refused; the
        // bounds are compared as doubles because the value arrives as one.
        if (!(v >= double(minimo) && v <= double(maximo)) || v != std::floor(v)) FueraDeRango(donde);
        return static_cast<std::int64_t>(v);
    }
    // elemento(donde) reads each value.
    template <class T, class F>
    std::vector<T> Lista(const std::string& donde, F elemento)
    {
        std::vector<T> v;
        j.Arreglo(donde, [&] {
            // The cap is checked before each push, so no list read here gets past MaxNumTams
            // values, whatever it holds.
            if (v.size() >= TAlgoritmos::MaxNumTams) Rechazar(Traducir("Mensajes", "hay una lista de más de 100000 valores"));
            v.push_back(elemento(donde));
        });
        return v;
    }

    // Every field of an object, each once; those this version does not know
    // are passed over. Gives the fields read.
    template <class F>
    std::vector<std::string> Campos(const std::string& donde, F campo)
    {
        std::vector<std::string> vistos;
        j.Objeto(donde, [&](const std::string& clave) {
            // A second occurrence of a key is refused even when the first was an unknown key that
            // was skipped, because vistos records every key.
            for (const std::string& v : vistos)
                if (v == clave) Rechazar(Completar(Traducir("Mensajes", "«%1» tiene dos veces el campo «%2»"), {donde, clave}));
            vistos.push_back(clave);
            // campo answers false for keys it does not know; their whole value is skipped, under
            // the path donde.clave, or clave alone at the top level where donde is empty.
            if (!campo(clave)) j.Saltar(donde.empty() ? clave : donde + "." + clave);
        });
        return vistos;
    }
    static void Requerir(const std::string& donde, const std::vector<std::string>& vistos,
                         std::initializer_list<const char*> requeridos)
    {
        // Runs after the whole object has been read, so a required key may sit anywhere in it; a
        // series lacking puntos is reported with «puntos» and its path, say «series[2]».
        for (const char* r : requeridos) {
            bool esta = false;
            for (const std::string& v : vistos) esta = esta || v == r;
            if (!esta) Rechazar(Completar(Traducir("Mensajes", "falta el campo «%1» en «%2»"), {r, donde}));
        }
    }
    template <class F>
    void Campos(const std::string& donde, std::initializer_list<const char*> requeridos, F campo)
    {
        Requerir(donde, Campos(donde, campo), requeridos);
    }

    TAjustesMedida Ajustes(const std::string& donde)
    {
        TAjustesMedida a;
        Campos(donde, {"medida", "pesos", "inicializacion", "parametro", "nube", "tamanos"}, [&](const std::string& c) {
            if (c == "medida") a.medida = static_cast<TMedida>(Entero(donde + ".medida", 0, std::ssize(Medidas) - 1));
            else if (c == "inicializacion") a.tipoIni = static_cast<TTipoIni>(Entero(donde + ".inicializacion", 0, tiCasiOrdenado));
            else if (c == "parametro") a.paramIni = Real(donde + ".parametro", -TAlgoritmos::MaxFactor, TAlgoritmos::MaxFactor);
            else if (c == "nube") a.nube = j.Logico(donde + ".nube");
            else if (c == "pesos") {
                const std::vector<double> p =
                    Lista<double>(donde + ".pesos", [&](const std::string& d) { return Real(d, 0, TAlgoritmos::MaxPeso); });
                // Exactly three weights (comparison, move, call), each from 0 to MaxPeso.
                if (p.size() != 3) FueraDeRango(donde + ".pesos");
                a.pesos = {p[0], p[1], p[2]};
            } else if (c == "tamanos") {
                a.tams = Lista<std::int32_t>(donde + ".tamanos", [&](const std::string& d) {
                    return static_cast<std::int32_t>(Entero(d, 0, TAlgoritmos::MaxTam));
                });
                // Entero already bounds each size to 0..MaxTam; TamsValidos adds the rules on
                // emptiness, order and count, so [100, 100] is refused here.
                if (!TamsValidos(a.tams)) Rechazar(Completar(Traducir("Mensajes", "«%1» no es una lista de tamaños creciente"), {donde + ".tamanos"}));
            } else {
                return false;
            }
            return true;
        });
        // Checked only after all keys are read, since parametro may come before inicializacion.
        // For the nearly ordered kind the parameter is a percentage of disordered keys (the engine
        // scales it by 0.01), so 0..100 replaces the wider ±MaxFactor range.
        if (a.tipoIni == tiCasiOrdenado && !(a.paramIni >= 0 && a.paramIni <= 100)) FueraDeRango(donde + ".parametro");
        return a;
    }

    // The name of a law of the list, or nothing.
    std::string Ley(const std::string& donde)
    {
        // An empty name stands for no law and is accepted; a non-empty one must be found by
        // IndiceLey.
        std::string ley = j.Cadena(donde, MaxNombre);
        if (!ley.empty() && IndiceLey(ley) < 0) Rechazar(Completar(Traducir("Mensajes", "«%1» no es una ley de la lista: %2"), {donde, ley}));
        return ley;
    }

    TPrediccion Prediccion(const std::string& donde)
    {
        TPrediccion p;
        Campos(donde, {"ley", "hayValor", "valor", "comprobada", "veredicto", "acertada", "medida"},
               [&](const std::string& c) {
                   if (c == "ley") p.ley = Ley(donde + ".ley");
                   else if (c == "hayValor") p.hayValor = j.Logico(donde + ".hayValor");
                   else if (c == "valor") p.valor = Real(donde + ".valor", 0, 1e300);
                   else if (c == "comprobada") p.comprobada = j.Logico(donde + ".comprobada");
                   else if (c == "veredicto") p.veredicto = j.Cadena(donde + ".veredicto", MaxTitulo);
                   else if (c == "acertada") p.acertada = j.Logico(donde + ".acertada");
                   else if (c == "medida") p.medida = Real(donde + ".medida", 0, 1e300);
                   else return false;
                   return true;
               });
        return p;
    }

    TSerieDoc Serie(const std::string& donde)
    {
        TSerieDoc s;
        std::vector<TEstadistica> estad;
        Campos(donde, {"titulo", "algoritmo", "medidoCon", "iteraciones", "estadisticas", "puntos"},
               [&](const std::string& c) {
                   if (c == "titulo") s.titulo = j.Cadena(donde + ".titulo", MaxTitulo);
                   else if (c == "algoritmo") s.algoritmo = int(Entero(donde + ".algoritmo", 0, TAlgoritmos::NumAlgs - 1));
                   else if (c == "medidoCon") s.medidoCon = Ajustes(donde + ".medidoCon");
                   else if (c == "iteraciones") s.iteraciones = int(Entero(donde + ".iteraciones", 0, 1 << 30));
                   else if (c == "grupo")
                       s.grupo = Lista<int>(donde + ".grupo", [&](const std::string& d) {
                           return int(Entero(d, 0, TAlgoritmos::NumAlgs - 1));
                       });
                   else if (c == "semillas")
                       s.semillas = Lista<std::uint32_t>(donde + ".semillas", [&](const std::string& d) {
                           return std::uint32_t(Entero(d, 0, 0xFFFFFFFFLL));
                       });
                   else if (c == "prediccion") s.prediccion = Prediccion(donde + ".prediccion");
                   else if (c == "estadisticas") estad = Estadisticas(donde + ".estadisticas");
                   else if (c == "puntos") Puntos(donde + ".puntos", s.puntos);
                   else return false;
                   return true;
               });
        // The points against the sizes they were measured at, and the
        // statistics against the points.
        const std::size_t numTams = s.medidoCon.tams.size();
        // tams is never empty here: medidoCon is required and its tamanos must pass TamsValidos.
        // Drawn sizes never exceed the largest size, but a list holding only 0 draws 1 + Random(0)
        // = 1 in the cloud, hence the floor of 1.
        const std::int32_t mayor = std::max<std::int32_t>(1, s.medidoCon.tams.back());
        s.puntos.ParaCada([&](const TPunto& p) {
            // Each point's j must index a size of this series' own list, and its n may not pass
            // the largest size.
            if (p.j < 0 || std::size_t(p.j) >= numTams || p.n > mayor) FueraDeRango(donde + ".puntos");
        });
        s.Recontar();
        // The group it was measured in holds it once, among nine at most.
        if (!s.grupo.empty() && (s.grupo.size() > TDocumento::MaxSeries ||
                                 std::count(s.grupo.begin(), s.grupo.end(), s.algoritmo) != 1))
            FueraDeRango(donde + ".grupo");
        // After s.Recontar(), s.estad is what the stored statistics are checked against: one row
        // per size, then every field equal.
        if (estad.size() != numTams) Rechazar(Completar(Traducir("Mensajes", "las estadísticas de «%1» no tienen un valor por tamaño"), {donde}));
        for (std::size_t i = 0; i < numTams; i++) {
            const TEstadistica& e = estad[i];
            const TEstadistica& r = s.estad[i];
            // Exact comparison, sums and extremes included: any difference between stored
            // statistics and points refuses the file.
            if (e.cuenta != r.cuenta || e.suma != r.suma || e.min != r.min || e.max != r.max)
                Rechazar(Completar(Traducir("Mensajes", "las estadísticas de «%1» no coinciden con sus puntos"), {donde}));
        }
        return s;
    }

    std::vector<TEstadistica> Estadisticas(const std::string& donde)
    {
        // The four columns arrive as separate lists and are zipped into rows only once all have
        // the same length.
        std::vector<std::int64_t> cuenta;
        std::vector<double> suma, min, max;
        auto Reales = [&](const char* campo) {
            return Lista<double>(donde + "." + campo, [&](const std::string& d) { return Real(d, -1e300, 1e300); });
        };
        Campos(donde, {"cuenta", "suma", "minimo", "maximo"}, [&](const std::string& c) {
            if (c == "cuenta")
                cuenta = Lista<std::int64_t>(donde + ".cuenta",
                                             [&](const std::string& d) { return Entero(d, 0, std::int64_t{1} << 52); });
            else if (c == "suma") suma = Reales("suma");
            else if (c == "minimo") min = Reales("minimo");
            else if (c == "maximo") max = Reales("maximo");
            else return false;
            return true;
        });
        if (suma.size() != cuenta.size() || min.size() != cuenta.size() || max.size() != cuenta.size())
            Rechazar(Completar(Traducir("Mensajes", "las estadísticas de «%1» no tienen un valor por tamaño"), {donde}));
        std::vector<TEstadistica> e(cuenta.size());
        for (std::size_t i = 0; i < e.size(); i++) {
            e[i].cuenta = cuenta[i];
            e[i].suma = suma[i];
            e[i].min = min[i];
            e[i].max = max[i];
        }
        return e;
    }

    void Puntos(const std::string& donde, TPuntos& puntos)
    {
        // Each point is an array [n, j, y]; k counts its elements, so a fourth one is refused at
        // once and a short one after its array closes: [5, 0] leaves k = 2 and is refused.
        j.Arreglo(donde, [&] {
            TPunto p{};
            int k = 0;
            j.Arreglo(donde, [&] {
                switch (k++) {
                case 0: p.n = static_cast<std::int32_t>(Entero(donde, 0, TAlgoritmos::MaxTam)); break;
                case 1: p.j = static_cast<std::int32_t>(Entero(donde, 0, TAlgoritmos::MaxNumTams - 1)); break;
                // From zero up to the largest finite double, so negatives, infinity and NaN are
                // all refused.
                case 2: p.y = Real(donde, 0, std::numeric_limits<double>::max()); break;
                default: FueraDeRango(donde);
                }
            });
            if (k != 3) FueraDeRango(donde);
            puntos.push_back(p);
        });
    }

    TCurvaDoc Curva(const std::string& donde)
    {
        TCurvaDoc c;
        // All eight keys are required; the exponents a and b lie in 0..5, maximoAB in 1..5, and
        // maximoK must be at least 1e-7.
        Campos(donde, {"K", "a", "b", "maximoK", "maximoAB", "modoK", "puntoMedio", "visible"},
               [&](const std::string& campo) {
                   if (campo == "K") c.K = Real(donde + ".K", 0, 1e300);
                   else if (campo == "a") c.a = Real(donde + ".a", 0, 5);
                   else if (campo == "b") c.b = Real(donde + ".b", 0, 5);
                   else if (campo == "maximoK") c.maxK = Real(donde + ".maximoK", 1e-7, 1e300);
                   else if (campo == "maximoAB") c.maxAB = int(Entero(donde + ".maximoAB", 1, 5));
                   else if (campo == "modoK") c.modoK = static_cast<TModoK>(Entero(donde + ".modoK", 0, mkAutoMed));
                   else if (campo == "puntoMedio") c.ptoMedio = j.Logico(donde + ".puntoMedio");
                   else if (campo == "visible") c.visible = j.Logico(donde + ".visible");
                   else return false;
                   return true;
               });
        return c;
    }

    TVistaDoc Vista()
    {
        TVistaDoc v;
        // Only five keys are required: desdeN, leyCociente and leyes may be absent and keep their
        // defaults.
        Campos("vista", {"puntos", "medias", "vista3D", "escalaLog", "minMax"}, [&](const std::string& c) {
            if (c == "desdeN") {
                v.desdeN = int(Entero("vista.desdeN", 0, TAlgoritmos::MaxTam));
                return true;
            }
            if (c == "leyCociente") {
                v.leyCociente = Ley("vista.leyCociente");
                // Unlike Ley on its own, an empty name is refused here: present, leyCociente must
                // name a law.
                if (v.leyCociente.empty()) FueraDeRango("vista.leyCociente");
                return true;
            }
            // Each boolean key maps to its member by pointer; nullptr marks an unknown key, which
            // is then passed over.
            bool* campo = c == "puntos" ? &v.puntos : c == "medias" ? &v.medias : c == "vista3D" ? &v.vista3D
                        : c == "escalaLog" ? &v.escalaLog : c == "minMax" ? &v.minMax : c == "leyes" ? &v.leyes
                                                                                          : nullptr;
            if (!campo) return false;
            *campo = j.Logico("vista." + c);
            return true;
        });
        return v;
    }
};

}  // namespace

TDocumento LeerDocumento(std::istream& entrada)
{
    TLecturaJson json(entrada);
    TLectura l{json};
    // Anything not starting with an object is refused before any field is read.
    if (json.Mirar() != '{') Rechazar(Traducir("Mensajes", "no es un archivo JSON de un experimento"));
    TDocumento d;
    std::string formato;
    std::int64_t version = 0;
    std::vector<TSerieDoc> series;
    // Each field is range-checked as it is read; the rules that tie fields together wait until the
    // whole object is in.
    const std::vector<std::string> vistos = l.Campos("", [&](const std::string& c) {
                 if (c == "formato") formato = json.Cadena("formato", MaxNombre);
                 else if (c == "version") version = l.Entero("version", 1, 1 << 30);
                 else if (c == "ajustes") d.FAjustes = l.Ajustes("ajustes");
                 else if (c == "reiniciar") d.FReiniciar = json.Logico("reiniciar");
                 else if (c == "iteracion") d.FIteracion = int(l.Entero("iteracion", 0, 1 << 30));
                 else if (c == "generador") d.FSemilla = std::uint32_t(l.Entero("generador", 0, 0xFFFFFFFFLL));
                 else if (c == "semilla") d.FSemillaInicial = std::uint32_t(l.Entero("semilla", 0, 0xFFFFFFFFLL));
                 else if (c == "enunciado") d.FEnunciado = json.Cadena("enunciado", MaxEnunciado);
                 else if (c == "congeladas") d.FNumCong = int(l.Entero("congeladas", 0, TDocumento::MaxSeries));
                 else if (c == "series")
                     json.Arreglo("series", [&] {
                         // At most MaxSeries series; message paths number them from 1, so the
                         // first is series[1].
                         if (series.size() == TDocumento::MaxSeries) Rechazar(Traducir("Mensajes", "tiene más de nueve series"));
                         series.push_back(l.Serie("series[" + std::to_string(series.size() + 1) + "]"));
                     });
                 else if (c == "curvas") {
                     int k = 0;
                     json.Arreglo("curvas", [&] {
                         // Exactly two curves, stored at FCurvas[1] and FCurvas[2]; a third is
                         // refused at once, and fewer after the array closes.
                         if (++k > 2) Rechazar(Traducir("Mensajes", "tiene más de dos curvas"));
                         d.FCurvas[k] = l.Curva("curvas[" + std::to_string(k) + "]");
                     });
                     if (k != 2) Rechazar(Traducir("Mensajes", "no tiene las dos curvas"));
                 } else if (c == "curvaActual") d.FNumCurva = int(l.Entero("curvaActual", 1, 2));
                 else if (c == "unir") d.FUnir = json.Logico("unir");
                 else if (c == "vista") d.FVista = l.Vista();
                 else return false;
                 return true;
             });
    // Anything after the closing brace refuses the file.
    if (!json.Fin()) Rechazar(Traducir("Mensajes", "tiene algo más tras el experimento"));
    // What it is comes first: a later version may well lack what this one needs.
    if (formato != "vartelo") Rechazar(Traducir("Mensajes", "no es un experimento de Vartelo"));
    // Versions up to VersionFormato are read; a newer one is refused before Requerir runs, so its
    // message names the format number rather than a missing field. A missing version stays 0,
    // passes here and is then reported by Requerir.
    if (version > VersionFormato)
        Rechazar(Completar(Traducir("Mensajes", "lo escribió una versión más nueva de Vartelo (formato %1); esta lee "
                                                "hasta el formato %2"),
                           {std::to_string(version), std::to_string(VersionFormato)}));
    TLectura::Requerir("", vistos, {"version", "ajustes", "reiniciar", "iteracion", "generador", "congeladas",
                                    "series", "curvas", "curvaActual", "unir", "vista"});
    // congeladas may not exceed the series read; the rest are live, so 5 series with congeladas 2
    // give FNumSel 3.
    if (d.FNumCong > static_cast<int>(series.size())) TLectura::FueraDeRango("congeladas");
    d.FNumSel = static_cast<int>(series.size()) - d.FNumCong;
    // Series fill FSeries from index 0 in file order, frozen ones first, the order
    // EscribirDocumento writes them in.
    for (std::size_t s = 0; s < series.size(); s++) d.FSeries[s] = std::move(series[s]);
    for (int p = 1; p <= d.FNumSel; p++) {
        // Live series, counted from 1, are kept with their titles cleared and must carry the
        // experiment's iteration count.
        d.Viva(p).titulo.clear();
        if (d.Viva(p).iteraciones != d.FIteracion)
            Rechazar(Traducir("Mensajes", "las series vivas no tienen las iteraciones del experimento"));
    }
    return d;
}
