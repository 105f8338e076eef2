#include "archivo.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

// ---------------------------------------------------------------------------
// Writing

namespace {

class TEscritura {
public:
    TEscritura(const TSalida& salida) : FSalida(salida) {}

    void Texto(std::string_view t)
    {
        FBuffer.append(t);
        if (FBuffer.size() >= 1 << 16) Vaciar();
    }
    void Numero(double v)
    {
        char t[32];
        Texto(std::string_view(t, std::to_chars(t, t + sizeof t, v).ptr - t));
    }
    void Entero(std::int64_t v)
    {
        char t[24];
        Texto(std::string_view(t, std::to_chars(t, t + sizeof t, v).ptr - t));
    }
    void Logico(bool v) { Texto(v ? "true" : "false"); }
    void Cadena(const std::string& s)
    {
        Texto("\"");
        for (unsigned char c : s) {
            if (c == '"' || c == '\\') {
                const char e[2] = {'\\', char(c)};
                Texto(std::string_view(e, 2));
            } else if (c < 0x20) {
                char e[8];
                std::snprintf(e, sizeof e, "\\u%04x", c);
                Texto(e);
            } else {
                Texto(std::string_view(reinterpret_cast<const char*>(&c), 1));
            }
        }
        Texto("\"");
    }
    // "clave": as a field of an object, after the given indentation.
    void Clave(const char* sangria, const char* clave)
    {
        Texto(sangria);
        Cadena(clave);
        Texto(": ");
    }
    // ",\n" and "clave": a field after another.
    void Siguiente(const char* sangria, const char* clave)
    {
        Texto(",\n");
        Clave(sangria, clave);
    }
    template <class T, class F>
    void Lista(const std::vector<T>& v, F poner)
    {
        Texto("[");
        for (std::size_t i = 0; i < v.size(); i++) {
            if (i > 0) Texto(", ");
            poner(v[i]);
        }
        Texto("]");
    }
    bool Vaciar()
    {
        if (FBien && !FBuffer.empty()) FBien = FSalida(FBuffer.data(), FBuffer.size());
        FBuffer.clear();
        return FBien;
    }
    bool Bien() const { return FBien; }

private:
    const TSalida& FSalida;
    std::string FBuffer;
    bool FBien = true;
};

void Ajustes(TEscritura& e, const TAjustesMedida& a, const char* sangria)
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

// Each point on a line of its own.
bool Serie(TEscritura& e, const TSerieDoc& s, std::int64_t& hechos, std::int64_t total, const TAvance& avance)
{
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
    e.Siguiente(sangria, "estadisticas");
    e.Texto("{\n");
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
    e.Texto("\n      },\n");
    e.Clave(sangria, "puntos");
    e.Texto("[");
    bool seguir = true;
    std::size_t i = 0;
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
        if (++hechos % 65536 == 0 && avance) seguir = avance(hechos, total) && e.Bien();
    });
    e.Texto("]\n    }");
    return seguir;
}

void Curva(TEscritura& e, const TCurvaDoc& c)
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

bool EscribirDocumento(const TDocumento& d, const TSalida& salida, const TAvance& avance)
{
    TEscritura e(salida);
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
    e.Entero(d.FSemilla);
    e.Siguiente(sangria, "congeladas");
    e.Entero(d.FNumCong);
    e.Siguiente(sangria, "series");
    e.Texto("[");
    std::int64_t total = 0, hechos = 0;
    for (int s = 0; s < d.FNumCong + d.FNumSel; s++) total += static_cast<std::int64_t>(d.FSeries[s].puntos.size());
    for (int s = 0; s < d.FNumCong + d.FNumSel; s++) {
        e.Texto(s == 0 ? "\n" : ",\n");
        if (!Serie(e, d.FSeries[s], hechos, total, avance)) return false;
    }
    e.Texto(d.FNumCong + d.FNumSel > 0 ? "\n  ],\n" : "],\n");
    e.Clave(sangria, "curvas");
    e.Texto("[\n");
    Curva(e, d.FCurvas[1]);
    e.Texto(",\n");
    Curva(e, d.FCurvas[2]);
    e.Texto("\n  ],\n");
    e.Clave(sangria, "curvaActual");
    e.Entero(d.FNumCurva);
    e.Siguiente(sangria, "unir");
    e.Logico(d.FUnir);
    e.Siguiente(sangria, "vista");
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
    e.Texto("}\n}\n");
    return e.Vaciar();
}

// ---------------------------------------------------------------------------
// Reading

