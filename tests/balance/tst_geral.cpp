// Vector arithmetic: angle wraps, vector difference, running vector average.
#include "Comparacao.h"
#include "balance/Geral.h"

#include <QTest>
#include <limits>
#include <vector>

// Lets TVetor and vectors of it be test columns and be fetched with QFETCH.
Q_DECLARE_METATYPE(TVetor)
Q_DECLARE_METATYPE(std::vector<TVetor>)

class TestGeral : public QObject
{
    Q_OBJECT

private slots:
    void normalizaAngulo_data();
    void normalizaAngulo();
    void anguloVetor_data();
    void anguloVetor();
    void subtraiVetor_data();
    void subtraiVetor();
    void acumulaMedia_data();
    void acumulaMedia();
    void acumulaMediaRecusaContagemEEstouro();
};

// NormalizaAngulo adds or takes off 360 at most once and keeps 360 itself: −400 gives −40, not
// 320, and 1000 gives 640.
void TestGeral::normalizaAngulo_data()
{
    QTest::addColumn<double>("entrada");
    QTest::addColumn<double>("esperado");
    QTest::newRow("720 -> 360") << 720.0 << 360.0;
    QTest::newRow("360 stays") << 360.0 << 360.0;
    QTest::newRow("361 -> 1") << 361.0 << 1.0;
    QTest::newRow("0 stays") << 0.0 << 0.0;
    QTest::newRow("-90 -> 270") << -90.0 << 270.0;
    QTest::newRow("-360 -> 0") << -360.0 << 0.0;
    QTest::newRow("-400 one step only") << -400.0 << -40.0;
    QTest::newRow("1000 one step only") << 1000.0 << 640.0;
}

void TestGeral::normalizaAngulo()
{
    QFETCH(double, entrada);
    QFETCH(double, esperado);
    QCOMPARE(NormalizaAngulo(entrada), esperado);
}

// AnguloVetor's results here lie in [−90, 270): the fourth quadrant and −y come out negative, the
// third quadrant above 180.
void TestGeral::anguloVetor_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("esperado");
    QTest::newRow("+x") << 1.0 << 0.0 << 0.0;
    QTest::newRow("first quadrant") << 1.0 << 1.0 << 45.0;
    QTest::newRow("fourth quadrant stays negative") << 1.0 << -1.0 << -45.0;
    QTest::newRow("-x") << -1.0 << 0.0 << 180.0;
    QTest::newRow("third quadrant") << -1.0 << -1.0 << 225.0;
    QTest::newRow("+y") << 0.0 << 2.0 << 90.0;
    QTest::newRow("-y") << 0.0 << -2.0 << -90.0;
    // A zero vector has no direction; 90 is what is expected.
    QTest::newRow("zero vector") << 0.0 << 0.0 << 90.0;
}

void TestGeral::anguloVetor()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, esperado);
    QVERIFY2(Perto(AnguloVetor(x, y), esperado, 1e-12),
             qPrintable(QString::number(AnguloVetor(x, y))));
}

void TestGeral::subtraiVetor_data()
{
    QTest::addColumn<TVetor>("a");
    QTest::addColumn<TVetor>("b");
    QTest::addColumn<float>("amp");
    QTest::addColumn<float>("fase");
    // A zero difference takes phase 90, the same as AnguloVetor's zero vector.
    QTest::newRow("equal: zero vector at 90") << TVetor{5, 30} << TVetor{5, 30} << 0.0f << 90.0f;
    QTest::newRow("minus zero") << TVetor{3, 0} << TVetor{0, 0} << 3.0f << 0.0f;
    QTest::newRow("same direction") << TVetor{2, 90} << TVetor{1, 90} << 1.0f << 90.0f;
    QTest::newRow("opposite adds") << TVetor{1, 0} << TVetor{1, 180} << 2.0f << 0.0f;
    // (1, 0) − (0, 1) = (1, −1): length √2, angle −45, brought into range as 315.
    QTest::newRow("-45 wraps to 315") << TVetor{1, 0} << TVetor{1, 90} << 1.41421356f << 315.0f;
    QTest::newRow("third quadrant") << TVetor{0, 0} << TVetor{2, 45} << 2.0f << 225.0f;
}

