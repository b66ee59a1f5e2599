// Trial-run quality at "Finalizar": weak by amplitude, weak by phase,
// strong, the suggested trial mass, and coupled planes.
#include "Comparacao.h"
#include "RotorInfluencia.h"
#include "balance/QualidadeProva.h"
#include "common/LocaleNumerico.h"

#include <QTest>
#include <limits>

// Registers TComplexo so numeroCondicao_data can use it as a column type.
Q_DECLARE_METATYPE(TComplexo)

class TestQualidadeProva : public QObject
{
    Q_OBJECT

private slots:
    void ensaio_data();
    void ensaio();
    void pesoSugeridoAlcancaLimite_data();
    void pesoSugeridoAlcancaLimite();
    void dispersaoAumentaPesoSugerido();
    void numeroCondicao_data();
    void numeroCondicao();
    void planosAcoplados_data();
    void planosAcoplados();
};

namespace {

// Expected warnings are written with a point; this swaps in the current locale's decimal separator
// from SeparadorDecimal.
QString ComSeparador(QString texto)
{
    return texto.replace(QLatin1Char('.'), SeparadorDecimal());
}

} // namespace

// Variacao is |T − O| / |O|. A trial is weak below 0.3, and the suggested mass is peso × 0.3 /
// Variacao, rounded up to two significant figures.
void TestQualidadeProva::ensaio_data()
{
    QTest::addColumn<int>("mancal");
    QTest::addColumn<TVetor>("o");
    QTest::addColumn<TVetor>("t");
    QTest::addColumn<float>("peso");
    QTest::addColumn<bool>("miligramas");
    QTest::addColumn<double>("variacao");
    QTest::addColumn<double>("fase");
    QTest::addColumn<QString>("aviso"); // empty: strong

    // 10 % more amplitude: 0.3 / 0.1 = 3 times the trial mass.
    QTest::newRow("weak by amplitude")
        << 1 << TVetor{10, 0} << TVetor{11, 0} << 1.0f << false << 0.1 << 0.0
        << "Peso de prova fraco no plano 1: use pelo menos 3.0 g";
    // Same amplitude turned 10°: |T - O| = 2·10·sin 5° = 1.743, 0.3/0.1743 = 1.72 -> 1.8.
    QTest::newRow("weak by phase")
        << 1 << TVetor{10, 350} << TVetor{10, 0} << 1.0f << false << 0.17431 << 10.0
        << "Peso de prova fraco no plano 1: use pelo menos 1.8 g";
    // T equals O, so Variacao is 0 and no finite mass could reach 0.3; the warning drops the
    // suggestion.
    QTest::newRow("no effect at all: weak, nothing to suggest")
        << 2 << TVetor{50, 0} << TVetor{50, 0} << 3.0f << true << 0.0 << 0.0
        << "Peso de prova fraco no plano 2";
    // 4 % more amplitude: 3 mg × 0.3 / 0.04 = 22.5, rounded up to 23 mg.
    QTest::newRow("weak, suggestion rounded up")
        << 2 << TVetor{50, 90} << TVetor{52, 90} << 3.0f << true << 0.04 << 0.0
        << "Peso de prova fraco no plano 2: use pelo menos 23 mg";
    // Exactly 0.3 already counts as strong.
    QTest::newRow("strong by amplitude")
        << 1 << TVetor{10, 0} << TVetor{13, 0} << 1.0f << false << 0.3 << 0.0 << QString();
    // A 40° turn at the same amplitude gives |T − O| = 2 · 10 · sin 20° = 6.84, so Variacao is
    // 0.684.
    QTest::newRow("strong by phase")
        << 1 << TVetor{10, 0} << TVetor{10, 40} << 1.0f << false << 0.68404 << 40.0 << QString();
    // With O at zero the relative change is infinite and the phase change is reported as 180; any
    // trial effect is strong.
    QTest::newRow("balanced rotor: any change is strong")
        << 1 << TVetor{0, 0} << TVetor{0.5f, 30} << 1.0f << false
        << std::numeric_limits<double>::infinity() << 180.0 << QString();
}

