// ISO 1940 permissible values, achieved grade and the plane's verdict.
#include "Comparacao.h"
#include "balance/CompareNorma.h"
#include "balance/ISO1940.h"

#include <QLocale>
#include <QTest>
#include <limits>

// Registers UnidadeResultado with the Qt meta-type system; without it, compareNorma_data could not
// declare a data column of that enum type.
Q_DECLARE_METATYPE(UnidadeResultado)

class TestISO1940 : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every data row. compareNorma switches the default locale for each row, so the
    // default must go back to the system locale before the next row or function formats numbers.
    void cleanup() { QLocale::setDefault(QLocale::system()); }
    void calcularQualidade_data();
    void calcularQualidade();
    void entradasNaoPositivasNadaMudam_data();
    void entradasNaoPositivasNadaMudam();
    void calcularISO_data();
    void calcularISO();
    void compareNorma_data();
    void compareNorma();
    void compareNormaSemRaioDeCorrecao();
    void limiteInfinitoNaoAprova();
};

// The fixed rotor below (G 6.3, 10 kg, 3000 RPM, radius 1 of 100 mm) permits 200.535 g·mm in all.
// Two planes take half each, 100.27 g·mm, which at 100 mm is 1.0027 g per plane.
void TestISO1940::calcularQualidade_data()
{
    QTest::addColumn<bool>("umPlano");
    QTest::addColumn<bool>("miligramas");
    QTest::addColumn<float>("raio2");
    QTest::addColumn<float>("porPlanoGmm");
    QTest::addColumn<float>("residual1");
    QTest::addColumn<float>("residual2");
    QTest::addColumn<float>("fator"); // mg: a thousand times every mass and unbalance
    // Both radii are 100 mm, so each plane gets 100.27 / 100 = 1.0027 g.
    QTest::newRow("two planes") << false << false << 100.0f << 100.27f << 1.0027f << 1.0027f
                                << 1.0f;
    QTest::newRow("two planes, mg")
        << false << true << 100.0f << 100.27f << 1.0027f << 1.0027f << 1000.0f;
    // With one plane, that plane carries the whole 200.54 g·mm, so at 100 mm it needs 2.0054 g.
    QTest::newRow("one plane takes all")
        << true << false << 100.0f << 200.54f << 2.0054f << 2.0054f << 1.0f;
    // Plane 2 keeps the same 100.27 g·mm but sits at 50 mm, so its mass doubles to 100.27 / 50 =
    // 2.0054 g.
    QTest::newRow("plane 2 at 50 mm")
        << false << false << 50.0f << 100.27f << 1.0027f << 2.0054f << 1.0f;
    // A zero radius yields 0 g for that plane rather than a division by zero.
    QTest::newRow("radius 0 gives 0")
        << false << false << 0.0f << 100.27f << 1.0027f << 0.0f << 1.0f;
}

void TestISO1940::calcularQualidade()
{
    QFETCH(bool, umPlano);
    QFETCH(bool, miligramas);
    QFETCH(float, raio2);
    QFETCH(float, porPlanoGmm);
    QFETCH(float, residual1);
    QFETCH(float, residual2);
    QFETCH(float, fator);
    TISO1940 iso;
    iso.setISOG(6.3f);
    iso.setPeso(10);
    iso.setRPM(3000);
    iso.setRaio1(100);
    iso.setRaio2(raio2);
    iso.setUmPlano(umPlano);
    iso.setMiligramas(miligramas);
    iso.CalcularQualidade();

    // G 6.3 at 3000 RPM: e = 6300 / 314.16 = 20.05 g·mm/kg; 10 kg: 200.54 g·mm.
    QVERIFY2(Perto(iso.E(), 20.0535, 1e-4), qPrintable(QString::number(iso.E())));
    // E is checked unscaled while every residual here is multiplied by fator. Milligram mode
    // changes only the mass unit of the results, not the eccentricity. The tolerances grow by the
    // same fator, so the relative precision is the same in both units.
    QVERIFY(Perto(iso.ResidualRotorGmmKg(), 20.0535 * fator, 1e-4 * fator));
    QVERIFY(Perto(iso.ResidualRotorGmm(), 200.535 * fator, 1e-3 * fator));
    QVERIFY(Perto(iso.ResidualPlanoPorPlanoGmm(), porPlanoGmm * fator, 5e-3 * fator));
    QVERIFY2(Perto(iso.ResidualPlano1(), residual1 * fator, 5e-5 * fator),
             qPrintable(QString::number(iso.ResidualPlano1())));
    QVERIFY(Perto(iso.ResidualPlano2(), residual2 * fator, 5e-5 * fator));
}

