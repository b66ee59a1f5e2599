// The reading pipeline's main branch against recorders of the windows and
// the port: what each line does, the averaging cycle and its single action,
// the speed band, silence and re-arm, and the order of what is shown.
#include "BancoPipeline.h"

#include <QTest>

class TestPipeline : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void cicloDeMedias_data();
    void cicloDeMedias();
    void mediaVetorialDosPlanos();
    void incertezaDaMedia();
    void releConformeResultado_data();
    void releConformeResultado();
    void inicioOciosoNaoMede();
    void faixaDeRotacao_data();
    void faixaDeRotacao();
    void rotacaoZeroNoRamoPrincipal();
    void paradaReabreCiclo_data();
    void paradaReabreCiclo();
    void silencioACadaQuatroSegundos();
    void rearmeChamaBuscaDePorta();
    void linhasGeFVazias();
    void mudaMediasNoMeioDoCiclo();
    void fantasmaNoInicioDoCiclo();
    void efeitoNuloEncerraLeitura();
    void ordemDeExibicao_data();
    void leiturasNoMostrador();
    void ordemDeExibicao();
};

void TestPipeline::initTestCase()
{
    // Lines arrive with the system's decimal separator; run with the locale
    // the environment gives (the CTest entries set pt_BR and en_US).
    QLocale::setDefault(QLocale::system());
}

void TestPipeline::cicloDeMedias_data()
{
    QTest::addColumn<int>("medias");
    QTest::addColumn<int>("leituras");
    QTest::addColumn<QByteArrayList>("comandos");
    QTest::addColumn<QStringList>("progresso"); // lblMedia after each reading
    QTest::addColumn<int>("exibicoes");         // readings shown
    const QByteArray off = "RELE0\r";
    const QByteArray on = "RELE1\r";
    QTest::newRow("1 media") << 1 << 4 << QByteArrayList{off, on}
                             << QStringList{"Media 1/1", "Media 1/1", "Media 1/1", "Media 1/1"}
                             << 1;
    QTest::newRow("3 medias") << 3 << 5 << QByteArrayList{off, on}
                              << QStringList{"Media 1/3", "Media 2/3", "Media 3/3", "Media 3/3",
                                             "Media 3/3"}
                              << 3;
}

void TestPipeline::cicloDeMedias()
{
    QFETCH(int, medias);
    QFETCH(int, leituras);
    QFETCH(QByteArrayList, comandos);
    QFETCH(QStringList, progresso);
    QFETCH(int, exibicoes);

    Banco b(medias);
    b.pipeline->ZeraMedia();
    QCOMPARE(b.vista.Media, QStringLiteral("Media 0/%1").arg(medias));
    for (int i = 0; i < leituras; ++i) {
        b.Leitura(5.0f + i, 30.0f, 2.0f, 100.0f);
        QCOMPARE(b.vista.Media, progresso.at(i));
        // The action comes with the first reading after the average is complete.
        QCOMPARE(b.saidas, i < medias ? 0 : 1);
    }
    QCOMPARE(b.porta.Comandos, comandos);
    QCOMPARE(b.vista.Exibicoes.count(QStringLiteral("R1")), exibicoes);
    QVERIFY(b.estado().ResultadoEnviado);
    QVERIFY(!b.estado().PrimeiraMedida);

    // A restart opens the next cycle, acted on once again.
    b.pipeline->ZeraMedia();
    for (int i = 0; i <= medias; ++i)
        b.Leitura(5.0f, 30.0f, 2.0f, 100.0f);
    QCOMPARE(b.porta.Comandos.size(), 4);
    QCOMPARE(b.saidas, 2);
}

