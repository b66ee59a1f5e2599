// Influence coefficients and corrections of a one-plane calibration: the
// trial angle, the guards, units and the correction radius.
#include "Comparacao.h"
#include "RotorInfluencia.h"

#include <QTest>
#include <limits>

// Qt Test runs each private slot as a test, and a slot ending in _data fills the rows its namesake
// reads with QFETCH. Each row is therefore a separate run, and every test builds its own
// EstadoInfluencia.
class TestInfluenciaUmPlano : public QObject
{
    Q_OBJECT

private slots:
    void umPlanoExemplo_data();
    void umPlanoExemplo();
    void umPlanoAnguloDeProva_data();
    void umPlanoAnguloDeProva();
    void umPlanoGuardaIgnoraLeitura_data();
    void umPlanoGuardaIgnoraLeitura();
    void umPlanoEfeitoNuloNaoPublica_data();
    void umPlanoEfeitoNuloNaoPublica();
    void efeitoDentroDoErro_data();
    void efeitoDentroDoErro();
    void miligramas_data();
    void miligramas();
    void raioDeCorrecao_data();
    void raioDeCorrecao();
};

void TestInfluenciaUmPlano::umPlanoExemplo_data()
{
    // The same example runs once per bearing, to check that the result reaches only that bearing's
    // plane.
    QTest::addColumn<int>("mancal");
    QTest::newRow("bearing 1") << 1;
    QTest::newRow("bearing 2") << 2;
}

void TestInfluenciaUmPlano::umPlanoExemplo()
{
    QFETCH(int, mancal);
    const TISO1940 iso = Rotor10kg3000rpm();
    const EntradasCalibracao e = ExemploUmPlano(mancal);
    // This is the index of the plane that must stay unpublished: 3 − 1 = 2 and 3 − 2 = 1.
    const int outro = 3 - mancal;
    EstadoInfluencia estado;

    // O = (10, 0°), T = (20, 0°), 5 g at 0°: effect (10, 0°), 5 g at 180°.
    ResultadoCorrecao r = CalculaInfluencia1Plano(estado, e, iso);
    QCOMPARE(r.Tipo, Desfecho::Publicado);
    // The effect is T − O taken as vectors: (20, 0°) − (10, 0°) = (10, 0°), which is 2 units per
    // gram of the 5 g trial.
    QCOMPARE(estado.EfeitoAmp, 10.0f);
    QCOMPARE(estado.EfeitoFase, 0.0f);
    PublicacaoPlano p = r.Planos[mancal - 1];
    QVERIFY(p.FasePublicada && p.AmplitudePublicada);
    QCOMPARE(p.Gramas, 5.0f);
    QCOMPARE(p.Angulo, 180.0f);
    // Gmm is grams times the trial radius: 500 / 5 g gives a radius of 100. The grade follows as 5
    // × 100 × 3000 / (10 × 9549) ≈ 15.708.
    QCOMPARE(p.Gmm, 500.0f);
    QVERIFY(Perto(p.ISOG, 15.70845, 1e-4));
    QVERIFY(!r.Planos[outro - 1].FasePublicada && !r.Planos[outro - 1].AmplitudePublicada);

    // A later reading (4, 90°) needs 2 g at 270°.
    r = Corrige1Plano(estado, {4, 90}, e, iso);
    QCOMPARE(r.Tipo, Desfecho::Publicado);
    p = r.Planos[mancal - 1];
    // At 2 units per gram at 0°, cancelling (4, 90°) takes 4 / 2 = 2 g opposite the reading, at
    // 90° + 180° = 270°. The effect stored at calibration is reused here.
    QVERIFY(Perto(p.Gramas, 2.0, 1e-6));
    QVERIFY(Perto(p.Angulo, 270.0, 1e-4));
    QVERIFY(!r.Planos[outro - 1].FasePublicada);

    // Nothing measured: the calibration's correction is shown again.
    r = Corrige1Plano(estado, {0, 123}, e, iso);
    // A zero-amplitude reading is not taken as balanced. The correction published at calibration
    // comes back unchanged, whatever phase is given.
    p = r.Planos[mancal - 1];
    QCOMPARE(p.Gramas, 5.0f);
    QCOMPARE(p.Angulo, 180.0f);
}

