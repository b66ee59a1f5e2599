// Numbers and geometry of the vectormeter, as tables.

#include "balance/Geral.h"
#include "controlslogic/VectormeterGeometria.h"
#include "controlslogic/VectormeterLayout.h"
#include "controlslogic/VectormeterLogica.h"

#include <QFontMetrics>
#include <QLocale>
#include <QtTest>

// QTest data columns and QFETCH need the vector type registered as a metatype, or the angle tables
// of buildAngles could not be stored.
Q_DECLARE_METATYPE(std::vector<int>)

class TstVectormeterLogica : public QObject
{
    Q_OBJECT

private slots:
    // Also after a failed check: a leaked locale would change the next test.
    void cleanup() { QLocale::setDefault(QLocale::system()); }
    // Each slot ending in _data fills a table, and QtTest runs the slot of the same name once per
    // row of it.
    void nextScaleStep_data();
    void nextScaleStep();
    void arredondaENormaliza();
    void buildAngles_data();
    void buildAngles();
    void textoMarca_data();
    void textoMarca();
    void divisao_data();
    void divisao();
    void divisaoDesligada();
    void divisaoDegenerada();
    void placeMark_data();
    void placeMark();
    void targetRect_data();
    void targetRect();
    void percentualDaEscala_data();
    void percentualDaEscala();
    void dial();
    void rotulosArco();
    void rotulosRalos_data();
    void rotulosRalos();
    void rotulosLivres();
    void rotulosCabem_data();
    void rotulosCabem();
    void polarIdaEVolta();
    void layout960();
    void layoutSemResultado();
    void cores();
};

void TstVectormeterLogica::nextScaleStep_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("esperado");
    // A value already on a step moves to the next one (100 gives 200), and one just below a step
    // moves up to it (99.9 gives 100).
    QTest::newRow("100") << 100.0f << 200.0f;
    QTest::newRow("99.9") << 99.9f << 100.0f;
    // Zero and negative values both start at the smallest step, 0.005.
    QTest::newRow("0") << 0.0f << 0.005f;
    QTest::newRow("negativo") << -3.0f << 0.005f;
    QTest::newRow("0.005") << 0.005f << 0.01f;
    QTest::newRow("999999") << 999999.0f << 1000000.0f;
    // From 1000000 upward, and for NaN, NextScaleStep returns its second argument unchanged, so
    // the 77 passed below shows the value was kept.
    QTest::newRow("1000000 mantem") << 1000000.0f << 77.0f;
    QTest::newRow("2000000 mantem") << 2000000.0f << 77.0f;
    QTest::newRow("NaN mantem") << std::numeric_limits<float>::quiet_NaN() << 77.0f;
}

void TstVectormeterLogica::nextScaleStep()
{
    QFETCH(float, x);
    QFETCH(float, esperado);
    QCOMPARE(NextScaleStep(x, 77.0f), esperado);
}

void TstVectormeterLogica::arredondaENormaliza()
{
    // Halves round to the even neighbour: 10.5 gives 10, 11.5 gives 12 and 22.5 gives 22; -0.4
    // keeps its sign as -0.0.
    QCOMPARE(InteiroPar(10.5f), 10.0);
    QCOMPARE(InteiroPar(11.5f), 12.0);
    QCOMPARE(InteiroPar(22.5f), 22.0);
    QCOMPARE(InteiroPar(-0.4f), -0.0);
    // NormalizaAngulo moves by one turn at most: 720 gives 360, 1000 gives 640, -90 gives 270 and
    // -400 gives -40, while 360 itself stays 360.
    QCOMPARE(static_cast<float>(NormalizaAngulo(720.0f)), 360.0f);
    QCOMPARE(static_cast<float>(NormalizaAngulo(360.0f)), 360.0f);
    QCOMPARE(static_cast<float>(NormalizaAngulo(-90.0f)), 270.0f);
    QCOMPARE(static_cast<float>(NormalizaAngulo(-400.0f)), -40.0f);
    QCOMPARE(static_cast<float>(NormalizaAngulo(1000.0f)), 640.0f);
    // NaN truncates to 0, -2.7 goes toward zero to -2, and 1e300 still gives a positive int.
    QCOMPARE(TruncSeguro(std::numeric_limits<double>::quiet_NaN()), 0);
    QCOMPARE(TruncSeguro(-2.7), -2);
    QVERIFY(TruncSeguro(1e300) > 0);
    // The scale steps are indexed from 0.005 at 0 to 1000000 at 25; a value that is not a step,
    // such as 300, gives -1.
    QCOMPARE(IndiceDaEscala(0.005f), 0);
    QCOMPARE(IndiceDaEscala(1000000.0f), 25);
    QCOMPARE(IndiceDaEscala(300.0f), -1);
}

