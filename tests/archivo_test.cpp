// The experiment as a document in the window: saved, reopened, undone,
// recovered after a killed session, verified, and labelled by what it
// measured.
#include <QClipboard>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <csignal>
#include <fstream>

#include "aplicacion.h"
#include "archivo.h"
#include "dLeyes.h"
#include "ventana.h"

namespace {

// Sorted keys and the sizes 10, 20, 30, cloud off: every value is known.
void Pequena(TVentanas& w)
{
    w.a.Ajustar([](TAjustesMedida& a) {
        a.nube = false;
        a.tipoIni = tiOrdenado;
        a.tams = {10, 20, 30};
    });
}

// The answers the next questions get, and the questions asked.
struct TRespuestasPreguntas {
    QStringList hechas;
    explicit TRespuestasPreguntas(int respuesta)
    {
        RespuestaPregunta = [this, respuesta](const QString& p) {
            hechas << p;
            return respuesta;
        };
    }
    ~TRespuestasPreguntas() { RespuestaPregunta = nullptr; }
};

// Point i of series s (from 0) says one more than was measured; gives what
// was measured.
double Retocar(TVentanas& w, int s, std::size_t i)
{
    TSerieDoc& serie = w.a.Doc().FSeries[s];
    const TPuntos resto = serie.puntos.Cortar(i);
    TPunto retocado = resto[0];
    retocado.y += 1;
    serie.puntos.push_back(retocado);
    for (std::size_t k = 1; k < resto.size(); k++) serie.puntos.push_back(resto[k]);
    serie.Recontar();
    w.a.Refrescar();
    return resto[0].y;
}

// While a verification runs, what would change the points waits for it; the
// settings do not.
void VerificandoQuietos(TVentanas& w)
{
    TVentPpal* v = w.v;
    QVERIFY(w.a.S().Verificando());
    for (QAction* a : {v->ActVerificar, v->ActPaso, v->ActEjecutar, v->ActCongelar, v->ActDescongelar,
                       v->ActDeshacer, v->ActNuevo, v->ActAbrir, v->ActGuardar})
        QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
    QVERIFY(!v->lisAlgs->isEnabled());
    for (QAction* a : {v->ActCancelar, v->ActOpcIni, v->ActOpcPtos}) QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
    QVERIFY(v->lisMedida->isEnabled());
}

void Guardar(TVentanas& w, const QString& ruta)
{
    RespuestaArchivo = [ruta] { return ruta; };
    w.v->ActGuardarComo->trigger();
    RespuestaArchivo = nullptr;
    QVERIFY(Esperar(w));
}

}  // namespace