namespace {

[[noreturn]] void Rechazar(const std::string& motivo) { throw EVartelo(motivo); }

// JSON read a character at a time from the stream, as far as it is needed.
class TJson {
public:
    explicit TJson(std::istream& e) : FEntrada(e) {}

    // The next character that is not a blank; -1 at the end.
    int Mirar()
    {
        for (;;) {
            const int c = Car();
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return c;
            FPos++;
        }
    }
    void Esperar(char c)
    {
        const int h = Mirar();
        if (h != c) Inesperado(h);
        FPos++;
    }
    bool Fin() { return Mirar() == -1; }

    std::string Cadena()
    {
        Esperar('"');
        std::string s;
        for (;;) {
            const int c = Tomar();
            if (c == '"') return s;
            if (c < 0x20) Inesperado(c);
            if (c != '\\') {
                s += char(c);
                continue;
            }
            const int e = Tomar();
            switch (e) {
            case '"': case '\\': case '/': s += char(e); break;
            case 'b': s += '\b'; break;
            case 'f': s += '\f'; break;
            case 'n': s += '\n'; break;
            case 'r': s += '\r'; break;
            case 't': s += '\t'; break;
            case 'u': Unicode(s); break;
            default: Inesperado(e);
            }
            if (s.size() > 100000) Rechazar("hay un texto de más de 100000 caracteres");
        }
    }

    double Numero()
    {
        const int h = Mirar();
        std::string t;
        auto Digitos = [&] {
            const std::size_t antes = t.size();
            while (Car() >= '0' && Car() <= '9' && t.size() < 400) t += char(Tomar());
            if (t.size() == antes) Inesperado(Car());
        };
        if (h == '-') t += char(Tomar());
        if (Car() == '0') t += char(Tomar());
        else Digitos();
        if (Car() == '.') {
            t += char(Tomar());
            Digitos();
        }
        if (Car() == 'e' || Car() == 'E') {
            t += char(Tomar());
            if (Car() == '+' || Car() == '-') t += char(Tomar());
            Digitos();
        }
        double v = 0;
        const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
        if (r.ec != std::errc() || !std::isfinite(v)) Rechazar("hay un número fuera del rango de los reales: " + t);
        return v;
    }

    bool Logico()
    {
        const int h = Mirar();
        const char* palabra = h == 't' ? "true" : "false";
        for (const char* p = palabra; *p; p++)
            if (Tomar() != *p) Inesperado(Car());
        return h == 't';
    }

    // Between abre and cierra, leer() reads each element, separated by commas.
    template <class F>
    void Lista(char abre, char cierra, F leer)
    {
        Esperar(abre);
        if (Mirar() == cierra) {
            FPos++;
            return;
        }
        for (;;) {
            leer();
            const int c = Mirar();
            FPos++;
            if (c == cierra) return;
            if (c != ',') Inesperado(c);
        }
    }

    // porClave(clave) reads the value of each field.
    template <class F>
    void Objeto(F porClave)
    {
        Lista('{', '}', [&] {
            const std::string clave = Cadena();
            Esperar(':');
            porClave(clave);
        });
    }

    // porElemento() reads each element.
    template <class F>
    void Arreglo(F porElemento)
    {
        Lista('[', ']', porElemento);
    }

    // Any value, of a field this version does not know.
    void Saltar(int profundidad = 0)
    {
        if (profundidad > 64) Rechazar("los datos están anidados a demasiada profundidad");
        switch (Mirar()) {
        case '{': Objeto([&](const std::string&) { Saltar(profundidad + 1); }); break;
        case '[': Arreglo([&] { Saltar(profundidad + 1); }); break;
        case '"': Cadena(); break;
        case 't': case 'f': Logico(); break;
        case 'n':
            for (const char* p = "null"; *p; p++)
                if (Tomar() != *p) Inesperado(Car());
            break;
        default: Numero();
        }
    }

private:
    std::istream& FEntrada;
    char FBuffer[1 << 16];
    std::size_t FPos = 0, FLargo = 0;
    std::int64_t FLeidos = 0;