void TestQualidadeProva::ensaio()
{
    QFETCH(int, mancal);
    QFETCH(TVetor, o);
    QFETCH(TVetor, t);
    QFETCH(float, peso);
    QFETCH(bool, miligramas);
    QFETCH(double, variacao);
    QFETCH(double, fase);
    QFETCH(QString, aviso);

    // Only the plane numbered mancal gets readings and a trial mass.
    EntradasCalibracao e = UmPlano(mancal, o, t, peso, 0);
    e.Miligramas = miligramas;
    const TQualidadeProva q = AvaliaProva(e);
    // Ensaios is indexed by plane − 1, so 2 − mancal picks the other plane's slot. With one plane
    // no conditioning number is computed.
    QVERIFY(!q.Ensaios[2 - mancal].has_value()); // the other plane is not judged
    QVERIFY(!q.Condicionamento.has_value());
    const TEnsaioProva &ensaio = *q.Ensaios[mancal - 1];
    QCOMPARE(ensaio.Plano, mancal);
    // An infinite variation cannot be compared by distance, so only its infiniteness is checked.
    if (std::isinf(variacao))
        QVERIFY(std::isinf(ensaio.Variacao));
    else
        QVERIFY2(Perto(ensaio.Variacao, variacao, 1e-4),
                 qPrintable(QString::number(ensaio.Variacao)));
    QVERIFY(Perto(ensaio.VariacaoFase, fase, 1e-3));
    QCOMPARE(ensaio.Fraco, !aviso.isEmpty());
    // A strong trial leaves Avisos empty; a weak one adds exactly one warning.
    QCOMPARE(q.Avisos, aviso.isEmpty() ? QStringList() : QStringList{ComSeparador(aviso)});
}

void TestQualidadeProva::pesoSugeridoAlcancaLimite_data()
{
    QTest::addColumn<TVetor>("o");
    QTest::addColumn<TVetor>("t");
    QTest::addColumn<float>("peso");
    QTest::newRow("heavy rotor, 1 g") << TVetor{80, 30} << TVetor{81.5f, 33} << 1.0f;
    QTest::newRow("light rotor, 0.02 g") << TVetor{0.4f, 200} << TVetor{0.43f, 195} << 0.02f;
    // T is smaller than O here, yet the change still counts as an effect by its size.
    QTest::newRow("effect against the vibration") << TVetor{12, 0} << TVetor{10, 2} << 5.0f;
}

// The suggested mass, placed where the weak one was, reaches the limit on
// the same (linear) rotor.
void TestQualidadeProva::pesoSugeridoAlcancaLimite()
{
    QFETCH(TVetor, o);
    QFETCH(TVetor, t);
    QFETCH(float, peso);
    const TEnsaioProva fraco = *AvaliaProva(UmPlano(1, o, t, peso, 0)).Ensaios[0];
    QVERIFY(fraco.Fraco);
    QVERIFY(fraco.PesoSugerido > peso);

    // Treats the rotor as linear: effect per gram = (T − O) / peso, and the new reading is O plus
    // that effect times the suggested mass.
    const Complexo co = Polar(o.Amp, o.Fase);
    const Complexo efeito = (Polar(t.Amp, t.Fase) - co) / double(peso);
    const TVetor nova = Leitura(co + efeito * double(fraco.PesoSugerido));
    const TQualidadeProva q = AvaliaProva(UmPlano(1, o, nova, fraco.PesoSugerido, 0));
    QVERIFY2(!q.Ensaios[0]->Fraco, qPrintable(QString::number(q.Ensaios[0]->Variacao)));
    // Rounding up to two significant figures overshoots 0.3 only slightly, so the new trial lands
    // between 0.3 and 0.33.
    QVERIFY(q.Ensaios[0]->Variacao < 0.33); // two significant figures, not a wild guess
}

// With the scatter known the influence is taken at its lower bound: a larger
// suggestion, so the second calibration passes despite the noise.
void TestQualidadeProva::dispersaoAumentaPesoSugerido()
{
    // 5 % change on 1 g: 1 × 0.3 / 0.05 = 6 g.
    EntradasCalibracao e = UmPlano(1, {20, 0}, {21, 0}, 1, 0);
    const float semDispersao = AvaliaProva(e).Ensaios[0]->PesoSugerido;
    QCOMPARE(semDispersao, 6.0f);
    e.Incertezas.Vetores[TIncertezasCalibracao::O1] = IncertezaFixa({0.01, 0.01, 0});
    const float soUm = AvaliaProva(e).Ensaios[0]->PesoSugerido;
    // The scatter widens the suggestion only when both the O1 and the R11 readings carry an
    // uncertainty.
    QCOMPARE(soUm, semDispersao); // both vectors are needed
    e.Incertezas.Vetores[TIncertezasCalibracao::R11] = IncertezaFixa({0.01, 0.01, 0});
    // sigma of the effect 0.1414: lower bound 1 - 1.96·0.1414 = 0.7228, 6 / 0.7228 = 8.30 -> 8.4.
    QCOMPARE(AvaliaProva(e).Ensaios[0]->PesoSugerido, 8.4f);
}