void TstVectormeterLogica::buildAngles_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<std::vector<int>>("angulos");
    QTest::newRow("8") << 8 << std::vector<int>{0, 45, 90, 135, 180, 225, 270, 315};
    // Seven divisions are 51.43 degrees apart, truncated: 2 x 51.43 = 102.86 gives 102 and 3 x
    // 51.43 = 154.29 gives 154.
    QTest::newRow("7") << 7 << std::vector<int>{0, 51, 102, 154, 205, 257, 308};
    QTest::newRow("3") << 3 << std::vector<int>{0, 120, 240};
}

void TstVectormeterLogica::buildAngles()
{
    QFETCH(int, n);
    QFETCH(std::vector<int>, angulos);
    QCOMPARE(BuildAngles(n), angulos);
    // 360 divisions give one position per degree, from 0 to 359.
    const std::vector<int> a360 = BuildAngles(360);
    QCOMPARE(a360.size(), std::size_t(360));
    QCOMPARE(a360.back(), 359);
}

void TstVectormeterLogica::textoMarca_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("texto"); // with "." standing for the locale separator
    // Zero shows one decimal, small values keep the digits they need up to four (0.0005, 0.001,
    // 0.005), and values from 5 to 100 show two.
    QTest::newRow("0") << 0.0 << "0.0";
    QTest::newRow("0.0005") << 0.0005 << "0.0005";
    // The float 0.001 widened to double carries digits past the fourth decimal, and the text does
    // not show them.
    QTest::newRow("0.001 float") << double(0.001f) << "0.001";
    QTest::newRow("0.005") << 0.005 << "0.005";
    QTest::newRow("5") << 5.0 << "5.00";
    QTest::newRow("100") << 100.0 << "100.00";
    // Above 100, a value with a fraction is rounded to a whole number: 100.4 gives 100 and 250.6
    // gives 251.
    QTest::newRow("100.4") << 100.4 << "100";
    QTest::newRow("250.6") << 250.6 << "251";
    QTest::newRow("-0.5") << -0.5 << "-0.50";
    // Infinity and NaN give empty text, both here and from TextoFantasma.
    QTest::newRow("infinito") << std::numeric_limits<double>::infinity() << "";
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "";
}

void TstVectormeterLogica::textoMarca()
{
    QFETCH(double, x);
    QFETCH(QString, texto);
    // Runs under a comma-decimal locale and a dot-decimal one; the expected text has its dots
    // swapped for the default locale's separator, so a formatter that ignored QLocale::setDefault
    // would fail in one of them.
    for (const char *nome : {"pt_BR", "en_US"}) {
        const QLocale local{QString::fromLatin1(nome)};
        QLocale::setDefault(local);
        QString esperado = texto;
        esperado.replace(u'.', local.decimalPoint());
        QCOMPARE(TextoMarca(x), esperado);
        if (!std::isfinite(x))
            QCOMPARE(TextoFantasma(static_cast<float>(x)), QString());
    }
}