void TestGeral::subtraiVetor()
{
    QFETCH(TVetor, a);
    QFETCH(TVetor, b);
    QFETCH(float, amp);
    QFETCH(float, fase);
    const TVetor r = SubtraiVetor(a, b);
    QVERIFY2(Perto(r.Amp, amp, 1e-5), qPrintable(QString::number(r.Amp)));
    QVERIFY2(DistanciaAngular(r.Fase, fase) < 1e-3, qPrintable(QString::number(r.Fase)));
    // Phases must land in [0, 360], both ends allowed.
    QVERIFY(r.Fase >= 0.0f && r.Fase <= 360.0f);
}

void TestGeral::acumulaMedia_data()
{
    QTest::addColumn<std::vector<TVetor>>("leituras");
    QTest::addColumn<float>("amp");
    QTest::addColumn<float>("fase");
    // Fase −1 marks a result whose phase is not checked (see the test below); two opposite
    // readings leave no direction.
    QTest::newRow("opposite readings cancel")
        << std::vector<TVetor>{{10, 0}, {10, 180}} << 0.0f << -1.0f;
    // (10, 30°) and (10, 90°) average to 10·cos 30 = 8.660254 at 60°, where the mean of amplitudes
    // would be 10.
    QTest::newRow("vector mean, not mean of amplitudes")
        << std::vector<TVetor>{{10, 30}, {10, 90}} << 8.660254f << 60.0f;
    // (10, 350°) and (10, 10°) average to 10·cos 10 = 9.848078 at 0°; averaging the phases would
    // give 180.
    QTest::newRow("phases across 0, not 180")
        << std::vector<TVetor>{{10, 350}, {10, 10}} << 9.848078f << 0.0f;
    QTest::newRow("negative angle wrapped") << std::vector<TVetor>{{5, 270}} << 5.0f << 270.0f;
    // (3 + 3 − 3) / 3 = 1 at 0°.
    QTest::newRow("three readings")
        << std::vector<TVetor>{{3, 0}, {3, 0}, {3, 180}} << 1.0f << 0.0f;
}

void TestGeral::acumulaMedia()
{
    QFETCH(std::vector<TVetor>, leituras);
    QFETCH(float, amp);
    QFETCH(float, fase);
    TVetorMedio m;
    std::optional<TVetor> r;
    int n = 0;
    for (const TVetor &v : leituras) {
        m.Vin = v;
        // The count passed is the number of readings so far, 1, 2, 3; m keeps what it has summed
        // between calls.
        r = AcumulaMedia(m, ++n);
        QVERIFY(r.has_value());
    }
    QVERIFY2(Perto(r->Amp, amp, 1e-4), qPrintable(QString::number(r->Amp)));
    if (fase >= 0.0f)
        QVERIFY2(DistanciaAngular(r->Fase, fase) < 1e-3, qPrintable(QString::number(r->Fase)));
    QVERIFY(r->Fase >= 0.0f && r->Fase <= 360.0f);
    // The returned average is also stored in m.Media.
    QCOMPARE(m.Media.Amp, r->Amp);
    QCOMPARE(m.Media.Fase, r->Fase);
}

void TestGeral::acumulaMediaRecusaContagemEEstouro()
{
    TVetorMedio m;
    m.Vin = {1, 0};
    // A count of 0 gives no average.
    QVERIFY(!AcumulaMedia(m, 0).has_value());

    // Sums beyond float range: the pipeline zeroes the plane instead of
    // showing an infinite average.
    TVetorMedio grande;
    // 3e38 fits a float (largest about 3.4e38); the second reading makes the sum 6e38, which does
    // not, so only the second call fails.
    grande.Vin = {3e38f, 0};
    QVERIFY(AcumulaMedia(grande, 1).has_value());
    QVERIFY(!AcumulaMedia(grande, 2).has_value());
}

QTEST_APPLESS_MAIN(TestGeral)
#include "tst_geral.moc"
