// Influence coefficients and corrections of a two-plane calibration: the
// coupled rotor cancelled, a calibration that cannot be solved, the
// correction angle and the coherence limit.
#include "Comparacao.h"
#include "RotorInfluencia.h"
#include "balance/CompareNorma.h"
#include "balance/SolucaoCalibracao.h"

#include <QTest>
#include <limits>

class TestInfluenciaDoisPlanos : public QObject
{
    Q_OBJECT

private slots:
    void doisPlanosCancelaVibracao_data();
    void doisPlanosCancelaVibracao();
    void calibracaoSemSolucao_data();
    void calibracaoSemSolucao();
    void acoplamentoForteAindaCalcula();
    void ruidoSoComLeituras();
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

void TestInfluenciaDoisPlanos::calibracaoSemSolucao_data()
{
    // How the second trial run is spoilt, and the cause the message names.
    QTest::addColumn<int>("caso");
    QTest::addColumn<QString>("motivo");
    const QString mesmo = QStringLiteral("As duas corridas com peso de prova mudaram a vibração");
    QTest::newRow("trial mass left in plane 1: runs repeat") << 0 << mesmo;
    QTest::newRow("runs repeat within 0,02 %") << 1 << mesmo;
    QTest::newRow("second run changed nothing")
        << 2 << QStringLiteral("A corrida com peso de prova no plano 2 não mudou");
    QTest::newRow("first run changed nothing")
        << 3 << QStringLiteral("A corrida com peso de prova no plano 1 não mudou");
    QTest::newRow("a reading out of float range")
        << 4 << QStringLiteral("Verifique se os valores dos vetores");
    // Measured (their scatter known): the runs one whole degree apart, as
    // rounding leaves two readings of the same run, are the same run.
    QTest::newRow("measured runs repeat within the reading error") << 5 << mesmo;
    // Measured: the first trial run changed both planes by less than twice
    // their reading error (the trial mass forgotten).
    QTest::newRow("measured first run within the reading error")
        << 6
        << QStringLiteral("A corrida com peso de prova no plano 1 não mudou a vibração mais do "
                          "que o erro das leituras");
}

// A calibration that cannot be solved gives no result at all: no mass, no
// verdict, and nothing of the calibration before it stays in force.
void TestInfluenciaDoisPlanos::calibracaoSemSolucao()
{
    QFETCH(int, caso);
    QFETCH(QString, motivo);
    const TISO1940 iso = Rotor10kg3000rpm();
    const EntradasCalibracao boa = Calibracao(RotorAcoplado);
    EstadoInfluencia estado;
    QCOMPARE(CalculaInfluencia2Planos(estado, boa, iso).Tipo, Desfecho::Publicado);

    EntradasCalibracao ruim = boa;
    switch (caso) {
    case 0:
        ruim.R12 = ruim.R11;
        ruim.R22 = ruim.R21;
        break;
    case 1:
        ruim.R12 = {ruim.R11.Amp * 1.0002f, ruim.R11.Fase + 0.01f};
        ruim.R22 = {ruim.R21.Amp * 0.9998f, ruim.R21.Fase - 0.01f};
        break;
    case 2:
        ruim.R12 = ruim.O1;
        ruim.R22 = ruim.O2;
        break;
    case 3:
        ruim.R11 = ruim.O1;
        ruim.R21 = ruim.O2;
        break;
    case 4:
        ruim.R21.Amp = std::numeric_limits<float>::infinity();
        break;
    case 6:
        ruim.R11 = {ruim.O1.Amp + 0.01f, ruim.O1.Fase};
        ruim.R21 = {ruim.O2.Amp, ruim.O2.Fase + 0.1f};
        ruim.Incertezas.Repetibilidade = 0;
        for (auto &v : ruim.Incertezas.Vetores)
            v = IncertezaFixa({1e-4, 1e-4, 0});
        break;
    default:
        ruim.R12 = {ruim.R11.Amp * 1.0004f, ruim.R11.Fase + 1.0f};
        ruim.R22 = ruim.R21;
        for (auto &v : ruim.Incertezas.Vetores)
            v = IncertezaFixa({1e-4, 1e-4, 0});
    }
    const ResultadoCorrecao r = CalculaInfluencia2Planos(estado, ruim, iso);
    QCOMPARE(r.Tipo, Desfecho::SemSolucao);
    QVERIFY2(r.Mensagem.startsWith(motivo), qPrintable(r.Mensagem));
    QCOMPARE(r.Titulo, QStringLiteral("Atenção"));
    QVERIFY(!InfluenciaCalculada(estado));
    for (const PublicacaoPlano &p : r.Planos)
        QVERIFY(p.Invalido && !p.FasePublicada && !p.AmplitudePublicada);

    // Later readings find no coefficient: no result, and no verdict.
    const ResultadoCorrecao depois = Corrige2Planos(estado, {3, 75}, {1.5f, 200}, boa, iso);
    QCOMPARE(depois.Tipo, Desfecho::SemSolucao);
    TValores gramas, fase, gmm, isog;
    gramas.Ideal[1] = gramas.Ideal[2] = 1.0f;
    AplicaResultado(depois, gramas, fase, gmm, isog);
    QVERIFY(!PlanoAprovado(gramas.Final[1], gramas.Ideal[1]));
    QVERIFY(!PlanoAprovado(gramas.Final[2], gramas.Ideal[2]));
}

void TestInfluenciaDoisPlanos::acoplamentoForteAindaCalcula()
{
    // Strongly coupled but solvable (condition number near 100): the
    // correction is computed; the advice is another matter.
    Rotor rotor = RotorAcoplado;
    rotor.a11 = Polar(1.0, 0);
    rotor.a21 = Polar(1.0, 10);
    rotor.a12 = Polar(1.0, 1);
    rotor.a22 = Polar(1.0, 9);
    const EntradasCalibracao e = Calibracao(rotor);
    EstadoInfluencia estado;
    QCOMPARE(CalculaInfluencia2Planos(estado, e, Rotor10kg3000rpm()).Tipo, Desfecho::Publicado);
    QVERIFY(InfluenciaCalculada(estado));
}

// The reading error sets the bar only for runs it knows of: the same two
// runs typed by hand are solved (their figures are taken as exact), and a
// sound measured calibration is never refused.
void TestInfluenciaDoisPlanos::ruidoSoComLeituras()
{
    const TISO1940 iso = Rotor10kg3000rpm();
    EntradasCalibracao quase = Calibracao(RotorAcoplado);
    quase.R12 = {quase.R11.Amp * 1.0004f, quase.R11.Fase + 1.0f};
    quase.R22 = quase.R21;
    EstadoInfluencia estado;
    QCOMPARE(CalculaInfluencia2Planos(estado, quase, iso).Tipo, Desfecho::Publicado);

    EntradasCalibracao medida = Calibracao(RotorAcoplado);
    for (auto &v : medida.Incertezas.Vetores)
        v = IncertezaFixa({1e-4, 1e-4, 0});
    QCOMPARE(CalculaInfluencia2Planos(estado, medida, iso).Tipo, Desfecho::Publicado);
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
