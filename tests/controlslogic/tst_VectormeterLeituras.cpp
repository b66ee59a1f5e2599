// The readings on the dial: the 95 % region of their mean against the
// F distribution's table and the quadratic form it bounds, and each
// reading's pixel against the dial's own directions.

#include "controlslogic/VectormeterGeometria.h"
#include "controlslogic/VectormeterLeituras.h"

#include <QtTest>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double Infinito = std::numeric_limits<double>::infinity();

// A mean's readings along one direction, pooled from readings placed by hand.
TLeiturasMedia Leituras(std::initializer_list<TVetor> vetores)
{
    TLeiturasMedia l;
    for (const TVetor v : vetores)
        l.Junta(v);
    return l;
}

bool Perto(double a, double b, double tolerancia)
{
    return std::fabs(a - b) <= tolerancia * std::max(1.0, std::fabs(b));
}

} // namespace

class TstVectormeterLeituras : public QObject
{
    Q_OBJECT

private slots:
    void fatorElipse_data();
    void fatorElipse();
    void elipse_data();
    void elipse();
    void pontoLeitura_data();
    void pontoLeitura();
    void elipseNoDial();
    void pontosLimitados();
};

// k² = 2ν/(ν − 1)·F(0.95; 2, ν − 1), F from the printed table.
void TstVectormeterLeituras::fatorElipse_data()
{
    QTest::addColumn<double>("graus");
    QTest::addColumn<double>("esperado"); // 0: none
    QTest::newRow("1: nada") << 1.0 << 0.0;
    QTest::newRow("0,5: nada") << 0.5 << 0.0;
    QTest::newRow("2") << 2.0 << 4.0 * 199.5;
    QTest::newRow("3") << 3.0 << 3.0 * 19.00;
    QTest::newRow("5") << 5.0 << 2.5 * 6.944;
    QTest::newRow("10") << 10.0 << 20.0 / 9.0 * 4.256;
    QTest::newRow("30") << 30.0 << 60.0 / 29.0 * 3.328;
    QTest::newRow("121") << 121.0 << 242.0 / 120.0 * 3.072;
    QTest::newRow("infinito: qui-quadrado") << Infinito << 5.991;
}

void TstVectormeterLeituras::fatorElipse()
{
    QFETCH(double, graus);
    QFETCH(double, esperado);
    const std::optional<double> k2 = FatorElipse95(graus);
    if (esperado == 0.0) {
        QVERIFY(!k2);
        return;
    }
    QVERIFY(k2);
    QVERIFY2(Perto(*k2, esperado, 2e-3), qPrintable(QString::number(*k2)));
}

void TstVectormeterLeituras::elipse_data()
{
    QTest::addColumn<double>("xx");
    QTest::addColumn<double>("yy");
    QTest::addColumn<double>("xy");
    QTest::addColumn<double>("maior"); // semi-axes over sqrt(k²)
    QTest::addColumn<double>("menor");
    QTest::addColumn<double>("direcao"); // -1: any
    const double r2 = std::sqrt(2.0), r3 = std::sqrt(3.0);
    QTest::newRow("redonda") << 1.0 << 1.0 << 0.0 << 1.0 << 1.0 << -1.0;
    QTest::newRow("ao longo de x") << 4.0 << 1.0 << 0.0 << 2.0 << 1.0 << 0.0;
    QTest::newRow("ao longo de y") << 1.0 << 4.0 << 0.0 << 2.0 << 1.0 << 90.0;
    QTest::newRow("45 graus") << 2.0 << 2.0 << 1.0 << r3 << 1.0 << 45.0;
    QTest::newRow("135 graus") << 2.0 << 2.0 << -1.0 << r3 << 1.0 << 135.0;
    QTest::newRow("30 graus") << 3.25 << 1.75 << 0.75 * r3 << 2.0 << 1.0 << 30.0;
    QTest::newRow("uma linha") << 1.0 << 1.0 << 1.0 << r2 << 0.0 << 45.0;
    QTest::newRow("sem tamanho") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << -1.0;
}

// The axes are checked against the eigenvalues worked out by hand, and the
// ends of both axes against the quadratic form the region is, where it has
// an inverse.
void TstVectormeterLeituras::elipse()
{
    QFETCH(double, xx);
    QFETCH(double, yy);
    QFETCH(double, xy);
    QFETCH(double, maior);
    QFETCH(double, menor);
    QFETCH(double, direcao);
    const TCovariancia c{xx, yy, xy};
    for (const double graus : {Infinito, 10.0}) {
        const std::optional<Elipse> e = ElipseConfianca95(c, graus);
        if (maior == 0.0) {
            QVERIFY(!e);
            continue;
        }
        QVERIFY(e);
        const double k = std::sqrt(*FatorElipse95(graus));
        QVERIFY2(Perto(e->semiMaior, k * maior, 1e-9), qPrintable(QString::number(e->semiMaior)));
        QVERIFY2(Perto(e->semiMenor, k * menor, 1e-9), qPrintable(QString::number(e->semiMenor)));
        if (direcao >= 0.0)
            QVERIFY2(Perto(e->direcao, direcao, 1e-9), qPrintable(QString::number(e->direcao)));
        const double det = xx * yy - xy * xy;
        if (det <= 0.0)
            continue;
        const double a = e->direcao * std::numbers::pi / 180.0;
        for (const auto &[eixo, angulo] :
             {std::pair{e->semiMaior, a}, std::pair{e->semiMenor, a + std::numbers::pi / 2}}) {
            const double x = eixo * std::cos(angulo), y = eixo * std::sin(angulo);
            const double forma = (yy * x * x - 2 * xy * x * y + xx * y * y) / det;
            QVERIFY2(Perto(forma, k * k, 1e-9), qPrintable(QString::number(forma)));
        }
    }
}