void TestPipeline::mediaVetorialDosPlanos()
{
    Banco b(3);
    b.pipeline->ZeraMedia();
    QVERIFY(!b.pipeline->VibracaoMedida()[0]); // no reading yet: nothing measured
    b.Leitura(10.0f, 0.0f, 4.0f, 90.0f);
    QVERIFY(Perto(b.dados.Gramas.Final[1], 10.0));
    QVERIFY(Perto(b.vista.Amplitude[0], 10.0));
    // 10∠0 and 10∠90 average to 7.0711∠45: a vector mean, not a mean of amplitudes.
    b.Leitura(10.0f, 90.0f, 4.0f, 270.0f);
    QVERIFY(Perto(b.dados.Gramas.Final[1], 7.0711, 1e-3));
    QVERIFY(Perto(b.pipeline->VibracaoMedida()[0]->Amp, 7.0711, 1e-3));
    QVERIFY(Perto(b.dados.Gramas.Final[2], 0.0, 1e-3));
    // Two planes: both graded, then both shown.
    QCOMPARE(b.vista.Exibicoes.mid(0, 4), (QStringList{"N1", "N2", "R1", "R2"}));
}

// Each correction of a growing average carries the scatter of the readings:
// none from one, Student's t for the few after that.
void TestPipeline::incertezaDaMedia()
{
    Banco b(3);
    // An exact calibration, runs that repeat exactly, a trial mass of exact
    // weight: only the readings scatter, and the trial mass's placement.
    TIncertezasCalibracao &exata = b.dados.Influencia.Calibracao.Incertezas;
    for (auto &c : exata.Vetores)
        c = IncertezaFixa({});
    exata.Repetibilidade = 0;
    exata.DesvioPesoProva = 0;
    b.pipeline->ZeraMedia();
    b.Leitura(9.0f, 0.0f, 4.0f, 90.0f);
    QVERIFY(b.dados.Incerteza[0] && !b.dados.Incerteza[0]->Conhecida);
    b.Leitura(11.0f, 0.0f, 4.0f, 90.0f);
    const TIncertezaPlano i1 = *b.dados.Incerteza[0];
    const TIncertezaPlano i2 = *b.dados.Incerteza[1];
    QVERIFY(i1.Conhecida && i2.Conhecida);
    // 9 and 11: standard error 1, times t(1) = 12.706 for the 95 % interval.
    QVERIFY2(Perto(i1.Gramas, 12.706, 1e-3), qPrintable(QString::number(i1.Gramas)));
    // Across the correction only the trial mass placement: 1.96 x 1°.
    QVERIFY2(Perto(i1.Graus, 1.96, 1e-3), qPrintable(QString::number(i1.Graus)));
    QVERIFY(Perto(i2.Gramas, 0.0, 1e-6));
    QVERIFY(Perto(i2.Graus, 1.96, 1e-3));
    // A new cycle starts without scatter again.
    b.pipeline->ZeraMedia();
    b.Leitura(9.0f, 0.0f, 4.0f, 90.0f);
    QVERIFY(!b.dados.Incerteza[0]->Conhecida);
}

void TestPipeline::releConformeResultado_data()
{
    QTest::addColumn<int>("modo"); // 0 two planes, 1 bearing 1, 2 bearing 2
    QTest::addColumn<float>("final1");
    QTest::addColumn<float>("final2");
    QTest::addColumn<QByteArray>("comando");
    QTest::addColumn<float>("ideal");
    const float inf = std::numeric_limits<float>::infinity();
    QTest::newRow("2 planes both below") << 0 << 1.0f << 1.0f << QByteArray("RELE1\r") << 2.0f;
    QTest::newRow("2 planes, plane 2 at limit")
        << 0 << 1.0f << 2.0f << QByteArray("RELE0\r") << 2.0f;
    QTest::newRow("bearing 1 below, plane 2 ignored")
        << 1 << 1.0f << 9.0f << QByteArray("RELE1\r") << 2.0f;
    QTest::newRow("bearing 2 above") << 2 << 1.0f << 9.0f << QByteArray("RELE0\r") << 2.0f;
    // A rotor mass typed with dozens of digits overflows the permissible value.
    QTest::newRow("infinite limit, one plane") << 1 << 9.1f << 0.0f << QByteArray("RELE0\r") << inf;
    QTest::newRow("infinite limit, two planes")
        << 0 << 9.1f << 9.1f << QByteArray("RELE0\r") << inf;
}