// Each row makes exactly one of grade, mass or speed zero or negative.
void TestISO1940::entradasNaoPositivasNadaMudam_data()
{
    QTest::addColumn<float>("g");
    QTest::addColumn<float>("peso");
    QTest::addColumn<float>("rpm");
    QTest::newRow("grade 0") << 0.0f << 20.0f << 1500.0f;
    QTest::newRow("mass 0") << 2.5f << 0.0f << 1500.0f;
    QTest::newRow("speed negative") << 2.5f << 20.0f << -1.0f;
}

// A valid calculation is made first, then repeated with one non-positive input. The results of the
// first call must survive unchanged rather than turn into zeros or garbage.
void TestISO1940::entradasNaoPositivasNadaMudam()
{
    QFETCH(float, g);
    QFETCH(float, peso);
    QFETCH(float, rpm);
    TISO1940 iso;
    iso.setISOG(6.3f);
    iso.setPeso(10);
    iso.setRPM(3000);
    iso.setRaio1(100);
    iso.CalcularQualidade();
    const float antes = iso.ResidualPlanoPorPlanoGmm();

    iso.setISOG(g);
    iso.setPeso(peso);
    iso.setRPM(rpm);
    iso.CalcularQualidade();
    QCOMPARE(iso.ResidualPlanoPorPlanoGmm(), antes);
    // 1.00268 g is the first call's 100.27 g·mm at radius 100 mm, still in place.
    QVERIFY(Perto(iso.ResidualPlano1(), 1.00268, 1e-5));
}

// CalcularISO turns a mass at a radius into the grade that mass would give. For 1 g at 100 mm on
// 10 kg, e = 10 g·mm/kg, and 10 × 3000 / 9549 = 3.141690. Using 2π would give 3.141593, which the
// tolerance below rejects.
void TestISO1940::calcularISO_data()
{
    QTest::addColumn<float>("peso");
    QTest::addColumn<float>("rpm");
    QTest::addColumn<float>("gramas");
    QTest::addColumn<float>("raio");
    QTest::addColumn<double>("esperado");
    QTest::newRow("constant 9549, not 2pi") << 10.0f << 3000.0f << 1.0f << 100.0f << 3.141690;
    QTest::newRow("milligrams give 1000 times")
        << 10.0f << 3000.0f << 1000.0f << 100.0f << 3141.690;
    // A rotor mass or speed of zero or less gives grade 0 rather than a division by zero or a
    // negative grade.
    QTest::newRow("no rotor mass") << 0.0f << 3000.0f << 1.0f << 100.0f << 0.0;
    QTest::newRow("negative mass") << -10.0f << 3000.0f << 1.0f << 100.0f << 0.0;
    QTest::newRow("no speed") << 10.0f << 0.0f << 1.0f << 100.0f << 0.0;
}

void TestISO1940::calcularISO()
{
    QFETCH(float, peso);
    QFETCH(float, rpm);
    QFETCH(float, gramas);
    QFETCH(float, raio);
    QFETCH(double, esperado);
    TISO1940 iso;
    iso.setPeso(peso);
    iso.setRPM(rpm);
    const float g = iso.CalcularISO(gramas, raio);
    // The relative term separates 9549 from 2π. The 1e-9 absolute term keeps the bound above zero
    // for rows that expect exactly 0.
    QVERIFY2(Perto(g, esperado, 1e-6 * esperado + 1e-9), qPrintable(QString::number(g, 'g', 9)));
}