    int Car()
    {
        if (FPos == FLargo) {
            FEntrada.read(FBuffer, sizeof FBuffer);
            FLargo = static_cast<std::size_t>(FEntrada.gcount());
            FPos = 0;
            FLeidos += static_cast<std::int64_t>(FLargo);
            if (FLeidos > MaxBytesArchivo) Rechazar("el archivo es demasiado grande (más de 1 GB)");
            if (FLargo == 0) return -1;
        }
        return static_cast<unsigned char>(FBuffer[FPos]);
    }
    int Tomar()
    {
        const int c = Car();
        if (c < 0) Inesperado(c);
        FPos++;
        return c;
    }
    [[noreturn]] void Inesperado(int c)
    {
        if (c < 0) Rechazar("el archivo está incompleto");
        Rechazar("no es un archivo JSON válido (carácter inesperado tras el byte " + std::to_string(FLeidos - FLargo + FPos) +
                 ")");
    }
    unsigned Hex4()
    {
        unsigned v = 0;
        for (int k = 0; k < 4; k++) {
            const int c = Tomar();
            const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (d < 0) Inesperado(c);
            v = v * 16 + d;
        }
        return v;
    }
    void Unicode(std::string& s)
    {
        unsigned u = Hex4();
        if (u >= 0xD800 && u < 0xDC00) {  // a surrogate pair
            if (Tomar() != '\\' || Tomar() != 'u') Inesperado(Car());
            const unsigned bajo = Hex4();
            if (bajo < 0xDC00 || bajo >= 0xE000) Inesperado(Car());
            u = 0x10000 + ((u - 0xD800) << 10) + (bajo - 0xDC00);
        } else if (u >= 0xDC00 && u < 0xE000) {
            Inesperado(Car());
        }
        if (u < 0x80) {
            s += char(u);
        } else if (u < 0x800) {
            s += char(0xC0 | u >> 6);
            s += char(0x80 | (u & 0x3F));
        } else if (u < 0x10000) {
            s += char(0xE0 | u >> 12);
            s += char(0x80 | (u >> 6 & 0x3F));
            s += char(0x80 | (u & 0x3F));
        } else {
            s += char(0xF0 | u >> 18);
            s += char(0x80 | (u >> 12 & 0x3F));
            s += char(0x80 | (u >> 6 & 0x3F));
            s += char(0x80 | (u & 0x3F));
        }
    }
};

// The fields read, with the rules every value must keep; donde names the
// field in the messages: "series[2].medidoCon".
struct TLectura {
    TJson& j;

    [[noreturn]] static void FueraDeRango(const std::string& donde)
    {
        Rechazar("el valor de «" + donde + "» está fuera de rango");
    }
    double Real(const std::string& donde, double minimo, double maximo)
    {
        const double v = j.Numero();
        if (!(v >= minimo && v <= maximo)) FueraDeRango(donde);
        return v;
    }
    std::int64_t Entero(const std::string& donde, std::int64_t minimo, std::int64_t maximo)
    {
        const double v = j.Numero();
        if (!(v >= double(minimo) && v <= double(maximo)) || v != std::floor(v)) FueraDeRango(donde);
        return static_cast<std::int64_t>(v);
    }
    template <class T, class F>
    std::vector<T> Lista(F elemento)
    {
        std::vector<T> v;
        j.Arreglo([&] {
            if (v.size() >= TAlgoritmos::MaxNumTams) Rechazar("hay una lista de más de 100000 valores");
            v.push_back(elemento());
        });
        return v;
    }

    // Every field of an object, each once; those this version does not know
    // are passed over. Gives the fields read.
    template <class F>
    std::vector<std::string> Campos(const std::string& donde, F campo)
    {
        std::vector<std::string> vistos;
        j.Objeto([&](const std::string& clave) {
            for (const std::string& v : vistos)
                if (v == clave) Rechazar("«" + donde + "» tiene dos veces el campo «" + clave + "»");
            vistos.push_back(clave);
            if (!campo(clave)) j.Saltar();
        });
        return vistos;
    }
    static void Requerir(const std::string& donde, const std::vector<std::string>& vistos,
                         std::initializer_list<const char*> requeridos)
    {
        for (const char* r : requeridos) {
            bool esta = false;
            for (const std::string& v : vistos) esta = esta || v == r;
            if (!esta) Rechazar("falta el campo «" + std::string(r) + "» en «" + donde + "»");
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
            if (c == "medida") a.medida = static_cast<TMedida>(Entero(donde + ".medida", 0, mTiempo));
            else if (c == "inicializacion") a.tipoIni = static_cast<TTipoIni>(Entero(donde + ".inicializacion", 0, tiCasiOrdenado));
            else if (c == "parametro") a.paramIni = Real(donde + ".parametro", -TAlgoritmos::MaxFactor, TAlgoritmos::MaxFactor);
            else if (c == "nube") a.nube = j.Logico();
            else if (c == "pesos") {
                const std::vector<double> p = Lista<double>([&] { return Real(donde + ".pesos", 0, TAlgoritmos::MaxPeso); });
                if (p.size() != 3) FueraDeRango(donde + ".pesos");
                a.pesos = {p[0], p[1], p[2]};
            } else if (c == "tamanos") {
                a.tams = Lista<std::int32_t>(
                    [&] { return static_cast<std::int32_t>(Entero(donde + ".tamanos", 0, TAlgoritmos::MaxTam)); });
                if (!TamsValidos(a.tams)) Rechazar("«" + donde + ".tamanos» no es una lista de tamaños creciente");
            } else {
                return false;
            }
            return true;
        });
        if (a.tipoIni == tiCasiOrdenado && !(a.paramIni >= 0 && a.paramIni <= 100)) FueraDeRango(donde + ".parametro");
        return a;
    }