void TestPipeline::releConformeResultado()
{
    QFETCH(int, modo);
    QFETCH(float, final1);
    QFETCH(float, final2);
    QFETCH(QByteArray, comando);
    QFETCH(float, ideal);

    Banco b(1);
    b.Modo(modo);
    b.dados.Gramas.Final[1] = final1;
    b.dados.Gramas.Final[2] = final2;
    b.dados.Gramas.Ideal[1] = b.dados.Gramas.Ideal[2] = ideal;
    b.pipeline->EnviaRele();
    QCOMPARE(b.porta.Comandos, QByteArrayList{comando});

    // A closed port (HID operation) drops the command silently.
    b.porta.Aberta = false;
    b.pipeline->EnviaRele();
    QCOMPARE(b.porta.Comandos.size(), 1);

    // No calibration finished (the program just started): the 0 the
    // records begin with is no residual, and approves nothing.
    b.porta.Aberta = true;
    b.porta.Comandos.clear();
    b.dados.Influencia = EstadoInfluencia{};
    b.pipeline->EnviaRele();
    QCOMPARE(b.porta.Comandos, QByteArrayList{"RELE0\r"});
}

void TestPipeline::inicioOciosoNaoMede()
{
    // After start nothing is averaged until a restart, even when the
    // operator raises the averaging count above the idle marker.
    Banco b(2);
    b.pipeline->DefineMedias(10);
    for (int i = 0; i < 4; ++i)
        b.Leitura(5.0f, 30.0f, 2.0f, 100.0f);
    QVERIFY(b.porta.Comandos.isEmpty());
    QVERIFY(b.vista.Exibicoes.isEmpty());
    QCOMPARE(b.saidas, 0);

    // The same after a calibration finish closed the cycle.
    b.pipeline->ZeraMedia();
    b.Leitura(5.0f, 30.0f, 2.0f, 100.0f);
    b.pipeline->EncerraCiclo();
    // Shown as at start, not as a count that never moves ("Media 1/2").
    QCOMPARE(b.vista.Media, QStringLiteral("Média:"));
    b.pipeline->DefineMedias(50);
    const int mostradas = b.vista.Exibicoes.size();
    b.Leitura(5.0f, 30.0f, 2.0f, 100.0f);
    QCOMPARE(b.vista.Exibicoes.size(), mostradas);
}

void TestPipeline::faixaDeRotacao_data()
{
    QTest::addColumn<QString>("rpm");
    QTest::addColumn<bool>("aceita");
    QTest::addColumn<QString>("status");
    QTest::addColumn<FormaPonta>("ponta");
    const FormaPonta antes = FormaPonta::Esquerda; // left by a prior 500 RPM reading
    QTest::newRow("1050 inside") << "1050" << true << "Rotação OK" << FormaPonta::Centro;
    QTest::newRow("900 lower edge inside") << "900" << true << "Rotação OK" << FormaPonta::Centro;
    QTest::newRow("1100 upper edge: neither") << "1100" << false << "" << antes;
    QTest::newRow("899 below") << "899" << false << "Rotação abaixo da Referência"
                               << FormaPonta::Esquerda;
    QTest::newRow("1101 above") << "1101" << false << "Rotação acima da Referência"
                                << FormaPonta::Direita;
}

void TestPipeline::faixaDeRotacao()
{
    QFETCH(QString, rpm);
    QFETCH(bool, aceita);
    QFETCH(QString, status);
    QFETCH(FormaPonta, ponta);

    Banco b(5);
    b.pipeline->ZeraMedia();
    b.Leitura(5.0f, 30.0f, 2.0f, 100.0f, QStringLiteral("500"));
    QCOMPARE(b.vista.Ponta, FormaPonta::Esquerda);
    QCOMPARE(b.estado().ContagemMedia, 0);

    b.Leitura(5.0f, 30.0f, 2.0f, 100.0f, rpm);
    QCOMPARE(b.estado().ContagemMedia, aceita ? 1 : 0);
    QCOMPARE(b.vista.Status, status);
    QCOMPARE(b.calibracao.Status, status);
    QCOMPARE(b.vista.Ponta, ponta);
    QCOMPARE(b.calibracao.Ponta, ponta);
    QCOMPARE(b.vista.Posicao, rpm.toInt());
    QCOMPARE(b.vista.Rotacao, rpm + QStringLiteral(" RPM"));
}

