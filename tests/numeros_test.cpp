// Number formats in the user's locale and the data taken out, without any window.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <cmath>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "datos.h"
#include "numeros.h"

namespace {

// One axis to label: the locale to format in, the tick values, and the labels expected for them,
// one per tick in the same order.
struct CasoEje {
    const char* local;
    std::vector<double> marcas;
    std::vector<const char*> etiquetas;
};

// Prints the locale and the ticks, without the labels, so that gtest names a failing case in
// readable form.
std::ostream& operator<<(std::ostream& os, const CasoEje& c)
{
    os << c.local << ":";
    for (double m : c.marcas) os << " " << m;
    return os;
}

// "C" goes to QLocale::c(); any other name is handed to QLocale to parse.
QLocale Local(const char* nombre) { return QString(nombre) == "C" ? QLocale::c() : QLocale(nombre); }

}  // namespace

class Eje : public testing::TestWithParam<CasoEje> {};

TEST_P(Eje, UnaNotacionPorEje)
{
    const CasoEje c = GetParam();
    // Sets the process-wide default locale, which EtiquetasEje reads. Every case sets its own, so
    // the cases do not depend on their order.
    QLocale::setDefault(Local(c.local));
    QStringList esperadas;
    // The expected labels are UTF-8 because they hold the middle dot, superscript digits and the
    // infinity sign.
    for (const char* e : c.etiquetas) esperadas << QString::fromUtf8(e);
    EXPECT_EQ(EtiquetasEje(c.marcas), esperadas);
}

// Each case expects one notation for the whole axis, with zero left plain. For es_ES, {0, 2.5e7,
// 5e7} gives "0", "2,5·10⁷", "5·10⁷". For {0, 0.5, 1, 1.5}, every label takes one decimal, so 1
// becomes "1,0". For {99999, 100000}, both labels turn scientific.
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
    // An infinity read off a curve past the range of a double.
    CasoEje{"es_ES", {0, 5e5, HUGE_VAL}, {"0", "5·10⁵", "∞"}},
    CasoEje{"C", {-HUGE_VAL, 0, 10}, {"-∞", "0", "10"}},
    CasoEje{"C", {1e-3, 1e6}, {"1·10⁻³", "1·10⁶"}}));

// In es_ES, a four-digit number stays ungrouped (4123), while five digits or more are grouped
// (43.210). In en_US, four digits are already grouped. QLocale::c() does not group at all.
TEST(Numeros, Agrupados)
{
    QLocale::setDefault(QLocale("es_ES"));
    EXPECT_EQ(TextoAgrupado(4123), "4123");
    EXPECT_EQ(TextoAgrupado(43210), "43.210");
    EXPECT_EQ(TextoAgrupado(1234567), "1.234.567");
    // With a second argument of 1, one decimal is kept: -1234567.5 becomes "-1.234.567,5".
    EXPECT_EQ(TextoAgrupado(-1234567.5, 1), "-1.234.567,5");
    // TextoValor shows whole numbers without decimals and other values with two: 43210.25 gives
    // "43.210,25" and 0.5 gives "0.50".
    EXPECT_EQ(TextoValor(43210), "43.210");
    EXPECT_EQ(TextoValor(43210.25), "43.210,25");
    QLocale::setDefault(QLocale("en_US"));
    EXPECT_EQ(TextoAgrupado(4123), "4,123");
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(TextoAgrupado(1234567), "1234567");
    EXPECT_EQ(TextoValor(0.5), "0.50");
    // The system's C locale (LANG=C) groups thousands unless told not to.
    QLocale sistema(QLocale::C);
    // Clearing the number options leaves this C locale grouping thousands. LocalDeNumeros must
    // turn grouping off, as the next check expects.
    sistema.setNumberOptions({});
    QLocale::setDefault(LocalDeNumeros(sistema));
    EXPECT_EQ(TextoAgrupado(1234567), "1234567");
    // A locale that groups, such as es_ES, keeps its grouping through LocalDeNumeros.
    QLocale::setDefault(LocalDeNumeros(QLocale("es_ES")));
    EXPECT_EQ(TextoAgrupado(43210), "43.210");
}

// ---------------------------------------------------------------------------
// The data out

// Saving through a temporary file: a failure names its cause and leaves what
// was there as it was, and nothing else behind.
class GuardarArchivoSeguro : public testing::Test {
protected:
    // Each test gets a fresh directory, which is removed with the fixture.
    QTemporaryDir dir;
    QString Ruta(const QString& nombre) { return dir.filePath(nombre); }
    // A file that cannot be opened reads as an empty array.
    static QByteArray Leer(const QString& ruta)
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Passes the whole string through the TSalida in one call. The result is the error message,
    // and an empty string means success.
    static QString Guardar(const QString& ruta, const std::string& datos)
    {
        return GuardarArchivo(ruta, [&](const TSalida& s) { return s(datos.data(), datos.size()); });
    }
    // Hidden and system entries are listed too, so a temporary left behind under a dotted name
    // would show up.
    QStringList Archivos() { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }
};