// Every row is added once for pt_BR and once for en_US, so both decimal separators are checked.
// Ideal and final are in grams at the trial radius; the ISOG and g·mm values are derived from them
// in compareNorma.
void TestISO1940::compareNorma_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<UnidadeResultado>("unidade");
    QTest::addColumn<bool>("miligramas");
    QTest::addColumn<float>("raioCorrecao"); // trial radius 100
    QTest::addColumn<float>("ideal");        // Gramas.Ideal; ISOG and gmm follow
    QTest::addColumn<float>("final");
    QTest::addColumn<QString>("painel"); // with points; the comma locale swaps them
    QTest::addColumn<float>("alvo");
    QTest::addColumn<bool>("aprovado");

    const auto gramas = UnidadeResultado::Gramas;
    const auto iso = UnidadeResultado::ISOG;
    const auto gmm = UnidadeResultado::Gmm;
    for (const char *l : {"pt_BR", "en_US"}) {
        const QString locale = QString::fromLatin1(l);
        // Limit 1.0027 shows as 1.00g, and 0.5 < 1.0027 approves.
        QTest::addRow("%s grams, approved", l)
            << locale << gramas << false << 100.0f << 1.0027f << 0.5f
            << "Limite: 1.00g\nAtual: 0.50g" << 1.0027f << true;
        // A correction radius of 50 against the trial radius of 100 scales both values by 2:
        // 2.0054 becomes 2.01 and 0.5 becomes 1.00. Their ratio, and so the verdict, is unchanged.
        QTest::addRow("%s half radius doubles, same verdict", l)
            << locale << gramas << false << 50.0f << 1.0027f << 0.5f
            << "Limite: 2.01g\nAtual: 1.00g" << 2.0054f << true;
        // Milligram values are shown without decimals: 1002.7 becomes 1003mg. Since 1500 exceeds
        // the limit, the plane fails.
        QTest::addRow("%s milligrams", l)
            << locale << gramas << true << 100.0f << 1002.7f << 1500.0f
            << "Limite: 1003mg\nAtual: 1500mg" << 1002.7f << false;
        // Grade values are shown as entered (6.3 and 3.14169) even at half radius. The target line
        // still uses the radius-scaled grams, 2.0054.
        QTest::addRow("%s grade is not scaled", l)
            << locale << iso << false << 50.0f << 1.0027f << 0.5f << "Limite: 6.30G\nAtual: 3.14G"
            << 2.0054f << true;
        // The g·mm limit is 100.27 × 2 = 200.54, shown as 201 with no decimals. The current value
        // is 50 × 2, shown as 100.00.
        QTest::addRow("%s g.mm scaled by radius", l)
            << locale << gmm << false << 50.0f << 1.0027f << 0.5f
            << "Limite: 201g.mm\nAtual: 100.00g.mm" << 2.0054f << true;
        // With milligrams the g·mm values keep their numbers and only the suffix becomes mg.mm.
        QTest::addRow("%s mg.mm", l) << locale << gmm << true << 100.0f << 1.0027f << 0.5f
                                     << "Limite: 100mg.mm\nAtual: 50.00mg.mm" << 1.0027f << true;
        // Approval requires strictly less than the limit; a value equal to it fails.
        QTest::addRow("%s equal is not approved", l)
            << locale << gramas << false << 100.0f << 1.0f << 1.0f << "Limite: 1.00g\nAtual: 1.00g"
            << 1.0f << false;
        // A final of 0 hides the numbers but still approves, since 0 lies below the limit.
        QTest::addRow("%s no correction yet", l) << locale << gramas << false << 100.0f << 1.0027f
                                                 << 0.0f << "Faltam dados!" << 1.0027f << true;
        // With no limit entered there is nothing to approve against.
        QTest::addRow("%s nothing entered", l) << locale << gramas << false << 100.0f << 0.0f
                                               << 0.0f << "Faltam dados!" << 0.0f << false;
        // An incoherent correction leaves no number; one too large for a
        // float is no number either: neither is shown, neither approves.
        QTest::addRow("%s current not a number", l)
            << locale << gramas << false << 100.0f << 1.0027f
            << std::numeric_limits<float>::quiet_NaN() << "Faltam dados!" << 1.0027f << false;
        QTest::addRow("%s current infinite, grams", l)
            << locale << gramas << false << 100.0f << 1.0027f
            << std::numeric_limits<float>::infinity() << "Faltam dados!" << 1.0027f << false;
        QTest::addRow("%s current infinite, g.mm", l)
            << locale << gmm << false << 100.0f << 1.0027f << std::numeric_limits<float>::infinity()
            << "Faltam dados!" << 1.0027f << false;
        // 0.00001 g rounds to 0.00 on the panel, so it is treated as missing, yet the verdict
        // still approves.
        QTest::addRow("%s value shown as zero is missing", l)
            << locale << gramas << false << 100.0f << 1.0027f << 0.00001f << "Faltam dados!"
            << 1.0027f << true;
    }
}

