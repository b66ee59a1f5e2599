// Influence coefficients and corrections of a two-plane calibration: the
// coupled rotor cancelled, a singular matrix, the correction angle and the
// coherence limit.
#include "Comparacao.h"
#include "RotorInfluencia.h"

#include <QTest>
#include <limits>

class TestInfluenciaDoisPlanos : public QObject
{
    Q_OBJECT

private slots:
    void doisPlanosCancelaVibracao_data();
    void doisPlanosCancelaVibracao();
    void determinanteNuloMantemMatriz_data();
    void determinanteNuloMantemMatriz();
    void semCalibracaoMassaZeroNoAnguloDeProva_data();
    void semCalibracaoMassaZeroNoAnguloDeProva();
    void anguloDaCorrecao_data();
    void anguloDaCorrecao();
    void umPlanoMassaForaDeAlcance();
    void limiteDeCoerencia_data();
    void limiteDeCoerencia();
};

void TestInfluenciaDoisPlanos::doisPlanosCancelaVibracao_data()
{
    QTest::addColumn<Rotor>("rotor");
    QTest::newRow("cross-coupled, trials at 0") << RotorAcoplado;
    Rotor angulos = RotorAcoplado;
    angulos.u1 = Polar(0.8, 123);
    angulos.u2 = Polar(4.5, 17);
    angulos.th1 = 30;
    angulos.th2 = 300;
    QTest::newRow("trial angles 30 and 300") << angulos;
    QTest::newRow("strong coupling, milligram scale") << Rotor{Polar(0.004, 200),
                                                               Polar(0.003, 20),
                                                               Polar(0.0025, 95),
                                                               Polar(0.005, 310),
                                                               Polar(1500, 100),
                                                               Polar(900, 330),
                                                               500.0f,
                                                               45.0f,
                                                               800.0f,
                                                               180.0f};
}

void TestInfluenciaDoisPlanos::doisPlanosCancelaVibracao()
{
    QFETCH(Rotor, rotor);
    const TISO1940 iso = Rotor10kg3000rpm();
    const EntradasCalibracao e = Calibracao(rotor);
    EstadoInfluencia estado;

    auto verificaCancela = [&](const ResultadoCorrecao &r, Complexo u1, Complexo u2) {
        QCOMPARE(r.Tipo, Desfecho::Publicado);
        const Complexo c1 = Correcao(r.Planos[0]);
        const Complexo c2 = Correcao(r.Planos[1]);
        const double antes =
            std::max(std::abs(Plano1(rotor, u1, u2)), std::abs(Plano2(rotor, u1, u2)));
        const double depois1 = std::abs(Plano1(rotor, u1 + c1, u2 + c2));
        const double depois2 = std::abs(Plano2(rotor, u1 + c1, u2 + c2));
        const double tolerancia = 2e-5 * antes; // float readings and results
        QVERIFY2(
            depois1 <= tolerancia && depois2 <= tolerancia,
            qPrintable(QStringLiteral("left %1 %2 of %3").arg(depois1).arg(depois2).arg(antes)));
        QVERIFY(std::abs(c1 + u1) <= 2e-5 * std::abs(u1) + 1e-5 * std::abs(u2));
    };

    // At calibration finish: the correction of the run without trial mass.
    verificaCancela(CalculaInfluencia2Planos(estado, e, iso), rotor.u1, rotor.u2);

    // A later state of the rotor, corrected with the stored coefficients.
    const Complexo v1 = rotor.u1 + 0.3 * rotor.u2 + Polar(std::abs(rotor.u1) * 0.4, 10);
    const Complexo v2 = rotor.u2 + Polar(std::abs(rotor.u2) * 0.6, 190);
    verificaCancela(Corrige2Planos(estado, Leitura(Plano1(rotor, v1, v2)),
                                   Leitura(Plano2(rotor, v1, v2)), e, iso),
                    v1, v2);
}

void TestInfluenciaDoisPlanos::determinanteNuloMantemMatriz_data()
{
    QTest::addColumn<int>("caso");
    QTest::newRow("both trial runs read the same") << 0;
    QTest::newRow("no trial effect at all") << 1;
    QTest::newRow("a reading out of float range") << 2;
}

