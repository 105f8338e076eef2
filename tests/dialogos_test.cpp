// The settings dialogs and the number conversions they use.
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "numeros.h"
#include "ventana.h"

// Qt Test runs each private slot as a test, and a slot named X_data fills the table of rows that X
// reads with QFETCH. The static helpers drive modal dialogs through AlAbrir, whose callback must
// be set before the action that opens the dialog is triggered. The checks after trigger() rely on
// the callback having run by then.
class TPruebaDialogos : public QObject {
    Q_OBJECT

    // Opens the initialisation dialog, picks kind and texts, and closes it:
    // when a refusal keeps it open, with Cancel. Whether it stayed open.
    static bool OpcIni(TVentanas& w, int tipo, const QString& ran, const QString& elemDes, bool aceptar = true)
    {
        // Only abierto is captured by reference, so the lambda can hand its result back. tipo, the
        // texts and aceptar are copied by [=].
        bool abierto = false;
        AlAbrir([=, &abierto](QWidget*) {
            // tipo is used as the button's id in the group, the same number later compared with
            // FAjustes.tipoIni.
            DlgOpcIni->rgIniItems->button(tipo)->click();
            DlgOpcIni->edtRan->setText(ran);
            DlgOpcIni->edtElemDes->setText(elemDes);
            (aceptar ? DlgOpcIni->BitBtn1 : DlgOpcIni->BitBtn2)->click();
            // Processing events for 30 ms lets a refusal's message box be shown and answered
            // before visibility is read.
            QTest::qWait(30);  // the message, if any, has been answered
            // After Accept, a dialog that is still visible means the input was refused. After
            // Cancel it has normally closed already.
            abierto = DlgOpcIni->isVisible();
            // Cancel closes it so the next call finds it shut. The typed texts stay in the dialog,
            // which opcIniRechazadoQuedaAbierto checks.
            if (abierto) DlgOpcIni->BitBtn2->click();
        });
        // The callback was installed first because the dialog opens inside this call.
        w.v->ActOpcIni->trigger();
        return abierto;
    }

    // Opens the sizes dialog, runs f inside it, and closes it.
    static void Ptos(TVentanas& w, std::function<void()> f)
    {
        // f runs while the sizes dialog is open, so it may use Crear and Lineas. BitBtn1 then
        // closes the dialog whatever f left in the boxes.
        AlAbrir([f](QWidget*) {
            f();
            DlgPtos->BitBtn1->click();
        });
        w.v->ActOpcPtos->trigger();
    }

    // Writes the three range boxes and presses btnRango to build the list. Refusals arrive as
    // messages, and the dialog stays open either way (ptosTextos).
    static void Crear(const QString& min, const QString& max, const QString& inc)
    {
        DlgPtos->edtMin->setText(min);
        DlgPtos->edtMax->setText(max);
        DlgPtos->edtInc->setText(inc);
        DlgPtos->btnRango->click();
    }

    // Reads the list widget's items as text, in display order.
    static QStringList Lineas()
    {
        QStringList l;
        for (int i = 0; i < DlgPtos->lisTam->count(); i++) l << DlgPtos->lisTam->item(i)->text();
        return l;
    }

private slots:
    // Runs before every test function, so a row that switched to the Spanish locale does not carry
    // it into the next one.
    void init() { QLocale::setDefault(QLocale::c()); }

    // coma picks the Spanish locale (comma as decimal mark) instead of C. Blanks around a number,
    // a sign and an exponent are accepted, so " -2.25e1 " gives -22.5. Overflow ("1e400"), nan,
    // inf, hex, grouping ("1 000", "1.000,5") and the other locale's mark are refused.
    void leerReal_data()
    {
        QTest::addColumn<bool>("coma");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<double>("valor");
        const struct { bool coma; const char* texto; bool valido; double valor; } casos[] = {
            {false, "1.5", true, 1.5}, {false, " -2.25e1 ", true, -22.5}, {false, "+.5", true, 0.5},
            {false, "7.", true, 7}, {false, "-0", true, 0}, {false, "1,5", false, 0}, {false, "", false, 0},
            {false, "   ", false, 0}, {false, "1e400", false, 0}, {false, "nan", false, 0},
            {false, "inf", false, 0}, {false, "1.5.3", false, 0}, {false, "1,5.3", false, 0},
            {false, "1 000", false, 0}, {false, "1,000.5", false, 0}, {false, "\u0661\u0662", false, 0},
            {false, "e5", false, 0}, {false, "0x10", false, 0},
            {true, "1,5", true, 1.5}, {true, "1.0", false, 0}, {true, "5,0e-1", true, 0.5},
            {true, "1.000,5", false, 0}};
        // Row names join locale and text, so "punto 1,5" and "coma 1,5" stay distinct.
        for (const auto& c : casos)
            QTest::newRow(qPrintable(QString("%1 %2").arg(c.coma ? "coma" : "punto", c.texto)))
                << c.coma << QString(c.texto) << c.valido << c.valor;
        // A 100 000-digit number overflows a double and must be refused.
        QTest::newRow("enorme") << false << QString(100000, '7') << false << 0.0;
    }

