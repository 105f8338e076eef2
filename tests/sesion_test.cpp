// The session without a window: the rules of Step and Run and what waits
// for an iteration, against a measurer the test holds back measurement by
// measurement; files saved, opened and recovered, the questions to the user
// answered by the test.
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <random>

#include "archivos.h"
#include "marcha.h"
#include "preguntas.h"
#include "sesion.h"

namespace {

// Measures what it is told to: each measurement waits until the test lets it
// through, and gives algorithm·1000 + size index at the nominal size.
class TMedidorControlado : public TMedidor {
public:
    std::uint32_t Iterar(const std::vector<int>& sel, const TAjustesMedida& a, std::uint32_t semilla,
                         const TPublicar& publicar) override
    {
        for (int j = 0; j < static_cast<int>(a.tams.size()); j++)
            for (int p = 1; p <= static_cast<int>(sel.size()); p++) {
                {
                    std::unique_lock<std::mutex> l(FMutex);
                    FCambio.wait(l, [this] { return FCancelar || FLibre || FPermitidas > 0; });
                    if (FCancelar) throw ECancelado();
                    if (FPermitidas > 0) FPermitidas--;
                }
                publicar({p, j, double(a.tams[j]), double(1000 * sel[p - 1] + j)});
            }
        return semilla + 1;
    }
    void FijarCancelacion(bool cancelar) override
    {
        std::lock_guard<std::mutex> l(FMutex);
        FCancelar = cancelar;
        FCambio.notify_all();
    }
    // n more measurements go through; with libre, all from now on.
    void Soltar(int n, bool libre = false)
    {
        std::lock_guard<std::mutex> l(FMutex);
        FPermitidas += n;
        FLibre = libre;
        FCambio.notify_all();
    }

private:
    std::mutex FMutex;
    std::condition_variable FCambio;
    int FPermitidas = 0;
    bool FLibre = false, FCancelar = false;
};

// The answers a test gives, and what it was asked and told.
struct TUsuario : TPreguntas {
    QStringList preguntas, errores;
    int respuesta = 0;
    QString archivo;
    int Preguntar(const QString& pregunta, const QStringList&) override
    {
        preguntas << pregunta;
        return respuesta;
    }
    QString PedirArchivo(const QString&, const QString&, const QString&, bool, int*) override { return archivo; }
    void MostrarError(const QString& mensaje) override { errores << mensaje; }
};

struct TPrueba {
    TMedidorControlado* medidor = new TMedidorControlado;
    TUsuario usuario;
    TSesion s{std::unique_ptr<TMedidor>(medidor), usuario};
    TMarcha& m = s.Marcha();
    const TDocumento& d = s.Documento();

    // Two algorithms, three sizes: six measurements an iteration.
    TPrueba()
    {
        s.CambiarAjustes("", [](TAjustesMedida& a) { a.tams = {10, 20, 30}; });
        m.Seleccionar({0, 6}, "");
    }
    bool Quieta(int ms = 10000)
    {
        return QTest::qWaitFor([this] { return !m.Midiendo() && !m.Ejecutando() && !s.Escritor().Ocupado(); }, ms);
    }
    // Lets everything through and waits for the end.
    bool Acabar()
    {
        medidor->Soltar(0, true);
        return Quieta();
    }
};

}  // namespace