class TPruebaArchivo : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    // Saved, closed and opened again the next day, the experiment goes on as
    // if the program had never closed.
    void guardarYSeguir()
    {
        QTemporaryDir dir;
        const QString ruta = dir.filePath("practica.vartelo");
        TDocumento guardado;
        {
            TVentanas w;
            QCOMPARE(w.v->windowTitle(), QString("Vartelo"));
            Pequena(w);
            Marcar(w.v, 0);
            Marcar(w.v, 10);
            Paso(w);
            Paso(w);
            w.v->Mostrarmedia1->trigger();
            Guardar(w, ruta);
            QCOMPARE(w.v->windowTitle(), QString("practica.vartelo[*] — Vartelo"));
            QVERIFY(!w.v->isWindowModified());
            guardado = w.a.Doc();
            Paso(w);
            QVERIFY(w.v->isWindowModified());
            QCOMPARE(w.a.S().Archivos().Archivo(), ruta);
            QVERIFY(w.v->Recientes1->actions().value(0));
            QCOMPARE(w.v->Recientes1->actions()[0]->toolTip(), ruta);
            TDocumento siguiente = w.a.Doc();
            TVentanas otra;
            otra.a.S().Archivos().Abrir(ruta);
            QVERIFY(otra.a.Doc() == guardado);
            QCOMPARE(otra.v->lisAlgs->item(10)->checkState(), Qt::Checked);
            QVERIFY(otra.v->Mostrarmedia1->isChecked());
            QCOMPARE(otra.v->TextoPanel(0), QString("Iteración: 2"));
            Paso(otra);
            QVERIFY(otra.a.Doc() == siguiente);
            QVERIFY(!otra.v->ActDeshacer->text().contains("Marcar"));  // nothing from before opening
        }
    }

    // Whatever is wrong with a file, it is said and nothing changes.
    void abrirUnArchivoMalo()
    {
        QTemporaryDir dir;
        TVentanas w;
        TRespuestas r;
        Pequena(w);
        Marcar(w.v, 0);
        Paso(w);
        const TDocumento antes = w.a.Doc();
        const QString malo = dir.filePath("malo.vartelo");
        std::ofstream(malo.toStdString()) << "{\"formato\": \"vartelo\", \"version\": 7}";
        TRespuestasPreguntas p(1);
        w.a.S().Archivos().Abrir(malo);
        QCOMPARE(r.textos, QStringList{QString("No se pudo abrir «%1»: lo escribió una versión más nueva de Vartelo "
                                               "(formato 7); esta lee hasta el formato 1.")
                                           .arg(malo)});
        QVERIFY(w.a.Doc() == antes);
        QCOMPARE(w.v->windowTitle(), QString("Vartelo"));
        QVERIFY(w.v->ActDeshacer->isEnabled());
    }

    // A wrong check mark discarded measurements; Ctrl+Z brings them back.
    void deshacerUnaMarca()
    {
        TVentanas w;
        Pequena(w);
        Marcar(w.v, 0);
        Paso(w);
        Paso(w);
        const TDocumento antes = w.a.Doc();
        Marcar(w.v, 6);
        QCOMPARE(w.a.Doc().Viva(1).puntos.size(), 0u);
        QCOMPARE(w.v->ActDeshacer->text(), QString("Deshacer Marcar Ordenación Fusión"));
        QCOMPARE(w.v->ActDeshacer->shortcut(), QKeySequence("Ctrl+Z"));
        QCOMPARE(w.v->ActRehacer->shortcut(), QKeySequence("Ctrl+Shift+Z"));
        w.v->ActDeshacer->trigger();
        QVERIFY(w.a.Doc() == antes);
        QCOMPARE(w.v->Chart1->Serie(0)->NumPuntos(), 6);
        QCOMPARE(w.v->lisAlgs->item(6)->checkState(), Qt::Unchecked);
        QCOMPARE(w.v->ActRehacer->text(), QString("Rehacer Marcar Ordenación Fusión"));
        w.v->ActRehacer->trigger();
        QCOMPARE(w.a.NumSel(), 2);
        // Undoing steps back through the iterations, one by one.
        w.v->ActDeshacer->trigger();
        w.v->ActDeshacer->trigger();
        QCOMPARE(w.a.Iteracion(), 1);
        QCOMPARE(w.v->Chart1->Serie(0)->NumPuntos(), 3);
        QCOMPARE(w.v->TextoPanel(0), QString("Iteración: 1"));
    }

    // Unsaved measurements are offered for saving before they would go.
    void preguntarAntesDePerder()
    {
        QTemporaryDir dir;
        TVentanas w;
        Pequena(w);
        w.v->ActNuevo->trigger();  // nothing measured: nothing asked
        Marcar(w.v, 0);
        Paso(w);
        {
            TRespuestasPreguntas p(2);  // Cancelar
            w.v->ActNuevo->trigger();
            QCOMPARE(p.hechas, QStringList{"¿Guardar los cambios del experimento?"});
            QCOMPARE(w.a.NumSel(), 1);
        }
        {
            TRespuestasPreguntas p(0);  // Guardar
            RespuestaArchivo = [&] { return dir.filePath("antes.vartelo"); };
            w.v->ActNuevo->trigger();
            RespuestaArchivo = nullptr;
            QVERIFY(Esperar(w));
            QCOMPARE(w.a.NumSel(), 0);
            QVERIFY(QFile::exists(dir.filePath("antes.vartelo")));
            QCOMPARE(w.v->windowTitle(), QString("Vartelo"));
        }
        Marcar(w.v, 1);
        Paso(w);
        TRespuestasPreguntas p(1);  // No guardar
        w.v->ActNuevo->trigger();
        QCOMPARE(w.a.NumSel(), 0);
        QVERIFY(!w.v->ActDeshacer->isEnabled());
    }

    // After a change of measure the points keep saying what they measured,
    // fainter, until the next iteration measures the new one.
    void rotulosTrasCambiarLaMedida()
    {
        TVentanas w;
        Pequena(w);
        Marcar(w.v, 1);
        Paso(w);
        w.v->lisMedida->setCurrentIndex(mMovimientos);
        w.v->lisMedidaChange();
        QCOMPARE(Titulo(w.v), QStringList{"Alg. 1: Ordenación Selección [Comp ORD] → próxima: [Movs ORD]"});
        QCOMPARE(w.v->Chart1->Serie(0)->Descripcion(), QString("Alg. 1: Ordenación Selección [Comp ORD]"));
        QVERIFY(w.v->Chart1->Serie(0)->Tenue() && w.v->Chart1->Serie(TGrafico::SerieMedia(0))->Tenue());
        w.v->ActCopiarDatos->trigger();
        QVERIFY(Esperar(w));
        QVERIFY(QGuiApplication::clipboard()->text().contains("Ordenación Selección\tComparaciones\tOrdenado\tpunto\t30\t435\n"));
        // The image handed in says it too, the chart's on screen.
        w.v->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.v));
        QTemporaryDir dir;
        RespuestaArchivo = [&] { return dir.filePath("grafico.svg"); };
        w.v->ActGuardarImagen->trigger();
        RespuestaArchivo = nullptr;
        QFile svg(dir.filePath("grafico.svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(svg.readAll()).contains("[Comp ORD] → próxima: [Movs ORD]"));
        Paso(w);
        QCOMPARE(w.v->TextoPanel(2), QString());
        QCOMPARE(w.v->Chart1->Serie(0)->Descripcion(), QString("Alg. 1: Ordenación Selección [Movs ORD]"));
        QVERIFY(!w.v->Chart1->Serie(0)->Tenue() && !w.v->Chart1->Serie(TGrafico::SerieMedia(0))->Tenue());
        // Chosen again, the measure in use starts the series again, and says so.
        QVERIFY(!w.a.Reiniciar());
        w.v->lisMedidaChange();
        QVERIFY(w.a.Reiniciar());
        QCOMPARE(w.v->TextoPanel(2), QString("Las series empezarán de nuevo en el próximo Paso"));
        QCOMPARE(w.v->ActDeshacer->text(), QString("Deshacer Elegir Movimientos"));
    }

    // Over a million rows, the clipboard copy asks first and offers the CSV
    // export instead.
    void copiarMuchoPreguntaAntes()
    {
        QTemporaryDir dir;
        TVentanas w;
        Pequena(w);
        Marcar(w.v, 0);
        for (int k = 0; k < 1000001; k++) {
            const TPunto p{double(k % 30), 10, 0};
            w.a.Doc().Viva(1).puntos.push_back(p);
            w.a.Doc().Viva(1).estad[0].Contar(p);
        }
        w.a.Refrescar();
        QGuiApplication::clipboard()->setText("antes");
        {
            TRespuestasPreguntas p(2);  // Cancelar
            w.v->ActCopiarDatos->trigger();
            QCOMPARE(p.hechas.size(), 1);
            QVERIFY(p.hechas[0].startsWith("La tabla tiene 1000001 filas"));
            QVERIFY(Esperar(w));
            QCOMPARE(QGuiApplication::clipboard()->text(), QString("antes"));
        }
        TRespuestasPreguntas p(0);  // Exportar a CSV
        RespuestaArchivo = [&] { return dir.filePath("todo.csv"); };
        w.v->ActCopiarDatos->trigger();
        RespuestaArchivo = nullptr;
        QVERIFY(Esperar(w));
        QVERIFY(QFileInfo(dir.filePath("todo.csv")).size() > 30000000);
    }

    // Closing while a file is being written, the question answered with
    // "Guardar": the window closes once both files are written, with nothing
    // shown and nothing left unsaved.
    void cerrarDuranteUnaEscritura()
    {
        QTemporaryDir dir;
        TVentanas w;
        TRespuestas r;
        Pequena(w);
        Marcar(w.v, 0);
        for (int k = 0; k < 2000000; k++) {
            const TPunto p{double(k % 30), 10, 0};
            w.a.Doc().Viva(1).puntos.push_back(p);
            w.a.Doc().Viva(1).estad[0].Contar(p);
        }
        w.a.Refrescar();
        w.v->show();
        RespuestaArchivo = [&] { return dir.filePath("todo.csv"); };
        w.v->ActExportarDatos->trigger();
        QVERIFY(w.a.S().Escritor().Ocupado());
        RespuestaArchivo = [&] { return dir.filePath("fin.vartelo"); };
        TRespuestasPreguntas p(0);  // Guardar
        QVERIFY(!w.v->close());
        QTRY_VERIFY_WITH_TIMEOUT(!w.v->isVisible(), 60000);
        RespuestaArchivo = nullptr;
        QCOMPARE(p.hechas, QStringList{"¿Guardar los cambios del experimento?"});
        for (const char* f : {"todo.csv", "fin.vartelo"}) QVERIFY(QFileInfo(dir.filePath(f)).size() > 1000000);
        QVERIFY(w.a.Pila()->isClean());
        QCOMPARE(r.textos, QStringList{});
    }

    // A file whose name and titles hold markup shows them as written: the
    // caption, the recent files, the chart's title lines, the law panel, and
    // the message about a file with such a name.
    void textoDeFueraComoTexto()
    {
        QTemporaryDir dir;
        const QString marcado = "<img src=\"x.png\"><b>negrita</b> & %1";
        const QString ruta = dir.filePath("<b>a&b<b> %1.vartelo");
        {
            TVentanas w;
            Pequena(w);
            Marcar(w.v, 0);
            Paso(w);
            w.v->ActCongelar->trigger();
            TDocumento d = w.a.Doc();
            QCOMPARE(d.FNumCong, 1);
            d.FSeries[0].titulo = marcado.toStdString();
            std::ofstream f(ruta.toStdString(), std::ios::binary);
            QVERIFY(EscribirDocumento(d, [&](const char* datos, std::size_t n) { return bool(f.write(datos, n)); }));
        }
        TVentanas w;
        TRespuestas r;
        w.a.S().Archivos().Abrir(ruta);
        QCOMPARE(w.v->windowTitle(), QString("<b>a&b<b> %1.vartelo[*] — Vartelo"));
        QCOMPARE(w.v->Recientes1->actions()[0]->text(), QString("&1 <b>a&&b<b> %1.vartelo"));
        QVERIFY(!w.v->Recientes1->actions()[0]->toolTip().contains("<b>"));
        QVERIFY2(Titulo(w.v).contains(marcado), qPrintable(Titulo(w.v).join('|')));
        w.v->Leyes1->trigger();
        QVERIFY(DlgLeyes->tabLeyes->item(0, 0)->text().startsWith(marcado));
        TRespuestasPreguntas noGuardar(1);  // the law panel's state is the document's
        w.a.S().Archivos().Abrir(dir.filePath("<i>no<i>.vartelo"));
        QTRY_COMPARE(r.textos.size(), 1);
        QVERIFY2(r.textos[0].contains("<i>no<i>.vartelo"), qPrintable(r.textos[0]));
    }

    // An experiment measured in the window, frozen series and live, point
    // cloud on, verified: every point found as measured, or the first one
    // changed named, as the command line says it. Nothing changes.
    void verificar_data()
    {
        QTest::addColumn<bool>("retocado");
        QTest::newRow("genuino") << false;
        QTest::newRow("retocado") << true;
    }

    void verificar()
    {
        QFETCH(bool, retocado);
        TVentanas w;
        TRespuestas r;
        w.a.Ajustar([](TAjustesMedida& a) { a.tams = {100, 200, 300}; });
        QVERIFY(!w.v->ActVerificar->isEnabled());
        Marcar(w.v, 0);
        Marcar(w.v, 6);
        Paso(w);
        Paso(w);
        w.v->ActCongelar->trigger();
        Marcar(w.v, 10);
        Paso(w);
        QString texto = "Todos los puntos de todas las series son los que mide el programa (3 series, 15 puntos).";
        if (retocado) {
            const double medido = Retocar(w, 1, 4);
            texto = QString("Serie 2, iteración 2, N = 200: el fichero dice %1; medido: %2")
                        .arg(QString::number(medido + 1, 'f', 0), QString::number(medido, 'f', 0));
        }
        const TDocumento antes = w.a.Doc();
        const int indice = w.a.Pila()->index();
        QVERIFY(w.v->ActVerificar->isEnabled());
        QCOMPARE(w.v->ActVerificar->parent(), w.v);
        QVERIFY(w.v->menuPractica->actions().contains(w.v->ActVerificar));
        QCOMPARE(w.v->ActVerificar->text(), QString("Verificar experimento"));
        w.v->ActVerificar->trigger();
        VerificandoQuietos(w);
        QVERIFY(Esperar(w));
        QTRY_COMPARE(r.textos, QStringList{texto});
        QVERIFY(w.a.Doc() == antes);
        QCOMPARE(w.a.Pila()->index(), indice);
        QCOMPARE(w.v->TextoPanel(2), QString());
        for (QAction* a : {w.v->ActVerificar, w.v->ActPaso, w.v->ActDeshacer}) QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
        QVERIFY(w.v->lisAlgs->isEnabled());
    }

    // Escape, or closing the window, stops a verification within the
    // measurement under way: nothing is said and nothing changes. The
    // document says its points were measured on reversed keys: measuring
    // again the first one takes long.
    void cancelarUnaVerificacion_data()
    {
        QTest::addColumn<bool>("cerrar");
        QTest::newRow("escape") << false;
        QTest::newRow("cerrar") << true;
    }

    void cancelarUnaVerificacion()
    {
        QFETCH(bool, cerrar);
        TVentanas w;
        TRespuestas r;
        w.a.Ajustar([](TAjustesMedida& a) {
            a.nube = false;
            a.tipoIni = tiOrdenado;
            a.tams = {100000, 200000};
        });
        Marcar(w.v, 0);
        Marcar(w.v, 6);
        Paso(w);
        w.a.OtrasClaves(tiInverso);
        const TDocumento antes = w.a.Doc();
        w.v->ActVerificar->trigger();
        VerificandoQuietos(w);
        QTRY_VERIFY(w.v->TextoPanel(2).startsWith("Verificando el experimento: "));
        if (cerrar) {
            w.v->show();
            TRespuestasPreguntas p(1);  // No guardar
            QVERIFY(!w.v->close());
            QTRY_VERIFY_WITH_TIMEOUT(!w.v->isVisible(), 20000);
        } else {
            w.v->ActCancelar->trigger();
            QVERIFY(Esperar(w, 20000));
            QCOMPARE(w.v->TextoPanel(2), QString("Verificación cancelada"));
            QVERIFY(w.v->ActVerificar->isEnabled());
            QVERIFY(w.v->ActPaso->isEnabled());
        }
        QVERIFY(!w.a.S().Verificando());
        QVERIFY(w.a.Doc() == antes);
        QCOMPARE(r.textos, QStringList{});
    }

    // A session killed after a whole iteration: the next start offers it back.
    void recuperarTrasMatarLaSesion()
    {
        QProcess hijo;
        hijo.setProgram(QCoreApplication::applicationFilePath());
        hijo.setArguments({"hijo"});
        hijo.start();
        QVERIFY(hijo.waitForFinished(60000));
        QCOMPARE(hijo.exitStatus(), QProcess::CrashExit);
        TVentanas w;
        TRespuestasPreguntas p(0);  // Recuperar
        w.a.S().Archivos().OfrecerRecuperacion();
        QCOMPARE(p.hechas.size(), 1);
        QVERIFY(p.hechas[0].startsWith("Hay un experimento sin guardar, de hoy a las "));
        QVERIFY(p.hechas[0].endsWith(" (iteración 1). ¿Recuperarlo?"));
        QCOMPARE(w.a.Iteracion(), 1);
        QCOMPARE(w.v->Chart1->Serie(0)->NumPuntos(), 3);
        QVERIFY(!w.a.Pila()->isClean());  // unsaved work
        // Offered once: this session holds it now.
        TRespuestasPreguntas otra(0);
        w.a.S().Archivos().OfrecerRecuperacion();
        QCOMPARE(otra.hechas, QStringList{});
    }
};

// The killed session of recuperarTrasMatarLaSesion: one whole iteration, the
// recovery file written, then killed.
int Hijo(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setOrganizationName("Vartelo");
    app.setApplicationName("Vartelo");
    TVentanas w;
    Pequena(w);
    Marcar(w.v, 0);
    w.v->ActPaso->trigger();
    if (!QTest::qWaitFor([&] { return w.a.Iteracion() == 1 && !w.a.Midiendo(); }, 30000) || !Esperar(w)) return 1;
    std::raise(SIGKILL);
    return 1;
}

int main(int argc, char** argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "hijo") return Hijo(argc, argv);
    QApplication app(argc, argv);
    app.setOrganizationName("Vartelo");
    app.setApplicationName("Vartelo");
    TPruebaArchivo prueba;
    return QTest::qExec(&prueba, argc, argv);
}

#include "archivo_test.moc"
