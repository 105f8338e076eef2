// The experiment's document, its changes and its file, without any window.
#include <gtest/gtest.h>

#include <sstream>

#include "archivo.h"
#include "cambios.h"
#include "experimento.h"
#include "mensaje.h"
#include "tabla.h"
#include "textos.h"

namespace {

// A series of algorithm a with k points per size, values from v0 on.
TSerieDoc Serie(int a, const TAjustesMedida& ajustes, int k, double v0)
{
    // The series is built with no points; the loops then add k rounds of one point per size, so
    // the points run round by round, each round over all sizes in order.
    TSerieDoc s = TSerieDoc::Nueva(a, ajustes, {a});
    for (int i = 0; i < k; i++)
        for (int j = 0; j < static_cast<int>(ajustes.tams.size()); j++) {
            // The value is v0 + 0.1·i + j, and for sizes past the first the size is one less on
            // odd rounds. With tams {0, 5, 17}, v0 = 1/3, i = 0 and j = 2, this is value
            // 2.3333333333333335 at size 17, the point the hostile cases search for as "[17, 2,
            // 2.3333333333333335]".
            const TPunto p{v0 + 0.1 * i + j, ajustes.tams[j] - (j > 0 ? i % 2 : 0), j};
            s.puntos.push_back(p);
            // Statistics are counted alongside each point, because the reader refuses a series
            // whose "cuenta" per size does not match its points, as the "estadisticas" case shows.
            s.estad[j].Contar(p);
        }
    // Rounds and seeds match the k rounds just added: one seed per round, numbered from 0.
    s.iteraciones = k;
    for (int i = 0; i < k; i++) s.semillas.push_back(std::uint32_t(i));
    return s;
}

// Two frozen series and two live ones, curves and view set: every field of
// the document away from its default.
TDocumento Lleno()
{
    TDocumento d;
    // The exact text "[0, 5, 17]" that these sizes write is what the size cases of the hostile
    // suites replace.
    d.FAjustes.tams = {0, 5, 17};
    // The two frozen series get settings that differ from the document's own in every measuring
    // field, so the file must keep each series' settings apart from the experiment's.
    TAjustesMedida otros = d.FAjustes;
    otros.medida = mSumaPonderada;
    otros.pesos = {2, 0.5, 0};
    otros.tipoIni = tiCasiOrdenado;
    otros.paramIni = 12.5;
    otros.nube = false;
    // Algorithm 13 over three rounds gives "cuenta": [3, 3, 3]. The "algoritmo" case shows 14 is
    // already out of range.
    d.FSeries[0] = Serie(13, otros, 3, 1.0 / 3);
    // Quotes, a backslash, a non-ASCII letter and a line break in one title make the writer escape
    // each of them.
    d.FSeries[0].titulo = "Alg. 1: Ordenación Dos Tercios [\"raro\" \\ \u00e1\n]";
    // A single round with values near 1e15 checks that large reals come back unchanged.
    d.FSeries[1] = Serie(2, otros, 1, 1e15);
    d.FSeries[1].titulo = "Alg. 2";
    // The first two slots are frozen; the live series follow at index 2 onwards.
    d.FNumCong = 2;
    d.FSeries[0].grupo = {13, 2};
    // The seeds include the largest 32-bit value and repeats, so seeds are read back as unsigned
    // values and kept in order, duplicates included.
    d.FSeries[0].semillas = {7, 0xFFFFFFFFu, 7, 7};
    d.FSeries[0].prediccion = {"n^2.71", true, 1e9, true, "ambiguo: n^2.71 o n^3", true, 9.5e8};
    // Each live series has two rounds, matching FIteracion = 2 below. The "iteraciones" case shows
    // that raising only the experiment's count to 3 is refused.
    d.FSeries[2] = Serie(0, d.FAjustes, 2, 0);
    // A prediction with empty texts but some flags set checks that empty strings and a 0.5 value
    // round-trip like any other.
    d.FSeries[2].prediccion = {"", true, 0.5, false, "", false, 0};
    // A value near the bottom of the double range, 7e-300, must survive writing and reading.
    d.FSeries[3] = Serie(6, d.FAjustes, 2, 7e-300);
    d.FSeries[3].prediccion.ley = "n·lg n";
    // Two live series, so with two frozen ones the document holds four series.
    d.FNumSel = 2;
    d.FSemillaInicial = 123456789u;
    d.FEnunciado = "Mida «inserción» y <b>fusión</b>.\nSemilla: 123456789";
    d.FIteracion = 2;
    d.FReiniciar = true;
    // The seed is above the largest signed 32-bit value, so it must be kept as unsigned.
    d.FSemilla = 4000000000u;
    d.FCurvas[1] = {0.25, 2.5, 1, 40, 3, mkAutoMed, true, true};
    d.FCurvas[2].visible = true;
    d.FNumCurva = 2;
    d.FUnir = true;
    // Every flag of the view is set to something other than its default, along with a count and a
    // law text, so a lost field would show up in the round trip.
    d.FVista = {true, true, false, true, true, true, 500, "n^1.25"};
    return d;
}

// The writer hands out its text in chunks; this sink accepts every chunk, appends it, and expects
// the whole write to report success.
std::string Escribir(const TDocumento& d)
{
    std::string texto;
    // The sink returns true, since a false reply makes the whole write fail, as
    // SoloLoQueSeEscribeEnteroCuenta shows.
    EXPECT_TRUE(EscribirDocumento(d, [&](const char* datos, std::size_t largo) {
        texto.append(datos, largo);
        return true;
    }));
    return texto;
}

// A refused file comes out as an exception from LeerDocumento. The hostile tests catch it through
// Mensaje, and the fuzzer catches it as EVartelo.
TDocumento Leer(const std::string& texto)
{
    std::istringstream entrada(texto);
    return LeerDocumento(entrada);
}

// The file of the full document with one piece of its text replaced.
std::string Cambiado(const std::string& que, const std::string& por)
{
    std::string texto = Escribir(Lleno());
    // Only the first occurrence is replaced. When the piece is missing, the check fails and names
    // it, so a case can never quietly test the untouched file.
    const std::size_t i = texto.find(que);
    EXPECT_NE(i, std::string::npos) << que;
    if (i != std::string::npos) texto.replace(i, que.size(), por);
    return texto;
}

// The file of the full document with the title of its second series
// written as json.
std::string ConTitulo(const std::string& json) { return Cambiado("\"Alg. 2\"", json); }

// The file numbers series from 1, so the second slot, FSeries[1], is «series[2]» in messages.
const std::string TituloLargo = "el texto de «series[2].titulo» tiene más de 500 caracteres",
                  TituloNoUtf8 = "el texto de «series[2].titulo» no es UTF-8 válido";

// t, n times over.
std::string Veces(const std::string& t, int n)
{
    // Repeating a two-byte letter makes the byte count differ from the character count: 501 copies
    // of "á" are 1002 bytes but 501 characters.
    std::string v;
    for (int i = 0; i < n; i++) v += t;
    return v;
}

}  // namespace