void TstVectormeterLogica::divisao_data()
{
    QTest::addColumn<float>("fase");
    QTest::addColumn<int>("arc1");
    QTest::addColumn<int>("arc2");
    QTest::addColumn<float>("mass1");
    QTest::addColumn<float>("mass2");
    QTest::addColumn<float>("angle1");
    QTest::addColumn<float>("angle2");
    // Amplitude 1 over the 8 positions 0, 45, ..., 315.
    QTest::newRow("45 tudo na 1") << 45.0f << 0 << 1 << 0.0f << 1.0f << 0.0f << 45.0f;
    QTest::newRow("0 tudo na 0") << 0.0f << 0 << 1 << 1.0f << 0.0f << 0.0f << 45.0f;
    // Between two positions the amplitude splits by the law of sines: mass1 = sin(45 - 22) / sin
    // 45 = 0.3907 / 0.7071 = 0.5526 and mass2 = sin 22 / sin 45 = 0.5299.
    QTest::newRow("22 entre 0 e 1") << 22.0f << 0 << 1 << 0.5526f << 0.5299f << 0.0f << 45.0f;
    // Across the wrap, 350 lies 35 degrees past 315 and 10 before 360: sin 10 / sin 45 = 0.2456
    // goes on arc 7 and sin 35 / sin 45 = 0.8111 on arc 0.
    QTest::newRow("350 entre 7 e 0") << 350.0f << 7 << 0 << 0.2456f << 0.8111f << 315.0f << 0.0f;
    QTest::newRow("360 tudo na 0") << 360.0f << 7 << 0 << 0.0f << 1.0f << 315.0f << 0.0f;
    QTest::newRow("180 tudo na 4") << 180.0f << 3 << 4 << 0.0f << 1.0f << 135.0f << 180.0f;
}

void TstVectormeterLogica::divisao()
{
    QFETCH(float, fase);
    QFETCH(int, arc1);
    QFETCH(int, arc2);
    QFETCH(float, mass1);
    QFETCH(float, mass2);
    QFETCH(float, angle1);
    QFETCH(float, angle2);
    const DivisaoMassa d = CalculaDivisao(1.0f, fase, true, BuildAngles(8));
    QVERIFY(d.dividido);
    QCOMPARE(d.arc1, arc1);
    QCOMPARE(d.arc2, arc2);
    // The masses come from trigonometry, so they are compared within 0.001, and the value found is
    // printed on failure.
    QVERIFY2(std::fabs(d.mass1 - mass1) < 1e-3f, qPrintable(QString::number(d.mass1)));
    QVERIFY2(std::fabs(d.mass2 - mass2) < 1e-3f, qPrintable(QString::number(d.mass2)));
    QCOMPARE(d.angle1, angle1);
    QCOMPARE(d.angle2, angle2);
    // Mark angles are the int of the position angles, so 315.0 gives 315.
    QCOMPARE(d.marca1Angulo, int(angle1));
    QCOMPARE(d.marca2Angulo, int(angle2));
    // arc is the phase as a fractional position: 22 x 8 / 360 = 0.489, just under position 1.
    QCOMPARE(d.arc, fase * 8 / 360);
    QCOMPARE(d.texto1, TextoMarca(d.mass1));
}

void TstVectormeterLogica::divisaoDesligada()
{
    // With splitting off, both angles are the phase itself, and only the first text is filled,
    // holding the whole amplitude.
    const DivisaoMassa d = CalculaDivisao(2.5f, 22.0f, false, BuildAngles(8));
    QVERIFY(!d.dividido);
    QCOMPARE(d.angle1, 22.0f);
    QCOMPARE(d.angle2, 22.0f);
    QCOMPARE(d.marca1Angulo, 22);
    QCOMPARE(d.texto1, TextoMarca(2.5));
    QVERIFY(d.texto2.isEmpty());
    // Two positions are too few to split between, even when splitting is asked for.
    QVERIFY(!CalculaDivisao(1.0f, 10.0f, true, {0, 180}).dividido); // two positions
}

void TstVectormeterLogica::divisaoDegenerada()
{
    // Three positions on the same angle span no sector, and both masses come back zero.
    const DivisaoMassa d = CalculaDivisao(1.0f, 10.0f, true, {0, 0, 0});
    QCOMPARE(d.mass1, 0.0f);
    QCOMPARE(d.mass2, 0.0f);
    // A NaN amplitude at a far-out phase still yields an arc within the eight positions.
    const DivisaoMassa n =
        CalculaDivisao(std::numeric_limits<float>::quiet_NaN(), 1e30f, true, BuildAngles(8));
    QCOMPARE(n.arc1, 7);
}