void TestInfluenciaUmPlano::umPlanoAnguloDeProva_data()
{
    QTest::addColumn<float>("angulo");
    QTest::addColumn<float>("anguloCalibracao");
    QTest::addColumn<Desfecho>("desfechoLeitura");
    QTest::addColumn<float>("anguloLeitura");
    // The columns are the trial angle, the expected calibration angle, and the outcome and angle
    // for a later (4, 90°) reading. A trial angle turns both corrections alike: 180° + 30° = 210°
    // and 270° + 30° = 300°.
    QTest::newRow("0") << 0.0f << 180.0f << Desfecho::Publicado << 270.0f;
    QTest::newRow("30 turns the correction") << 30.0f << 210.0f << Desfecho::Publicado << 300.0f;
    // Negative angles and angles past a full turn give the 0° correction at calibration. Only
    // angles beyond ±360 also make the later reading ignored.
    QTest::newRow("-30 counts as 0, reading accepted")
        << -30.0f << 180.0f << Desfecho::Publicado << 270.0f;
    QTest::newRow("360 is a full turn") << 360.0f << 180.0f << Desfecho::Publicado << 270.0f;
    QTest::newRow("400 counts as 0, reading ignored")
        << 400.0f << 180.0f << Desfecho::Ignorado << 0.0f;
    QTest::newRow("-361 counts as 0, reading ignored")
        << -361.0f << 180.0f << Desfecho::Ignorado << 0.0f;
}

void TestInfluenciaUmPlano::umPlanoAnguloDeProva()
{
    QFETCH(float, angulo);
    QFETCH(float, anguloCalibracao);
    QFETCH(Desfecho, desfechoLeitura);
    QFETCH(float, anguloLeitura);
    const TISO1940 iso = Rotor10kg3000rpm();
    const EntradasCalibracao e = ExemploUmPlano(1, angulo);
    EstadoInfluencia estado;

    const ResultadoCorrecao c = CalculaInfluencia1Plano(estado, e, iso);
    QCOMPARE(c.Tipo, Desfecho::Publicado);
    QVERIFY(Perto(c.Planos[0].Angulo, anguloCalibracao, 1e-4));
    QCOMPARE(c.Planos[0].Gramas, 5.0f);

    // Every row uses the same (4, 90°) reading, so only the trial angle varies.
    const ResultadoCorrecao r = Corrige1Plano(estado, {4, 90}, e, iso);
    QCOMPARE(r.Tipo, desfechoLeitura);
    // An ignored reading must publish nothing, so no angle is compared for it.
    if (desfechoLeitura == Desfecho::Publicado)
        QVERIFY2(Perto(r.Planos[0].Angulo, anguloLeitura, 1e-4),
                 qPrintable(QString::number(r.Planos[0].Angulo)));
    else
        QVERIFY(NadaPublicado(r));
}

void TestInfluenciaUmPlano::umPlanoGuardaIgnoraLeitura_data()
{
    QTest::addColumn<float>("peso");
    QTest::addColumn<float>("angulo");
    QTest::addColumn<Desfecho>("esperado");
    // Bearing 2 is used, so the plane checked is Planos[1]. The rows probe both limits: mass 0 or
    // negative is ignored, angles of ±360 pass, and ±360.5 do not.
    QTest::newRow("valid") << 5.0f << 0.0f << Desfecho::Publicado;
    QTest::newRow("mass 0") << 0.0f << 0.0f << Desfecho::Ignorado;
    QTest::newRow("mass negative") << -1.0f << 0.0f << Desfecho::Ignorado;
    QTest::newRow("angle -360 accepted") << 5.0f << -360.0f << Desfecho::Publicado;
    QTest::newRow("angle 360 accepted") << 5.0f << 360.0f << Desfecho::Publicado;
    QTest::newRow("angle below -360") << 5.0f << -360.5f << Desfecho::Ignorado;
    QTest::newRow("angle above 360") << 5.0f << 360.5f << Desfecho::Ignorado;
}