class TPruebaSesion : public QObject {
    Q_OBJECT

private slots:
    // What is asked for during an iteration: the settings are the next
    // iteration's at once; at most one Step waits; Escape and Stop drop what
    // waits; the selection, Freeze and Unfreeze come at the end, as they were
    // left.
    void pendientes_data()
    {
        QTest::addColumn<QStringList>("acciones");
        QTest::addColumn<int>("iteraciones");
        QTest::addColumn<int>("vivas");
        QTest::addColumn<int>("congeladas");
        QTest::addColumn<bool>("reiniciar");
        QTest::newRow("paso") << QStringList{"paso"} << 2 << 2 << 0 << false;
        QTest::newRow("21 pasos") << QStringList(21, "paso") << 2 << 2 << 0 << false;
        QTest::newRow("paso, escape") << QStringList{"paso", "escape"} << 0 << 2 << 0 << false;
        QTest::newRow("paso, detener") << QStringList{"paso", "detener"} << 0 << 2 << 0 << true;
        QTest::newRow("congelar") << QStringList{"congelar"} << 1 << 0 << 2 << false;
        QTest::newRow("congelar, marcar") << QStringList{"congelar", "marcar"} << 0 << 1 << 2 << false;
        QTest::newRow("marcar") << QStringList{"marcar"} << 0 << 3 << 0 << false;
        QTest::newRow("descongelar") << QStringList{"congelar", "descongelar"} << 1 << 0 << 0 << true;
        QTest::newRow("medida") << QStringList{"medida"} << 1 << 2 << 0 << true;
        // A Freeze during a Step, then a Run: there is nothing left to run; a
        // Run that took over a Step stops once nothing is live.
        QTest::newRow("congelar, ejecutar") << QStringList{"congelar", "ejecutar"} << 1 << 0 << 2 << false;
        QTest::newRow("ejecutar, desmarcar") << QStringList{"ejecutar", "desmarcar"} << 0 << 0 << 0 << false;
    }

    void pendientes()
    {
        QFETCH(QStringList, acciones);
        QFETCH(int, iteraciones);
        QFETCH(int, vivas);
        QFETCH(int, congeladas);
        QFETCH(bool, reiniciar);
        TPrueba t;
        t.m.Paso();
        t.medidor->Soltar(1);
        QTRY_COMPARE(t.d.Viva(1).puntos.size(), std::size_t(1));
        for (const QString& a : acciones) {
            if (a == "paso") t.m.Paso();
            else if (a == "escape") t.m.Cancelar();
            else if (a == "detener") t.m.Detener();
            else if (a == "congelar") t.m.Congelar();
            else if (a == "descongelar") t.m.Descongelar();
            else if (a == "ejecutar") t.m.Ejecutar();
            else if (a == "marcar") {
                std::vector<int> sel = t.m.SeleccionVista();
                sel.insert(std::lower_bound(sel.begin(), sel.end(), 1), 1);
                t.m.Seleccionar(sel, "");
            }
            else if (a == "desmarcar") t.m.Seleccionar({}, "");
            else if (a == "medida") t.s.CambiarAjustes("", [](TAjustesMedida& a) { a.medida = mMovimientos; });
        }
        if (acciones.contains("paso") && !acciones.contains("escape") && !acciones.contains("detener"))
            QCOMPARE(t.m.Pendientes(), QStringList{"un Paso"});
        QVERIFY(t.m.Midiendo() || acciones.contains("escape") || acciones.contains("detener"));
        QVERIFY(t.Acabar());
        QCOMPARE(t.d.FIteracion, iteraciones);
        QCOMPARE(t.d.FNumSel, vivas);
        QCOMPARE(t.d.FNumCong, congeladas);
        QCOMPARE(t.d.FReiniciar, reiniciar);
        QCOMPARE(t.m.Pendientes(), QStringList{});
        QCOMPARE(t.usuario.errores, QStringList{});
    }

    // Pause lets the iteration under way end; Run goes on from what there
    // is; Stop makes the next start afresh.
    void ejecutarPausarYDetener()
    {
        TPrueba t;
        t.m.Ejecutar();
        QVERIFY(t.m.Ejecutando() && t.m.Midiendo());
        t.m.Pausar();
        QCOMPARE(t.s.Aviso(), QString("Pausa pendiente: termina la iteración en curso"));
        QVERIFY(t.Acabar());
        QCOMPARE(t.d.FIteracion, 1);
        t.m.Ejecutar();
        t.m.Pausar();
        QVERIFY(t.Quieta());
        QCOMPARE(t.d.FIteracion, 2);
        QCOMPARE(t.d.Viva(1).puntos.size(), std::size_t(6));
        t.m.Ejecutar();
        t.m.Detener();
        QVERIFY(t.Quieta());
        QVERIFY(t.d.FReiniciar);
        t.m.Ejecutar();
        t.m.Pausar();
        QVERIFY(t.Quieta());
        QCOMPARE(t.d.FIteracion, 1);
        QCOMPARE(t.d.Viva(1).puntos.size(), std::size_t(3));
        QCOMPARE(t.s.TextoTam(), QString("N = 30"));
    }