void TestPipeline::rotacaoZeroNoRamoPrincipal()
{
    Banco b(3);
    b.pipeline->ZeraMedia();
    b.Leitura(10.0f, 0.0f, 1.0f, 0.0f);
    b.Leitura(10.0f, 0.0f, 1.0f, 0.0f);
    b.porta.Comandos.clear();

    // "E0": the relay command from the last result, the count restarts, no
    // division anywhere, and the reading is refused below the band.
    b.Leitura(10.0f, 0.0f, 1.0f, 0.0f, QStringLiteral("0"));
    QCOMPARE(b.porta.Comandos, QByteArrayList{"RELE1\r"});
    QCOMPARE(b.estado().ContagemMedia, 0);
    QCOMPARE(b.vista.Status, QStringLiteral("Rotação abaixo da Referência"));
    QVERIFY(!b.estado().GhostFilled);

    // The next cycle starts from empty sums: its first average is its own reading.
    b.Leitura(3.0f, 90.0f, 1.0f, 0.0f);
    QCOMPARE(b.vista.Media, QStringLiteral("Media 1/3"));
    QVERIFY(Perto(b.dados.Gramas.Final[1], 3.0));
}

void TestPipeline::paradaReabreCiclo_data()
{
    QTest::addColumn<bool>("linhasZero"); // the stop as "E0" lines, or as silence
    QTest::newRow("silence") << false;
    QTest::newRow("speed 0 lines") << true;
}

// The rotor stops after an acted-on cycle, the operator places the
// correction and spins it up again: however the interface reports the
// stop, the cycle that follows is acted on once, with the new verdict.
void TestPipeline::paradaReabreCiclo()
{
    QFETCH(bool, linhasZero);
    Banco b(2);
    b.dados.Gramas.Ideal[1] = b.dados.Gramas.Ideal[2] = 1.0f; // readings of 5: not approved
    b.pipeline->ZeraMedia();
    for (int i = 0; i < 3; ++i)
        b.Leitura(5.0f, 30.0f, 5.0f, 100.0f);
    QCOMPARE(b.porta.Comandos, (QByteArrayList{"RELE0\r", "RELE0\r"}));
    QCOMPARE(b.saidas, 1);

    for (int s = 0; s < 6; ++s) {
        if (linhasZero)
            b.Leitura(0.0f, 0.0f, 0.0f, 0.0f, QStringLiteral("0"));
        else
            b.pipeline->ConfereSilencio();
    }
    QVERIFY(!b.porta.Comandos.contains("RELE1\r"));

    // Balanced now: the new cycle is shown, completed, and acted on once.
    b.porta.Comandos.clear();
    for (int i = 0; i < 5; ++i)
        b.Leitura(0.2f, 30.0f, 0.2f, 100.0f);
    QCOMPARE(b.porta.Comandos, (QByteArrayList{"RELE0\r", "RELE1\r"}));
    QCOMPARE(b.saidas, 2);
    QCOMPARE(b.vista.Media, QStringLiteral("Media 2/2"));
}