void TstVectormeterLogica::placeMark_data()
{
    QTest::addColumn<int>("angulo");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QRect>("marca");
    QTest::addColumn<QPoint>("texto");
    // Centre (100, 100), full-scale diameter 200.
    QTest::newRow("topo cheio") << 0 << 100 << QRect(92, -8, 16, 16) << QPoint(100, 16);
    // The text centre sits 16 px nearer the centre than the point: at 50 % to the right the point
    // is (150, 100) and the text (134, 100).
    QTest::newRow("direita meio") << 90 << 50 << QRect(142, 92, 16, 16) << QPoint(134, 100);
    QTest::newRow("baixo") << 180 << 20 << QRect(92, 112, 16, 16) << QPoint(100, 104);
    QTest::newRow("esquerda") << 270 << 100 << QRect(-8, 92, 16, 16) << QPoint(16, 100);
    // At 0 % the point is the centre itself, and the text, 16 px back along angle 0, falls below
    // it at (100, 116).
    QTest::newRow("centro") << 0 << 0 << QRect(92, 92, 16, 16) << QPoint(100, 116);
}

void TstVectormeterLogica::placeMark()
{
    QFETCH(int, angulo);
    QFETCH(int, percent);
    QFETCH(QRect, marca);
    QFETCH(QPoint, texto);
    const GeometriaMarca g = PlaceMark(QPoint(100, 100), 200, angulo, percent);
    QCOMPARE(g.marca, marca);
    QCOMPARE(g.centroTexto, texto);
}

void TstVectormeterLogica::percentualDaEscala_data()
{
    QTest::addColumn<float>("valor");
    QTest::addColumn<float>("escala");
    QTest::addColumn<int>("percentual");
    QTest::newRow("metade") << 50.0f << 100.0f << 50;
    // The percentage truncates, and values past the scale are not clamped: 300 of 100 gives 300.
    QTest::newRow("trunca") << 2.5f << 5.0f << 50;
    QTest::newRow("fora") << 300.0f << 100.0f << 300;
    QTest::newRow("escala zero, valor zero") << 0.0f << 0.0f << 0;
    // A zero scale gives 0 for a zero value, and otherwise 100000000 carrying the value's sign; a
    // NaN scale acts as zero, and a NaN value gives 0.
    QTest::newRow("escala zero, valor") << 2.0f << 0.0f << 100000000;
    QTest::newRow("escala zero, negativo") << -2.0f << 0.0f << -100000000;
    QTest::newRow("escala NaN") << 2.0f << std::numeric_limits<float>::quiet_NaN() << 100000000;
    QTest::newRow("valor NaN") << std::numeric_limits<float>::quiet_NaN() << 0.0f << 0;
}

void TstVectormeterLogica::percentualDaEscala()
{
    QFETCH(float, valor);
    QFETCH(float, escala);
    QFETCH(int, percentual);
    QCOMPARE(PercentualDaEscala(valor, escala), percentual);
}

void TstVectormeterLogica::targetRect_data()
{
    QTest::addColumn<float>("alvo");
    QTest::addColumn<float>("escala");
    QTest::addColumn<int>("diametro");
    // The disc's diameter is the target's share of the dial width: 1 / 5 x 805 = 161, and 50 / 100
    // x 805 = 402.5, truncated to 402.
    QTest::newRow("um quinto") << 1.0f << 5.0f << 161;
    QTest::newRow("metade") << 50.0f << 100.0f << 402;
    // Past the scale the diameter stops at the dial width plus 40, which is 845, rather than
    // growing to 5 x 805.
    QTest::newRow("fora da escala") << 500.0f << 100.0f << 805 + 40;
    // A scale of 0 (or no number) holds nothing: any tolerance lies
    // beyond it, and no tolerance draws no disc; no division by it.
    QTest::newRow("escala zero") << 1.0f << 0.0f << 805 + 40;
    QTest::newRow("escala zero, alvo zero") << 0.0f << 0.0f << 0;
    QTest::newRow("escala negativa") << 1.0f << -5.0f << 805 + 40;
    QTest::newRow("escala NaN") << 1.0f << std::numeric_limits<float>::quiet_NaN() << 805 + 40;
    QTest::newRow("zero") << 0.0f << 100.0f << 0;
}

