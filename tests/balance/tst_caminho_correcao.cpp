// The whole correction path of a reading: adjustment offsets and the
// initial residual taken off before the influence is applied.
#include "Comparacao.h"
#include "RotorInfluencia.h"

#include <QTest>
#include <limits>

// Runs the correction of a reading end to end: calibration, then CorrigeLeitura with the offset
// placed either in the options' adjustment or in the reference's initial residual.
class TestCaminhoCorrecao : public QObject
{
    Q_OBJECT

private slots:
    void caminhoUmPlano_data();
    void caminhoUmPlano();
    void caminhoDoisPlanosComAjusteEResidual();
};

void TestCaminhoCorrecao::caminhoUmPlano_data()
{
    // Calibration: effect 2 per gram at 0°. The plane's true vibration is
    // (4, 90°), which needs 2 g at 270°; the reading carries an offset
    // (3, 0°) on top, removed by the adjustment or the initial residual.
    QTest::addColumn<int>("mancal");
    QTest::addColumn<bool>("ajuste");
    QTest::addColumn<bool>("residual");
    QTest::addColumn<bool>("usarResidual");
    QTest::addColumn<float>("gramas");
    QTest::addColumn<float>("fase");
    // Offset removed: (5, 53.13°) − (3, 0°) = (4, 90°); at 2 per gram that is 2 g, placed opposite
    // at 270°.
    QTest::newRow("offset in the adjustment") << 1 << true << false << false << 2.0f << 270.0f;
    QTest::newRow("offset in the initial residual") << 1 << false << true << true << 2.0f << 270.0f;
    // The offset sits in the residual but UsarResidualInicial is false, so the whole reading (5,
    // 53.13°) is corrected: 5 / 2 = 2.5 g at 53.13 + 180 = 233.13°.
    QTest::newRow("residual switched off") << 1 << false << true << false << 2.5f << 233.1301f;
    QTest::newRow("bearing 2 adjustment") << 2 << true << false << false << 2.0f << 270.0f;
    QTest::newRow("bearing 2 residual") << 2 << false << true << true << 2.0f << 270.0f;
}

void TestCaminhoCorrecao::caminhoUmPlano()
{
    QFETCH(int, mancal);
    QFETCH(bool, ajuste);
    QFETCH(bool, residual);
    QFETCH(bool, usarResidual);
    QFETCH(float, gramas);
    QFETCH(float, fase);
    const TISO1940 iso = Rotor10kg3000rpm();
    const EntradasCalibracao e = ExemploUmPlano(mancal);
    EstadoInfluencia estado;
    CalculaInfluencia1Plano(estado, e, iso);

    const TVetor deslocamento{3, 0};
    // In components (0, 4) + (3, 0) = (3, 4), whose length is 5 and whose angle is atan(4/3) =
    // 53.13°.
    const TVetor leitura{5, 53.130102f}; // (4, 90°) + (3, 0°)
    const TVetor outraLeitura{50, 10};   // the other plane's reading plays no part
    VetoresReferencia referencia;
    OpcoesCorrecao opcoes;
    opcoes.UsarResidualInicial = usarResidual;
    // The conditional yields a reference to the chosen field, so the offset lands only in the
    // bearing under test.
    if (ajuste)
        (mancal == 1 ? opcoes.Ajuste1 : opcoes.Ajuste2) = deslocamento;
    if (residual)
        (mancal == 1 ? referencia.VetorRI1 : referencia.VetorRi2) = deslocamento;

    // The bearing under test gets the built reading; the other plane gets one far from it, so a
    // mix-up of planes would change the result.
    const TVetor p1 = mancal == 1 ? leitura : outraLeitura;
    const TVetor p2 = mancal == 2 ? leitura : outraLeitura;
    const ResultadoCorrecao r = CorrigeLeitura(estado, referencia, opcoes, p1, p2, e, iso);
    QCOMPARE(r.Tipo, Desfecho::Publicado);
    const PublicacaoPlano &p = r.Planos[mancal - 1];
    QVERIFY2(Perto(p.Gramas, gramas, 1e-5), qPrintable(QString::number(p.Gramas)));
    QVERIFY2(Perto(p.Angulo, fase, 1e-3), qPrintable(QString::number(p.Angulo)));
    // Index 2 − mancal is the plane not under test (1 for bearing 1, 0 for bearing 2); a one-plane
    // run publishes no phase there.
    QVERIFY(!r.Planos[2 - mancal].FasePublicada);
    // The adjustment in use is kept; a plane without one keeps its old vector.
    const TVetor guardado = mancal == 1 ? referencia.VetorAjuste1 : referencia.VetorAjuste2;
    // VetoresReferencia starts at amplitude 0 here, so 3 shows CorrigeLeitura copied the
    // adjustment in and 0 shows nothing was written.
    QCOMPARE(guardado.Amp, ajuste ? 3.0f : 0.0f);
}

void TestCaminhoCorrecao::caminhoDoisPlanosComAjusteEResidual()
{
    const Rotor rotor = RotorAcoplado;
    const TISO1940 iso = Rotor10kg3000rpm();
    const EntradasCalibracao e = Calibracao(rotor);
    EstadoInfluencia estado;
    CalculaInfluencia2Planos(estado, e, iso);

    // Reading = rotor vibration + adjustment offset + initial residual.
    const Complexo ajuste1 = Polar(0.7, 20), ajuste2 = Polar(0.4, 300);
    const Complexo ri1 = Polar(0.5, 160), ri2 = Polar(0.9, 45);
    const Complexo v1 = Plano1(rotor, rotor.u1, rotor.u2);
    const Complexo v2 = Plano2(rotor, rotor.u1, rotor.u2);
    VetoresReferencia referencia;
    // A value no input holds, so the checks at the end show it was replaced by the adjustment in
    // use.
    referencia.VetorAjuste1 = {99, 99};
    referencia.VetorRI1 = Leitura(ri1);
    referencia.VetorRi2 = Leitura(ri2);
    OpcoesCorrecao opcoes;
    opcoes.Ajuste1 = Leitura(ajuste1);
    opcoes.Ajuste2 = Leitura(ajuste2);
    opcoes.UsarResidualInicial = true;

    const ResultadoCorrecao r =
        CorrigeLeitura(estado, referencia, opcoes, Leitura(v1 + ajuste1 + ri1),
                       Leitura(v2 + ajuste2 + ri2), e, iso);
    QCOMPARE(r.Tipo, Desfecho::Publicado);
    // The published correction must cancel the rotor's unbalance: Correcao(plane) ≈ −u, within
    // 1e-4 of its size.
    QVERIFY(std::abs(Correcao(r.Planos[0]) + rotor.u1) < 1e-4 * std::abs(rotor.u1));
    QVERIFY(std::abs(Correcao(r.Planos[1]) + rotor.u2) < 1e-4 * std::abs(rotor.u2));
    QCOMPARE(referencia.VetorAjuste1.Amp, opcoes.Ajuste1->Amp);
    QCOMPARE(referencia.VetorAjuste2.Fase, opcoes.Ajuste2->Fase);
}

QTEST_APPLESS_MAIN(TestCaminhoCorrecao)
#include "tst_caminho_correcao.moc"