void TestPipeline::silencioACadaQuatroSegundos()
{
    Banco b(3);
    b.pipeline->ZeraMedia();
    b.Leitura(5.0f, 30.0f, 2.0f, 100.0f, QStringLiteral("1020"));
    b.porta.Comandos.clear();

    for (int tick = 1; tick <= 12; ++tick) {
        b.pipeline->ConfereSilencio();
        QCOMPARE(b.porta.Comandos.size(), tick / 4);
        if (tick == 3) {
            QCOMPARE(b.vista.Rotacao, QStringLiteral("1020 RPM"));
            QCOMPARE(b.vista.Estab, QStringLiteral(" Estabilização OK"));
            QCOMPARE(b.calibracao.Rotacao, QStringLiteral("1020 RPM"));
        }
        if (tick % 4 == 0) {
            QCOMPARE(b.vista.Rotacao, QStringLiteral("0 RPM"));
            QCOMPARE(b.calibracao.Rotacao, QStringLiteral("0 RPM"));
            QCOMPARE(b.vista.Estab, QStringLiteral(" Sem rotação..."));
            QCOMPARE(b.vista.Status, QStringLiteral("Sem k0 (7)"));
            QCOMPARE(b.vista.Media, QStringLiteral("Media 0/3"));
            QCOMPARE(b.vista.Posicao, 0);
            QCOMPARE(b.estado().ContagemMedia, 0);
            QVERIFY(!b.estado().ResultadoEnviado);
            QVERIFY(!b.estado().EstabOk);
        }
    }
    // An "E" line stops the count: three more ticks do nothing.
    b.Leitura(5.0f, 30.0f, 2.0f, 100.0f);
    b.porta.Comandos.clear();
    for (int tick = 0; tick < 3; ++tick)
        b.pipeline->ConfereSilencio();
    QVERIFY(b.porta.Comandos.isEmpty());
}

void TestPipeline::rearmeChamaBuscaDePorta()
{
    Banco b(3);
    int buscas = 0;
    b.pipeline->DefineRearme(10, [&buscas] { ++buscas; });
    for (int tick = 1; tick <= 22; ++tick) {
        b.pipeline->ConfereSilencio();
        QCOMPARE(buscas, tick / 11);
        if (tick == 11) {
            QCOMPARE(b.vista.Status, QStringLiteral("Aguardando Rotação"));
            QCOMPARE(b.calibracao.Status, QStringLiteral("Aguardando Rotação"));
        }
    }
    // A "G" line is a sign of life: the period starts again.
    b.pipeline->ProcessaCampo(u'G', QStringLiteral("300"));
    for (int tick = 0; tick < 10; ++tick)
        b.pipeline->ConfereSilencio();
    QCOMPARE(buscas, 2);
}

void TestPipeline::linhasGeFVazias()
{
    Banco b(3);
    b.pipeline->ProcessaCampo(u'G', QStringLiteral("350"));
    QCOMPARE(b.vista.Estab, QStringLiteral(" Estabilizando..."));
    QCOMPARE(b.vista.Rotacao, QStringLiteral("350 RPM"));
    // The calibration window shows it at once too, not at the next tick.
    QCOMPARE(b.calibracao.Rotacao, QStringLiteral("350 RPM"));
    QCOMPARE(b.estado().Rotacao, 350.0f);

    b.pipeline->ProcessaCampo(u'F', QStringLiteral("F"));
    QCOMPARE(b.vista.PedidoCalibracao, QStringLiteral("Calibrar interface."));

    b.pipeline->ZeraMedia();
    b.Leitura(5.0f, 30.0f, 2.0f, 100.0f);
    QCOMPARE(b.vista.PedidoCalibracao, QString());
    QCOMPARE(b.vista.Estab, QStringLiteral(" Estabilização OK"));
    const int contagem = b.estado().ContagemMedia;

    // After a stable phase "G" lines move the speed text only.
    b.vista.Status = QStringLiteral("x");
    b.pipeline->ProcessaCampo(u'G', QStringLiteral("990"));
    QCOMPARE(b.vista.Rotacao, QStringLiteral("990 RPM"));
    QCOMPARE(b.vista.Estab, QStringLiteral(" Estabilização OK"));
    QCOMPARE(b.vista.Status, QString());
    QCOMPARE(b.estado().ContagemMedia, contagem);

    // A value that does not parse keeps the speed, the text shows it as it came.
    b.pipeline->ProcessaCampo(u'G', QString());
    QCOMPARE(b.estado().Rotacao, 990.0f);
    QCOMPARE(b.vista.Rotacao, QStringLiteral(" RPM"));
    b.pipeline->ProcessaCampo(u'A',
                              QStringLiteral("1") + SeparadorDecimal() + "2" + SeparadorDecimal());
    QCOMPARE(b.estado().VetorMedioP1.Vin.Amp, 5.0f);
}