// The dial's directions: 0 up, 90 to the right, clockwise; a removal shows
// the opposite side. Full scale at half the circle's width.
void TstVectormeterLeituras::pontoLeitura_data()
{
    QTest::addColumn<float>("amp");
    QTest::addColumn<float>("fase");
    QTest::addColumn<bool>("inverte");
    QTest::addColumn<QPointF>("desvio");
    QTest::newRow("0 graus") << 100.0f << 0.0f << false << QPointF(0, -100);
    QTest::newRow("90 graus") << 100.0f << 90.0f << false << QPointF(100, 0);
    QTest::newRow("180 graus meia escala") << 50.0f << 180.0f << false << QPointF(0, 50);
    QTest::newRow("270 graus") << 100.0f << 270.0f << false << QPointF(-100, 0);
    QTest::newRow("0 graus removendo") << 100.0f << 0.0f << true << QPointF(0, 100);
    QTest::newRow("30 graus, fora da escala")
        << 400.0f << 30.0f << false << QPointF(200, -200 * std::sqrt(3.0));
}

void TstVectormeterLeituras::pontoLeitura()
{
    QFETCH(float, amp);
    QFETCH(float, fase);
    QFETCH(bool, inverte);
    QFETCH(QPointF, desvio);
    const QPoint centro(300, 250);
    // Circle 400 px wide, rim at 200: one unit is one pixel.
    const QPointF p = PontoLeitura(centro, 400, 200.0f, inverte, {amp, fase});
    QVERIFY2(std::hypot(p.x() - centro.x() - desvio.x(), p.y() - centro.y() - desvio.y()) < 1e-3,
             qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
    // Where the mark of the same vector goes, to its truncated pixel.
    if (!inverte && amp <= 200.0f) {
        const GeometriaMarca m = PlaceMark(centro, 400, int(fase), int(amp * 100 / 200));
        const QPointF marca = QRectF(m.marca).center();
        QVERIFY(std::fabs(marca.x() - p.x()) <= 1.0);
        QVERIFY(std::fabs(marca.y() - p.y()) <= 1.0);
    }
}

// Four readings along 0 degrees: 90, 110, 90, 110. Mean 100, variance of
// the readings 400/3, of their mean 100/3; three degrees of freedom (too
// few to estimate a likeness between them), k² = 57. All the scatter is
// along 0 degrees, which is upright on the dial.
void TstVectormeterLeituras::elipseNoDial()
{
    const TLeiturasMedia l = Leituras({{90, 0}, {110, 0}, {90, 0}, {110, 0}});
    const QPoint centro(300, 250);
    const double semiEixo = std::sqrt(57.0 * 100.0 / 3.0);
    for (const bool inverte : {false, true}) {
        const GeometriaLeituras g = CalculaLeituras(centro, 400, 200.0f, inverte, l);
        QCOMPARE(g.quantos, 4);
        QVERIFY(g.elipse);
        const ElipseDial &e = *g.elipse;
        const double lado = inverte ? 100.0 : -100.0;
        QVERIFY(std::hypot(e.centro.x() - 300.0, e.centro.y() - (250.0 + lado)) < 1e-3);
        QVERIFY2(Perto(e.semiMaior, semiEixo, 1e-6), qPrintable(QString::number(e.semiMaior)));
        QVERIFY(e.semiMenor < 1e-6);
        // Upright: turned a quarter either way.
        QVERIFY2(Perto(std::fabs(std::fmod(e.rotacao, 180.0)), 90.0, 1e-9),
                 qPrintable(QString::number(e.rotacao)));
    }
    // Twice the scale halves everything on screen.
    const GeometriaLeituras metade = CalculaLeituras(centro, 400, 400.0f, false, l);
    QVERIFY(Perto(metade.elipse->semiMaior, semiEixo / 2, 1e-6));
    // Two readings bound nothing, a scale that holds nothing shows nothing.
    QVERIFY(!CalculaLeituras(centro, 400, 200.0f, false, Leituras({{90, 0}, {110, 0}})).elipse);
    QCOMPARE(CalculaLeituras(centro, 400, 0.0f, false, l).quantos, 0);
}

// However many readings come, a fixed number is kept (the newest) and drawn;
// a reading far beyond the dial is not drawn.
void TstVectormeterLeituras::pontosLimitados()
{
    TLeiturasMedia l;
    for (int i = 1; i <= 250; ++i)
        l.Junta({float(i), 45.0f});
    QCOMPARE(l.Quantas, MaximoLeiturasMedia);
    QCOMPARE(l.Dispersao.N, 250);
    std::vector<float> guardadas;
    for (int i = 0; i < l.Quantas; ++i)
        guardadas.push_back(l.Pontos[std::size_t(i)].Amp);
    std::sort(guardadas.begin(), guardadas.end());
    QCOMPARE(guardadas.front(), float(250 - MaximoLeiturasMedia + 1));
    QCOMPARE(guardadas.back(), 250.0f);

    const GeometriaLeituras g = CalculaLeituras(QPoint(300, 250), 400, 50.0f, false, l);
    // Rim at 50: ten times the circle's width away is 2000 units of mass.
    QCOMPARE(g.quantos, MaximoLeiturasMedia);
    const GeometriaLeituras longe = CalculaLeituras(QPoint(300, 250), 400, 1.0f, false, l);
    QCOMPARE(longe.quantos, 0);
    QVERIFY(!longe.elipse);
}

QTEST_APPLESS_MAIN(TstVectormeterLeituras)
#include "tst_VectormeterLeituras.moc"