TEST(Archivo, IdaYVueltaSinPerderNada)
{
    const TDocumento d = Lleno();
    // Equality compares the documents field by field, so anything the file loses or alters fails
    // here, for both the full document and the default one.
    EXPECT_EQ(Leer(Escribir(d)), d);
    EXPECT_EQ(Leer(Escribir(TDocumento())), TDocumento());
}

// A saved experiment goes on after opening as if the program had never
// closed: the same random keys, the same running means.
TEST(Archivo, ElPasoTrasAbrirSigueIgual)
{
    // The members are built in declaration order, so the experiment is built after the document
    // and the measurer it is given.
    struct TSesion {
        TDocumento doc;
        std::unique_ptr<TMedidor> medidor = MedidorMotor();
        TExperimento e{doc, *medidor};
        void Paso()
        {
            bool fin = false;
            // The callback does nothing. Instead, the loop below keeps calling Recoger until the
            // iteration reports any end other than still running.
            e.ComenzarIteracion([] {});
            while (!fin) fin = e.Recoger().fin != TFinIteracion::EnCurso;
        }
    };
    TSesion a;
    a.doc.FAjustes.tams = {10, 60, 110};
    // Two algorithms, 0 and 10, are selected as live series before any step is taken.
    TCambioSeleccion(a.doc, "", {0, 10}).Hacer(a.doc);
    a.Paso();
    a.Paso();
    TSesion b;
    // Only the document is replaced. Session b keeps its own measurer and its experiment on b.doc,
    // so what follows comes from the file's contents alone.
    b.doc = Leer(Escribir(a.doc));
    // One more step each: equal documents afterwards mean the file kept everything the next step
    // draws on, such as seeds and running statistics.
    a.Paso();
    b.Paso();
    EXPECT_EQ(b.doc, a.doc);
    // Two steps before the save plus one after make three iterations.
    EXPECT_EQ(b.doc.FIteracion, 3);
}

struct CasoHostil {
    // nombre names the case in test output, texto is the file fed to the reader, and mensaje is
    // the exact refusal expected.
    std::string nombre, texto, mensaje;
};

std::ostream& operator<<(std::ostream& os, const CasoHostil& c) { return os << c.nombre; }

class ArchivoHostil : public testing::TestWithParam<CasoHostil> {};

TEST_P(ArchivoHostil, SeRechazaDiciendoPorQue)
{
    // The expected message must match exactly, so every wording and field path in the reader's
    // messages is fixed by these cases.
    EXPECT_EQ(Mensaje([&] { Leer(GetParam().texto); }), GetParam().mensaje);
}

