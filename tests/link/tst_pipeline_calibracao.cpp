// The reading pipeline's calibration branch against recorders of the
// windows: the speed compensation, the fields each page's readings fill, the
// reference speed and the read button.
#include "BancoPipeline.h"

#include <QTest>

class TestPipelineCalibracao : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void compensacaoDeRotacao_data();
    void compensacaoDeRotacao();
    void rotacaoZeroCalibrandoComMassa();
    void ramoCalibracaoPreencheCampos_data();
    void ramoCalibracaoPreencheCampos();
    void referenciaNaPaginaDeReferencia_data();
    void referenciaNaPaginaDeReferencia();
    void botaoLerSobeAoCompletar();
    void referenciaComRotacaoZeroRecusada();
    void dispersaoDosVetores_data();
    void dispersaoDosVetores();
};

void TestPipelineCalibracao::initTestCase()
{
    // Lines arrive with the system's decimal separator; run with the locale
    // the environment gives (the CTest entries set pt_BR and en_US).
    QLocale::setDefault(QLocale::system());
}

void TestPipelineCalibracao::compensacaoDeRotacao_data()
{
    QTest::addColumn<TPaginaCalibra>("pagina");
    QTest::addColumn<double>("amplitude");
    QTest::newRow("trial mass plane 1") << TPaginaCalibra::MassaPlano1 << 9.0703;
    QTest::newRow("trial mass plane 2") << TPaginaCalibra::MassaPlano2 << 9.0703;
    QTest::newRow("without mass") << TPaginaCalibra::SemMassa << 10.0;
    QTest::newRow("initial residual") << TPaginaCalibra::ResidualInicial << 10.0;
}

void TestPipelineCalibracao::compensacaoDeRotacao()
{
    QFETCH(TPaginaCalibra, pagina);
    QFETCH(double, amplitude);

    Banco b(1);
    b.trabalho.DefineCalibracaoAberta(true);
    b.trabalho.DefinePagina(pagina);
    b.Leitura(10.0f, 30.0f, 10.0f, 200.0f, QStringLiteral("1050"));
    QVERIFY(Perto(b.estado().VetorMedioP1.Vin.Amp, amplitude));
    QVERIFY(Perto(b.estado().VetorMedioP2.Vin.Amp, amplitude));
    QCOMPARE(b.estado().VetorMedioP1.Vin.Fase, 30.0f);
    // Calibration readings never reach the main results.
    QVERIFY(b.vista.Exibicoes.isEmpty());
    QVERIFY(b.porta.Comandos.isEmpty());
}

void TestPipelineCalibracao::rotacaoZeroCalibrandoComMassa()
{
    Banco b(1);
    b.trabalho.DefineCalibracaoAberta(true);
    b.trabalho.DefinePagina(TPaginaCalibra::MassaPlano1);
    b.trabalho.DefineLendo(true);
    b.pipeline->ZeraMedia();
    b.vista.Status = QStringLiteral("antes");
    b.Leitura(10.0f, 30.0f, 10.0f, 200.0f, QStringLiteral("0"));
    // The line's handling ends at the compensation: nothing checked, written or sent.
    QCOMPARE(b.vista.Rotacao, QStringLiteral("0 RPM"));
    QCOMPARE(b.vista.Status, QStringLiteral("antes"));
    QCOMPARE(b.estado().VetorMedioP1.Vin.Amp, 10.0f);
    QVERIFY(b.campos.isEmpty());
    QVERIFY(b.porta.Comandos.isEmpty());
}

void TestPipelineCalibracao::ramoCalibracaoPreencheCampos_data()
{
    QTest::addColumn<TPaginaCalibra>("pagina");
    QTest::addColumn<bool>("residual");
    QTest::addColumn<QStringList>("campos");
    QTest::addColumn<QStringList>("textos");
    // Reading 12.5∠270 / 3∠90 at the reference speed; initial residual 2.5∠270 / 3∠0.
    // The fields of the page on show: amplitude and phase of each plane.
    const QStringList vetores{"A1", "F1", "A2", "F2"};
    const QStringList semRI{"12.50", "270", "3.00", "90"};
    const QStringList comRI{"10.00", "270", "4.24", "135"};
    QTest::newRow("residual page keeps the vectors")
        << TPaginaCalibra::ResidualInicial << true << vetores << semRI;
    QTest::newRow("without mass") << TPaginaCalibra::SemMassa << false << vetores << semRI;
    QTest::newRow("without mass less residual")
        << TPaginaCalibra::SemMassa << true << vetores << comRI;
    QTest::newRow("mass plane 1") << TPaginaCalibra::MassaPlano1 << false << vetores << semRI;
    QTest::newRow("mass plane 2 less residual")
        << TPaginaCalibra::MassaPlano2 << true << vetores << comRI;
    QTest::newRow("ISO page writes nothing")
        << TPaginaCalibra::ISO << false << QStringList{} << QStringList{};
}