TEST_F(GuardarArchivoSeguro, SustituyeEntero)
{
    const QString ruta = Ruta("datos.csv");
    EXPECT_EQ(Guardar(ruta, "viejo"), "");
    EXPECT_EQ(Guardar(ruta, "nuevo"), "");
    EXPECT_EQ(Leer(ruta), "nuevo");
    // Only the target file remains, so saving left no temporary behind.
    EXPECT_EQ(Archivos(), QStringList{"datos.csv"});
    // A name as long as the system allows.
    const QString largo = Ruta(QString(246, 'x') + ".csv");
    EXPECT_EQ(Guardar(largo, "largo"), "");
    EXPECT_EQ(Leer(largo), "largo");
}

struct CasoFallo {
    const char* nombre;
    std::function<QString(const QString& dir)> preparar;  // gives the path to save to
    const char* causa;
};

// Names each case by its nombre in gtest output.
std::ostream& operator<<(std::ostream& os, const CasoFallo& c) { return os << c.nombre; }

// Whatever fails, it says why, and the file that was there stays as it was.
class FalloAlGuardar : public testing::TestWithParam<CasoFallo> {};

TEST_P(FalloAlGuardar, DiceLaCausa)
{
    QTemporaryDir dir;
    // An empty path means the case could not be set up here (mounting needs root), so the case is
    // skipped.
    const QString ruta = GetParam().preparar(dir.path());
    if (ruta.isEmpty()) GTEST_SKIP() << "aquí no se puede preparar";
    struct stat antes, despues;
    // The state is taken before saving so the mode and inode can be compared afterwards. The same
    // inode shows that the existing file was left in place, not replaced.
    const bool habia = stat(QFile::encodeName(ruta).constData(), &antes) == 0;
    // 200000 bytes is more than the 64 KiB tmpfs of disco_lleno can hold.
    const std::string datos(200000, 'x');
    const QString mensaje = GuardarArchivo(ruta, [&](const TSalida& s) { return s(datos.data(), datos.size()); });
    // section(": ", 1) keeps everything after the first ": ", so a cause that itself contains ":
    // ", as the device one does, is compared whole.
    EXPECT_EQ(mensaje.section(": ", 1), QString::fromUtf8(GetParam().causa)) << mensaje.toStdString();
    if (habia) {
        ASSERT_EQ(stat(QFile::encodeName(ruta).constData(), &despues), 0);
        EXPECT_EQ(despues.st_mode, antes.st_mode);
        EXPECT_EQ(despues.st_ino, antes.st_ino);
    }
    QDir d(QFileInfo(ruta).absolutePath());
    // Any name containing "~vartelo-" would be a temporary left behind by the failed save.
    for (const QString& f : d.entryList(QDir::Files | QDir::Hidden)) EXPECT_FALSE(f.contains("~vartelo-")) << f.toStdString();
    // Detaches the tmpfs of the mount cases so the temporary directory can be removed. For the
    // other cases the call fails and its result is ignored.
    umount2(QFile::encodeName(dir.path()).constData(), MNT_DETACH);
}