void TestISO1940::compareNorma()
{
    QFETCH(QString, locale);
    QFETCH(UnidadeResultado, unidade);
    QFETCH(bool, miligramas);
    QFETCH(float, raioCorrecao);
    QFETCH(float, ideal);
    QFETCH(float, final);
    QFETCH(QString, painel);
    QFETCH(float, alvo);
    QFETCH(bool, aprovado);
    // The default locale drives the separator in the panel text; cleanup restores it after the
    // row.
    QLocale::setDefault(QLocale(locale));
    // Expected texts use points. For pt_BR every point becomes a comma, then the unit g.mm,
    // wrongly turned into g,mm by that swap, is put back.
    if (locale == QLatin1String("pt_BR"))
        painel.replace(u'.', u',').replace(QLatin1String("g,mm"), QLatin1String("g.mm"));

    // Plane 2 holds the values; plane 1 holds others that must not show.
    TValores gramas, isog, gmm;
    gramas.Ideal[2] = ideal;
    gramas.Final[2] = final;
    // Grade values are nonzero only where grams are, so the missing-data rows stay missing in the
    // ISOG unit too.
    isog.Ideal[2] = ideal > 0 ? 6.3f : 0.0f;
    isog.Final[2] = final > 0 ? 3.14169f : 0.0f;
    gmm.Ideal[2] = 100 * ideal;
    gmm.Final[2] = 100 * final;
    // Plane 1 gets a conspicuous 77 everywhere. If e.Plano were ignored, these values would leak
    // into the panel and the comparisons would fail.
    gramas.Ideal[1] = gramas.Final[1] = isog.Final[1] = gmm.Final[1] = 77;

    EntradasNorma e;
    e.Plano = 2;
    e.Unidade = unidade;
    e.Miligramas = miligramas;
    e.RaioProva = 100;
    e.RaioCorrecao = raioCorrecao;
    const ResultadoNorma r = CompareNorma(e, gramas, isog, gmm);
    // A positive correction radius with plane 1 or 2 always asks for a panel update in these rows.
    QVERIFY(r.Atualiza);
    QCOMPARE(r.PanelResidual, painel);
    // TargetValue is in grams scaled by trial radius over correction radius, whatever unit the
    // panel shows.
    QVERIFY(Perto(r.TargetValue, alvo, 1e-4 * alvo));
    QCOMPARE(r.Aprovado, aprovado);
    // The second line, Aprovado, is appended only when the plane passes.
    QCOMPARE(r.PanelInfo1,
             aprovado ? QStringLiteral("Plano 2\nAprovado") : QStringLiteral("Plano 2"));
}

// A rotor mass typed with dozens of digits makes the permissible value
// overflow to infinity: missing data, never "Aprovado".
void TestISO1940::limiteInfinitoNaoAprova()
{
    TISO1940 iso;
    iso.setISOG(6.3f);
    // 3e38 kg times about 40 g·mm/kg (G 6.3 at 1500 RPM) exceeds the largest float, so the
    // permissible values become infinite.
    iso.setPeso(3e38f);
    iso.setRPM(1500);
    iso.setRaio1(100);
    iso.CalcularQualidade();
    TValores gramas, isog, gmm;
    gramas.Ideal[1] = iso.ResidualPlano1();
    QVERIFY(std::isinf(gramas.Ideal[1]));
    gramas.Final[1] = 9.1f;
    EntradasNorma e;
    // e.Plano keeps its default, which the expected "Plano 1" below shows to be plane 1.
    e.RaioProva = e.RaioCorrecao = 100;
    const ResultadoNorma r = CompareNorma(e, gramas, isog, gmm);
    QCOMPARE(r.PanelResidual, QStringLiteral("Faltam dados!"));
    QVERIFY(!r.Aprovado);
    QCOMPARE(r.PanelInfo1, QStringLiteral("Plano 1"));
}

// Both cases return with Atualiza false: a correction radius of 0 cannot scale the values, and
// plane 3 is outside the planes the comparison serves.
void TestISO1940::compareNormaSemRaioDeCorrecao()
{
    TValores gramas, isog, gmm;
    gramas.Ideal[1] = 1;
    gramas.Final[1] = 0.5f;
    EntradasNorma e;
    e.RaioProva = 100;
    e.RaioCorrecao = 0;
    QVERIFY(!CompareNorma(e, gramas, isog, gmm).Atualiza);
    e.RaioCorrecao = 100;
    e.Plano = 3;
    QVERIFY(!CompareNorma(e, gramas, isog, gmm).Atualiza);
}

// No QApplication is created; the functions checked need only QString and QLocale.
QTEST_APPLESS_MAIN(TestISO1940)
#include "tst_iso1940.moc"