void TstVectormeterLogica::targetRect()
{
    QFETCH(float, alvo);
    QFETCH(float, escala);
    QFETCH(int, diametro);
    const QRect r = TargetRect(QPoint(480, 420), 805, alvo, escala);
    QCOMPARE(r.width(), diametro);
    QCOMPARE(r.height(), diametro);
    // The square is centred on the dial's centre with integer halving: a diameter of 161 gives
    // left 480 - 80 = 400.
    QCOMPARE(r.left(), 480 - diametro / 2);
    QCOMPARE(r.top(), 420 - diametro / 2);
}

void TstVectormeterLogica::dial()
{
    EntradaDial e;
    e.tamanho = QSize(960, 1000);
    e.angulos = BuildAngles(8);
    e.fonteRotulos.setPixelSize(8); // labels small enough for the height's own rule
    const GeometriaDial g = CalculaDial(e);
    // With the result panel shown, the centre sits at 420 rather than at half of 1000, and the
    // circle is 805 wide.
    QCOMPARE(g.centro, QPoint(480, 420));
    QCOMPARE(g.larguraCirculo, 805);
    QCOMPARE(g.aneis.size(), std::size_t(5));
    // Outer ring: r = trunc(5 x 805 / 11.25 + 0.5) = 358, a little wider than tall.
    QCOMPARE(g.aneis.back(),
             QRect(QPoint(480 - 15 - 358, 420 - 13 - 358), QSize(2 * (15 + 358), 2 * (13 + 358))));
    QCOMPARE(g.pontas.size(), std::size_t(8));
    // Line ends lie at radius 402.5 and round half up: 420 - 402.5 = 17.5 gives 18, 480 + 402.5 =
    // 882.5 gives 883, and 420 + 402.5 = 822.5 gives 823.
    QCOMPARE(g.pontas[0], QPoint(480, 18));
    QCOMPARE(g.pontas[2], QPoint(883, 420));
    QCOMPARE(g.pontas[4], QPoint(480, 823));
    QCOMPARE(g.rotulos[0].texto, QString("0"));
    QCOMPARE(g.rotulos[0].centro, QPoint(480, 10));  // 8 px above the line end
    QCOMPARE(g.rotulos[2].centro, QPoint(899, 420)); // 8 px per character to the right
    QCOMPARE(g.rotulos[7].texto, QString("315"));

    e.resultadoVisivel = false;
    const GeometriaDial sem = CalculaDial(e);
    // Without the result panel the centre moves to half the height, 500.
    QCOMPARE(sem.centro, QPoint(480, 500));
    // The height alone would give 940, which would push the 90 and 270
    // degree labels out of the 960 pixels of width.
    QVERIFY(sem.larguraCirculo > 805 && sem.larguraCirculo < 940);

    e.tamanho = QSize(50, 50); // smaller than the result panel
    // A control too small for its panel gets no circle at all.
    QCOMPARE(CalculaDial(e).larguraCirculo, 0);
}

// Every line label lies inside the control and above the result panel; the
// circle is narrowed only as far as that needs. Panels taller than wide
// pushed the 90 and 270 degree labels past the sides.
void TstVectormeterLogica::rotulosCabem_data()
{
    QTest::addColumn<QSize>("tamanho");
    QTest::addColumn<bool>("resultado");
    QTest::addColumn<int>("pontos");
    QTest::addColumn<int>("divisoes");
    QTest::newRow("1300x900, dois planos") << QSize(649, 805) << true << 11 << 8;
    QTest::newRow("800x600, dois planos") << QSize(399, 505) << true << 9 << 8;
    QTest::newRow("1920x1080, um plano") << QSize(1920, 985) << true << 14 << 8;
    QTest::newRow("estreito e alto") << QSize(300, 900) << true << 10 << 12;
    QTest::newRow("sem resultado") << QSize(600, 700) << false << 10 << 8;
    QTest::newRow("fonte grande") << QSize(960, 1000) << true << 14 << 36;
    QTest::newRow("menor que o resultado") << QSize(120, 150) << true << 9 << 8;
}