// The expected value is the ratio of the largest to the smallest singular value of the 2×2 complex
// matrix. Diagonal 2i and −4 gives 4 / 2 = 2. Symmetric 1 and 0.9 gives 1.9 / 0.1 = 19, and
// multiplying every entry by i leaves that unchanged. The last row's second column is twice its
// first, so that matrix is singular.
void TestQualidadeProva::numeroCondicao_data()
{
    QTest::addColumn<TComplexo>("a11");
    QTest::addColumn<TComplexo>("a12");
    QTest::addColumn<TComplexo>("a21");
    QTest::addColumn<TComplexo>("a22");
    QTest::addColumn<double>("esperado");
    QTest::newRow("identity") << TComplexo{1, 0} << TComplexo{} << TComplexo{} << TComplexo{1, 0}
                              << 1.0;
    QTest::newRow("scaled and turned columns")
        << TComplexo{0, 2} << TComplexo{} << TComplexo{} << TComplexo{-4, 0} << 2.0;
    QTest::newRow("coupled: singular values 1.9 and 0.1")
        << TComplexo{1, 0} << TComplexo{0.9, 0} << TComplexo{0.9, 0} << TComplexo{1, 0} << 19.0;
    QTest::newRow("complex coupling")
        << TComplexo{0, 1} << TComplexo{0, 0.9} << TComplexo{0, 0.9} << TComplexo{0, 1} << 19.0;
    QTest::newRow("singular") << TComplexo{1, 1} << TComplexo{2, 2} << TComplexo{1, 0}
                              << TComplexo{2, 0} << std::numeric_limits<double>::infinity();
}

void TestQualidadeProva::numeroCondicao()
{
    QFETCH(TComplexo, a11);
    QFETCH(TComplexo, a12);
    QFETCH(TComplexo, a21);
    QFETCH(TComplexo, a22);
    QFETCH(double, esperado);
    // For the singular matrix, rounding may return a huge finite number instead of infinity, so
    // anything above 1e12 is accepted.
    const double c = NumeroCondicao(a11, a12, a21, a22);
    if (std::isinf(esperado))
        QVERIFY(c > 1e12);
    else
        QVERIFY2(Perto(c, esperado, 1e-9 * esperado), qPrintable(QString::number(c)));
}

void TestQualidadeProva::planosAcoplados_data()
{
    QTest::addColumn<Rotor>("rotor");
    QTest::addColumn<bool>("acoplado");
    // Trial masses of different size on nearly independent planes: the
    // matrix per gram would look coupled, per unit of unbalance it does not.
    Rotor independente{{2, 0},        {0.1, 0}, {0.1, 0}, {2, 0}, Polar(3, 40),
                       Polar(2, 250), 10.0f,    0.0f,     0.5f,   0.0f};
    QTest::newRow("independent planes, trial masses 10 and 0.5") << independente << false;
    QTest::newRow("the test rotor") << RotorAcoplado << false;
    // Off-diagonal influences near 1 make both planes answer almost alike, which must be flagged
    // as coupled.
    Rotor rigido{{1, 0},        {0.95, 0.05}, {0.97, -0.02}, {1, 0}, Polar(3, 40),
                 Polar(2, 250), 5.0f,         0.0f,          5.0f,   0.0f};
    QTest::newRow("rigid rotor, planes close together") << rigido << true;
}

void TestQualidadeProva::planosAcoplados()
{
    QFETCH(Rotor, rotor);
    QFETCH(bool, acoplado);
    EntradasCalibracao e = Calibracao(rotor);
    // Both planes get the same radius, so only the rotor's influences decide the verdict.
    e.Raio2 = e.Raio1;
    const TQualidadeProva q = AvaliaProva(e);
    // With two planes calibrated, the conditioning number is always computed, and the warning
    // appears exactly when Acoplado is set.
    QVERIFY(q.Condicionamento.has_value());
    QCOMPARE(q.Acoplado, acoplado);
    QCOMPARE(
        q.Avisos.contains(QStringLiteral("Planos muito acoplados: a correção é sensível a ruído")),
        acoplado);
}

QTEST_APPLESS_MAIN(TestQualidadeProva)
#include "tst_qualidade_prova.moc"