    // Escape in the middle leaves the document as the last whole iteration
    // left it, the generator's state included.
    void cancelarNoDejaNada()
    {
        TPrueba t;
        t.m.Paso();
        QVERIFY(t.Acabar());
        const TDocumento antes = t.d;
        QCOMPARE(antes.FSemilla, 1u);
        t.medidor->Soltar(0, false);
        t.m.Paso();
        t.medidor->Soltar(4);
        QTRY_COMPARE(t.d.Viva(2).puntos.size(), std::size_t(5));
        t.m.Cancelar();
        QVERIFY(t.Quieta());
        QVERIFY(t.d == antes);
        QCOMPARE(t.s.Aviso(), QString("Iteración cancelada"));
        QCOMPARE(t.s.Pila()->count(), 3);  // the sizes, the check marks, one iteration
    }

    // While a settings dialog is open, a Run waits between iterations.
    void retenidaEntreIteraciones()
    {
        TPrueba t;
        t.m.Ejecutar();
        t.m.Retener(true);
        t.medidor->Soltar(0, true);
        QTRY_VERIFY(!t.m.Midiendo());
        QTest::qWait(50);
        QCOMPARE(t.d.FIteracion, 1);
        QVERIFY(t.m.Ejecutando());
        t.m.Retener(false);
        QTRY_VERIFY(t.d.FIteracion > 1);
        t.m.Pausar();
        QVERIFY(t.Quieta());
    }