void TstVectormeterLogica::rotulosCabem()
{
    QFETCH(QSize, tamanho);
    QFETCH(bool, resultado);
    QFETCH(int, pontos);
    QFETCH(int, divisoes);
    EntradaDial e;
    e.tamanho = tamanho;
    e.resultadoVisivel = resultado;
    e.angulos = BuildAngles(divisoes);
    e.fonteRotulos.setPointSize(pontos);
    const GeometriaDial g = CalculaDial(e);

    // Labels must end above the 160 px result panel and its 4 px gap, or at the bottom edge when
    // the panel is hidden; a negative height counts as none.
    const int baixo = resultado ? tamanho.height() - 160 - 4 : tamanho.height();
    const QRect area(0, 0, tamanho.width(), std::max(baixo, 0));
    const QFontMetrics fm(e.fonteRotulos);
    for (const RotuloDial &r : g.rotulos) {
        // A zero-width circle draws nothing, so its labels are not held to the area.
        if (g.larguraCirculo == 0)
            break;
        // Each label's box is exactly its text's advance by the font height, measured with the
        // same font.
        QCOMPARE(r.caixa.size(), QSize(fm.horizontalAdvance(r.texto), fm.height()));
        QVERIFY2(area.contains(r.caixa), qPrintable(r.texto));
    }
    // The circle is never wider than LarguraCirculo allows, and when it is narrower, one pixel
    // more would no longer let the labels fit, so it is narrowed only as far as needed.
    QVERIFY(g.larguraCirculo <= LarguraCirculo(e));
    if (g.larguraCirculo < LarguraCirculo(e))
        QVERIFY(!RotulosCabem(e, g.larguraCirculo + 1));
    // The label font comes back unchanged, so the labels are made to fit by sizing the circle, not
    // by a smaller font.
    QCOMPARE(g.fonteRotulos, e.fonteRotulos);
}

// The labels keep clear of what lies over the dial (its corner buttons), the
// circle giving way only as far as that needs; a control that would take
// more than a sixth of its width is left out of the reckoning.
// Many divisions (up to 360) put more figures round the circle than it has
// room for: every k-th is kept, none touching another, 0 always among them,
// while every line is still drawn; a few divisions keep every figure.
void TstVectormeterLogica::rotulosRalos_data()
{
    QTest::addColumn<int>("divisoes");
    QTest::addColumn<bool>("todos");
    QTest::newRow("8") << 8 << true;
    QTest::newRow("36") << 36 << false;
    QTest::newRow("360") << 360 << false;
}

void TstVectormeterLogica::rotulosRalos()
{
    QFETCH(int, divisoes);
    QFETCH(bool, todos);
    EntradaDial e;
    e.tamanho = QSize(391, 375); // a plane of the 800 x 600 window
    e.angulos = BuildAngles(divisoes);
    e.fonteRotulos.setPointSize(9);
    const GeometriaDial g = CalculaDial(e);
    QCOMPARE(g.pontas.size(), std::size_t(divisoes));
    // Every line still gets its end point, while the label count shows whether any figure was
    // dropped, and the pairwise loop checks that no two label boxes overlap.
    QCOMPARE(g.rotulos.size() == std::size_t(divisoes), todos);
    QVERIFY(g.rotulos.size() >= 4);
    QCOMPARE(g.rotulos.front().texto, QStringLiteral("0"));
    for (std::size_t i = 0; i < g.rotulos.size(); ++i)
        for (std::size_t j = i + 1; j < g.rotulos.size(); ++j)
            QVERIFY2(!g.rotulos[i].caixa.intersects(g.rotulos[j].caixa),
                     qPrintable(g.rotulos[i].texto + u'/' + g.rotulos[j].texto));
}