void TestPipeline::mudaMediasNoMeioDoCiclo()
{
    Banco b(10);
    b.pipeline->ZeraMedia();
    for (int i = 0; i < 4; ++i)
        b.Leitura(5.0f, 30.0f, 2.0f, 100.0f);
    QCOMPARE(b.vista.Media, QStringLiteral("Media 4/10"));
    QCOMPARE(b.pipeline->DefineMedias(2), 2);
    QCOMPARE(b.saidas, 0);
    b.Leitura(5.0f, 30.0f, 2.0f, 100.0f);
    QCOMPARE(b.saidas, 1);
    QCOMPARE(b.porta.Comandos, (QByteArrayList{"RELE0\r", "RELE1\r"}));

    // No item selected reads as "1"; the list's top is 100.
    QCOMPARE(b.pipeline->DefineMedias(-1), 1);
    QCOMPARE(b.pipeline->DefineMedias(500), 100);
}

void TestPipeline::fantasmaNoInicioDoCiclo()
{
    Banco b(1);
    b.vista.Visivel[1] = false;
    b.pipeline->ZeraMedia();
    b.Leitura(5.0f, 30.0f, 2.0f, 100.0f);
    // The first cycle since start has no result to keep.
    QCOMPARE(b.vista.Fantasmas[0], 0);
    b.Leitura(5.0f, 30.0f, 2.0f, 100.0f);
    QVERIFY(!b.estado().PrimeiraMedida);

    b.pipeline->ZeraMedia();
    b.Leitura(5.0f, 30.0f, 2.0f, 100.0f);
    QCOMPARE(b.vista.Fantasmas[0], 1);
    QCOMPARE(b.vista.Fantasmas[1], 0); // hidden vectormeter keeps its ghost
    QVERIFY(b.estado().GhostFilled);

    // Once per cycle only, until the speed drops to 0.
    b.pipeline->ZeraMedia();
    b.Leitura(5.0f, 30.0f, 2.0f, 100.0f);
    QCOMPARE(b.vista.Fantasmas[0], 1);
}

void TestPipeline::efeitoNuloEncerraLeitura()
{
    // One plane with no calibration in this run: the zero trial effect is
    // reported as an error and nothing is shown.
    Banco b(3);
    b.Modo(1);
    b.pipeline->ZeraMedia();
    b.Leitura(5.0f, 30.0f, 2.0f, 100.0f);
    QCOMPARE(b.vista.Erros.size(), 1);
    QVERIFY(b.vista.Exibicoes.isEmpty());
    QCOMPARE(b.vista.Media, QStringLiteral("Media 0/3"));
}

