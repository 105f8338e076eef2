// The law panel on its own: its verdicts, shown whole; the smallest size
// fitted, told when the user changes it and not when the program does; titles
// from outside shown as they are written.
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>
#include <cmath>

#include "celdas.h"
#include "dLeyes.h"

namespace {

enum { ColA = 1, ColLey = 3, ColUsar = 8 };

TDlgLeyes::TSerieMedias Serie(const std::function<double(double)>& media, double desde, double hasta, double paso)
{
    TDlgLeyes::TSerieMedias s{"Alg. 1", {}, {}, {}};
    for (double n = desde; n <= hasta; n += paso) {
        s.n.push_back(n);
        s.medias.push_back(media(n));
    }
    return s;
}

// n·lg n with ±3 % in turns, at four sizes close together.
double Alterna(double n) { return n * std::log2(n) * (static_cast<int>(n) % 400 == 0 ? 1.03 : 0.97); }

}  // namespace

class TPruebaLeyes : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }

    // Each verdict in its column, whole in the panel's width at 1024 × 768,
    // on one line or more.
    void veredictos_data()
    {
        QTest::addColumn<int>("forma");
        QTest::addColumn<QString>("texto");
        QTest::newRow("lg n") << 0 << "lg n";
        QTest::newRow("ceros") << 1 << "0 en todos los tamaños";
        QTest::newRow("ninguna") << 2 << "ninguna ley de la lista encaja: error ";
        QTest::newRow("ambigua") << 3 << "ambiguo: ";
        QTest::newRow("insuficientes") << 4 << "datos insuficientes";
    }

    void veredictos()
    {
        QFETCH(int, forma);
        QFETCH(QString, texto);
        const std::function<double(double)> medias[] = {
            [](double n) { return std::ceil(std::log2(n)) + 1; }, [](double) { return 0.0; },
            [](double n) { return n * n * n * n; }, Alterna, [](double n) { return n; }};
        TDlgLeyes panel;
        panel.resize(1000, 300);
        panel.show();
        panel.Actualizar({forma == 3 ? Serie(Alterna, 1000, 1600, 200)
                          : forma == 4 ? Serie(medias[4], 100, 200, 100)
                                       : Serie(medias[forma], 100, 2000, 100)});
        const QString veredicto = panel.tabLeyes->item(0, ColLey)->text();
        QVERIFY2(veredicto.startsWith(texto), qPrintable(veredicto));
        for (int c = 0; c < panel.tabLeyes->columnCount(); c++)
            QVERIFY2(CeldaEntera(panel.tabLeyes, 0, c), qPrintable(panel.tabLeyes->item(0, c)->text()));
        QCOMPARE(panel.tabLeyes->columnSpan(0, ColA), 1);
        // Without a law, the free exponent is the reading offered.
        if (forma == 2) QVERIFY(panel.tabLeyes->cellWidget(0, ColUsar)->toolTip().endsWith("n^4,00"));
        QVERIFY(panel.AltoIdeal() >= panel.tabLeyes->rowHeight(0) * 3);
    }

    // A constant that weighs on the small sizes. The user's change refits and
    // is told once, also when typed digit by digit; the program's is not told.
    void desdeN()
    {
        TDlgLeyes panel;
        std::vector<int> dichos;
        panel.FOnDesdeN = [&](int n) { dichos.push_back(n); };
        panel.Actualizar({Serie([](double n) { return 2 * n * n + 50000; }, 100, 5000, 100)});
        QCOMPARE(panel.DesdeN(), 0);
        const QString todas = panel.tabLeyes->item(0, ColLey)->text();
        QVERIFY(todas != "n^2");
        panel.spnDesdeN->setValue(1000);
        QCOMPARE(panel.tabLeyes->item(0, ColLey)->text(), QString("n^2"));
        QCOMPARE(dichos, std::vector<int>{1000});
        panel.FijarDesdeN(0);
        QCOMPARE(panel.tabLeyes->item(0, ColLey)->text(), todas);
        QCOMPARE(dichos, std::vector<int>{1000});
        panel.show();
        panel.spnDesdeN->setFocus();
        panel.spnDesdeN->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(panel.spnDesdeN, "2000");
        QCOMPARE(dichos, std::vector<int>{1000});
        QTest::keyClick(panel.spnDesdeN, Qt::Key_Return);
        QCOMPARE(dichos, (std::vector<int>{1000, 2000}));
        QCOMPARE(panel.tabLeyes->item(0, ColLey)->text(), QString("n^2"));
    }

    // Markup in a title is text: shown as written, cut past 200 characters,
    // and in no tool tip, where Qt would render it.
    void tituloComoTexto()
    {
        TDlgLeyes panel;
        TDlgLeyes::TSerieMedias s = Serie([](double n) { return n; }, 100, 1000, 100);
        s.titulo = "<b>Alg. 1</b><img src=\"x.png\">" + QString(300, 'x');
        panel.Actualizar({s});
        const QString visto = panel.tabLeyes->item(0, 0)->text();
        QCOMPARE(visto.size(), 201);
        QVERIFY(visto.startsWith("<b>Alg. 1</b><img src=\"x.png\">xxx"));
        QVERIFY(visto.endsWith("x…"));
        for (int c = 0; c < panel.tabLeyes->columnCount(); c++) {
            QVERIFY(!panel.tabLeyes->item(0, c)->toolTip().contains("<img"));
            if (QWidget* w = panel.tabLeyes->cellWidget(0, c)) QVERIFY(!w->toolTip().contains("<img"));
        }
    }
};

QTEST_MAIN(TPruebaLeyes)
#include "dLeyes_test.moc"