// The byte offsets 380 and 140 are positions in the file that Lleno writes, so a change to the
// writer's layout or to Lleno moves them. "truncado" keeps the first 900 bytes. In "diez_series",
// the nine empty objects come first, so the error concerns the first of them, which lacks its
// title. "anidado" nests 200 lists inside a field the reader does not know.
INSTANTIATE_TEST_SUITE_P(Casos, ArchivoHostil, testing::Values(
    CasoHostil{"vacio", "", "no es un archivo JSON de un experimento"},
    CasoHostil{"texto", "Hola, mundo", "no es un archivo JSON de un experimento"},
    CasoHostil{"otro_json", "{\"nombre\": \"x\"}", "no es un experimento de Vartelo"},
    CasoHostil{"otro_formato", Cambiado("\"vartelo\"", "\"tiled\""), "no es un experimento de Vartelo"},
    CasoHostil{"version_nueva", Cambiado("\"version\": 1", "\"version\": 2"),
               "lo escribió una versión más nueva de Vartelo (formato 2); esta lee hasta el formato 1"},
    CasoHostil{"truncado", Escribir(Lleno()).substr(0, 900), "el archivo está incompleto"},
    CasoHostil{"roto", Cambiado("\"congeladas\": 2,", "\"congeladas\": 2,,"),
               "no es un archivo JSON válido (carácter inesperado tras el byte 380)"},
    CasoHostil{"tamano_negativo", Cambiado("\"tamanos\": [0, 5, 17]\n  }", "\"tamanos\": [-3, 5, 17]\n  }"),
               "el valor de «ajustes.tamanos» está fuera de rango"},
    CasoHostil{"tamano_enorme", Cambiado("\"tamanos\": [0, 5, 17]\n  }", "\"tamanos\": [0, 5, 1e12]\n  }"),
               "el valor de «ajustes.tamanos» está fuera de rango"},
    CasoHostil{"tamanos_desordenados", Cambiado("\"tamanos\": [0, 5, 17]\n  }", "\"tamanos\": [5, 0, 17]\n  }"),
               "«ajustes.tamanos» no es una lista de tamaños creciente"},
    CasoHostil{"nan", Cambiado("\"parametro\": 0", "\"parametro\": NaN"),
               "no es un archivo JSON válido (carácter inesperado tras el byte 140)"},
    CasoHostil{"infinito", Cambiado("\"parametro\": 0", "\"parametro\": 1e999"),
               "hay un número fuera del rango de los reales: 1e999"},
    CasoHostil{"algoritmo", Cambiado("\"algoritmo\": 13", "\"algoritmo\": 14"),
               "el valor de «series[1].algoritmo» está fuera de rango"},
    CasoHostil{"diez_series", Cambiado("\"series\": [", "\"series\": [{}, {}, {}, {}, {}, {}, {}, {}, {},"),
               "falta el campo «titulo» en «series[1]»"},
    CasoHostil{"congeladas", Cambiado("\"congeladas\": 2", "\"congeladas\": 5"),
               "el valor de «congeladas» está fuera de rango"},
    CasoHostil{"estadisticas", Cambiado("\"cuenta\": [3, 3, 3]", "\"cuenta\": [3, 2, 3]"),
               "las estadísticas de «series[1]» no coinciden con sus puntos"},
    CasoHostil{"punto_de_otro_tamano", Cambiado("[17, 2, 2.3333333333333335]", "[17, 3, 2.3333333333333335]"),
               "el valor de «series[1].puntos» está fuera de rango"},
    CasoHostil{"iteraciones", Cambiado("\"iteracion\": 2", "\"iteracion\": 3"),
               "las series vivas no tienen las iteraciones del experimento"},
    CasoHostil{"anidado", "{\"otro\": " + std::string(200, '[') + std::string(200, ']') + "}",
               "los datos están anidados a demasiada profundidad"}));

// Every text of the file within its limit, whatever path its characters take
// through the reader: plain, escaped or of several bytes.
INSTANTIATE_TEST_SUITE_P(Textos, ArchivoHostil, testing::Values(
    CasoHostil{"titulo_largo", ConTitulo("\"" + std::string(100001, 'x') + "\""), TituloLargo},
    CasoHostil{"titulo_largo_de_acentos", ConTitulo("\"" + Veces("\xc3\xa1", 501) + "\""), TituloLargo},
    CasoHostil{"titulo_largo_de_escapes", ConTitulo("\"" + Veces("\\u00e1", 501) + "\""), TituloLargo},
    CasoHostil{"formato_largo", Cambiado("\"vartelo\"", "\"" + std::string(101, 'v') + "\""),
               "el texto de «formato» tiene más de 100 caracteres"},
    CasoHostil{"nombre_largo", Cambiado("\"formato\"", "\"" + std::string(101, 'f') + "\": 0, \"formato\""),
               "el nombre de un campo tiene más de 100 caracteres"},
    CasoHostil{"nombre_largo_en_serie",
               Cambiado("\"algoritmo\": 13", "\"" + std::string(101, 'a') + "\": 0, \"algoritmo\": 13"),
               "el nombre de un campo de «series[1]» tiene más de 100 caracteres"},
    CasoHostil{"texto_desconocido_largo",
               Cambiado("\"unir\"", "\"nota\": [1, {\"x\": \"" + std::string(100001, 'n') + "\"}], \"unir\""),
               "el texto de «nota» tiene más de 100000 caracteres"}));

// A byte that is not part of a UTF-8 character, in any text, with the field named.
INSTANTIATE_TEST_SUITE_P(Utf8, ArchivoHostil, testing::Values(
    CasoHostil{"byte_suelto", ConTitulo("\"Alg. \xff\""), TituloNoUtf8},
    CasoHostil{"continuacion_suelta", ConTitulo("\"Alg. \x80\""), TituloNoUtf8},
    CasoHostil{"forma_larga", ConTitulo("\"\xc0\xaf\""), TituloNoUtf8},
    CasoHostil{"sustituto_en_bytes", ConTitulo("\"\xed\xa0\x80\""), TituloNoUtf8},
    CasoHostil{"mas_alla_de_10FFFF", ConTitulo("\"\xf4\x90\x80\x80\""), TituloNoUtf8},
    CasoHostil{"caracter_cortado", ConTitulo("\"Alg. \xe2\x82\""), TituloNoUtf8},
    CasoHostil{"caracter_de_mas", ConTitulo("\"\xc3\xa1\xa1\""), TituloNoUtf8},
    CasoHostil{"medio_par_alto", ConTitulo("\"\\ud800\""), TituloNoUtf8},
    CasoHostil{"medio_par_alto_y_escape", ConTitulo("\"\\ud800\\n\""), TituloNoUtf8},
    CasoHostil{"medio_par_bajo", ConTitulo("\"\\udc00\""), TituloNoUtf8},
    CasoHostil{"en_formato", Cambiado("\"vartelo\"", "\"vartelo\xff\""), "el texto de «formato» no es UTF-8 válido"},
    CasoHostil{"en_un_nombre", Cambiado("\"K\"", "\"\xffK\""), "el nombre de un campo de «curvas[1]» no es UTF-8 válido"},
    CasoHostil{"en_un_campo_desconocido", Cambiado("\"unir\"", "\"nota\": {\"x\": \"\xff\"}, \"unir\""),
               "el texto de «nota» no es UTF-8 válido"}));