void TstVectormeterLogica::rotulosLivres()
{
    EntradaDial e;
    e.tamanho = QSize(399, 505); // a plane of the 800 x 600 window
    e.angulos = BuildAngles(8);
    e.fonteRotulos.setPointSize(9);
    // The width with nothing over the dial is the reference that the button cases below are
    // measured against.
    const int semBotoes = CalculaDial(e).larguraCirculo;
    QVERIFY(semBotoes > 0);

    // The buttons in the dial's corner, an L of three.
    e.ocupados = {QRect(4, 4, 48, 48), QRect(51, 4, 48, 48), QRect(4, 51, 48, 48)};
    // These are the corner-button squares where layout960 shows the layout placing them.
    const GeometriaDial g = CalculaDial(e);
    QVERIFY(g.larguraCirculo < semBotoes);
    // The circle gives way, but by no more than the fraction MaiorRecuoDial of the width it has
    // without the buttons.
    QVERIFY(g.larguraCirculo >= semBotoes * (1.0 - MaiorRecuoDial));
    for (const RotuloDial &r : g.rotulos)
        for (const QRect &o : e.ocupados)
            QVERIFY2(!r.caixa.intersects(o), qPrintable(r.texto));
    // RotulosCabem with its third argument true also weighs the occupied rectangles, and one pixel
    // more than the width found fails it.
    QVERIFY(!RotulosCabem(e, g.larguraCirculo + 1, true));

    // A strip over the dial's top would take too much: it is left out, the
    // labels still keep clear of the buttons, and the one under the strip
    // ("0") is not drawn rather than drawn under it.
    e.ocupados.push_back(QRect(0, 0, 399, 60));
    // Returns the label texts in order, or a single entry naming the first label found under a
    // control, so the failure message says which one.
    const auto semSobrepor = [&e](const GeometriaDial &d) {
        QStringList textos;
        for (const RotuloDial &r : d.rotulos) {
            textos.append(r.texto);
            for (const QRect &o : e.ocupados)
                if (r.caixa.intersects(o))
                    return QStringList{QStringLiteral("sob um controle: ") + r.texto};
        }
        return textos;
    };
    const GeometriaDial comFaixa = CalculaDial(e);
    // The strip does not narrow the circle further: the width stays the one the three buttons
    // alone give.
    QCOMPARE(comFaixa.larguraCirculo, g.larguraCirculo);
    const QStringList comFaixaTextos = semSobrepor(comFaixa);
    QVERIFY2(!comFaixaTextos.contains(QStringLiteral("0")) &&
                 comFaixaTextos.contains(QStringLiteral("90")) &&
                 comFaixaTextos.contains(QStringLiteral("180")) &&
                 comFaixaTextos.contains(QStringLiteral("270")),
             qPrintable(comFaixaTextos.join(u',')));
    e.ocupados = {QRect(0, 0, 399, 60)};
    const GeometriaDial soFaixa = CalculaDial(e);
    // With only the strip, the circle keeps its full width, yet the label under the strip is still
    // dropped.
    QCOMPARE(soFaixa.larguraCirculo, semBotoes);
    const QStringList textos = semSobrepor(soFaixa);
    QVERIFY2(!textos.contains(QStringLiteral("0")) && textos.contains(QStringLiteral("180")),
             qPrintable(textos.join(u',')));
}

void TstVectormeterLogica::rotulosArco()
{
    EntradaDial e;
    e.tamanho = QSize(500, 500);
    e.angulos = BuildAngles(7);
    e.unitType = TUnitType::utArc;
    const GeometriaDial g = CalculaDial(e);
    // In arc units each label shows the position's index and keeps its angle in medida: seven
    // divisions give the texts 0 to 6 over the angles 0, 51, 102 and onward.
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(g.rotulos[i].texto, QString::number(i));
        QCOMPARE(g.rotulos[i].medida, QString::number(e.angulos[i]));
    }
}

void TstVectormeterLogica::polarIdaEVolta()
{
    const QPointF c(300, 200);
    // PontoDial and PolarDoPonto undo each other for angles round the whole circle at radius 120.
    for (float a : {0.0f, 45.0f, 90.0f, 200.0f, 359.0f}) {
        const Polar p = PolarDoPonto(c, PontoDial(c, a, 120.0f));
        // An angle of 0 may come back just under 360, hence the second bound.
        QVERIFY(std::fabs(p.angulo - a) < 1e-3f || std::fabs(p.angulo - a) > 359.99f);
        QVERIFY(std::fabs(p.raio - 120.0f) < 1e-3f);
    }
}