void TestPipelineCalibracao::ramoCalibracaoPreencheCampos()
{
    QFETCH(TPaginaCalibra, pagina);
    QFETCH(bool, residual);
    QFETCH(QStringList, campos);
    QFETCH(QStringList, textos);

    Banco b(1);
    b.dados.Referencia.VetorRI1 = {2.5f, 270.0f};
    b.dados.Referencia.VetorRi2 = {3.0f, 0.0f};
    b.trabalho.DefineCalibracaoAberta(true);
    b.trabalho.DefinePagina(pagina);
    b.Residual(residual);

    // Read button up: the gauge moves, nothing is written.
    b.Leitura(12.5f, 270.0f, 3.0f, 90.0f, QStringLiteral("1000"));
    QVERIFY(b.campos.isEmpty());
    QCOMPARE(b.calibracao.Posicao, 1000);

    b.trabalho.DefineLendo(true);
    b.pipeline->ZeraMedia();
    b.Leitura(12.5f, 270.0f, 3.0f, 90.0f, QStringLiteral("1000"));
    QCOMPARE(b.campos.keys(), [&] {
        QStringList s = campos;
        s.sort();
        return s;
    }());
    for (int i = 0; i < campos.size(); ++i) {
        QString esperado = textos.at(i);
        esperado.replace(u'.', SeparadorDecimal());
        QCOMPARE(b.campos.value(campos.at(i)), esperado);
    }
    if (pagina == TPaginaCalibra::ResidualInicial) {
        QVERIFY(Perto(b.dados.Referencia.VetorRI1.Amp, 12.5));
        QVERIFY(Perto(b.dados.Referencia.VetorRi2.Fase, 90.0, 1e-3));
    } else {
        QCOMPARE(b.dados.Referencia.VetorRI1.Amp, 2.5f);
    }
    QCOMPARE(b.vista.Media, QStringLiteral("Media 1/1"));
    QVERIFY(b.vista.Exibicoes.isEmpty());
}

void TestPipelineCalibracao::referenciaNaPaginaDeReferencia_data()
{
    QTest::addColumn<bool>("residual");
    QTest::addColumn<TPaginaCalibra>("pagina");
    QTest::addColumn<bool>("referencia"); // the page takes the reference speed
    QTest::newRow("without residual: Sem Massa") << false << TPaginaCalibra::SemMassa << true;
    QTest::newRow("without residual: RI page checks")
        << false << TPaginaCalibra::ResidualInicial << false;
    QTest::newRow("with residual: RI page") << true << TPaginaCalibra::ResidualInicial << true;
    QTest::newRow("with residual: Sem Massa checks") << true << TPaginaCalibra::SemMassa << false;
    QTest::newRow("mass page checks") << false << TPaginaCalibra::MassaPlano1 << false;
}

void TestPipelineCalibracao::referenciaNaPaginaDeReferencia()
{
    QFETCH(bool, residual);
    QFETCH(TPaginaCalibra, pagina);
    QFETCH(bool, referencia);

    // 1502 RPM against a reference of 1000: outside the band.
    Banco b(1);
    b.trabalho.DefineCalibracaoAberta(true);
    b.Residual(residual);
    b.trabalho.DefinePagina(pagina);
    b.trabalho.DefineLendo(true);
    b.pipeline->ZeraMedia();
    b.Leitura(4.0f, 10.0f, 3.0f, 20.0f, QStringLiteral("1502"));
    if (referencia) {
        QCOMPARE(b.estado().RPMRef, 1502.0f);
        QCOMPARE(b.calibracao.RPMRef, QStringLiteral("1502 RPM"));
        // 0.75 × 1502 = 1126.5 -> 1126; 1502 + (375.5 -> 376).
        QCOMPARE(b.calibracao.Minimo, 1126);
        QCOMPARE(b.calibracao.Maximo, 1878);
        QCOMPARE(b.vista.Minimo, 1126);
        QCOMPARE(b.vista.Maximo, 1878);
        QCOMPARE(b.calibracao.Status, QStringLiteral("Rotação OK"));
        QCOMPARE(b.estado().ContagemMedia, 1);
    } else {
        QCOMPARE(b.estado().RPMRef, 1000.0f);
        QCOMPARE(b.calibracao.Status, QStringLiteral("Rotação acima da Referência"));
        QCOMPARE(b.calibracao.Ponta, FormaPonta::Direita);
        QCOMPARE(b.estado().ContagemMedia, 0);
        QVERIFY(b.campos.isEmpty());
    }
}

void TestPipelineCalibracao::botaoLerSobeAoCompletar()
{
    Banco b(3);
    b.trabalho.DefineCalibracaoAberta(true);
    b.trabalho.DefinePagina(TPaginaCalibra::MassaPlano1);
    b.trabalho.DefineLendo(true);
    b.pipeline->ZeraMedia();
    for (int i = 0; i < 5; ++i)
        b.Leitura(4.0f, 10.0f, 3.0f, 20.0f);
    QCOMPARE(b.soltou, 1);
    QCOMPARE(b.estado().ContagemMedia, 3);
    QCOMPARE(b.vista.Media, QStringLiteral("Media 3/3"));

    // The button down again without a restart (every press of the window
    // restarts; this is the pipeline on its own): the average goes on.
    b.trabalho.DefineLendo(true);
    b.Leitura(4.0f, 10.0f, 3.0f, 20.0f);
    QCOMPARE(b.estado().ContagemMedia, 4);
    QCOMPARE(b.soltou, 2);
    QVERIFY(Perto(b.estado().VetorMedioP1.Media.Amp, 4.0));
}