// A value of another kind than its field's, named with the kind expected.
INSTANTIATE_TEST_SUITE_P(Tipos, ArchivoHostil, testing::Values(
    CasoHostil{"texto_por_numero", Cambiado("\"version\": 1", "\"version\": \"1\""),
               "el valor de «version» debe ser un número"},
    CasoHostil{"nulo_por_numero", Cambiado("\"algoritmo\": 13", "\"algoritmo\": null"),
               "el valor de «series[1].algoritmo» debe ser un número"},
    CasoHostil{"numero_por_logico", Cambiado("\"reiniciar\": true", "\"reiniciar\": 1"),
               "el valor de «reiniciar» debe ser true o false"},
    CasoHostil{"texto_por_logico", Cambiado("\"puntos\": true", "\"puntos\": \"true\""),
               "el valor de «vista.puntos» debe ser true o false"},
    CasoHostil{"numero_por_texto", ConTitulo("2"), "el valor de «series[2].titulo» debe ser un texto"},
    CasoHostil{"nulo_por_texto", Cambiado("\"vartelo\"", "null"), "el valor de «formato» debe ser un texto"},
    CasoHostil{"objeto_por_lista", Cambiado("\"series\": [", "\"series\": {\"a\": [1]}, \"otras\": ["),
               "el valor de «series» debe ser una lista"},
    CasoHostil{"texto_por_lista", Cambiado("\"tamanos\": [0, 5, 17]\n  }", "\"tamanos\": \"0, 5, 17\"\n  }"),
               "el valor de «ajustes.tamanos» debe ser una lista"},
    CasoHostil{"lista_por_objeto", Cambiado("\"unir\": true", "\"vista\": [{}], \"unir\": true"),
               "el valor de «vista» debe ser un objeto"},
    CasoHostil{"nulo_por_objeto", Cambiado("\"curvas\": [\n", "\"curvas\": [null, \n"),
               "el valor de «curvas[1]» debe ser un objeto"},
    CasoHostil{"objeto_por_punto", Cambiado("[17, 2, 2.3333333333333335]", "{\"N\": 17}"),
               "el valor de «series[1].puntos» debe ser una lista"},
    CasoHostil{"texto_en_punto", Cambiado("[17, 2, 2.3333333333333335]", "[17, 2, \"2.3\"]"),
               "el valor de «series[1].puntos» debe ser un número"},
    // Of another kind and not even JSON: what is wrong with it comes first.
    CasoHostil{"otro_tipo_roto", Cambiado("\"reiniciar\": true", "\"reiniciar\": [1, }"),
               "no es un archivo JSON válido (carácter inesperado tras el byte 211)"}));

// What stays within the limits is read as it was written, markup and all:
// showing it as plain text is the windows' concern.
struct CasoTitulo {
    // json is the title as written in the file, escapes included; titulo is the text expected in
    // memory once read.
    std::string nombre, json, titulo;
};

std::ostream& operator<<(std::ostream& os, const CasoTitulo& c) { return os << c.nombre; }

class ArchivoAlLimite : public testing::TestWithParam<CasoTitulo> {};

TEST_P(ArchivoAlLimite, SeLeeTalCual)
{
    // The title of the second series is replaced, then checked as read. It is written again
    // afterwards to check it comes back unchanged.
    const TDocumento d = Leer(ConTitulo(GetParam().json));
    EXPECT_EQ(d.FSeries[1].titulo, GetParam().titulo);
    EXPECT_EQ(Leer(Escribir(d)), d);
}

INSTANTIATE_TEST_SUITE_P(Casos, ArchivoAlLimite, testing::Values(
    CasoTitulo{"marcas", "\"<img src=\\\"/dev/zero\\\"><b>x</b>&amp;\"", "<img src=\"/dev/zero\"><b>x</b>&amp;"},
    CasoTitulo{"formula", "\"=1+2\"", "=1+2"},
    CasoTitulo{"quinientos", "\"" + std::string(500, 'x') + "\"", std::string(500, 'x')},
    CasoTitulo{"quinientos_acentos", "\"" + Veces("\xc3\xa1", 500) + "\"", Veces("\xc3\xa1", 500)},
    CasoTitulo{"quinientos_escapes", "\"" + Veces("\\u00e1", 500) + "\"", Veces("\xc3\xa1", 500)},
    CasoTitulo{"cuatro_bytes", "\"\xf0\x9f\x98\x80\\ud83d\\ude00\xf4\x8f\xbf\xbf\"",
               "\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf4\x8f\xbf\xbf"},
    CasoTitulo{"nulo_y_control", "\"a\\u0000\\u001f\"", std::string("a\0\x1f", 3)}));