void TestInfluenciaUmPlano::umPlanoGuardaIgnoraLeitura()
{
    QFETCH(float, peso);
    QFETCH(float, angulo);
    QFETCH(Desfecho, esperado);
    const TISO1940 iso = Rotor10kg3000rpm();
    EntradasCalibracao e = ExemploUmPlano(2);
    EstadoInfluencia estado;
    // The calibration uses valid trial data first. Only e is edited afterwards, so the stored
    // effect stays intact and the guard alone decides the outcome.
    CalculaInfluencia1Plano(estado, e, iso);

    // The trial data is read again at every reading.
    e.Peso2 = peso;
    e.Angulo2 = angulo;
    const ResultadoCorrecao r = Corrige1Plano(estado, {4, 90}, e, iso);
    QCOMPARE(r.Tipo, esperado);
    if (esperado == Desfecho::Ignorado) {
        QVERIFY(NadaPublicado(r));
        // An ignored reading differs from a refusal in carrying no message at all.
        QVERIFY(r.Mensagem.isEmpty());
    } else {
        QVERIFY(r.Planos[1].FasePublicada && r.Planos[1].AmplitudePublicada);
    }
}

void TestInfluenciaUmPlano::umPlanoEfeitoNuloNaoPublica_data()
{
    QTest::addColumn<bool>("calibra");
    QTest::addColumn<TVetor>("leitura");
    // Whether there was no calibration or the runs were identical, every reading must give
    // EfeitoNulo, with zero amplitude or not.
    QTest::newRow("no calibration, reading") << false << TVetor{4, 90};
    QTest::newRow("no calibration, zero reading") << false << TVetor{0, 0};
    QTest::newRow("identical runs, reading") << true << TVetor{4, 90};
    QTest::newRow("identical runs, zero reading") << true << TVetor{0, 0};
}

void TestInfluenciaUmPlano::umPlanoEfeitoNuloNaoPublica()
{
    QFETCH(bool, calibra);
    QFETCH(TVetor, leitura);
    const TISO1940 iso = Rotor10kg3000rpm();
    // The original and trial runs are the same vector (10, 30°), so the trial effect is zero.
    const EntradasCalibracao e = UmPlano(1, {10, 30}, {10, 30}, 5, 0);
    EstadoInfluencia estado;
    if (calibra) {
        // Refused at the finish, saying which run changed nothing.
        const ResultadoCorrecao c = CalculaInfluencia1Plano(estado, e, iso);
        QCOMPARE(c.Tipo, Desfecho::SemSolucao);
        QVERIFY(NadaPublicado(c));
        QVERIFY2(c.Mensagem.startsWith(
                     QStringLiteral("A corrida com peso de prova no plano 1 não mudou a vibração")),
                 qPrintable(c.Mensagem));
    }
    const ResultadoCorrecao r = Corrige1Plano(estado, leitura, e, iso);
    QCOMPARE(r.Tipo, Desfecho::EfeitoNulo);
    QVERIFY(NadaPublicado(r));
    QVERIFY(!r.Mensagem.isEmpty());

    // Final values are preset so the test can show that AplicaResultado leaves earlier results in
    // place for EfeitoNulo rather than clearing them.
    TValores gramas, fase, gmm, isog;
    gramas.Final[1] = 1;
    fase.Final[1] = 2;
    gmm.Final[1] = 3;
    isog.Final[1] = 4;
    AplicaResultado(r, gramas, fase, gmm, isog);
    QCOMPARE(gramas.Final[1], 1.0f);
    QCOMPARE(fase.Final[1], 2.0f);
    QCOMPARE(gmm.Final[1], 3.0f);
    QCOMPARE(isog.Final[1], 4.0f);
}

void TestInfluenciaUmPlano::efeitoDentroDoErro_data()
{
    // Each vector's readings known to 0,05 in each part (no between-run
    // error): the change is the noise alone below 2 x 0,1 = 0,2.
    QTest::addColumn<double>("mudanca");
    QTest::addColumn<bool>("medida");
    QTest::addColumn<bool>("resolvida");
    // The third row keeps the default uncertainties, so the same 0,1 change counts as exact and is
    // solved.
    QTest::newRow("trial mass forgotten: change of 0,1") << 0.1 << true << false;
    QTest::newRow("change of 0,3, above the error") << 0.3 << true << true;
    QTest::newRow("change of 0,1 typed (taken as exact)") << 0.1 << false << true;
}