// Each reading of an average reaches the view as the correction it alone
// gives, around the average's own; a new average starts without any.
void TestPipeline::leiturasNoMostrador()
{
    Banco b(3);
    b.pipeline->ZeraMedia();
    b.Leitura(10.0f, 0.0f, 4.0f, 90.0f);
    b.Leitura(12.0f, 10.0f, 5.0f, 90.0f);
    // Identity influence, 1 g trial masses: a reading's correction is the
    // reading itself turned half a circle.
    const TLeiturasMedia &l = b.vista.Leituras[0];
    QCOMPARE(l.Quantas, 2);
    QVERIFY(Perto(l.Pontos[0].Amp, 10.0) && Perto(l.Pontos[0].Fase, 180.0));
    QVERIFY(Perto(l.Pontos[1].Amp, 12.0) && Perto(l.Pontos[1].Fase, 190.0));
    QCOMPARE(b.vista.Leituras[1].Quantas, 2);
    QVERIFY(Perto(b.vista.Leituras[1].Pontos[1].Amp, 5.0));
    QVERIFY(
        Perto(std::hypot(l.Dispersao.MediaX, l.Dispersao.MediaY), b.dados.Gramas.Final[1], 1e-3));
    b.Leitura(11.0f, 5.0f, 4.0f, 90.0f);
    QCOMPARE(b.vista.Leituras[0].Quantas, 3);
    // The average is complete: later readings add nothing.
    b.Leitura(30.0f, 5.0f, 4.0f, 90.0f);
    QCOMPARE(b.vista.Leituras[0].Quantas, 3);

    // "Refazer Medidas": the dial empties at once, then fills again.
    b.pipeline->ZeraMedia();
    QCOMPARE(b.vista.Leituras[0].Quantas, 0);
    QCOMPARE(b.vista.Leituras[1].Quantas, 0);
    b.Leitura(10.0f, 0.0f, 4.0f, 90.0f);
    QCOMPARE(b.vista.Leituras[0].Quantas, 1);

    // One plane (trial effect 1 per gram, no shift): the bearing's plane only.
    Banco u(3);
    u.Modo(2);
    u.dados.Influencia.EfeitoAmp = 1.0f;
    u.pipeline->ZeraMedia();
    u.Leitura(10.0f, 0.0f, 4.0f, 90.0f);
    QCOMPARE(u.vista.Leituras[0].Quantas, 0);
    QCOMPARE(u.vista.Leituras[1].Quantas, 1);
    QVERIFY(Perto(u.vista.Leituras[1].Pontos[0].Amp, 4.0));
    QVERIFY(Perto(u.vista.Leituras[1].Pontos[0].Fase, 270.0));
}

void TestPipeline::ordemDeExibicao_data()
{
    QTest::addColumn<int>("modo"); // 0 two planes, 1 bearing 1, 2 bearing 2
    QTest::addColumn<float>("amplitude");
    QTest::addColumn<QStringList>("exibicoes");
    QTest::addColumn<bool>("incoerente");
    QTest::newRow("two planes: grade both, then show both")
        << 0 << 4.0f << QStringList{"N1", "N2", "R1", "R2"} << false;
    QTest::newRow("bearing 1: show, then grade") << 1 << 4.0f << QStringList{"R1", "N1"} << false;
    QTest::newRow("bearing 2") << 2 << 4.0f << QStringList{"R2", "N2"} << false;
    QTest::newRow("incoherent masses: warned, no plane shows a value")
        << 0 << 1e11f << QStringList{"N1", "N2", "R1", "R2"} << true;
}

void TestPipeline::ordemDeExibicao()
{
    QFETCH(int, modo);
    QFETCH(float, amplitude);
    QFETCH(QStringList, exibicoes);
    QFETCH(bool, incoerente);

    Banco b(3);
    b.Modo(modo);
    b.dados.Influencia.EfeitoAmp = 1.0f; // one plane: 1 unit per gram
    b.pipeline->ZeraMedia();
    b.Leitura(amplitude, 90.0f, amplitude, 90.0f);
    QCOMPARE(b.vista.Exibicoes, exibicoes);
    QCOMPARE(b.vista.Avisos.size(), incoerente ? 1 : 0);
    const int p = modo == 2 ? 2 : 1;
    if (incoerente) {
        // Neither an angle nor a mass of an incoherent correction is shown,
        // and its records hold no number that could approve the plane.
        QCOMPARE(b.vista.Fase[p - 1], 0.0f);
        QCOMPARE(b.vista.Amplitude[p - 1], 0.0f);
        QVERIFY(std::isnan(b.dados.Gramas.Final[p]));
    } else {
        QVERIFY(b.vista.Fase[p - 1] != 0.0f);
        QCOMPARE(b.vista.Amplitude[p - 1], b.dados.Gramas.Final[p]);
        QVERIFY(Perto(b.dados.Gramas.Final[p], amplitude, amplitude * 1e-5));
    }
    QCOMPARE(b.vista.Media, QStringLiteral("Media 1/3"));
}

QTEST_GUILESS_MAIN(TestPipeline)
#include "tst_pipeline.moc"