INSTANTIATE_TEST_SUITE_P(Casos, FalloAlGuardar, testing::Values(
    CasoFallo{"carpeta", [](const QString& d) { QDir(d).mkdir("c"); return d + "/c"; }, "es el nombre de una carpeta."},
    CasoFallo{"sin_carpeta", [](const QString& d) { return d + "/no/existe.csv"; }, "la carpeta no existe."},
    CasoFallo{"proc", [](const QString&) { return QString("/proc/vartelo.csv"); }, "no se puede escribir en esa carpeta."},
    CasoFallo{"solo_lectura", [](const QString& d) {
        // An existing file with old content, which the next lines make readable but not writable.
        QFile f(d + "/f.csv");
        f.open(QIODevice::WriteOnly);
        f.write("viejo");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::ReadGroup);
        return f.fileName();
    }, "el archivo es de solo lectura."},
    CasoFallo{"dispositivo", [](const QString&) { return QString("/dev/null"); },
              "no es un archivo corriente (un dispositivo o una tubería): no se sustituye."},
    CasoFallo{"tuberia", [](const QString& d) {
        const QString t = d + "/tubo";
        mkfifo(QFile::encodeName(t).constData(), 0666);
        return t;
    }, "no es un archivo corriente (un dispositivo o una tubería): no se sustituye."},
    CasoFallo{"nombre_largo", [](const QString& d) { return d + "/" + QString(300, 'x'); },
              "el nombre es demasiado largo para el sistema de archivos."},
    // A file on a disk mounted read-only: the disk is to blame, not the file.
    CasoFallo{"disco_de_solo_lectura", [](const QString& d) {
        // Mounting needs privilege. On failure the empty path makes the test skip this case.
        if (mount("tmpfs", QFile::encodeName(d).constData(), "tmpfs", 0, "size=64k") != 0) return QString();
        QFile f(d + "/f.vartelo");
        f.open(QIODevice::WriteOnly);
        f.write("viejo");
        f.close();
        // The disk is remounted read-only only after the old file has been written to it.
        if (mount(nullptr, QFile::encodeName(d).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            return QString();
        return f.fileName();
    }, "el disco es de solo lectura."},
    // A disk of 64 KiB for 200 000 bytes: only as root, where mounting is allowed.
    CasoFallo{"disco_lleno", [](const QString& d) {
        if (mount("tmpfs", QFile::encodeName(d).constData(), "tmpfs", 0, "size=64k") != 0) return QString();
        return d + "/grande.csv";
    }, "no queda sitio en el disco (¿disco lleno?). Lo que hubiera con ese nombre sigue como estaba."}));

// A lock is taken once at a time, and let go with its holder.
TEST(Cerrojo, UnoALaVez)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath("x.cerrojo");
    {
        const TCerrojo uno(ruta);
        EXPECT_TRUE(uno.Tomado());
        // A second lock on the same path is expected to fail while the first is still held.
        EXPECT_FALSE(TCerrojo(ruta).Tomado());
    }
    // Once the first lock has gone out of scope, the path can be locked again.
    EXPECT_TRUE(TCerrojo(ruta).Tomado());
}

// What a killed writing left goes at the next start: not what a running
// copy writes now (locked), not what was written after the start, not
// anything else.
TEST(Temporales, SoloLosQueNadieEscribe)
{
    QTemporaryDir dir;
    // Writes "x" and returns the path. The file is closed when f goes out of scope.
    auto Crear = [&](const QString& nombre) {
        QFile f(dir.filePath(nombre));
        f.open(QIODevice::WriteOnly);
        f.write("x");
        return f.fileName();
    };
    const QString dejado = Crear(".practica.vartelo~vartelo-a1B2c3");
    const QString escribiendose = Crear(".otra.vartelo~vartelo-d4E5f6");
    const QString propio = Crear("practica.vartelo");
    // The suffix after "~vartelo-" differs from the six-character form of the others, so this file
    // must be kept.
    const QString parecido = Crear(".practica.vartelo~vartelo-corto");
    const TCerrojo escritor(escribiendose);
    // Setting the start one second ahead makes every file created so far count as older than the
    // start.
    const QDateTime inicio = QDateTime::currentDateTime().addSecs(1);
    EXPECT_EQ(QuitarTemporales({dir.path()}, inicio), 1);
    EXPECT_FALSE(QFile::exists(dejado));
    for (const QString& queda : {escribiendose, propio, parecido}) EXPECT_TRUE(QFile::exists(queda)) << queda.toStdString();
    const QString nuevo = Crear(".nuevo.vartelo~vartelo-g7H8i9");
    // With a start one minute back, the file just written is newer than the start and stays;
    // nothing is removed.
    EXPECT_EQ(QuitarTemporales({dir.path()}, inicio.addSecs(-60)), 0);
    EXPECT_TRUE(QFile::exists(nuevo));
}

// The device and the pipe, for an ordinary user too: as root, a child
// process that has become one tries them.
TEST(GuardarArchivoSinPermisos, DispositivoYTuberia)
{
    // Switching to another user needs root.
    if (geteuid() != 0) GTEST_SKIP() << "ya se corre como usuario corriente";
    char plantilla[] = "/tmp/vartelo-prueba-XXXXXX";
    ASSERT_TRUE(mkdtemp(plantilla));
    // World access lets the child, once it is no longer root, reach the pipe inside the directory.
    chmod(plantilla, 0777);
    const QString tubo = QString(plantilla) + "/tubo";
    mkfifo(QFile::encodeName(tubo).constData(), 0666);
    const pid_t hijo = fork();
    if (hijo == 0) {
        // Drops to a non-root group and user; exit code 2 means that could not be done.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
        int malos = 0;
        for (const QString& ruta : {QString("/dev/null"), tubo})
            malos += !GuardarArchivo(ruta, [](const TSalida& s) { return s("x", 1); }).contains("no es un archivo corriente");
        _exit(malos);
    }
    int estado = 0;
    waitpid(hijo, &estado, 0);
    EXPECT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0);
    struct stat info;
    // Both targets must still be a character device and a pipe, untouched by the attempt.
    ASSERT_EQ(stat("/dev/null", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    ASSERT_EQ(stat(QFile::encodeName(tubo).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    QDir(plantilla).removeRecursively();
}