// A measured trial run whose change the readings cannot tell from none
// (the trial mass forgotten) is refused like one that changed nothing,
// saying which run and why; the same figures typed by hand are solved.
void TestInfluenciaUmPlano::efeitoDentroDoErro()
{
    QFETCH(double, mudanca);
    QFETCH(bool, medida);
    QFETCH(bool, resolvida);
    // Only the trial run's amplitude moves, so the change vector is (mudanca, 0°).
    EntradasCalibracao e = UmPlano(1, {10, 0}, {float(10 + mudanca), 0}, 5, 0);
    // With the between-run error at zero, the per-vector scatter alone sets the bar.
    e.Incertezas.Repetibilidade = 0;
    // Each vector gets 0.05 × 0.05 per part, the square of the 0,05 scatter. Typed inputs keep
    // their default uncertainties.
    if (medida)
        for (auto &v : e.Incertezas.Vetores)
            v = IncertezaFixa({0.05 * 0.05, 0.05 * 0.05, 0});
    EstadoInfluencia estado;
    const ResultadoCorrecao r = CalculaInfluencia1Plano(estado, e, Rotor10kg3000rpm());
    // Solved rows compare only the outcome. A refusal must also publish nothing and name both the
    // run and the cause.
    QCOMPARE(r.Tipo == Desfecho::Publicado, resolvida);
    if (!resolvida) {
        QVERIFY(NadaPublicado(r));
        QVERIFY2(r.Mensagem.startsWith(QStringLiteral(
                     "A corrida com peso de prova no plano 1 não mudou a vibração mais do que "
                     "o erro das leituras")),
                 qPrintable(r.Mensagem));
    }
}

void TestInfluenciaUmPlano::miligramas_data()
{
    QTest::addColumn<bool>("miligramas");
    QTest::addColumn<float>("fator");
    QTest::newRow("grams") << false << 1.0f;
    // In milligram mode the trial mass is entered ×1000. Mass and Gmm come back in that unit (5000
    // and 500000), while the grade stays at 15.708.
    QTest::newRow("milligrams") << true << 1000.0f;
}

void TestInfluenciaUmPlano::miligramas()
{
    QFETCH(bool, miligramas);
    QFETCH(float, fator);
    const TISO1940 iso = Rotor10kg3000rpm();
    EntradasCalibracao um = UmPlano(1, {10, 0}, {20, 0}, 5 * fator, 0);
    um.Miligramas = miligramas;
    EstadoInfluencia estado;
    const PublicacaoPlano p = CalculaInfluencia1Plano(estado, um, iso).Planos[0];
    QCOMPARE(p.Gramas, 5 * fator);
    QCOMPARE(p.Gmm, 500 * fator);
    // The grade is in mm/s whatever the mass unit.
    QVERIFY2(Perto(p.ISOG, 15.70845, 1e-4), qPrintable(QString::number(p.ISOG)));

    Rotor rotor = RotorAcoplado;
    // Masses and unbalances are scaled up by fator and the influence coefficients down by it.
    // Every simulated reading is unchanged, so only the unit differs.
    rotor.m1 *= fator;
    rotor.m2 *= fator;
    rotor.u1 *= fator;
    rotor.u2 *= fator;
    rotor.a11 /= fator;
    rotor.a12 /= fator;
    rotor.a21 /= fator;
    rotor.a22 /= fator;
    EntradasCalibracao dois = Calibracao(rotor);
    dois.Miligramas = miligramas;
    EstadoInfluencia estado2;
    const ResultadoCorrecao r = CalculaInfluencia2Planos(estado2, dois, iso);
    // Same rotor in grams: 3 g at plane 1 (radius 100), 2 g at plane 2 (80).
    QVERIFY2(Perto(r.Planos[0].Gramas / fator, 3.0, 1e-4),
             qPrintable(QString::number(r.Planos[0].Gramas)));
    // Each plane's grade is against its share of the rotor, half of 10 kg.
    QVERIFY(Perto(r.Planos[0].ISOG, 3 * 100 * 3000 / (5 * 9549.0), 1e-4));
    // Worked numbers: 3 × 100 × 3000 / (5 × 9549) ≈ 18.85 for plane 1, and 2 × 80 × 3000 / (5 ×
    // 9549) ≈ 10.05 for plane 2.
    QVERIFY(Perto(r.Planos[1].ISOG, 2 * 80 * 3000 / (5 * 9549.0), 1e-4));
}