    void leerReal()
    {
        QFETCH(bool, coma);
        QFETCH(QString, texto);
        QFETCH(bool, valido);
        QFETCH(double, valor);
        QLocale::setDefault(coma ? QLocale(QLocale::Spanish, QLocale::Spain) : QLocale::c());
        double v = -99;
        QCOMPARE(LeerReal(texto, v), valido);
        QCOMPARE(v, valido ? valor : -99.0);
    }

    void leerEntero_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<int>("valor");
        // "$", "0x" and "x" all mark hex, in any case: "$64" and "0x64" give 100, "-$10" gives
        // -16. The accepted range is exactly int32: 2147483647 and -2147483648 pass, 2147483648
        // and 0x80000000 do not. A trailing blank is allowed, an exponent is not. -2147483647 - 1
        // is written that way because the literal 2147483648 does not fit an int.
        const struct { const char* texto; bool valido; int valor; } casos[] = {
            {"100", true, 100}, {"  -5", true, -5}, {"+7", true, 7}, {"$64", true, 100}, {"0x64", true, 100},
            {"x1F", true, 31}, {"0XfF", true, 255}, {"-$10", true, -16}, {"2147483647", true, 2147483647},
            {"-2147483648", true, -2147483647 - 1}, {"2147483648", false, 0}, {"0x80000000", false, 0},
            {"100 ", true, 100}, {"", false, 0}, {" ", false, 0}, {"1e3", false, 0}, {"1.0", false, 0},
            {"abc", false, 0}, {"$", false, 0}, {"0x", false, 0}, {"\u0661\u0662", false, 0}, {"-0", true, 0}};
        // The text itself names the row. The empty text makes an empty row name.
        for (const auto& c : casos) QTest::newRow(c.texto) << QString(c.texto) << c.valido << c.valor;
        QTest::newRow("enorme") << QString(100000, '1') << false << 0;
    }

    void leerEntero()
    {
        QFETCH(QString, texto);
        QFETCH(bool, valido);
        QFETCH(int, valor);
        // Same sentinel rule as in leerReal: a refusal must not write v.
        int v = -99;
        QCOMPARE(LeerEntero(texto, v), valido);
        QCOMPARE(v, valido ? valor : -99);
    }

    // Kind 5 takes a percentage in 0..100. Kind 2 takes a real in -1000000..1000000. Kinds 0 and 3
    // ignore the text and expect parameter -1. For refused rows the param column is not read
    // (opcIni checks 0.0).
    void opcIni_data()
    {
        QTest::addColumn<bool>("coma");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<double>("param");
        // Messages are compared word for word. The range is written in C notation because these
        // rows use the C locale.
        const QString noNumero = "¡Error: Valor introducido no es un número!";
        const QString rango = "Error: Valor debe estar en el rango 0.0 .. 100.0";
        QTest::newRow("5 cien") << false << 5 << "100" << "" << 100.0;
        QTest::newRow("5 cero") << false << 5 << "0" << "" << 0.0;
        QTest::newRow("5 100.5") << false << 5 << "100.5" << rango << 0.0;
        QTest::newRow("5 -1") << false << 5 << "-1" << rango << 0.0;
        QTest::newRow("5 letras") << false << 5 << "mucho" << noNumero << 0.0;
        QTest::newRow("5 vacío") << false << 5 << "" << noNumero << 0.0;
        QTest::newRow("2 cero") << false << 2 << "0" << "" << 0.0;
        QTest::newRow("2 -3") << false << 2 << "-3" << "" << -3.0;
        QTest::newRow("2 1e400") << false << 2 << "1e400" << noNumero << 0.0;
        QTest::newRow("0 ignora") << false << 0 << "basura" << "" << -1.0;
        QTest::newRow("3 ignora") << false << 3 << "basura" << "" << -1.0;
        // Both decimal marks where they cannot be taken for grouping.
        QTest::newRow("coma 1.0") << true << 2 << "1.0" << "" << 1.0;
        QTest::newRow("coma 1,0") << true << 2 << "1,0" << "" << 1.0;
        QTest::newRow("punto 2,5") << false << 2 << "2,5" << "" << 2.5;
        QTest::newRow("coma 1.000") << true << 2 << "1.000" << noNumero << 0.0;
        // 2e6 parses but lies past the ±1000000 bound of kind 2.
        QTest::newRow("2 enorme") << false << 2 << "2e6" << "Error: Valor debe estar en el rango -1000000.0 .. 1000000.0"
                                  << 0.0;
    }

    // Accepted as they stand, the dialog's own defaults, in either locale.
    void opcIniPorDefecto_data()
    {
        QTest::addColumn<bool>("coma");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<double>("param");
        // The defaults accepted unchanged are 1.0 for kind 2 and 5.0 for kind 5, in both locales.
        for (bool coma : {false, true}) {
            QTest::newRow(coma ? "es factor" : "C factor") << coma << 2 << 1.0;
            QTest::newRow(coma ? "es casi" : "C casi") << coma << 5 << 5.0;
        }
    }

    void opcIniPorDefecto()
    {
        QFETCH(bool, coma);
        QFETCH(int, tipo);
        QFETCH(double, param);
        QLocale::setDefault(coma ? QLocale(QLocale::Spanish, QLocale::Spain) : QLocale::c());
        TVentanas w;
        TRespuestas r;
        // The dialog exists as soon as the windows are built, and its default is already written
        // in the locale's notation before it is opened.
        QCOMPARE(DlgOpcIni->edtRan->text(), coma ? QString("1,0") : QString("1.0"));
        AlAbrir([tipo](QWidget*) {
            DlgOpcIni->rgIniItems->button(tipo)->click();
            DlgOpcIni->BitBtn1->click();
        });
        w.v->ActOpcIni->trigger();
        QCOMPARE(r.textos, QStringList{});
        // tipoIni is cast to int so it can be compared with the button id.
        QCOMPARE(int(w.a.Doc().FAjustes.tipoIni), tipo);
        QCOMPARE(w.a.Doc().FAjustes.paramIni, param);
    }

    // After a refused parameter the dialog stays open with what was typed,
    // and the range is written as the locale writes numbers.
    void opcIniRechazadoQuedaAbierto()
    {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        TVentanas w;
        TRespuestas r;
        // The first call is accepted and closes the dialog, leaving paramIni at 2.5, the value
        // checked at the end.
        QVERIFY(!OpcIni(w, 2, "2,5", "5,0"));
        // Kind 5 reads only edtElemDes, so "mucho" is refused while "2,5" in the other box is not
        // looked at.
        QVERIFY(OpcIni(w, 5, "2,5", "mucho"));
        // 99999999 is out of range. Its message, the second in r.textos, writes the bounds with
        // commas.
        QVERIFY(OpcIni(w, 2, "99999999", "5,0"));
        QCOMPARE(r.textos, (QStringList{"¡Error: Valor introducido no es un número!",
                                        "Error: Valor debe estar en el rango -1000000,0 .. 1000000,0"}));
        // After the Cancel inside OpcIni, the dialog still shows the refused choice and texts,
        // while the document keeps the last accepted value.
        QCOMPARE(DlgOpcIni->Tipo(), 2);
        QCOMPARE(DlgOpcIni->edtRan->text(), QString("99999999"));
        QCOMPARE(DlgOpcIni->edtElemDes->text(), QString("5,0"));
        QCOMPARE(w.a.Doc().FAjustes.paramIni, 2.5);
    }

    void opcIni()
    {
        QFETCH(bool, coma);
        QFETCH(int, tipo);
        QFETCH(QString, texto);
        QFETCH(QString, mensaje);
        QFETCH(double, param);
        QLocale::setDefault(coma ? QLocale(QLocale::Spanish, QLocale::Spain) : QLocale::c());
        TVentanas w;
        TRespuestas r;
        Marcar(w.v, 0);
        // The same text goes into both boxes, so whichever box the kind reads gets it. The dialog
        // should stay open exactly when a message is expected.
        QCOMPARE(OpcIni(w, tipo, texto, texto), !mensaje.isEmpty());
        if (mensaje.isEmpty()) {
            QCOMPARE(r.textos, QStringList{});
            QCOMPARE(int(w.a.Doc().FAjustes.tipoIni), tipo);
            QCOMPARE(w.a.Doc().FAjustes.paramIni, param);
            QVERIFY(w.a.Reiniciar());
        } else {
            QCOMPARE(r.textos, QStringList{mensaje});
            // 0 and 0.0 are the kind and parameter before any change, so a refusal must leave
            // them.
            QCOMPARE(int(w.a.Doc().FAjustes.tipoIni), 0);
            QCOMPARE(w.a.Doc().FAjustes.paramIni, 0.0);
            QVERIFY(!w.a.Reiniciar());
            // A refused choice leaves the title on the kind already in use, without a "next"
            // suffix.
            QCOMPARE(Titulo(w.v)[0], QString("Alg. 1: Ordenación Inserción [Comp PA]"));
        }
    }

    void opcIniCancelarGuardaElEstado()
    {
        TVentanas w;
        // With the initial kind neither box is read, so both start disabled.
        QVERIFY(!DlgOpcIni->edtRan->isEnabled());
        QVERIFY(!DlgOpcIni->edtElemDes->isEnabled());
        // Cancel leaves the document alone (kind 0, no reset), but the dialog keeps kind 5 and
        // "50". Kind 5 enables only the box it reads.
        OpcIni(w, 5, "1.0", "50", false);
        QCOMPARE(int(w.a.Doc().FAjustes.tipoIni), 0);
        QVERIFY(!w.a.Reiniciar());
        QCOMPARE(DlgOpcIni->Tipo(), 5);
        QVERIFY(DlgOpcIni->edtElemDes->isEnabled());
        QVERIFY(!DlgOpcIni->edtRan->isEnabled());
        QCOMPARE(DlgOpcIni->edtElemDes->text(), QString("50"));

        // Accepting without a change applies the shown choice again.
        Marcar(w.v, 1);
        // Accepting the kept state applies kind 5 with 50, although the document never had it.
        AlAbrir([](QWidget*) { DlgOpcIni->BitBtn1->click(); });
        w.v->ActOpcIni->trigger();
        QCOMPARE(int(w.a.Doc().FAjustes.tipoIni), 5);
        QCOMPARE(w.a.Doc().FAjustes.paramIni, 50.0);
        QVERIFY(w.a.Reiniciar());
        // The title writes the parameter with one decimal and a percent sign.
        QCOMPARE(Titulo(w.v)[0], QString("Alg. 1: Ordenación Selección [CompORD 50.0 %]"));
    }

    // Closing the sizes dialog without "Crear", however it is closed, starts
    // the series again at the next Step.
    void ptosCerradoSinCrear()
    {
        TVentanas w;
        w.a.Ajustar([](TAjustesMedida& a) { a.tams = {10, 20}; });
        Marcar(w.v, 0);
        // Two steps put the series at iteration 2, so a restart shows up as "Iteración: 1".
        Paso(w);
        Paso(w);
        // Escape closes the dialog by rejecting it, the other way of closing without Crear.
        AlAbrir(DlgPtos, [](QWidget*) { QTest::keyClick(DlgPtos, Qt::Key_Escape); });
        w.v->ActOpcPtos->trigger();
        QVERIFY(w.a.Reiniciar());
        Paso(w);
        QCOMPARE(w.v->TextoPanel(0), QString("Iteración: 1"));
    }

    // A Run waits between iterations while a settings dialog is open.
    void ejecutarEsperaAlDialogo_data()
    {
        QTest::addColumn<QString>("dialogo");
        QTest::newRow("tamaños") << "ActOpcPtos";
        QTest::newRow("inicialización") << "ActOpcIni";
    }

    void ejecutarEsperaAlDialogo()
    {
        QFETCH(QString, dialogo);
        TVentanas w;
        w.a.Ajustar([](TAjustesMedida& a) { a.tams = {10, 20}; });
        Marcar(w.v, 0);
        w.v->ActEjecutar->trigger();
        int dentro = -1, alCerrar = -1;
        AlAbrir([&](QWidget* d) {
            // After 100 ms at most one iteration may have finished. A further 300 ms must not add
            // any while the dialog is open.
            QTest::qWait(100);
            dentro = w.a.Iteracion();
            QTest::qWait(300);
            alCerrar = w.a.Iteracion();
            static_cast<QDialog*>(d)->reject();
        });
        // The action is looked up by the object name given in the row.
        w.v->findChild<QAction*>(dialogo)->trigger();
        QVERIFY(dentro >= 0 && dentro <= 1);
        QCOMPARE(alCerrar, dentro);
        // QTRY_VERIFY polls until the run moves on after the dialog closed, or until its timeout.
        QTRY_VERIFY(w.a.Iteracion() > alCerrar);  // and goes on once it has closed
        w.v->ActPausar->trigger();
        QVERIFY(Esperar(w));
    }

    // Other weights with comparisons measured keep the comparisons.
    void pesosSinSumaPonderada()
    {
        TVentanas w;
        Marcar(w.v, 0);
        w.a.Ajustar([](TAjustesMedida& a) { a.tams = {10, 20}; });
        Paso(w);
        AlAbrir(DlgPesos, [](QWidget*) {
            // Only the comparison weight changes, while the measure in use is comparisons.
            DlgPesos->edtWCom->setText("3");
            DlgPesos->btnAceptar->click();
        });
        w.v->ActOpcPesos->trigger();
        // The weights do not affect the comparison measure, so no reset is pending and the next
        // step continues at iteration 2 with the same title.
        QVERIFY(!w.a.Reiniciar());
        Paso(w);
        QCOMPARE(w.a.Iteracion(), 2);
        QCOMPARE(Titulo(w.v)[0], QString("Alg. 1: Ordenación Inserción [Comp PA]"));
    }

    void ptosListaYCrear()
    {
        TVentanas w;
        TRespuestas r;
        QStringList inicial, creada;
        Ptos(w, [&] {
            inicial = Lineas();
            Crear(DlgPtos->edtMin->text(), DlgPtos->edtMax->text(), DlgPtos->edtInc->text());
            creada = Lineas();
        });
        // The starting list runs from 100 to 9900 in 50 sizes.
        QCOMPARE(inicial.size(), 50);
        QCOMPARE(inicial.first(), QString("100"));
        QCOMPARE(inicial.last(), QString("9900"));
        QCOMPARE(creada.size(), 20);
        QCOMPARE(creada.last(), QString("9600"));
        QCOMPARE(w.a.Doc().FAjustes.tams.size(), std::size_t(20));
        QCOMPARE(r.textos, QStringList{});
    }

    void ptosTextos_data()
    {
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("inc");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QStringList>("lista");
        const QString noNum = "¡Valor de rango no numérico!";
        // ListaTams(7, 13, 3) in ptosTextos gives this list, and every refused row must leave it
        // shown and stored.
        const QStringList igual{"7", "10", "13"};
        QTest::newRow("único") << "5" << "5" << "1" << "" << QStringList{"5"};
        QTest::newRow("blancos delante") << "  10" << " 30" << "   10" << "" << QStringList{"10", "20", "30"};
        QTest::newRow("hexadecimal") << "$a" << "0x14" << "x5" << "" << QStringList{"10", "15", "20"};
        // Unlike the real boxes, blanks before and after are accepted, and "$a", "0x14" and "x5"
        // read as 10, 20 and 5.
        QTest::newRow("letra") << "1a" << "30" << "10" << noNum << igual;
        QTest::newRow("blanco detrás") << "10 " << "30" << "10" << "" << QStringList{"10", "20", "30"};
        QTest::newRow("vacío") << "10" << "" << "10" << noNum << igual;
        QTest::newRow("real") << "10" << "30" << "2.5" << noNum << igual;
        // Numbers past int32 or written with an exponent are reported as out of range, not as
        // non-numeric.
        QTest::newRow("fuera de 32 bits") << "10" << "2147483648" << "1" << "¡Valor de Máx fuera de rango (0 .. 10000000)!"
                                          << igual;
        QTest::newRow("exponente") << "10" << "1e9" << "1" << "¡Valor de Máx fuera de rango (0 .. 10000000)!" << igual;
        QTest::newRow("incremento 0") << "10" << "30" << "0" << "¡El incremento debe ser mayor que cero!" << igual;
        QTest::newRow("incremento negativo") << "10" << "30" << "-1" << "¡Valor de Inc fuera de rango (1 .. 10000000)!"
                                             << igual;
        QTest::newRow("mínimo negativo") << "-10" << "30" << "1" << "¡Valor de Mín fuera de rango (0 .. 10000000)!" << igual;
        QTest::newRow("mínimo mayor") << "40" << "30" << "1" << "¡El mínimo no puede ser mayor que el máximo!" << igual;
        QTest::newRow("máximo enorme") << "0" << "2147483647" << "1" << "¡Valor de Máx fuera de rango (0 .. 10000000)!"
                                       << igual;
        // 0 to 10000000 by 1 would give 10 000 001 sizes.
        QTest::newRow("demasiados") << "0" << "10000000" << "1" << "¡La lista no puede tener más de 100000 tamaños!" << igual;
        // 0 to 200 000 by 2 would be 100 001 sizes.
        QTest::newRow("uno de más") << "0" << "200000" << "2" << "¡La lista no puede tener más de 100000 tamaños!" << igual;
    }

    void ptosTextos()
    {
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(QString, inc);
        QFETCH(QString, mensaje);
        QFETCH(QStringList, lista);
        TVentanas w;
        TRespuestas r;
        // The stored list starts as 7, 10, 13, so a refusal can be told apart from any list built
        // here.
        w.a.Ajustar([](TAjustesMedida& a) { a.tams = ListaTams(7, 13, 3); });
        QStringList mostrada;
        bool abierto = false;
        Ptos(w, [&] {
            Crear(min, max, inc);
            mostrada = Lineas();
            abierto = DlgPtos->isVisible();
        });
        // Crear never closes the dialog, whether it builds a list or refuses.
        QVERIFY(abierto);
        QCOMPARE(r.textos, mensaje.isEmpty() ? QStringList{} : QStringList{mensaje});
        QCOMPARE(mostrada, lista);
        QCOMPARE(qsizetype(w.a.Doc().FAjustes.tams.size()), lista.size());
        // The box keeps the typed text even after a refusal.
        QCOMPARE(DlgPtos->edtMin->text(), min);
    }

    // A new list is the next iteration's: the points measured keep their sizes
    // and their mean line until then, drawn fainter; no mean is ever shown at
    // another size's N. Undone, the old list comes back.
    void tamanosNuevosParaLaProximaIteracion()
    {
        TVentanas w;
        w.a.Ajustar([](TAjustesMedida& a) {
            a.nube = false;
            // Insertion on sorted input makes n - 1 comparisons, so the mean at N = 9600 is 9599
            // and at 1000 it is 999.
            a.tipoIni = tiOrdenado;  // insertion: n - 1 comparisons
        });
        // 100 to 10000 by 500 gives 20 sizes, the last 9600.
        Ptos(w, [] { Crear("100", "10000", "500"); });
        Marcar(w.v, 0);
        Paso(w);
        Paso(w);
        TSerie* media = w.v->Chart1->Serie(9);
        auto Puntos = [media] {
            QList<QPointF> l;
            for (int j = 0; j < media->NumPuntos(); j++) l << QPointF(media->X(j), media->Y(j));
            return l;
        };
        const QList<QPointF> antes = Puntos();
        QCOMPARE(antes.size(), 20);
        QCOMPARE(antes.last(), QPointF(9600, 9599));
        Ptos(w, [] { Crear("100", "1000", "100"); });
        QCOMPARE(Puntos(), antes);
        QVERIFY(w.a.Reiniciar());
        QVERIFY(Titulo(w.v)[0].endsWith(" → próxima: otros tamaños"));
        Paso(w);
        QCOMPARE(media->NumPuntos(), 10);
        QCOMPARE(media->X(9), 1000.0);
        QCOMPARE(media->Y(9), 999.0);
        // The new list starts the series over, so its first step is iteration 1.
        QCOMPARE(w.a.Iteracion(), 1);
        w.v->ActDeshacer->trigger();  // the iteration
        w.v->ActDeshacer->trigger();  // the reset before it
        QCOMPARE(Puntos(), antes);
        w.v->ActDeshacer->trigger();  // the list
        QCOMPARE(w.a.Doc().FAjustes.tams.size(), std::size_t(20));
        QVERIFY(!w.a.Reiniciar());
    }

    // The sizes dialog opened during a run: the list changes at once, for the
    // next iteration, which starts over on it.
    void ptosDuranteUnaEjecucion()
    {
        TVentanas w;
        TRespuestas r;
        // The action toggles the cloud display.
        w.v->ActNube->trigger();
        // The run starts on sizes 100, 200 and 300.
        Ptos(w, [] { Crear("100", "300", "100"); });
        Marcar(w.v, 12);
        w.v->ActEjecutar->trigger();
        // Waiting for two iterations makes sure the change lands in the middle of a run.
        QTRY_VERIFY(w.a.Iteracion() >= 2);
        AlAbrir(DlgPtos, [](QWidget*) {
            Crear("5", "50", "5");
            DlgPtos->BitBtn1->click();
        });
        w.v->ActOpcPtos->trigger();
        // The list changes while the run goes on: 5 to 50 by 5 gives 10 sizes.
        QCOMPARE(w.a.Doc().FAjustes.tams.size(), std::size_t(10));
        // This waits until the curve's measurements were taken with the current settings and at
        // least one iteration exists, which means the run has started over on the new list.
        QTRY_VERIFY(w.a.Doc().Viva(1).medidoCon == w.a.Doc().FAjustes && w.a.Iteracion() >= 1);
        w.v->ActPausar->trigger();
        QVERIFY(Esperar(w));
        QCOMPARE(r.textos, QStringList{});
        TSerie* media = w.v->Chart1->Serie(9);
        QCOMPARE(media->NumPuntos(), 10);
        QCOMPARE(media->X(9), 50.0);
        // No point is left from the old sizes 100..300: every x is 50 or less.
        for (int i = 0; i < w.v->Chart1->Serie(0)->NumPuntos(); i++) QVERIFY(w.v->Chart1->Serie(0)->X(i) <= 50);
    }

    // Hostile texts in every edit box that is read: each is taken by the rules
    // or refused with the box's exact message, and a refusal changes nothing.
    void textosHostiles_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensaje");
        const QStringList malos = {"", "   ", "1e400", "nan", "inf", "0x80000000", QString(100000, '9'),
                                   "\u0661\u0662", "1,5.3"};
        // grande: past the box's range; an integer that long is past it too.
        struct TCaja { const char* nombre; QString noNumero, menosCero, grande; };
        const QString noReal = "¡Error: Valor introducido no es un número!", noRango = "¡Valor de rango no numérico!";
        const TCaja cajas[] = {
            {"edtK", "¡Valor de K no es un número válido!", "", ""},
            {"edtMaxK", "¡Valor de MaxK no es un número válido!", "¡Valor de MaxK fuera de rango (0.0000001 o más)!", ""},
            {"edtA", "¡Valor de A no es un número válido!", "", "¡Valor de A fuera de rango (0 .. 5)!"},
            {"edtB", "¡Valor de B no es un número válido!", "", "¡Valor de B fuera de rango (0 .. 5)!"},
            {"edtRan", noReal, "", "Error: Valor debe estar en el rango -1000000.0 .. 1000000.0"},
            {"edtElemDes", noReal, "", "Error: Valor debe estar en el rango 0.0 .. 100.0"},
            {"edtMin", noRango, "", "¡Valor de Mín fuera de rango (0 .. 10000000)!"},
            {"edtMax", noRango, "¡El mínimo no puede ser mayor que el máximo!", "¡Valor de Máx fuera de rango (0 .. 10000000)!"},
            {"edtInc", noRango, "¡El incremento debe ser mayor que cero!", "¡Valor de Inc fuera de rango (1 .. 10000000)!"}};
        for (const TCaja& c : cajas) {
            // edtMin and edtMax hold integers. edtMaxK starts with "edtM" but is excluded by name.
            const bool entero = QString(c.nombre).startsWith("edtM") && QString(c.nombre) != "edtMaxK";
            for (const QString& t : malos) {
                // In integer boxes and edtInc, a long integer (0x80000000 or the nines) is a
                // number out of range and gets the range message. Every other bad text gets the
                // box's not-a-number message.
                const bool largo = (entero || QString(c.nombre) == "edtInc") && (t == "0x80000000" || t.startsWith("999"));
                QTest::newRow(qPrintable(QString("%1 [%2]").arg(c.nombre, t.left(12))))
                    << c.nombre << t << (largo ? c.grande : c.noNumero);
            }
            // "-0" reads as 0. edtMaxK refuses it by its minimum, edtMax because 0 is below the
            // min 10, and edtInc because the increment must be positive. The other boxes accept
            // it.
            QTest::newRow(qPrintable(QString("%1 [-0]").arg(c.nombre))) << c.nombre << "-0" << c.menosCero;
            // 2147483648 is accepted by edtK and edtMaxK, whose range message is empty. Every
            // other box refuses it with its range message.
            QTest::newRow(qPrintable(QString("%1 [2147483648]").arg(c.nombre))) << c.nombre << "2147483648" << c.grande;
        }
    }

    void textosHostiles()
    {
        QFETCH(QString, caja);
        QFETCH(QString, texto);
        QFETCH(QString, mensaje);
        TVentanas w;
        TRespuestas r;
        // Snapshots curve 1's parameters plus the slider position, to check that every value stays
        // finite whatever is typed.
        const auto modelo = [&] {
            const TCurvaDoc& c = w.a.Doc().FCurvas[1];
            return std::vector<double>{c.K, c.maxK, c.a, c.b, double(c.maxAB), double(DlgCurva->BarraK->value())};
        };
        const std::vector<double> antes = modelo();
        // The curve dialog's boxes are found by name. edtRan and edtElemDes belong to the
        // initialisation dialog, and the rest to the sizes dialog.
        if (auto* edt = DlgCurva->findChild<QLineEdit*>(caja)) {
            // The test types into the box right after this trigger, with no AlAbrir hook, and then
            // presses Return in it.
            w.v->Curva1->trigger();
            edt->setText(texto);
            QTest::keyClick(edt, Qt::Key_Return);
            if (mensaje.startsWith("Valor de")) QVERIFY(modelo() == antes);  // refused by the dialog
            for (double x : modelo()) QVERIFY(std::isfinite(x));
        } else if (caja == "edtRan" || caja == "edtElemDes") {
            // Kind 2 reads edtRan and kind 5 reads edtElemDes. The text goes into both boxes.
            OpcIni(w, caja == "edtRan" ? 2 : 5, texto, texto);
            QCOMPARE(int(w.a.Doc().FAjustes.tipoIni), mensaje.isEmpty() ? (caja == "edtRan" ? 2 : 5) : 0);
            QVERIFY(std::isfinite(w.a.Doc().FAjustes.paramIni));
        } else {
            QStringList lista;
            Ptos(w, [&] {
                // A known list 10, 20, 30 is built first, so the second press shows whether the
                // hostile text was taken.
                Crear("10", "30", "10");
                DlgPtos->findChild<QLineEdit*>(caja)->setText(texto);
                DlgPtos->btnRango->click();
                lista = Lineas();
            });
            // The only text accepted here is "-0" in edtMin, which rebuilds the list from 0.
            const QStringList esperada = mensaje.isEmpty() ? QStringList{"0", "10", "20", "30"}
                                                           : QStringList{"10", "20", "30"};
            QCOMPARE(lista, esperada);
        }
        QCOMPARE(r.textos, mensaje.isEmpty() ? QStringList{} : QStringList{mensaje});
    }

    // The weights form: three reals in the locale's notation, 0 or more; a
    // refusal names its box and changes nothing. With other weights than the
    // defaults, the weighted sum's title says them.
    void pesos_data()
    {
        // textos fill the comparison, movement and recursive-call boxes in that order. An empty
        // list accepts the defaults 1, 1, 5.
        QTest::addColumn<bool>("coma");
        QTest::addColumn<QStringList>("textos");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("titulo");
        const QString defecto = "Alg. 1: Ordenación Inserción [Suma Pond. PA]";
        QTest::newRow("por defecto, coma") << true << QStringList{} << "" << defecto;
        QTest::newRow("por defecto, punto") << false << QStringList{} << "" << defecto;
        // The new weights apply at the next reset, so the title appends them with the locale's
        // decimal comma.
        QTest::newRow("otros") << true << QStringList{"2", "0,5", "5"} << ""
                               << "Alg. 1: Ordenación Inserción [Suma Pond. PA] → próxima: [Suma Pond. 2·C+0,5·M+5·L PA]";
        QTest::newRow("letras") << false << QStringList{"1", "x", "5"} << "¡Valor de Movimiento no es un número válido!"
                                << defecto;
        QTest::newRow("negativo") << false << QStringList{"1", "1", "-5"} << "¡Valor de Llamada rec. fuera de rango (0 .. 1000000)!"
                                  << defecto;
        QTest::newRow("infinito") << false << QStringList{"1e400", "1", "5"}
                                  << "¡Valor de Comparación no es un número válido!" << defecto;
        QTest::newRow("enorme") << false << QStringList{"1", "2e6", "5"}
                                << "¡Valor de Movimiento fuera de rango (0 .. 1000000)!" << defecto;
    }

    void pesos()
    {
        QFETCH(bool, coma);
        QFETCH(QStringList, textos);
        QFETCH(QString, mensaje);
        QFETCH(QString, titulo);
        QLocale::setDefault(coma ? QLocale(QLocale::Spanish, QLocale::Spain) : QLocale::c());
        TVentanas w;
        TRespuestas r;
        // Both lines select the weighted-sum measure, the one the weights form belongs to.
        w.v->lisMedida->setCurrentIndex(mSumaPonderada);
        w.v->lisMedidaChange();
        Marcar(w.v, 0);
        Paso(w);  // the reset mark is taken
        // The weights action must be enabled under this measure.
        QVERIFY(w.v->ActOpcPesos->isEnabled());
        bool abierto = true;
        AlAbrir(DlgPesos, [&](QWidget*) {
            QLineEdit* cajas[3] = {DlgPesos->edtWCom, DlgPesos->edtWMov, DlgPesos->edtWRec};
            for (int k = 0; k < textos.size(); k++) cajas[k]->setText(textos[k]);
            DlgPesos->btnAceptar->click();
            QTest::qWait(30);  // the message, if any, has been answered
            abierto = DlgPesos->isVisible();
            if (abierto) DlgPesos->reject();
        });
        w.v->ActOpcPesos->trigger();
        QCOMPARE(r.textos, mensaje.isEmpty() ? QStringList{} : QStringList{mensaje});
        QCOMPARE(abierto, !mensaje.isEmpty());  // a refusal keeps the form open
        QCOMPARE(Titulo(w.v), QStringList{titulo});
        QCOMPARE(w.a.Reiniciar(), mensaje.isEmpty());
        // Only the "otros" row changes the weights. Defaults and refusals all leave 1, 1, 5.
        const std::array<double, 3> esperados = textos == QStringList{"2", "0,5", "5"}
                                                    ? std::array<double, 3>{2, 0.5, 5}
                                                    : std::array<double, 3>{1, 1, 5};
        QVERIFY(w.a.Doc().FAjustes.pesos == esperados);
    }

    // The weights and the initialisation as the dialogs show them: what is in
    // use, in the locale's notation, also after an undo.
    void dialogosMuestranLoQueSeUsa()
    {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        TVentanas w;
        AlAbrir(DlgPesos, [](QWidget*) {
            // The Spanish locale still accepts a point here, giving 1.5.
            DlgPesos->edtWMov->setText("1.5");
            DlgPesos->btnAceptar->click();
        });
        w.v->ActOpcPesos->trigger();
        QVERIFY((w.a.Doc().FAjustes.pesos == std::array<double, 3>{1, 1.5, 5}));
        // After Accept, the box shows the value in use in the locale's notation.
        QCOMPARE(DlgPesos->edtWMov->text(), QString("1,5"));
        OpcIni(w, 2, "2.5", "5,0");
        // The initialisation parameter is shown with two decimals.
        QCOMPARE(DlgOpcIni->edtRan->text(), QString("2,50"));
        w.v->ActDeshacer->trigger();
        // The first undo takes back the initialisation, and the dialog shows kind 0 again.
        QCOMPARE(DlgOpcIni->Tipo(), 0);
        w.v->ActDeshacer->trigger();
        // The second undo restores the default weights, both in the box text and in what Pesos()
        // returns.
        QCOMPARE(DlgPesos->edtWMov->text(), QString("1,0"));
        QVERIFY((DlgPesos->Pesos() == std::array<double, 3>{1, 1, 5}));
    }

    // "Borrar seleccionados" and "Insertar" keep the list's rules: it stays
    // ascending and never empty; a refusal changes nothing.
    void ptosBorrarEInsertar()
    {
        TVentanas w;
        TRespuestas r;
        // The list starts as 10, 20, 30, 40, 50.
        w.a.Ajustar([](TAjustesMedida& a) { a.tams = ListaTams(10, 50, 10); });
        QStringList tras;
        Ptos(w, [&] {
            // Items 1 and 3 are 20 and 40, so deleting leaves 10, 30, 50.
            DlgPtos->lisTam->item(1)->setSelected(true);
            DlgPtos->lisTam->item(3)->setSelected(true);
            DlgPtos->btnBorrar->click();
            // 35 and 5 are inserted in order, 5 at the front. The second 35 is a duplicate, -1 and
            // 10000001 are out of range, and "x" is not a number. Each refusal adds one message,
            // in this order.
            for (const char* n : {"35", "5", "35", "-1", "x", "10000001"}) {
                DlgPtos->edtNuevo->setText(n);
                DlgPtos->btnInsertar->click();
            }
            DlgPtos->lisTam->clearSelection();
            // Deleting with nothing selected is refused. Deleting everything is refused too, so
            // the list is unchanged.
            DlgPtos->btnBorrar->click();
            DlgPtos->lisTam->selectAll();
            DlgPtos->btnBorrar->click();
            tras = Lineas();
        });
        QCOMPARE(tras, (QStringList{"5", "10", "30", "35", "50"}));
        QCOMPARE(r.textos, (QStringList{"¡El tamaño ya está en la lista!", "¡Valor de N fuera de rango (0 .. 10000000)!",
                                        "¡Valor de N no numérico!", "¡Valor de N fuera de rango (0 .. 10000000)!",
                                        "¡No hay tamaños seleccionados!", "¡La lista de tamaños no puede quedar vacía!"}));
        // As after "Crear": the new list, a reset pending.
        QCOMPARE(w.a.Doc().FAjustes.tams, (std::vector<std::int32_t>{5, 10, 30, 35, 50}));
        // Editing the list leaves a reset pending, like Crear.
        QVERIFY(w.a.Reiniciar());
    }
};

// QTEST_MAIN supplies main(), creating the application object the widgets need and running every
// test slot. The moc include below is needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TPruebaDialogos)
#include "dialogos_test.moc"