void TestInfluenciaDoisPlanos::determinanteNuloMantemMatriz()
{
    QFETCH(int, caso);
    const TISO1940 iso = Rotor10kg3000rpm();
    const EntradasCalibracao boa = Calibracao(RotorAcoplado);
    EstadoInfluencia estado;
    CalculaInfluencia2Planos(estado, boa, iso);
    const EstadoInfluencia antes = estado;
    const TVetor l1{3, 75};
    const TVetor l2{1.5f, 200};
    const ResultadoCorrecao esperado = Corrige2Planos(estado, l1, l2, boa, iso);

    EntradasCalibracao singular = boa;
    singular.O1 = l1;
    singular.O2 = l2;
    singular.R12 = singular.R11;
    singular.R22 = singular.R21;
    if (caso == 1) {
        singular.R11 = singular.R12 = singular.O1;
        singular.R21 = singular.R22 = singular.O2;
    } else if (caso == 2) {
        singular = boa;
        singular.O1 = l1;
        singular.O2 = l2;
        singular.R21.Amp = std::numeric_limits<float>::infinity();
    }
    const ResultadoCorrecao r = CalculaInfluencia2Planos(estado, singular, iso);
    for (auto [b, a] : {std::pair{estado.B11, antes.B11},
                        {estado.B12, antes.B12},
                        {estado.B21, antes.B21},
                        {estado.B22, antes.B22}}) {
        QCOMPARE(b.Re, a.Re);
        QCOMPARE(b.Im, a.Im);
    }
    // The new run without trial mass is corrected with the kept matrix.
    QCOMPARE(r.Tipo, Desfecho::Publicado);
    for (int k = 0; k < 2; ++k) {
        QCOMPARE(r.Planos[k].Gramas, esperado.Planos[k].Gramas);
        QCOMPARE(r.Planos[k].Angulo, esperado.Planos[k].Angulo);
    }
}

void TestInfluenciaDoisPlanos::semCalibracaoMassaZeroNoAnguloDeProva_data()
{
    QTest::addColumn<float>("th1");
    QTest::addColumn<float>("th2");
    QTest::addColumn<float>("fase1");
    QTest::addColumn<float>("fase2");
    QTest::newRow("trials at 0") << 0.0f << 0.0f << 0.0f << 0.0f;
    QTest::newRow("trials at 30 and 200") << 30.0f << 200.0f << 30.0f << 200.0f;
    QTest::newRow("angles wrapped once") << -30.0f << 400.0f << 330.0f << 40.0f;
}

void TestInfluenciaDoisPlanos::semCalibracaoMassaZeroNoAnguloDeProva()
{
    QFETCH(float, th1);
    QFETCH(float, th2);
    QFETCH(float, fase1);
    QFETCH(float, fase2);
    const TISO1940 iso = Rotor10kg3000rpm();
    EntradasCalibracao e = Calibracao(RotorAcoplado); // as if opened from a file
    e.Angulo1 = th1;
    e.Angulo2 = th2;
    EstadoInfluencia estado;
    const ResultadoCorrecao r = Corrige2Planos(estado, {5, 40}, {3, 100}, e, iso);
    QCOMPARE(r.Tipo, Desfecho::Publicado);
    QCOMPARE(r.Planos[0].Gramas, 0.0f);
    QCOMPARE(r.Planos[1].Gramas, 0.0f);
    QCOMPARE(r.Planos[0].Angulo, fase1);
    QCOMPARE(r.Planos[1].Angulo, fase2);
    QCOMPARE(r.Planos[0].ISOG, 0.0f);
    QCOMPARE(r.Planos[1].Gmm, 0.0f);
}

void TestInfluenciaDoisPlanos::anguloDaCorrecao_data()
{
    // W = B11 · 1 for a trial at 20°: the correction turns by W's own angle,
    // also when W lies exactly on the imaginary axis.
    QTest::addColumn<double>("re");
    QTest::addColumn<double>("im");
    QTest::addColumn<float>("angulo");
    QTest::newRow("+real") << 2.0 << 0.0 << 20.0f;
    QTest::newRow("-real") << -2.0 << 0.0 << 200.0f;
    QTest::newRow("+imaginary") << 0.0 << 2.0 << 110.0f;
    QTest::newRow("-imaginary") << 0.0 << -2.0 << 290.0f;
    QTest::newRow("third quadrant") << -1.0 << -1.0 << 245.0f;
    QTest::newRow("zero points at the trial angle") << 0.0 << 0.0 << 20.0f;
}