// Unknown fields within the limits are passed over.
TEST(Archivo, CamposDesconocidosAlLimite)
{
    // A name of exactly 100 characters and a text of exactly 100000, the limits whose next value
    // up the Textos cases refuse.
    const std::string nombre = "\"" + std::string(100, 'c') + "\"", texto = "\"" + std::string(100000, 't') + "\"";
    // The unknown field holds a list with a text and an object, and it is dropped entirely: the
    // result equals the document as built.
    EXPECT_EQ(Leer(Cambiado("\"unir\"", nombre + ": [" + texto + ", {" + nombre + ": null}], \"unir\"")), Lleno());
}

// Whatever a title holds in memory, the file written is UTF-8: a byte that
// is no character's becomes U+FFFD.
TEST(Archivo, SoloEscribeUtf8)
{
    TDocumento d = Lleno();
    // The literal is split in two because "\xffb" would be read as one hex escape taking in the b.
    // The trailing "\xc3" starts a character that never finishes.
    d.FSeries[1].titulo = "a\xff" "b\xc3";
    // Both the stray byte and the unfinished one become the three bytes EF BF BD.
    EXPECT_EQ(Leer(Escribir(d)).FSeries[1].titulo, "a\xef\xbf\xbd" "b\xef\xbf\xbd");
}

// Over the limit of nine series, the reading stops at the tenth.
TEST(Archivo, MasDeNueveSeries)
{
    TDocumento d;
    // One live series of algorithm 0 under the default settings gives a small file whose single
    // series can be copied.
    d.FSeries[0] = TSerieDoc::Nueva(0, d.FAjustes, {0});
    d.FNumSel = 1;
    std::string texto = Escribir(d);
    // "    {" and "\n    }" are the indentation the writer gives a series object inside the list;
    // adding 6, the length of "\n    }", ends the slice after its closing brace.
    const std::size_t desde = texto.find("    {"), hasta = texto.find("\n    }", desde) + 6;
    const std::string serie = texto.substr(desde, hasta - desde);
    // Every copy is inserted right after the original. Since all copies are the same, the order
    // does not matter, and the list ends up with ten series.
    for (int k = 0; k < 9; k++) texto.insert(hasta, ",\n" + serie);
    EXPECT_EQ(Mensaje([&] { Leer(texto); }), "tiene más de nueve series");
}

TEST(Archivo, SoloLoQueSeEscribeEnteroCuenta)
{
    int trozos = 0;
    // On the first chunk, ++trozos < 1 is already false, so the sink refuses it and the write must
    // report failure.
    EXPECT_FALSE(EscribirDocumento(Lleno(), [&](const char*, std::size_t) { return ++trozos < 1; }));
    TDocumento grande;
    // 3000 rounds over the default sizes give the 150000 points that the progress check expects as
    // its total.
    grande.FSeries[0] = Serie(0, grande.FAjustes, 3000, 1);  // 150 000 points
    grande.FNumSel = 1;
    std::int64_t visto = 0;
    // The progress callback receives points done and the total. Once it returns false, writing
    // stops and also reports failure.
    EXPECT_FALSE(EscribirDocumento(
        grande, [](const char*, std::size_t) { return true; },
        [&](std::int64_t hechos, std::int64_t total) {
            visto = hechos;
            EXPECT_EQ(total, 150000);
            return hechos < 100000;
        }));
    // The last report seen is 131072, the first at or above 100000. All earlier reports were below
    // it, so no report falls between 100000 and 131072.
    EXPECT_EQ(visto, 131072);
}

// ---------------------------------------------------------------------------
// Changes: each undone gives back the document exactly as it was, and made
// again gives the same one as the first time.

struct CasoCambio {
    std::string nombre;
    // The change is built from the document it will act on, since some constructors, like the
    // selection and curve ones, take the document.
    std::function<std::unique_ptr<TCambio>(const TDocumento&)> crear;
};

std::ostream& operator<<(std::ostream& os, const CasoCambio& c) { return os << c.nombre; }

class Cambios : public testing::TestWithParam<CasoCambio> {};

TEST_P(Cambios, DeshacerYRehacerSonExactos)
{
    TDocumento d = Lleno();
    const TDocumento antes = d;
    std::unique_ptr<TCambio> c = GetParam().crear(d);
    c->Hacer(d);
    const TDocumento despues = d;
    // Without this check, a change that did nothing would pass undo and redo trivially.
    EXPECT_FALSE(despues == antes);
    c->Deshacer(d);
    // Undo must restore every field, not just the ones the change is about.
    EXPECT_EQ(d, antes);
    c->Hacer(d);
    // Redo after undo must give exactly the same state as the first time.
    EXPECT_EQ(d, despues);
}

