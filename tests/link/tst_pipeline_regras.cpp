// The small rules under the pipeline: reading a line's value, rounding for
// the gauges, the speed band and the gauge range around the reference.
#include "common/LocaleNumerico.h"
#include "link/LeituraRegras.h"
#include "link/ValorCampo.h"

#include <QLocale>
#include <QTest>
#include <limits>

// Registers FaixaRotacao with Qt's meta-type system so it can serve as a QTest data column and be
// read back with QFETCH.
Q_DECLARE_METATYPE(FaixaRotacao)

class TestPipelineRegras : public QObject
{
    Q_OBJECT

private slots:
    // Decimal marks follow the locale the environment gives, so LeValorCampo and SeparadorDecimal
    // agree within one run.
    void initTestCase() { QLocale::setDefault(QLocale::system()); }
    void leValorCampo_data();
    void leValorCampo();
    void arredondaPar_data();
    void arredondaPar();
    void classificaRotacao_data();
    void classificaRotacao();
    void statusCalibracao_data();
    void statusCalibracao();
    void faixaReferencia_data();
    void faixaReferencia();
    void compensacao();
    void textoFase_data();
    void textoFase();
};

void TestPipelineRegras::leValorCampo_data()
{
    QTest::addColumn<QString>("texto"); // "." stands for the system's decimal separator
    QTest::addColumn<bool>("ok");
    QTest::addColumn<float>("valor");
    QTest::newRow("integer") << "1480" << true << 1480.0f;
    QTest::newRow("decimal") << "12.5" << true << 12.5f;
    QTest::newRow("leading mark") << ".5" << true << 0.5f;
    QTest::newRow("trailing mark") << "7." << true << 7.0f;
    QTest::newRow("empty") << "" << false << -1.0f;
    QTest::newRow("mark only") << "." << false << -1.0f;
    QTest::newRow("two marks") << "1.2.3" << false << -1.0f;
    QTest::newRow("sign") << "-1" << false << -1.0f;
    QTest::newRow("letter") << "F" << false << -1.0f;
    // Fifty nines is far beyond the float maximum of about 3.4e38, so the text must be refused
    // rather than read as infinity.
    QTest::newRow("beyond float") << QString(50, u'9') << false << -1.0f;
}

void TestPipelineRegras::leValorCampo()
{
    QFETCH(QString, texto);
    QFETCH(bool, ok);
    QFETCH(float, valor);
    // The rows are written with "." and switched to the active separator, so the same table runs
    // under any locale.
    texto.replace(u'.', SeparadorDecimal());
    // Failing rows expect -1 afterwards, so a refused text must leave the output untouched.
    float lido = -1.0f;
    QCOMPARE(LeValorCampo(texto, lido), ok);
    QCOMPARE(lido, valor);
}

void TestPipelineRegras::arredondaPar_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("esperado");
    // Ties round to the even neighbour (2.5 -> 2, 3.5 -> 4, -0.5 -> 0). Values past the int range
    // clamp to INT_MAX, and NaN gives 0.
    QTest::newRow("2.5 -> 2") << 2.5 << 2;
    QTest::newRow("3.5 -> 4") << 3.5 << 4;
    QTest::newRow("1126.5 -> 1126") << 1126.5 << 1126;
    QTest::newRow("1049.6 -> 1050") << 1049.6 << 1050;
    QTest::newRow("-0.5 -> 0") << -0.5 << 0;
    QTest::newRow("huge clamps") << 1e30 << std::numeric_limits<int>::max();
    QTest::newRow("NaN -> 0") << std::numeric_limits<double>::quiet_NaN() << 0;
}

void TestPipelineRegras::arredondaPar()
{
    QFETCH(double, x);
    QFETCH(int, esperado);
    QCOMPARE(ArredondaPar(x), esperado);
}

void TestPipelineRegras::classificaRotacao_data()
{
    QTest::addColumn<float>("rotacao");
    QTest::addColumn<float>("referencia");
    QTest::addColumn<FaixaRotacao>("esperado");
    // With reference 1000, 900 (10% below) is still inside and 899 is below. Exactly 10% above
    // (1100, or 3300 for 3000) is the edge case Limite, and 1101 is above.
    QTest::newRow("1050/1000") << 1050.0f << 1000.0f << FaixaRotacao::Dentro;
    QTest::newRow("900/1000 edge in") << 900.0f << 1000.0f << FaixaRotacao::Dentro;
    QTest::newRow("1100/1000 edge") << 1100.0f << 1000.0f << FaixaRotacao::Limite;
    QTest::newRow("899/1000") << 899.0f << 1000.0f << FaixaRotacao::Abaixo;
    QTest::newRow("1101/1000") << 1101.0f << 1000.0f << FaixaRotacao::Acima;
    QTest::newRow("3300/3000 edge") << 3300.0f << 3000.0f << FaixaRotacao::Limite;
    // With a zero reference, any positive speed counts as above, and zero itself falls on the
    // edge.
    QTest::newRow("no reference, positive") << 500.0f << 0.0f << FaixaRotacao::Acima;
    QTest::newRow("no reference, 0") << 0.0f << 0.0f << FaixaRotacao::Limite;
}