    TSerieDoc Serie(const std::string& donde)
    {
        TSerieDoc s;
        std::vector<TEstadistica> estad;
        Campos(donde, {"titulo", "algoritmo", "medidoCon", "iteraciones", "estadisticas", "puntos"},
               [&](const std::string& c) {
                   if (c == "titulo") s.titulo = j.Cadena();
                   else if (c == "algoritmo") s.algoritmo = int(Entero(donde + ".algoritmo", 0, TAlgoritmos::NumAlgs - 1));
                   else if (c == "medidoCon") s.medidoCon = Ajustes(donde + ".medidoCon");
                   else if (c == "iteraciones") s.iteraciones = int(Entero(donde + ".iteraciones", 0, 1 << 30));
                   else if (c == "estadisticas") estad = Estadisticas(donde + ".estadisticas");
                   else if (c == "puntos") Puntos(donde + ".puntos", s.puntos);
                   else return false;
                   return true;
               });
        // The points against the sizes they were measured at, and the
        // statistics against the points.
        const std::size_t numTams = s.medidoCon.tams.size();
        const std::int32_t mayor = std::max<std::int32_t>(1, s.medidoCon.tams.back());
        s.puntos.ParaCada([&](const TPunto& p) {
            if (p.j < 0 || std::size_t(p.j) >= numTams || p.n > mayor) FueraDeRango(donde + ".puntos");
        });
        s.Recontar();
        if (estad.size() != numTams) Rechazar("las estadísticas de «" + donde + "» no tienen un valor por tamaño");
        for (std::size_t i = 0; i < numTams; i++) {
            const TEstadistica& e = estad[i];
            const TEstadistica& r = s.estad[i];
            if (e.cuenta != r.cuenta || e.suma != r.suma || e.min != r.min || e.max != r.max)
                Rechazar("las estadísticas de «" + donde + "» no coinciden con sus puntos");
        }
        return s;
    }