void TestInfluenciaDoisPlanos::anguloDaCorrecao()
{
    QFETCH(double, re);
    QFETCH(double, im);
    QFETCH(float, angulo);
    EstadoInfluencia estado;
    estado.B11 = {re, im};
    estado.UltimaLeitura1 = {1.0, 0.0};
    EntradasCalibracao e;
    e.Peso1 = 3;
    e.Angulo1 = 20;
    const ResultadoCorrecao r = CalculaCorrecao2Planos(estado, e, Rotor10kg3000rpm());
    QVERIFY2(Perto(r.Planos[0].Angulo, angulo, 1e-4),
             qPrintable(QString::number(r.Planos[0].Angulo)));
    QVERIFY(Perto(r.Planos[0].Gramas, 3 * std::hypot(re, im), 1e-5));
}

void TestInfluenciaDoisPlanos::umPlanoMassaForaDeAlcance()
{
    // A trial effect so small that the mass overflows a float: nothing is
    // published, as for a zero effect.
    EstadoInfluencia estado;
    estado.EfeitoAmp = 1e-30f;
    estado.VetorInicial = {10, 0};
    const EntradasCalibracao e = UmPlano(1, {10, 0}, {10, 0}, 1e10f, 0);
    for (const TVetor v : {TVetor{1000, 0}, TVetor{0, 0}}) {
        const ResultadoCorrecao r = Corrige1Plano(estado, v, e, Rotor10kg3000rpm());
        QCOMPARE(r.Tipo, Desfecho::EfeitoNulo);
        QVERIFY(NadaPublicado(r));
    }
}

void TestInfluenciaDoisPlanos::limiteDeCoerencia_data()
{
    QTest::addColumn<float>("peso1");
    QTest::addColumn<float>("raioCorrecao2");
    QTest::addColumn<bool>("coerente");
    QTest::newRow("normal") << 1.0f << 0.0f << true;
    QTest::newRow("huge mass in plane 1") << 1e12f << 0.0f << false;
    QTest::newRow("tiny correction radius in plane 2") << 1.0f << 1e-12f << false;
    QTest::newRow("trial mass not a number")
        << std::numeric_limits<float>::quiet_NaN() << 0.0f << false;
}

void TestInfluenciaDoisPlanos::limiteDeCoerencia()
{
    QFETCH(float, peso1);
    QFETCH(float, raioCorrecao2);
    QFETCH(bool, coerente);
    const TISO1940 iso = Rotor10kg3000rpm();
    EntradasCalibracao e = Calibracao(RotorAcoplado);
    EstadoInfluencia estado;
    CalculaInfluencia2Planos(estado, e, iso);
    e.Peso1 = peso1;
    e.RaioCorrecao2 = raioCorrecao2;
    const ResultadoCorrecao r = CalculaCorrecao2Planos(estado, e, iso);

    TValores gramas, fase, gmm, isog;
    gmm.Final[1] = gmm.Final[2] = 7;
    isog.Final[1] = isog.Final[2] = 8;
    AplicaResultado(r, gramas, fase, gmm, isog);
    if (coerente) {
        QCOMPARE(r.Tipo, Desfecho::Publicado);
        QVERIFY(r.Planos[0].FasePublicada && r.Planos[1].FasePublicada);
        QVERIFY(r.Planos[0].AmplitudePublicada && r.Planos[1].AmplitudePublicada);
        QVERIFY(Perto(gramas.Final[1], peso1 * 3, 1e-4 * peso1 * 3));
        QCOMPARE(fase.Final[2], r.Planos[1].Angulo);
        QCOMPARE(gmm.Final[1], r.Planos[0].Gmm);
    } else {
        QCOMPARE(r.Tipo, Desfecho::Incoerente);
        QCOMPARE(r.Titulo, QStringLiteral("Informação"));
        QCOMPARE(r.Mensagem,
                 QStringLiteral("Verifique se os valores dos vetores estão coerentes!"));
        // No plane keeps half a result: nothing for the vectormeters, and
        // every Final value of both planes is no number (never approved).
        for (int p = 1; p <= 2; ++p) {
            const PublicacaoPlano &pub = r.Planos[p - 1];
            QVERIFY(pub.Invalido && !pub.FasePublicada && !pub.AmplitudePublicada);
            for (const TValores *v : {&gramas, &fase, &gmm, &isog})
                QVERIFY(std::isnan(v->Final[p]));
        }
    }
}

QTEST_APPLESS_MAIN(TestInfluenciaDoisPlanos)
#include "tst_influencia_dois_planos.moc"