void TestPipelineRegras::classificaRotacao()
{
    QFETCH(float, rotacao);
    QFETCH(float, referencia);
    QFETCH(FaixaRotacao, esperado);
    QCOMPARE(ClassificaRotacao(rotacao, referencia), esperado);
}

// Without a reference speed the calibration window says where it comes
// from instead of "above"; with one, the speed texts pass unchanged.
void TestPipelineRegras::statusCalibracao_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<float>("referencia");
    QTest::addColumn<int>("paginaReferencia");
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("esperado");
    using P = TPaginaCalibra;
    const QString acima = QStringLiteral("Rotação acima da Referência");
    // The "above" text is replaced only when the reference is zero. The new text depends on
    // whether the page shown is the one that sets the reference.
    QTest::newRow("na pagina de referencia")
        << acima << 0.0f << int(P::SemMassa) << int(P::SemMassa)
        << "Sem rotação de referência: a leitura desta página a define";
    QTest::newRow("na massa do plano 1")
        << acima << 0.0f << int(P::SemMassa) << int(P::MassaPlano1)
        << "Sem rotação de referência: leia antes a página \"Sem Massa\"";
    QTest::newRow("com residual inicial")
        << acima << 0.0f << int(P::ResidualInicial) << int(P::SemMassa)
        << "Sem rotação de referência: leia antes a página \"Residual Inicial\"";
    QTest::newRow("com referencia")
        << acima << 1500.0f << int(P::SemMassa) << int(P::MassaPlano1) << acima;
    QTest::newRow("outro texto") << "Aguardando Rotação" << 0.0f << int(P::SemMassa)
                                 << int(P::SemMassa) << "Aguardando Rotação";
}

void TestPipelineRegras::statusCalibracao()
{
    QFETCH(QString, texto);
    QFETCH(float, referencia);
    QFETCH(int, paginaReferencia);
    QFETCH(int, pagina);
    // QTEST fetches the "esperado" column by name and compares it with the returned text.
    QTEST(StatusCalibracao(texto, referencia, static_cast<TPaginaCalibra>(paginaReferencia),
                           static_cast<TPaginaCalibra>(pagina)),
          "esperado");
}

void TestPipelineRegras::faixaReferencia_data()
{
    QTest::addColumn<float>("rpmRef");
    QTest::addColumn<int>("minimo");
    QTest::addColumn<int>("maximo");
    // The minimum is 75% of the reference, rounded half to even. The maximum adds the rounded
    // quarter to the rounded reference: 1002 + round(250.5) = 1002 + 250 = 1252, and for 1499.6 it
    // is 1500 + 375 = 1875.
    QTest::newRow("1000") << 1000.0f << 750 << 1250;
    QTest::newRow("1002: halves to even") << 1002.0f << 752 << 1252; // 751.5, 250.5
    QTest::newRow("1499.6") << 1499.6f << 1125 << 1875;              // 1124.7, 1500 + 374.9
}

void TestPipelineRegras::faixaReferencia()
{
    QFETCH(float, rpmRef);
    QFETCH(int, minimo);
    QFETCH(int, maximo);
    const LimitesMedidor f = FaixaReferencia(rpmRef);
    QCOMPARE(f.Minimo, minimo);
    QCOMPARE(f.Maximo, maximo);
}

void TestPipelineRegras::compensacao()
{
    // A zero second speed gives no factor at all, rather than a division by zero.
    QVERIFY(!FatorCompensacao(1000.0f, 0.0f));
    // The factor is the squared speed ratio: (1000/1050)² ≈ 0.9070295, so an amplitude of 10
    // becomes 9.0703, the value the calibration pipeline expects.
    const long double f = *FatorCompensacao(1000.0f, 1050.0f);
    QVERIFY(qAbs(static_cast<double>(10.0L * f) - 9.0702948) < 1e-6);
}

void TestPipelineRegras::textoFase_data()
{
    QTest::addColumn<float>("fase");
    QTest::addColumn<QString>("texto");
    // Phase text rounds to whole degrees with ties away from zero (44.5 -> 45), unlike
    // ArredondaPar. A small negative phase prints as "0", with no minus sign.
    QTest::newRow("269.6") << 269.6f << "270";
    QTest::newRow("44.5 away from zero") << 44.5f << "45";
    QTest::newRow("-0.3 without sign") << -0.3f << "0";
}

void TestPipelineRegras::textoFase()
{
    QFETCH(float, fase);
    QFETCH(QString, texto);
    QCOMPARE(TextoFase(fase), texto);
}

// The test runs without a GUI application object; the rules under test need no widgets.
QTEST_GUILESS_MAIN(TestPipelineRegras)
#include "tst_pipeline_regras.moc"
