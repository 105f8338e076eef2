// Number formats in the user's locale and the data taken out, without any window.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include "datos.h"
#include "numeros.h"

namespace {

struct CasoEje {
    const char* local;
    std::vector<double> marcas;
    std::vector<const char*> etiquetas;
};

std::ostream& operator<<(std::ostream& os, const CasoEje& c)
{
    os << c.local << ":";
    for (double m : c.marcas) os << " " << m;
    return os;
}

QLocale Local(const char* nombre) { return QString(nombre) == "C" ? QLocale::c() : QLocale(nombre); }

}  // namespace

class Eje : public testing::TestWithParam<CasoEje> {};

TEST_P(Eje, UnaNotacionPorEje)
{
    const CasoEje c = GetParam();
    QLocale::setDefault(Local(c.local));
    QStringList esperadas;
    for (const char* e : c.etiquetas) esperadas << QString::fromUtf8(e);
    EXPECT_EQ(EtiquetasEje(c.marcas), esperadas);
}

INSTANTIATE_TEST_SUITE_P(Casos, Eje, testing::Values(
    CasoEje{"es_ES", {0, 2.5e7, 5e7}, {"0", "2,5·10⁷", "5·10⁷"}},
    CasoEje{"C", {0, 2.5e7, 5e7}, {"0", "2.5·10⁷", "5·10⁷"}},
    // After a zoom: one notation for the whole axis.
    CasoEje{"es_ES", {5e5, 7.5e5, 1e6, 1.25e6, 1.75e6}, {"5·10⁵", "7,5·10⁵", "1·10⁶", "1,25·10⁶", "1,75·10⁶"}},
    CasoEje{"C", {750000, 1000000}, {"7.5·10⁵", "1·10⁶"}},
    CasoEje{"es_ES", {0, 2000, 4000, 6000, 8000, 10000}, {"0", "2000", "4000", "6000", "8000", "10.000"}},
    CasoEje{"C", {0, 20000, 40000, 60000}, {"0", "20000", "40000", "60000"}},
    CasoEje{"es_ES", {0, 0.5, 1, 1.5}, {"0,0", "0,5", "1,0", "1,5"}},
    CasoEje{"es_ES", {-25000, 0, 25000, 50000, 75000}, {"-25.000", "0", "25.000", "50.000", "75.000"}},
    CasoEje{"es_ES", {99999.0, 100000.0}, {"9,9999·10⁴", "1·10⁵"}},
    CasoEje{"C", {1, 10, 100, 1000, 1e4, 1e5, 1e6}, {"1·10⁰", "1·10¹", "1·10²", "1·10³", "1·10⁴", "1·10⁵", "1·10⁶"}},
    CasoEje{"C", {0.1, 1, 10}, {"0.1", "1.0", "10.0"}},
    CasoEje{"es_ES", {3.1e10}, {"3,1·10¹⁰"}},
    CasoEje{"C", {1e-3, 1e6}, {"1·10⁻³", "1·10⁶"}}));

TEST(Numeros, Agrupados)
{
    QLocale::setDefault(QLocale("es_ES"));
    EXPECT_EQ(TextoAgrupado(4123), "4123");
    EXPECT_EQ(TextoAgrupado(43210), "43.210");
    EXPECT_EQ(TextoAgrupado(1234567), "1.234.567");
    EXPECT_EQ(TextoAgrupado(-1234567.5, 1), "-1.234.567,5");
    EXPECT_EQ(TextoValor(43210), "43.210");
    EXPECT_EQ(TextoValor(43210.25), "43.210,25");
    QLocale::setDefault(QLocale("en_US"));
    EXPECT_EQ(TextoAgrupado(4123), "4,123");
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(TextoAgrupado(1234567), "1234567");
    EXPECT_EQ(TextoValor(0.5), "0.50");
}

// ---------------------------------------------------------------------------
// The data out