void TestInfluenciaUmPlano::raioDeCorrecao_data()
{
    QTest::addColumn<ModoPlanos>("modo");
    QTest::addColumn<float>("raioCorrecao");
    QTest::addColumn<float>("fator"); // shown mass / stored mass
    for (ModoPlanos modo : {ModoPlanos::UmPlano, ModoPlanos::DoisPlanos}) {
        const char *nome = modo == ModoPlanos::UmPlano ? "one plane" : "two planes";
        // A radius of 0 means not set and leaves the mass as it is. Otherwise the shown mass is
        // scaled by trial radius over correction radius: 100 / 200 = 0.5 and 100 / 50 = 2.
        QTest::addRow("%s, not set", nome) << modo << 0.0f << 1.0f;
        QTest::addRow("%s, equal to trial radius", nome) << modo << 100.0f << 1.0f;
        QTest::addRow("%s, twice: half the mass", nome) << modo << 200.0f << 0.5f;
        QTest::addRow("%s, half: twice the mass", nome) << modo << 50.0f << 2.0f;
    }
}

void TestInfluenciaUmPlano::raioDeCorrecao()
{
    QFETCH(ModoPlanos, modo);
    QFETCH(float, raioCorrecao);
    QFETCH(float, fator);
    const TISO1940 iso = Rotor10kg3000rpm();
    EntradasCalibracao e =
        modo == ModoPlanos::UmPlano ? ExemploUmPlano(1) : Calibracao(RotorAcoplado);
    // Both trial radii are fixed at 100, so in either mode fator is 100 divided by the correction
    // radius.
    e.Raio1 = e.Raio2 = 100;
    EstadoInfluencia estado;
    // This is the reference result before the correction radius is set. For two planes it also
    // stores the coefficients that CalculaCorrecao2Planos reuses below.
    const ResultadoCorrecao semRaio = modo == ModoPlanos::UmPlano
                                          ? CalculaInfluencia1Plano(estado, e, iso)
                                          : CalculaInfluencia2Planos(estado, e, iso);

    e.RaioCorrecao1 = e.RaioCorrecao2 = raioCorrecao;
    // One plane recalibrates from the same data, while two planes only recompute the correction
    // from the stored state.
    const ResultadoCorrecao r = modo == ModoPlanos::UmPlano
                                    ? CalculaInfluencia1Plano(estado, e, iso)
                                    : CalculaCorrecao2Planos(estado, e, iso);
    QCOMPARE(r.Tipo, Desfecho::Publicado);
    const int planos = modo == ModoPlanos::UmPlano ? 1 : 2;
    for (int k = 0; k < planos; ++k) {
        const PublicacaoPlano &p = r.Planos[k];
        const PublicacaoPlano &antes = semRaio.Planos[k];
        QVERIFY(Perto(p.MassaMostrada, p.Gramas * fator, 1e-6 * p.Gramas));
        // Grams, angle, Gmm and grade must match exactly, because the correction radius changes
        // only the displayed mass.
        QCOMPARE(p.Gramas, antes.Gramas);
        QCOMPARE(p.Angulo, antes.Angulo);
        QCOMPARE(p.Gmm, antes.Gmm);
        QCOMPARE(p.ISOG, antes.ISOG);
    }
}

// This builds main without an application object. The moc include supplies the meta-object code
// for the Q_OBJECT class defined in this source file.
QTEST_APPLESS_MAIN(TestInfluenciaUmPlano)
#include "tst_influencia_um_plano.moc"