    // A session killed after its iterations loses none of them: the next one
    // offers them back, naming when and how far it got; recovered, they stay
    // on disk through a second kill, and go once saved.
    void recuperarTrasDosMuertes()
    {
        QTemporaryDir dir;
        const auto Hijo = [](const QString& que) {
            QProcess p;
            p.start(QCoreApplication::applicationFilePath(), {"hijo", que});
            return p.waitForFinished(60000) && p.exitStatus() == QProcess::CrashExit;
        };
        QVERIFY(Hijo("3"));
        QVERIFY(Hijo("recuperar"));
        TPrueba t;
        t.s.Archivos().Empezar();
        QCOMPARE(t.usuario.preguntas.size(), 1);
        QVERIFY(t.usuario.preguntas[0].startsWith("Hay un experimento sin guardar, de hoy a las "));
        QVERIFY(t.usuario.preguntas[0].endsWith(" (iteración 3). ¿Recuperarlo?"));
        QCOMPARE(t.d.FIteracion, 3);
        QCOMPARE(t.d.Viva(1).puntos.size(), std::size_t(9));
        QVERIFY(!t.s.Pila()->isClean());
        const QDir carpeta(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        QCOMPARE(carpeta.entryList({"recuperacion-*.vartelo"}).size(), 1);
        t.usuario.archivo = dir.filePath("practica.vartelo");
        t.s.Archivos().Guardar();
        QVERIFY(t.Quieta());
        QCOMPARE(carpeta.entryList({"recuperacion-*.vartelo"}), QStringList{});
    }

    // Writings asked for, stopped and ended in any order: each ends once,
    // the end of everything comes once after the last, and what was saved is
    // marked as saved.
    void escritorEnDesorden()
    {
        std::mt19937 azar(31);
        QTemporaryDir dir;
        for (int ronda = 0; ronda < 15; ronda++) {
            TPrueba t;
            t.m.Paso();
            QVERIFY(t.Acabar());
            int pedidos = 0, fines = 0, terminados = 0;
            for (int k = 0; k < 10; k++) {
                switch (azar() % 4) {
                case 0:
                    pedidos++;
                    t.s.Escritor().Comenzar(
                        "lento",
                        [](const std::atomic<bool>& parar, const std::function<void(double)>&) {
                            for (int i = 0; i < 20 && !parar; i++) QThread::msleep(1);
                            return QString();
                        },
                        [&fines](const QString&, bool) { fines++; });
                    break;
                case 1: t.s.Escritor().Parar(); break;
                case 2:
                    t.usuario.archivo = dir.filePath(QString("r%1.vartelo").arg(ronda));
                    t.s.Archivos().GuardarComo();
                    break;
                default: QTest::qWait(int(azar() % 15)); break;
                }
            }
            t.s.Terminar([&terminados] { terminados++; });
            QTRY_COMPARE(terminados, 1);
            QCOMPARE(fines, pedidos);
            QVERIFY(!t.s.Escritor().Ocupado());
            QTest::qWait(20);
            QCOMPARE(terminados, 1);
            QCOMPARE(t.usuario.errores, QStringList{});
            if (!t.s.Archivos().Archivo().isEmpty()) QVERIFY(QFile::exists(t.s.Archivos().Archivo()));
        }
    }

    // Saved and opened again through the session; unsaved measurements are
    // offered for saving before they would go.
    void guardarAbrirYPreguntar()
    {
        QTemporaryDir dir;
        TPrueba t;
        t.m.Paso();
        QVERIFY(t.Acabar());
        t.usuario.respuesta = 2;  // Cancelar
        t.s.Archivos().Nuevo();
        QCOMPARE(t.usuario.preguntas, QStringList{"¿Guardar los cambios del experimento?"});
        QCOMPARE(t.d.FNumSel, 2);
        t.usuario.respuesta = 0;  // Guardar
        t.usuario.archivo = dir.filePath("a.vartelo");
        t.s.Archivos().Nuevo();
        QVERIFY(t.Quieta());
        QCOMPARE(t.d.FNumSel, 0);
        QVERIFY(t.s.Pila()->isClean());
        TPrueba otra;
        otra.s.Archivos().Abrir(dir.filePath("a.vartelo"));
        QCOMPARE(otra.d.FIteracion, 1);
        QCOMPARE(otra.s.Archivos().Archivo(), dir.filePath("a.vartelo"));
        QVERIFY(otra.s.Pila()->isClean());
        otra.s.Archivos().Abrir(dir.filePath("no.vartelo"));
        QCOMPARE(otra.usuario.errores.size(), 1);
        QVERIFY(otra.usuario.errores[0].endsWith(": no existe."));
        QCOMPARE(otra.d.FIteracion, 1);
    }
};

// The killed sessions of the recovery tests: as told by their arguments,
// measure whole iterations or recover what a killed one left, then are
// killed themselves.
int Hijo(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    app.setOrganizationName("Vartelo");
    app.setApplicationName("Vartelo");
    TUsuario usuario;
    TSesion s(MedidorMotor(), usuario);
    if (QByteArray(argv[2]) == "recuperar") {
        s.Archivos().Empezar();
        if (s.Documento().FIteracion == 0) return 1;
    } else {
        s.CambiarAjustes("", [](TAjustesMedida& a) { a.tams = {10, 20, 30}; });
        s.Marcha().Seleccionar({0}, "");
        for (int k = 0; k < QByteArray(argv[2]).toInt(); k++) {
            s.Marcha().Paso();
            if (!QTest::qWaitFor([&] { return !s.Ocupada(); }, 30000)) return 1;
        }
    }
    std::raise(SIGKILL);
    return 1;
}

int main(int argc, char** argv)
{
    if (argc > 2 && QByteArray(argv[1]) == "hijo") return Hijo(argc, argv);
    QCoreApplication app(argc, argv);
    app.setOrganizationName("Vartelo");
    app.setApplicationName("Vartelo");
    TPruebaSesion prueba;
    return QTest::qExec(&prueba, argc, argv);
}

#include "sesion_test.moc"