INSTANTIATE_TEST_SUITE_P(Todos, Cambios, testing::Values(
    CasoCambio{"marcar", [](const TDocumento& d) { return std::make_unique<TCambioSeleccion>(d, "Marcar", std::vector<int>{0, 3, 6}); }},
    CasoCambio{"desmarcar", [](const TDocumento& d) { return std::make_unique<TCambioSeleccion>(d, "Desmarcar", std::vector<int>{}); }},
    CasoCambio{"medida", [](const TDocumento& d) {
        TAjustesMedida a = d.FAjustes;
        // Move counting replaces the default measure, which the titles elsewhere show as
        // comparisons.
        a.medida = mMovimientos;
        return std::make_unique<TCambioAjustes>("Cambiar medida", a);
    }},
    CasoCambio{"tamanos", [](const TDocumento& d) {
        TAjustesMedida a = d.FAjustes;
        // Two sizes instead of Lleno's three, so the change also alters how many sizes the
        // settings hold.
        a.tams = {1, 2};
        return std::make_unique<TCambioAjustes>("Cambiar tamaños", a);
    }},
    CasoCambio{"congelar", [](const TDocumento&) { return std::make_unique<TCambioCongelar>(','); }},
    CasoCambio{"descongelar", [](const TDocumento&) { return std::make_unique<TCambioDescongelar>(); }},
    CasoCambio{"reiniciar", [](const TDocumento&) { return std::make_unique<TCambioReinicio>(); }},
    CasoCambio{"curvas", [](const TDocumento& d) {
        // Both states are copies of the current curves; only the after state has curve 2's K
        // changed.
        TCambioCurvas::TCurvas c = TCambioCurvas::TCurvas::De(d);
        c.curvas[2].K = 3;
        return std::make_unique<TCambioCurvas>("Cambiar curva", TCambioCurvas::TCurvas::De(d), c);
    }},
    CasoCambio{"vista", [](const TDocumento&) { return std::make_unique<TCambioValor<TVistaDoc>>("Gráficos 3D", &TDocumento::FVista, TVistaDoc{true, true, true, true, true, true, 100, "n^2"}, aVista); }},
    CasoCambio{"enunciado", [](const TDocumento&) { return std::make_unique<TCambioValor<std::string>>("Enunciado", &TDocumento::FEnunciado, std::string("Otra práctica"), 0u); }},
    CasoCambio{"semilla", [](const TDocumento&) { return std::make_unique<TCambioSemilla>("Semilla 5", 5); }},
    CasoCambio{"predicciones", [](const TDocumento&) {
        // A prediction with only a law and a default one.
        return std::make_unique<TCambioPredicciones>("Predecir", std::vector<TPrediccion>{{"n^2", false, 0, false, "", false, 0}, {}});
    }}));

// An iteration is undone before it is made again: its change is pushed once
// it is already in the document.
TEST(Cambios, IteracionYaHecha)
{
    TDocumento d = Lleno();
    // Changing the arguments means retracing these numbers: with them, undo leaves 3 and 4 points
    // in the two live series and an iteration count of 1.
    TCambioIteracion c({3, 4}, true, 1);
    const TDocumento hecho = d;
    c.Deshacer(d);
    EXPECT_EQ(d.FSeries[2].puntos.size(), 3u);
    EXPECT_EQ(d.FSeries[3].puntos.size(), 4u);
    EXPECT_EQ(d.FIteracion, 1);
    EXPECT_EQ(d.FSeries[2].estad[0].cuenta, 1);
    c.Hacer(d);
    // Redo must put back exactly the points and statistics that undo removed.
    EXPECT_EQ(d, hecho);
}

TEST(Cambios, LimiteDeNueve)
{
    TDocumento d = Lleno();
    // Lleno already has two frozen series, so eight more would make ten; the limit counts frozen
    // and selected series together.
    EXPECT_EQ(Mensaje([&] { TCambioSeleccion(d, "", {0, 1, 2, 3, 4, 5, 6, 7}); }),
              "¡No se pueden comparar más de 9 algoritmos!");
    // Seven more make nine, and building the change must not throw.
    TCambioSeleccion(d, "", {0, 1, 2, 3, 4, 5, 6});
}

// The title line tells what the next iteration measures; what the points
// were measured with goes with the points.
TEST(Documento, RotulosTrasCambiarLaMedida)
{
    TDocumento d;
    TCambioSeleccion(d, "", {1}).Hacer(d);
    // A point is added without counting it, enough for the series to have something measured
    // before the measure changes.
    d.Viva(1).puntos.push_back({49000050, 9900, 0});
    TAjustesMedida a = d.FAjustes;
    a.medida = mMovimientos;
    // Changing the measure with a point already measured turns on the restart flag and marks the
    // live series as out of date.
    TCambioAjustes("Cambiar medida", a).Hacer(d);
    EXPECT_TRUE(d.FReiniciar);
    EXPECT_TRUE(d.Desfasada(1));
    // The title adds what the next iteration will measure, while the points' description keeps
    // what they were measured with.
    EXPECT_EQ(d.Titulo(0, ','), "Alg. 1: Ordenación Selección [Comp PA] → próxima: [Movs PA]");
    EXPECT_EQ(d.DescripcionPuntos(0, ','), "Alg. 1: Ordenación Selección [Comp PA]");
    EXPECT_EQ(MedidaEnPalabras(d.Viva(1).medidoCon, ','), "Comparaciones");
    // Frozen, the series keeps the name of what it measured.
    TCambioCongelar(',').Hacer(d);
    EXPECT_EQ(d.Titulo(0, ','), "Alg. 1: Ordenación Selección [Comp PA]");
}

TEST(Documento, TextosDeLaMedida)
{
    TAjustesMedida a;
    a.medida = mSumaPonderada;
    a.pesos = {2, 0.5, 5};
    a.tipoIni = tiAzarRango;
    a.paramIni = 2.5;
    // The character passed in is the decimal mark. This initialization shows its parameter with
    // two decimals (2,50), while the nearly sorted one below shows one decimal and a percent sign
    // (5,0 %).
    EXPECT_EQ(TextoMedida(a, ','), "Suma Pond. 2·C+0,5·M+5·L VA 2,50");
    EXPECT_EQ(MedidaEnPalabras(a, ','), "Suma ponderada (2·C+0,5·M+5·L)");
    EXPECT_EQ(InicializacionEnPalabras(a, '.'), "Valores al azar (rango <> tamaño), factor 2.50");
    a.medida = mTiempo;
    a.tipoIni = tiCasiOrdenado;
    a.paramIni = 5;
    EXPECT_EQ(TextoMedida(a, ','), "TiempoORD 5,0 %");
}

