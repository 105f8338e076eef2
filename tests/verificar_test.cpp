// vartelo --verificar: the program itself, run without a display on files
// measured by the engine, genuine and edited.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

#include "archivo.h"
#include "genuino.h"

namespace {

struct TSalidaPrograma {
    int estado;
    std::string texto;  // what it wrote, both outputs
};

// Builds a shell command that removes the display variables, so the program runs without a window,
// and sets LC_ALL to the given locale. "2>&1" merges standard error into the pipe, so the text
// holds both outputs in the order written. The pipe is read in 4096-byte chunks until fread
// returns 0.
TSalidaPrograma Ejecutar(const std::string& argumentos, const char* local = "C")
{
    const std::string orden = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=") + local +
                              " '" VARTELO_PROGRAMA "' " + argumentos + " 2>&1";
    FILE* f = popen(orden.c_str(), "r");
    // The status stays -1 unless the child ends through a normal exit, for example when a signal
    // kills it.
    TSalidaPrograma s{-1, {}};
    char trozo[4096];
    for (std::size_t n; (n = std::fread(trozo, 1, sizeof trozo, f)) > 0;) s.texto.append(trozo, n);
    const int estado = pclose(f);
    // pclose returns a wait status, not the exit code, so the code is taken out with WEXITSTATUS.
    if (WIFEXITED(estado)) s.estado = WEXITSTATUS(estado);
    return s;
}

// The files of this run, apart from any other's.
std::string carpeta;

// Writes the document into this run's folder in binary mode, so no bytes are translated, and
// returns the path for the command line. The callback reports each write's success as a bool.
std::string Guardar(const TDocumento& d, const std::string& nombre)
{
    const std::string ruta = carpeta + nombre;
    std::ofstream f(ruta, std::ios::binary);
    EscribirDocumento(d, [&](const char* datos, std::size_t largo) { return bool(f.write(datos, std::streamsize(largo))); });
    return ruta;
}

// "40123" as Spanish writes it: "40.123".
std::string Agrupado(long v)
{
    std::string t = std::to_string(v);
    // Dots go in from the right, so earlier positions stay valid: for "1234567", i = 4 gives
    // "1234.567", then i = 1 gives "1.234.567", then i = -2 ends the loop.
    for (int i = int(t.size()) - 3; i > 0; i -= 3) t.insert(std::size_t(i), ".");
    return t;
}

struct Verificar : testing::Test {
    // Built once for the whole suite. Each test that edits it works on a copy, so later tests
    // still see the measured values.
    static TDocumento genuino;
    static void SetUpTestSuite()
    {
        std::string plantilla = testing::TempDir() + "verificar-XXXXXX";
        // mkdtemp replaces the XXXXXX in place, hence the writable data(). The trailing slash lets
        // Guardar and the tests simply append a file name.
        carpeta = std::string(mkdtemp(plantilla.data())) + "/";
        genuino = Genuino(*MedidorMotor());
    }
    // Deletes the folder and every file the tests left in it.
    static void TearDownTestSuite() { std::filesystem::remove_all(carpeta); }
};

TDocumento Verificar::genuino;

}  // namespace

// On every core, or on one.
TEST_F(Verificar, UnFicheroGenuino)
{
    const std::string ruta = Guardar(genuino, "genuino.vartelo");
    // Both runs must print the same line with exit 0. Streaming antes into the failure message
    // tells which run failed.
    for (const std::string antes : {"", "--nucleos 1 "}) {
        const TSalidaPrograma s = Ejecutar(antes + "--verificar '" + ruta + "'");
        EXPECT_EQ(s.estado, 0) << antes;
        EXPECT_EQ(s.texto, "Todos los puntos de todas las series son los que mide el programa (5 series, 60 puntos).\n");
    }
}