namespace {

QList<TFilaDatos> Filas()
{
    return {{"Alg. 1", "Ordenación Shell (h,1)", "Comparaciones", "Permutación al azar", "punto", 4123, 43210},
            {"Alg. 1", "Ordenación Shell (h,1)", "Comparaciones", "Permutación al azar", "media", 4100, 43210.25},
            {"Curva 1", "1,000 n²", "", "", "curva", 100, 0.5}};
}

}  // namespace

TEST(Datos, TablaEnAmbosLocales)
{
    QLocale::setDefault(QLocale("es_ES"));
    EXPECT_EQ(SeparadorCsv(), ';');
    EXPECT_EQ(TextoDatos(Filas(), ';'),
              "serie;algoritmo;medida;inicialización;tipo;N;valor\n"
              "Alg. 1;Ordenación Shell (h,1);Comparaciones;Permutación al azar;punto;4123;43210\n"
              "Alg. 1;Ordenación Shell (h,1);Comparaciones;Permutación al azar;media;4100;43210,25\n"
              "Curva 1;1,000 n²;;;curva;100;0,5\n");
    EXPECT_EQ(TextoDatos(Filas(), '\t').section('\n', 2, 2),
              "Alg. 1\tOrdenación Shell (h,1)\tComparaciones\tPermutación al azar\tmedia\t4100\t43210,25");
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(SeparadorCsv(), ',');
    EXPECT_EQ(TextoDatos(Filas(), ',').section('\n', 2, 3),
              "Alg. 1,\"Ordenación Shell (h,1)\",Comparaciones,Permutación al azar,media,4100,43210.25\n"
              "Curva 1,\"1,000 n²\",,,curva,100,0.5");
}

class GuardarArchivoSeguro : public testing::Test {
protected:
    QTemporaryDir dir;
    QString Ruta(const QString& nombre) { return dir.filePath(nombre); }
    static QByteArray Leer(const QString& ruta)
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static bool Escribir(QIODevice& d, const QByteArray& datos) { return d.write(datos) == datos.size(); }
};

TEST_F(GuardarArchivoSeguro, SustituyeEntero)
{
    const QString ruta = Ruta("datos.csv");
    EXPECT_EQ(GuardarArchivo(ruta, [](QIODevice& d) { return Escribir(d, "viejo"); }), "");
    EXPECT_EQ(GuardarArchivo(ruta, [](QIODevice& d) { return Escribir(d, "nuevo"); }), "");
    EXPECT_EQ(Leer(ruta), "nuevo");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"datos.csv"});
}

// Whatever fails, the file that was there stays as it was, and nothing else is left.
TEST_F(GuardarArchivoSeguro, UnFalloNoTocaLoQueHabia)
{
    const QString ruta = Ruta("datos.csv");
    GuardarArchivo(ruta, [](QIODevice& d) { return Escribir(d, "viejo"); });
    const QString mensaje = GuardarArchivo(ruta, [](QIODevice& d) {
        Escribir(d, "a medias");
        return false;  // as a full disk would leave it
    });
    EXPECT_TRUE(mensaje.startsWith("No se pudo guardar")) << mensaje.toStdString();
    EXPECT_EQ(Leer(ruta), "viejo");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"datos.csv"});

    QDir(dir.path()).mkdir("carpeta");
    QFile(Ruta("carpeta/dentro.csv")).open(QIODevice::WriteOnly);
    EXPECT_EQ(GuardarArchivo(Ruta("carpeta"), [](QIODevice& d) { return Escribir(d, "x"); }),
              QString("No se pudo guardar «%1»: es el nombre de una carpeta.").arg(QDir::toNativeSeparators(Ruta("carpeta"))));
    EXPECT_TRUE(QFileInfo(Ruta("carpeta")).isDir());
    EXPECT_TRUE(QFileInfo::exists(Ruta("carpeta/dentro.csv")));
    EXPECT_TRUE(GuardarArchivo(Ruta("no/existe.csv"), [](QIODevice&) { return true; }).endsWith("la carpeta no existe."));
    // Not even root may write here.
    EXPECT_TRUE(GuardarArchivo("/proc/vartelo.csv", [](QIODevice&) { return true; })
                    .endsWith("no se puede escribir en esa carpeta."));
}