// What the model writes goes through the program's translator, which may
// place the values of a text elsewhere; without one it stays Spanish.
TEST(Documento, TextosEnOtroIdioma)
{
    // The translator receives a context and a text. It reorders the title pattern and prefixes
    // every other text with its context, so each translated piece can be told apart in the
    // results.
    Traductor = [](const char* contexto, const char* texto) {
        return std::string(texto) == "Alg. %1: %2 [%3]" ? "%2 #%1 [%3]" : std::string(contexto) + ":" + texto;
    };
    TAjustesMedida a;
    std::string mensaje;
    try {
        // A minimum above the maximum is refused, and its message goes through the translator.
        ListaTams(5, 1, 1);
    } catch (const EVartelo& e) {
        mensaje = e.what();
    }
    const std::string titulo = LineaTitulo(3, 6, a, ',');
    // It is cleared before the checks, so no later test runs with it whatever these checks find.
    Traductor = nullptr;
    EXPECT_EQ(titulo, "Algoritmos:Ordenación Fusión #3 [Medidas:Comp Textos:PA]");
    EXPECT_EQ(mensaje, "Mensajes:¡El mínimo no puede ser mayor que el máximo!");
    // With no translator, the title is built in Spanish from the original pattern.
    EXPECT_EQ(LineaTitulo(3, 6, a, ','), "Alg. 3: Ordenación Fusión [Comp PA]");
}

TEST(Documento, Completar)
{
    // %n takes the n-th value, counting from 1. A lone or trailing % is kept, and %3 with only one
    // value stays as written.
    EXPECT_EQ(Completar("%1 o %2", {"n", "n²"}), "n o n²");
    EXPECT_EQ(Completar("%2 antes que %1", {"a", "b"}), "b antes que a");
    EXPECT_EQ(Completar("error %1 %", {"5"}), "error 5 %");
    EXPECT_EQ(Completar("%1%", {"5"}), "5%");
    EXPECT_EQ(Completar("%3 sin valor", {"x"}), "%3 sin valor");
}

// Points move between a series and an undo entry in whole blocks; a copy
// taken to be written keeps what it saw while the series grows.
TEST(Puntos, BloquesCompartidos)
{
    TPuntos p;
    for (int i = 0; i < 10000; i++) p.push_back({double(i), i, 0});
    // The copy must keep its 10000 points when the original grows.
    const TPuntos copia = p;
    p.push_back({-1, 0, 0});
    EXPECT_EQ(copia.size(), 10000u);
    EXPECT_EQ(copia[9999].y, 9999);
    // Cortar keeps the first 4096 points and returns the rest: 10001 − 4096 = 5905, starting with
    // the point whose y is 4096.
    TPuntos resto = p.Cortar(4096);
    EXPECT_EQ(p.size(), 4096u);
    EXPECT_EQ(resto.size(), 5905u);
    EXPECT_EQ(resto[0].y, 4096);
    // Cutting 5000 off the rest leaves 905 points in the tail, the last of which, index 904, is
    // the extra point with y = −1.
    TPuntos cola = resto.Cortar(5000);
    EXPECT_EQ(cola[904].y, -1);
    // Appending both pieces back in order must rebuild the original sequence exactly.
    p.Anadir(resto);
    p.Anadir(cola);
    TPuntos esperado = copia;
    esperado.push_back({-1, 0, 0});
    EXPECT_EQ(p, esperado);
}

// The data as a table: points in the order measured, means of the sizes
// measured, curves; named by what they were measured with.
TEST(Tabla, FilasYCampos)
{
    TDocumento d;
    d.FAjustes.tams = {10, 20};
    d.FAjustes.tipoIni = tiOrdenado;
    // Algorithm 4 is Shell sort, whose name holds a comma, so a comma-separated table has to quote
    // it.
    TCambioSeleccion(d, "", {4}).Hacer(d);
    for (const TPunto& p : {TPunto{9, 10, 0}, TPunto{19.5, 20, 1}}) {
        d.Viva(1).puntos.push_back(p);
        d.Viva(1).estad[p.j].Contar(p);
    }
    d.FAjustes.medida = mMovimientos;  // the next iteration's: the rows keep what was measured
    std::string texto;
    const TSalida salida = [&](const char* datos, std::size_t largo) {
        texto.append(datos, largo);
        return true;
    };
    const TTabla coma{d, true, {{"Curva 1", "2,500 n", {10}, {25}}}, ';', ','};
    EXPECT_EQ(FilasTabla(coma), 5);
    ASSERT_TRUE(EscribirTabla(coma, salida));
    EXPECT_EQ(texto, "serie;algoritmo;medida;inicialización;tipo;N;valor\n"
                     "Alg. 1;Ordenación Shell (h,1);Comparaciones;Ordenado;punto;10;9\n"
                     "Alg. 1;Ordenación Shell (h,1);Comparaciones;Ordenado;punto;20;19,5\n"
                     "Alg. 1;Ordenación Shell (h,1);Comparaciones;Ordenado;media;10;9\n"
                     "Alg. 1;Ordenación Shell (h,1);Comparaciones;Ordenado;media;20;19,5\n"
                     "Curva 1;2,500 n;;;curva;10;25\n");
    texto.clear();
    // With a comma separator, the algorithm name and the curve text get quotes, the latter because
    // of both its comma and its carriage return; '.' is then the decimal mark.
    ASSERT_TRUE(EscribirTabla({d, false, {{"Curva 1", "2,500 n\r", {10}, {25}}}, ',', '.'}, salida));
    EXPECT_EQ(texto, "serie,algoritmo,medida,inicialización,tipo,N,valor\n"
                     "Alg. 1,\"Ordenación Shell (h,1)\",Comparaciones,Ordenado,punto,10,9\n"
                     "Alg. 1,\"Ordenación Shell (h,1)\",Comparaciones,Ordenado,punto,20,19.5\n"
                     "Curva 1,\"2,500 n\r\",,,curva,10,25\n");
}

