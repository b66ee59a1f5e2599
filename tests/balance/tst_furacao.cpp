// Correction by drilling: depths against the volume of a cylinder plus the
// drill point's cone, and holes side by side against the vector sum.
#include "balance/Furacao.h"
#include "common/LocaleNumerico.h"

#include <QLocale>
#include <QTest>
#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

// Grams removed by a hole `t` mm deep from the point: the point alone while
// it is not fully in, else a cylinder of t − h under the full cone.
double MassaIndependente(const TBroca &b, double t)
{
    const double meio = b.AnguloPonta / 2.0 * Pi / 180.0;
    const double r = b.Diametro / 2.0;
    const double h = r / std::tan(meio);
    double v = 0.0;
    if (t <= h) {
        const double rt = t * std::tan(meio);
        v = Pi * rt * rt * t / 3.0;
    } else {
        v = Pi * r * r * (t - h) + Pi * r * r * h / 3.0;
    }
    return b.Densidade * v / 1000.0;
}

QString Esperado(QString t)
{
    t.replace(u'.', SeparadorDecimal());
    return t;
}

} // namespace

class TestFuracao : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::system()); }

    void furos_data()
    {
        QTest::addColumn<double>("densidade");
        QTest::addColumn<double>("diametro");
        QTest::addColumn<double>("ponta");
        QTest::addColumn<double>("maxima");
        QTest::addColumn<double>("massa");
        QTest::addColumn<double>("angulo");
        QTest::addColumn<double>("raio");
        QTest::addColumn<int>("furos");
        QTest::addColumn<bool>("alem");

        QTest::newRow("aço, um furo")
            << 7.85 << 10.0 << 118.0 << 20.0 << 2.65 << 236.0 << 150.0 << 1 << false;
        QTest::newRow("só a ponta")
            << 7.85 << 10.0 << 118.0 << 20.0 << 0.2 << 10.0 << 150.0 << 1 << false;
        // 10 mm of a Ø 8 hole in aluminium remove 1,14 g.
        QTest::newRow("alumínio, dois furos")
            << 2.70 << 8.0 << 118.0 << 10.0 << 1.8 << 359.0 << 200.0 << 2 << false;
        QTest::newRow("alumínio, três furos")
            << 2.70 << 8.0 << 118.0 << 10.0 << 3.0 << 90.0 << 200.0 << 3 << false;
        QTest::newRow("além do permitido")
            << 2.70 << 8.0 << 118.0 << 10.0 << 5.0 << 90.0 << 200.0 << 3 << true;
        QTest::newRow("latão, ponta de 90 graus")
            << 8.5 << 6.5 << 90.0 << 12.0 << 4.0 << 180.0 << 80.0 << 2 << false;
        QTest::newRow("ferro fundido, raio pequeno")
            << 7.2 << 12.0 << 118.0 << 20.0 << 30.0 << 45.0 << 40.0 << 3 << false;
        // Holes of Ø 10 cannot stand side by side on a 5 mm radius.
        QTest::newRow("sem lugar ao lado")
            << 7.85 << 10.0 << 118.0 << 5.0 << 3.0 << 0.0 << 5.0 << 1 << true;
    }
    void furos()
    {
        QFETCH(double, densidade);
        QFETCH(double, diametro);
        QFETCH(double, ponta);
        QFETCH(double, maxima);
        QFETCH(double, massa);
        QFETCH(double, angulo);
        QFETCH(double, raio);
        QFETCH(int, furos);
        QFETCH(bool, alem);
        const TBroca b{densidade, diametro, ponta, maxima};
        const TFuracao f = PlanejaFuracao(b, massa, angulo, raio);
        QVERIFY(f.Valida);
        QCOMPARE(f.Quantidade, furos);
        QCOMPARE(f.AlemDoPermitido, alem);

        double x = 0.0, y = 0.0;
        for (int k = 0; k < f.Quantidade; ++k) {
            const TFuro &furo = f.Furos[static_cast<std::size_t>(k)];
            // Each depth removes the hole's mass, by the independent volume.
            QVERIFY2(std::fabs(MassaIndependente(b, furo.Profundidade) - furo.Massa) < 1e-9 * massa,
                     qPrintable(QString::number(furo.Profundidade)));
            if (!alem)
                QVERIFY(furo.Profundidade <= maxima);
            x += furo.Massa * std::cos(furo.Angulo * Pi / 180.0);
            y += furo.Massa * std::sin(furo.Angulo * Pi / 180.0);
            if (k > 0) {
                // Neighbours do not cut into each other on the circle.
                const double passo =
                    std::remainder(furo.Angulo - f.Furos[k - 1].Angulo, 360.0) * Pi / 180.0;
                QVERIFY(2.0 * raio * std::sin(std::fabs(passo) / 2.0) > diametro);
            }
        }
        // The holes together take out the mass asked, where it was asked.
        QVERIFY(std::fabs(x - massa * std::cos(angulo * Pi / 180.0)) < 1e-9 * massa);
        QVERIFY(std::fabs(y - massa * std::sin(angulo * Pi / 180.0)) < 1e-9 * massa);
        // Fewer holes would have been too deep.
        if (furos > 1 && !alem)
            QVERIFY(PlanejaFuracao({densidade, diametro, ponta, 1e9}, massa, angulo, raio)
                        .Furos[0]
                        .Profundidade > maxima);
    }

    void texto_data()
    {
        QTest::addColumn<double>("massa");
        QTest::addColumn<double>("maxima");
        QTest::addColumn<QStringList>("linhas");
        QTest::newRow("um furo") << 2.65 << 20.0
                                 << QStringList{
                                        "Furar Ø 10 mm, 6.3 mm de profundidade a 236 graus"};
        QTest::newRow("além") << 40.0 << 5.0
                              << QStringList{"Furar Ø 10 mm, 23.7 mm de profundidade a 229 graus",
                                             "Furar Ø 10 mm, 23.7 mm de profundidade a 236 graus",
                                             "Furar Ø 10 mm, 23.7 mm de profundidade a 243 graus",
                                             "Furos mais fundos que 5.0 mm: use uma broca maior"};
        QTest::newRow("sem massa") << 0.0 << 20.0 << QStringList{};
    }
    void texto()
    {
        QFETCH(double, massa);
        QFETCH(double, maxima);
        QFETCH(QStringList, linhas);
        const TBroca b{7.85, 10.0, 118.0, maxima};
        const QStringList t = TextoFuracao(PlanejaFuracao(b, massa, 236.0, 100.0), b);
        for (QString &l : linhas)
            l = Esperado(l);
        QCOMPARE(t, linhas);
    }

    void semFuracao_data()
    {
        QTest::addColumn<double>("diametro");
        QTest::addColumn<double>("ponta");
        QTest::addColumn<double>("massa");
        QTest::addColumn<double>("raio");
        QTest::newRow("massa NaN") << 10.0 << 118.0 << std::nan("") << 100.0;
        QTest::newRow("raio 0") << 10.0 << 118.0 << 1.0 << 0.0;
        QTest::newRow("broca 0") << 0.0 << 118.0 << 1.0 << 100.0;
        QTest::newRow("ponta 180") << 10.0 << 180.0 << 1.0 << 100.0;
    }
    void semFuracao()
    {
        QFETCH(double, diametro);
        QFETCH(double, ponta);
        QFETCH(double, massa);
        QFETCH(double, raio);
        const TBroca b{7.85, diametro, ponta, 20.0};
        const TFuracao f = PlanejaFuracao(b, massa, 0.0, raio);
        QVERIFY(!f.Valida);
        // A drill that cannot drill is named, so the holes never vanish unsaid.
        if (BrocaValida(b))
            QVERIFY(TextoFuracao(f, b).isEmpty());
        else
            QCOMPARE(TextoFuracao(f, b), QStringList{TextoBrocaInvalida});
    }
};

QTEST_GUILESS_MAIN(TestFuracao)
#include "tst_furacao.moc"