    std::vector<TEstadistica> Estadisticas(const std::string& donde)
    {
        std::vector<std::int64_t> cuenta;
        std::vector<double> suma, min, max;
        auto Reales = [&](const char* campo) {
            return Lista<double>([&] { return Real(donde + "." + campo, -1e300, 1e300); });
        };
        Campos(donde, {"cuenta", "suma", "minimo", "maximo"}, [&](const std::string& c) {
            if (c == "cuenta") cuenta = Lista<std::int64_t>([&] { return Entero(donde + ".cuenta", 0, std::int64_t{1} << 52); });
            else if (c == "suma") suma = Reales("suma");
            else if (c == "minimo") min = Reales("minimo");
            else if (c == "maximo") max = Reales("maximo");
            else return false;
            return true;
        });
        if (suma.size() != cuenta.size() || min.size() != cuenta.size() || max.size() != cuenta.size())
            Rechazar("las estadísticas de «" + donde + "» no tienen un valor por tamaño");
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
        j.Arreglo([&] {
            TPunto p{};
            int k = 0;
            j.Arreglo([&] {
                switch (k++) {
                case 0: p.n = static_cast<std::int32_t>(Entero(donde, 0, TAlgoritmos::MaxTam)); break;
                case 1: p.j = static_cast<std::int32_t>(Entero(donde, 0, TAlgoritmos::MaxNumTams - 1)); break;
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
        Campos(donde, {"K", "a", "b", "maximoK", "maximoAB", "modoK", "puntoMedio", "visible"},
               [&](const std::string& campo) {
                   if (campo == "K") c.K = Real(donde + ".K", 0, 1e300);
                   else if (campo == "a") c.a = Real(donde + ".a", 0, 5);
                   else if (campo == "b") c.b = Real(donde + ".b", 0, 5);
                   else if (campo == "maximoK") c.maxK = Real(donde + ".maximoK", 1e-7, 1e300);
                   else if (campo == "maximoAB") c.maxAB = int(Entero(donde + ".maximoAB", 1, 5));
                   else if (campo == "modoK") c.modoK = static_cast<TModoK>(Entero(donde + ".modoK", 0, mkAutoMed));
                   else if (campo == "puntoMedio") c.ptoMedio = j.Logico();
                   else if (campo == "visible") c.visible = j.Logico();
                   else return false;
                   return true;
               });
        return c;
    }

    TVistaDoc Vista()
    {
        TVistaDoc v;
        Campos("vista", {"puntos", "medias", "vista3D", "escalaLog", "minMax"}, [&](const std::string& c) {
            bool* campo = c == "puntos" ? &v.puntos : c == "medias" ? &v.medias : c == "vista3D" ? &v.vista3D
                        : c == "escalaLog" ? &v.escalaLog : c == "minMax" ? &v.minMax : nullptr;
            if (!campo) return false;
            *campo = j.Logico();
            return true;
        });
        return v;
    }
};

}  // namespace

TDocumento LeerDocumento(std::istream& entrada)
{
    TJson json(entrada);
    TLectura l{json};
    if (json.Mirar() != '{') Rechazar("no es un archivo JSON de un experimento");
    TDocumento d;
    std::string formato;
    std::int64_t version = 0;
    std::vector<TSerieDoc> series;
    const std::vector<std::string> vistos = l.Campos("", [&](const std::string& c) {
                 if (c == "formato") formato = json.Cadena();
                 else if (c == "version") version = l.Entero("version", 1, 1 << 30);
                 else if (c == "ajustes") d.FAjustes = l.Ajustes("ajustes");
                 else if (c == "reiniciar") d.FReiniciar = json.Logico();
                 else if (c == "iteracion") d.FIteracion = int(l.Entero("iteracion", 0, 1 << 30));
                 else if (c == "generador") d.FSemilla = std::uint32_t(l.Entero("generador", 0, 0xFFFFFFFFLL));
                 else if (c == "congeladas") d.FNumCong = int(l.Entero("congeladas", 0, TDocumento::MaxSeries));
                 else if (c == "series")
                     json.Arreglo([&] {
                         if (series.size() == TDocumento::MaxSeries) Rechazar("tiene más de nueve series");
                         series.push_back(l.Serie("series[" + std::to_string(series.size() + 1) + "]"));
                     });
                 else if (c == "curvas") {
                     int k = 0;
                     json.Arreglo([&] {
                         if (++k > 2) Rechazar("tiene más de dos curvas");
                         d.FCurvas[k] = l.Curva("curvas[" + std::to_string(k) + "]");
                     });
                     if (k != 2) Rechazar("no tiene las dos curvas");
                 } else if (c == "curvaActual") d.FNumCurva = int(l.Entero("curvaActual", 1, 2));
                 else if (c == "unir") d.FUnir = json.Logico();
                 else if (c == "vista") d.FVista = l.Vista();
                 else return false;
                 return true;
             });
    if (!json.Fin()) Rechazar("tiene algo más tras el experimento");
    // What it is comes first: a later version may well lack what this one needs.
    if (formato != "vartelo") Rechazar("no es un experimento de Vartelo");
    if (version > VersionFormato)
        Rechazar("lo escribió una versión más nueva de Vartelo (formato " + std::to_string(version) +
                 "); esta lee hasta el formato " + std::to_string(VersionFormato));
    TLectura::Requerir("", vistos, {"version", "ajustes", "reiniciar", "iteracion", "generador", "congeladas",
                                    "series", "curvas", "curvaActual", "unir", "vista"});
    if (d.FNumCong > static_cast<int>(series.size())) TLectura::FueraDeRango("congeladas");
    d.FNumSel = static_cast<int>(series.size()) - d.FNumCong;
    for (std::size_t s = 0; s < series.size(); s++) d.FSeries[s] = std::move(series[s]);
    for (int p = 1; p <= d.FNumSel; p++) {
        d.Viva(p).titulo.clear();
        if (d.Viva(p).iteraciones != d.FIteracion)
            Rechazar("las series vivas no tienen las iteraciones del experimento");
    }
    return d;
}