// The table of means: a row per size some series measured, a column per
// series headed by what it measured; empty where a series has no value.
TEST(Tabla, Medias)
{
    TDocumento d;
    d.FAjustes.tams = {10, 20};
    TCambioSeleccion(d, "", {0}).Hacer(d);
    for (const TPunto& p : {TPunto{9, 10, 0}, TPunto{11, 10, 0}, TPunto{30.5, 20, 1}}) {
        d.Viva(1).puntos.push_back(p);
        d.Viva(1).estad[p.j].Contar(p);
    }
    // Freezing keeps the sizes 10 and 20. The live series then measures under sizes 5 and 10, so
    // the rows are the union 5, 10, 20.
    TCambioCongelar(',').Hacer(d);
    d.FAjustes.tams = {5, 10};
    TCambioSeleccion(d, "", {6}).Hacer(d);
    const TPunto p{7, 5, 0};
    d.Viva(1).puntos.push_back(p);
    d.Viva(1).estad[0].Contar(p);
    std::string texto;
    const TSalida salida = [&](const char* datos, std::size_t largo) {
        texto.append(datos, largo);
        return true;
    };
    ASSERT_TRUE(EscribirTablaMedias({d, false, ';', ','}, salida));
    EXPECT_EQ(texto, "N;Alg. 1: Ordenación Inserción [Comp PA];Alg. 2: Ordenación Fusión [Comp PA]\n"
                     "5;;7\n"
                     "10;10;\n"
                     "20;30,5;\n");
    texto.clear();
    // With true, each series takes three columns, mean then smallest and largest: points 9 and 11
    // give 10, 9 and 11. The fuzzer's count of 1 + 3 columns per series relies on this.
    ASSERT_TRUE(EscribirTablaMedias({d, true, '\t', '.'}, salida));
    EXPECT_EQ(texto.substr(texto.find('\n') + 1), "5\t\t\t\t7\t7\t7\n10\t10\t9\t11\t\t\t\n20\t30.5\t30.5\t30.5\t\t\t\n");
    // A mean of counts with two decimals at most; one of times as measured.
    for (double y : {3270.0, 3271.0}) {
        const TPunto q{y, 5, 0};
        d.Viva(1).puntos.push_back(q);
        d.Viva(1).estad[0].Contar(q);
    }
    texto.clear();
    ASSERT_TRUE(EscribirTablaMedias({d, false, ';', ','}, salida));
    // Counting 7, 3270 and 3271 gives 6548 / 3 = 2182.666…, written with two decimals as 2182,67.
    EXPECT_NE(texto.find("\n5;;2182,67\n"), std::string::npos) << texto;  // 6548 / 3
    d.Viva(1).medidoCon.medida = mTiempo;
    // The statistics are reset, so the time mean covers only the three values that follow.
    d.Viva(1).estad[0] = {};
    for (double y : {1.0, 1.0, 2.0}) d.Viva(1).estad[0].Contar({y, 5, 0});
    texto.clear();
    ASSERT_TRUE(EscribirTablaMedias({d, false, ';', ','}, salida));
    // Times keep full precision: (1 + 1 + 2) / 3 is written as 1,3333333333333333.
    EXPECT_NE(texto.find("\n5;;1,3333333333333333\n"), std::string::npos) << texto;
}

// A title or name that a spreadsheet would run as a formula goes to the CSV
// file and to the clipboard as text; numbers stay numbers, negative or not.
TEST(Tabla, LoQueEmpiezaComoFormulaVaComoTexto)
{
    std::string texto;
    const TSalida salida = [&](const char* datos, std::size_t largo) {
        texto.append(datos, largo);
        return true;
    };
    // Each opening character that would start a formula is tried with both separators: the title
    // comes out quoted and preceded by an apostrophe.
    for (const std::string titulo : {"=1+2", "+1", "-2+3", "@SUMA(A1)", "\t=1", "\r=1"})
        for (const char separador : {';', '\t'}) {
            TDocumento d;
            d.FAjustes.tams = {10};
            d.FSeries[0] = Serie(0, d.FAjustes, 1, 9);
            d.FSeries[0].titulo = titulo;
            d.FNumCong = 1;
            texto.clear();
            ASSERT_TRUE(EscribirTablaMedias({d, false, separador, ','}, salida));
            EXPECT_EQ(texto, std::string("N") + separador + "\"'" + titulo + "\"\n10" + separador + "9\n");
        }
    texto.clear();
    ASSERT_TRUE(EscribirTabla({TDocumento(), false, {{"=Curva", "-2,5 n", {10}, {-2.5}}}, '\t', ','}, salida));
    // The curve's name and its text both start like a formula and get the apostrophe, while the
    // value −2,5 stays a plain number.
    EXPECT_EQ(texto.substr(texto.find('\n') + 1), "\"'=Curva\"\t\"'-2,5 n\"\t\t\tcurva\t10\t-2,5\n");
}