// Insertion sort's comparisons at 400 in its second iteration, one more than
// measured: named with the numbers as a Spanish locale writes them.
TEST_F(Verificar, UnFicheroRetocado)
{
    // A copy, so the shared genuino stays as measured.
    TDocumento d = genuino;
    TSerieDoc& s = d.FSeries[0];
    std::vector<TPunto> puntos;
    // The points are gathered through ParaCada into a vector, so the one at index 5 can be edited
    // and the series refilled in the same order.
    s.puntos.ParaCada([&](const TPunto& p) { puntos.push_back(p); });
    const long medido = long(puntos[5].y);
    // At least five digits, so the expected text really contains a grouping dot.
    ASSERT_GE(medido, 10000);
    puntos[5].y += 1;
    s.puntos.clear();
    for (const TPunto& p : puntos) s.puntos.push_back(p);
    // Recontar runs after the points are replaced, so whatever it derives from them sees the
    // edited value.
    s.Recontar();
    // Under a Spanish locale the program groups digits with dots, as Agrupado does. Exit code 1
    // means a point differs from its measurement.
    const TSalidaPrograma r = Ejecutar("--verificar '" + Guardar(d, "retocado.vartelo") + "'", "es_ES.UTF-8");
    EXPECT_EQ(r.estado, 1);
    EXPECT_EQ(r.texto, "Serie 1, iteración 2, N = 400: el fichero dice " + Agrupado(medido + 1) + "; medido: " +
                           Agrupado(medido) + "\n");
}

// What cannot be verified is said, and the file is not taken as verified.
TEST_F(Verificar, UnaSerieSinEstados)
{
    TDocumento d = genuino;
    // Index 1 is reported as "Serie 2". The other four series are still checked: 60 points less
    // this series' 12 leaves 48.
    d.FSeries[1].semillas.clear();
    const TSalidaPrograma s = Ejecutar("--verificar '" + Guardar(d, "antiguo.vartelo") + "'");
    EXPECT_EQ(s.estado, 1);
    EXPECT_EQ(s.texto, "Serie 2: no se puede verificar: el fichero no guarda con qué estado del generador empezó cada "
                       "iteración (lo escribió una versión anterior de Vartelo).\n"
                       "Los puntos de las demás series son los que mide el programa (4 series, 48 puntos).\n");
}

TEST_F(Verificar, UnFicheroQueNoSeLee)
{
    // A missing file and a file that is not a document both end with exit code 2.
    const std::string falta = carpeta + "no-esta.vartelo";
    TSalidaPrograma s = Ejecutar("--verificar '" + falta + "'");
    EXPECT_EQ(s.estado, 2);
    EXPECT_EQ(s.texto, "No se pudo abrir «" + falta + "»: no existe.\n");

    const std::string texto = carpeta + "texto.vartelo";
    std::ofstream(texto) << "hola\n";
    s = Ejecutar("--verificar '" + texto + "'");
    EXPECT_EQ(s.estado, 2);
    // For the text file only the prefix is compared; rfind(..., 0) == 0 holds just when the output
    // starts with it.
    EXPECT_EQ(s.texto.rfind("No se pudo abrir «" + texto + "»: ", 0), 0u) << s.texto;
}

// Refused before anything is read, without a display too.
TEST_F(Verificar, OpcionesMalas)
{
    // Only the start of each output is compared. The third message goes on with an upper bound
    // that is not fixed here.
    const std::pair<std::string, std::string> casos[] = {
        {"--verificar", "Uso: vartelo --verificar fichero.vartelo\n"},
        {"--verificar x.vartelo --comprobar", "Opción desconocida: «--comprobar».\n"},
        {"--nucleos 0 --verificar x.vartelo", "--nucleos: escriba un número de núcleos de 1 a "},
    };
    for (const auto& [argumentos, texto] : casos) {
        const TSalidaPrograma s = Ejecutar(argumentos);
        EXPECT_EQ(s.estado, 2) << argumentos;
        EXPECT_EQ(s.texto.rfind(texto, 0), 0u) << argumentos << ": " << s.texto;
    }
}