void TstVectormeterLogica::layout960()
{
    EntradaLayout e;
    e.tamanho = QSize(960, 1000);
    e.resultado = QRect(0, 0, 100, 160);
    const LayoutVectormeter l = CalculaLayout(e);
    // Corner buttons are 48 px squares starting 4 px in; across they step 47 (4, 51, 98), so
    // neighbours share a column, and down they step 47 and then 48 (4, 51, 99).
    QCOMPARE(l.invertAngle, QRect(4, 4, 48, 48));
    QCOMPARE(l.arc, QRect(51, 4, 48, 48));
    QCOMPARE(l.massDivider, QRect(4, 51, 48, 48));
    QCOMPARE(l.right, QRect(98, 4, 48, 48));
    QCOMPARE(l.down, QRect(4, 99, 48, 48));
    // Result and divisor share the width less two 4 px margins, 476 each, at y = 1000 - 4 - 160 =
    // 836.
    QCOMPARE(l.resultado, QRect(4, 836, 476, 160));
    QCOMPARE(l.divisor, QRect(480, 836, 476, 160));
    // The residual panel is 312 wide and ends at 956, 4 px from the right edge; plano and info2
    // end there too.
    QCOMPARE(l.residual, QRect(644, 4, 312, 80));
    QCOMPARE(l.plano, QRect(720, 88, 236, 80));
    QCOMPARE(l.info1, QRect(4, 736, 236, 96));
    QCOMPARE(l.info2, QRect(720, 736, 236, 96));
    QCOMPARE(l.editAmplitude, QRect(4, 40, 110, 40));
    QCOMPARE(l.editFase, QRect(118, 40, 110, 40));
    // The fonts come back as optional sizes; value_or(0) turns an unset one into a failing 0.
    QCOMPARE(l.fonteResidual.value_or(0), 24);
    QCOMPARE(l.fonteResultado.value_or(0), 32);
    QCOMPARE(l.fontePlano.value_or(0), 16);
    // With the result shown, divisorVisivel is left unset rather than set to true.
    QVERIFY(!l.divisorVisivel.has_value());
    QCOMPARE(l.velocidade, QRect()); // untouched while the speed panel is off

    e.showVelocidade = true;
    // With the speed panel on, it gets its own rectangle, 232 wide and also ending at 956.
    QCOMPARE(CalculaLayout(e).velocidade, QRect(724, 84, 232, 80));
}

void TstVectormeterLogica::layoutSemResultado()
{
    EntradaLayout e;
    e.tamanho = QSize(600, 600);
    e.resultadoVisivel = false;
    e.resultado = QRect(7, 9, 100, 160);
    e.info1 = QRect(3, 5, 10, 10);
    const LayoutVectormeter l = CalculaLayout(e);
    // Hiding the result sets divisorVisivel to false explicitly.
    QCOMPARE(l.divisorVisivel, std::optional<bool>(false));
    // The result keeps its position and height and only takes the new width (600 - 8) / 2 = 296.
    QCOMPARE(l.resultado, QRect(7, 9, 296, 160)); // width only
    QCOMPARE(l.info1, QRect(3, 5, 10, 60));       // height only
    QVERIFY(!l.fonteResultado.has_value());
}

void TstVectormeterLogica::cores()
{
    // The integer colour keeps red in the low byte and blue in the third: 255 is red, 16711680
    // (0xFF0000) is blue, and 8421504 (0x808080) is mid grey.
    QCOMPARE(CorDeTColor(255), QColor(255, 0, 0));
    QCOMPARE(CorDeTColor(16711680), QColor(0, 0, 255));
    QCOMPARE(CorDeTColor(8421504), QColor(128, 128, 128));
    // The reverse conversion packs green into the middle byte, giving 0xFF00 = 65280.
    QCOMPARE(TColorDeCor(QColor(0, 255, 0)), 65280u);
}

// The dial geometry measures its labels with font metrics: a GUI application.
QTEST_MAIN(TstVectormeterLogica)
#include "tst_VectormeterLogica.moc"