void TestPipelineCalibracao::referenciaComRotacaoZeroRecusada()
{
    Banco b(1);
    b.trabalho.DefineCalibracaoAberta(true);
    b.trabalho.DefinePagina(TPaginaCalibra::SemMassa);
    b.trabalho.DefineLendo(true);
    b.pipeline->ZeraMedia();
    b.Leitura(4.0f, 10.0f, 3.0f, 20.0f, QStringLiteral("0"));
    QCOMPARE(b.estado().RPMRef, 1000.0f);
    QVERIFY(b.campos.isEmpty());
    QVERIFY(b.trabalho.Lendo());
}

// Each written vector is followed by its scatter: none from one reading; from
// more, the readings' statistics and the fields' rounding. The initial
// residual's error is kept apart where it is taken off (one error shared by
// every vector), and leaves the vector unknown when it is.
void TestPipelineCalibracao::dispersaoDosVetores_data()
{
    QTest::addColumn<TPaginaCalibra>("pagina");
    QTest::addColumn<int>("leituras");
    QTest::addColumn<bool>("residual");
    QTest::addColumn<bool>("residualMedido");
    QTest::addColumn<bool>("conhecida");
    QTest::newRow("one reading") << TPaginaCalibra::SemMassa << 1 << false << false << false;
    QTest::newRow("three readings") << TPaginaCalibra::MassaPlano1 << 3 << false << false << true;
    QTest::newRow("less a typed residual")
        << TPaginaCalibra::MassaPlano2 << 3 << true << false << false;
    QTest::newRow("less a measured residual")
        << TPaginaCalibra::SemMassa << 3 << true << true << true;
    QTest::newRow("the residual page keeps it")
        << TPaginaCalibra::ResidualInicial << 3 << true << false << true;
}

void TestPipelineCalibracao::dispersaoDosVetores()
{
    QFETCH(TPaginaCalibra, pagina);
    QFETCH(int, leituras);
    QFETCH(bool, residual);
    QFETCH(bool, residualMedido);
    QFETCH(bool, conhecida);

    Banco b(leituras);
    b.dados.Referencia.VetorRI1 = {0.5f, 0.0f};
    b.dados.Referencia.VetorRi2 = {0.5f, 0.0f};
    const TIncertezaVetor ri = IncertezaFixa({0.01, 0.02, 0.0});
    if (residualMedido)
        b.dados.Referencia.IncertezaRI1 = b.dados.Referencia.IncertezaRi2 = ri;
    b.trabalho.DefineCalibracaoAberta(true);
    b.trabalho.DefinePagina(pagina);
    b.Residual(residual);
    b.trabalho.DefineLendo(true);
    b.pipeline->ZeraMedia();
    // Plane 1 scatters along x only: 9, 10, 11 at 0°.
    for (int i = 0; i < leituras; ++i)
        b.Leitura(9.0f + i, 0.0f, 5.0f, 90.0f, QStringLiteral("1000"));
    QCOMPARE(b.campos.size(), 4); // both planes' vectors written
    const std::optional<TIncertezaVetor> c1 = b.trabalho.IncertezaVetor(pagina, 1);
    QCOMPARE(c1.has_value(), conhecida);
    QCOMPARE(b.trabalho.IncertezaVetor(pagina, 2).has_value(), conhecida);
    if (pagina == TPaginaCalibra::ResidualInicial)
        QCOMPARE(b.dados.Referencia.IncertezaRI1.has_value(), conhecida);
    if (!c1)
        return;
    // Sample variance 1 over 3 readings, not widened here (the Student
    // factor comes once, on the combination), with its 2 degrees of freedom.
    QCOMPARE(c1->N, 3);
    QCOMPARE(c1->GrausLiberdade(), 2.0);
    const TVetor escrito =
        residualMedido ? SubtraiVetor({10.0f, 0.0f}, {0.5f, 0.0f}) : TVetor{10.0f, 0.0f};
    const TCovariancia arredondamento = CovarianciaArredondamento(escrito);
    const TCovariancia c = c1->Covariancia();
    QVERIFY2(Perto(c.xx, 1.0 / 3.0 + arredondamento.xx, 1e-6), qPrintable(QString::number(c.xx)));
    // Across: the whole degree the phase field is rounded to; nothing of the
    // residual's.
    QVERIFY2(Perto(c.yy, arredondamento.yy, 1e-9), qPrintable(QString::number(c.yy)));
}

QTEST_GUILESS_MAIN(TestPipelineCalibracao)
#include "tst_pipeline_calibracao.moc"
