// The scatter of averaged vectors and the uncertainty of each correction:
// Welford's sums against a two-pass reference, the residual's length, the
// unknown cases, the text, and the coverage of the 95 % interval over
// simulated jobs with fixed seeds.
#include "Comparacao.h"
#include "TrabalhoSimulado.h"
#include "balance/FormataValor.h"
#include "balance/QualidadeProva.h"
#include "common/LocaleNumerico.h"

#include <QTest>
#include <vector>

using namespace TrabalhoSimulado;

Q_DECLARE_METATYPE(TCovariancia)

class TestIncertezaCorrecao : public QObject
{
    Q_OBJECT

private slots:
    void dispersaoDaMedia_data();
    void dispersaoDaMedia();
    void comprimentoNormal_data();
    void comprimentoNormal();
    void desconhecida_data();
    void desconhecida();
    void texto();
    void coberturaDe95PorCento_data();
    void coberturaDe95PorCento();
    void provaFracaSempreApontada();
};

void TestIncertezaCorrecao::dispersaoDaMedia_data()
{
    QTest::addColumn<std::vector<TVetor>>("leituras");
    QTest::newRow("one reading: none") << std::vector<TVetor>{{5, 30}};
    QTest::newRow("spread around 0°")
        << std::vector<TVetor>{{10, 0}, {11, 2}, {9, 359}, {10.5f, 1}};
    // A large vector with a tiny scatter: naive sums of squares cancel in float.
    QTest::newRow("large mean, small scatter")
        << std::vector<TVetor>{{5000, 120}, {5000.2f, 120.01f}, {4999.9f, 119.99f}, {5000.1f, 120}};
}

void TestIncertezaCorrecao::dispersaoDaMedia()
{
    QFETCH(std::vector<TVetor>, leituras);
    TVetorMedio m;
    std::vector<Complexo> z;
    for (const TVetor &v : leituras) {
        m.Vin = v;
        QVERIFY(AcumulaMedia(m, static_cast<int>(z.size()) + 1));
        // The parts as the average takes them (float products).
        const double r = Radianos(v.Fase);
        z.emplace_back(v.Amp * static_cast<float>(std::cos(r)),
                       v.Amp * static_cast<float>(std::sin(r)));
    }
    const std::optional<TCovariancia> c = m.Dispersao.CovarianciaDaMedia();
    const int n = static_cast<int>(z.size());
    QCOMPARE(c.has_value(), n >= 2);
    if (!c)
        return;
    Complexo media;
    for (Complexo v : z)
        media += v;
    media /= double(n);
    double xx = 0, yy = 0, xy = 0;
    for (Complexo v : z) {
        const Complexo d = v - media;
        xx += d.real() * d.real();
        yy += d.imag() * d.imag();
        xy += d.real() * d.imag();
    }
    const double f = 1.0 / (n * (n - 1.0));
    const double escala = std::max(xx, yy) * f;
    QVERIFY(Perto(c->xx, xx * f, 1e-9 * escala + 1e-15));
    QVERIFY(Perto(c->yy, yy * f, 1e-9 * escala + 1e-15));
    QVERIFY(Perto(c->xy, xy * f, 1e-9 * escala + 1e-15));
    // Student's t widens the few readings' estimate: 3.182 / 1.96 for four.
    const TCovariancia efetiva = *CovarianciaEfetiva(m.Dispersao);
    QVERIFY(Perto(efetiva.xx / c->xx, std::pow(3.182 / 1.959964, 2), 1e-9));
}

void TestIncertezaCorrecao::comprimentoNormal_data()
{
    QTest::addColumn<TCovariancia>("c");
    QTest::addColumn<double>("media");
    QTest::addColumn<double>("desvio");
    const double pi = std::numbers::pi;
    // Rayleigh: sigma·sqrt(pi/2), sigma·sqrt(2 - pi/2).
    QTest::newRow("isotropic") << TCovariancia{4, 4, 0} << 2 * std::sqrt(pi / 2)
                               << 2 * std::sqrt(2 - pi / 2);
    // Half-normal: sigma·sqrt(2/pi), sigma·sqrt(1 - 2/pi), whatever the axis.
    QTest::newRow("one axis, turned 45°")
        << TCovariancia{0.5, 0.5, 0.5} << std::sqrt(2 / pi) << std::sqrt(1 - 2 / pi);
    QTest::newRow("nothing") << TCovariancia{} << 0.0 << 0.0;
}

void TestIncertezaCorrecao::comprimentoNormal()
{
    QFETCH(TCovariancia, c);
    QFETCH(double, media);
    QFETCH(double, desvio);
    const TComprimento r = ComprimentoNormal(c);
    QVERIFY2(Perto(r.Media, media, 1e-9), qPrintable(QString::number(r.Media)));
    QVERIFY2(Perto(r.Desvio, desvio, 1e-7), qPrintable(QString::number(r.Desvio)));
}

void TestIncertezaCorrecao::desconhecida_data()
{
    QTest::addColumn<int>("semDispersao"); // a calibration vector typed by hand, or -1
    QTest::addColumn<bool>("leituraComDispersao");
    QTest::addColumn<bool>("daCalibracao");
    QTest::addColumn<bool>("conhecida");
    QTest::newRow("all measured, at finish") << -1 << false << true << true;
    QTest::newRow("all measured, a later average") << -1 << true << false << true;
    QTest::newRow("later vector typed by hand") << -1 << false << false << false;
    QTest::newRow("R21 typed by hand") << int(TIncertezasCalibracao::R21) << true << false << false;
    QTest::newRow("O2 typed by hand, at finish")
        << int(TIncertezasCalibracao::O2) << false << true << false;
}

void TestIncertezaCorrecao::desconhecida()
{
    QFETCH(int, semDispersao);
    QFETCH(bool, leituraComDispersao);
    QFETCH(bool, daCalibracao);
    QFETCH(bool, conhecida);
    std::mt19937 gerador(7);
    Trabalho t = Calibra(RotorAcoplado, gerador, 10, 0.05);
    if (semDispersao >= 0)
        t.Calibracao.Incertezas.Vetores[semDispersao].reset();
    const TISO1940 iso = Rotor10kg3000rpm();
    EstadoInfluencia estado;
    ResultadoCorrecao r = CalculaInfluencia2Planos(estado, t.Calibracao, iso);
    TLeituraCorrigida leitura;
    leitura.DaCalibracao = daCalibracao;
    if (!daCalibracao) {
        r = Corrige2Planos(estado, {3, 20}, {2, 100}, t.Calibracao, iso);
        if (leituraComDispersao)
            leitura.Plano1 = leitura.Plano2 = TCovariancia{0.01, 0.01, 0};
    }
    const TIncertezaCorrecao i = IncertezaCorrecao(estado, r, t.Calibracao, leitura);
    QCOMPARE(i[0].Conhecida, conhecida);
    QCOMPARE(i[1].Conhecida, conhecida);
    if (!conhecida)
        QCOMPARE(TextoIncerteza(i[0], 1, 1, false), QStringLiteral("incerteza desconhecida"));
}

void TestIncertezaCorrecao::texto()
{
    TIncertezaPlano i;
    i.Conhecida = true;
    i.Gramas = 0.05f;
    i.Graus = 2.2f;
    i.Residuo = 0.12f;
    i.DesvioResiduo = 0.025f;
    QString esperado = QStringLiteral(
        "Incerteza: ± 0.10 g, ± 3°\nResíduo previsto: 0.24 g ± 0.05 g (limite 2.00 g)");
    esperado.replace(QLatin1Char('.'), SeparadorDecimal());
    // A correction radius half the trial radius doubles every mass shown.
    QCOMPARE(TextoIncerteza(i, 2.0f, 1.0f, false), esperado);
    QVERIFY(TextoIncerteza(i, 1.0f, 1.0f, true).contains(QStringLiteral("± 0")));
    QVERIFY(TextoIncerteza(i, 1.0f, 1.0f, true).endsWith(QStringLiteral(" mg)")));
}

void TestIncertezaCorrecao::coberturaDe95PorCento_data()
{
    QTest::addColumn<Rotor>("rotor");
    QTest::addColumn<bool>("umPlano");
    QTest::addColumn<bool>("leituraPosterior");
    QTest::addColumn<int>("leituras");
    QTest::addColumn<double>("ruido");
    QTest::addColumn<unsigned>("semente");
    Rotor forte = RotorAcoplado;
    forte.m1 = 3;
    forte.m2 = 3;
    forte.th1 = 30;
    forte.th2 = 200;
    QTest::newRow("two planes, finish") << forte << false << false << 20 << 0.25 << 1u;
    QTest::newRow("two planes, a later average") << forte << false << true << 20 << 0.25 << 2u;
    QTest::newRow("two planes, ten readings, more noise")
        << forte << false << false << 10 << 0.4 << 3u;
    Rotor umPlano{{2, 0.5}, {}, {}, {1, 0}, Polar(3, 40), Polar(0, 0), 4.0f, 90.0f, 1.0f, 0.0f};
    QTest::newRow("one plane, finish") << umPlano << true << false << 20 << 0.3 << 4u;
    QTest::newRow("one plane, a later average") << umPlano << true << true << 20 << 0.3 << 5u;
}

// Over 200 jobs with known unbalance and noise the true correction lies in
// the shown 95 % intervals (mass, angle) of both planes in 90-99 % of them.
void TestIncertezaCorrecao::coberturaDe95PorCento()
{
    QFETCH(Rotor, rotor);
    QFETCH(bool, umPlano);
    QFETCH(bool, leituraPosterior);
    QFETCH(int, leituras);
    QFETCH(double, ruido);
    QFETCH(unsigned, semente);
    constexpr int Trabalhos = 200;
    std::mt19937 gerador(semente);
    const TISO1940 iso = Rotor10kg3000rpm();
    int cobre[2][2] = {};
    for (int j = 0; j < Trabalhos; ++j) {
        const Trabalho t = Calibra(rotor, gerador, leituras, ruido, umPlano);
        EstadoInfluencia estado;
        ResultadoCorrecao r = umPlano ? CalculaInfluencia1Plano(estado, t.Calibracao, iso)
                                      : CalculaInfluencia2Planos(estado, t.Calibracao, iso);
        TLeituraCorrigida leitura;
        leitura.DaCalibracao = true;
        if (leituraPosterior) {
            // The rotor as it stands, measured again in the main window.
            const Medido v1 =
                Mede(Plano1(rotor, rotor.u1, rotor.u2), gerador, leituras, ruido, false);
            const Medido v2 =
                Mede(Plano2(rotor, rotor.u1, rotor.u2), gerador, leituras, ruido, false);
            r = umPlano ? Corrige1Plano(estado, v1.Vetor, t.Calibracao, iso)
                        : Corrige2Planos(estado, v1.Vetor, v2.Vetor, t.Calibracao, iso);
            leitura = {false, v1.Covariancia, v2.Covariancia};
        }
        QCOMPARE(r.Tipo, Desfecho::Publicado);
        const TIncertezaCorrecao i = IncertezaCorrecao(estado, r, t.Calibracao, leitura);
        for (int k = 0; k < (umPlano ? 1 : 2); ++k) {
            QVERIFY(i[k].Conhecida);
            const Cobertura c = Cobre(r.Planos[k], i[k], k == 0 ? t.Correcao1 : t.Correcao2);
            cobre[k][0] += c.Massa;
            cobre[k][1] += c.Angulo;
        }
    }
    for (int k = 0; k < (umPlano ? 1 : 2); ++k)
        for (int q = 0; q < 2; ++q) {
            const double taxa = double(cobre[k][q]) / Trabalhos;
            qInfo("plane %d %s covered in %.1f %% of the jobs", k + 1, q == 0 ? "mass" : "angle",
                  100 * taxa);
            QVERIFY2(taxa >= 0.90 && taxa <= 0.99, qPrintable(QStringLiteral("plane %1 %2: %3")
                                                                  .arg(k + 1)
                                                                  .arg(q == 0 ? "mass" : "angle")
                                                                  .arg(taxa)));
        }
}

// A trial mass too small for the rotor is flagged in every job, however the
// noise falls, and its suggestion is above the mass used.
void TestIncertezaCorrecao::provaFracaSempreApontada()
{
    Rotor fraco = RotorAcoplado;
    fraco.m1 = 0.3f; // about 8 % of plane 1's vibration
    fraco.m2 = 3.0f;
    std::mt19937 gerador(11);
    for (int j = 0; j < 200; ++j) {
        const Trabalho t = Calibra(fraco, gerador, 10, 0.1);
        const TQualidadeProva q = AvaliaProva(t.Calibracao);
        QVERIFY(q.Ensaios[0]->Fraco);
        QVERIFY(!q.Ensaios[1]->Fraco);
        QVERIFY(q.Ensaios[0]->PesoSugerido > fraco.m1);
        QVERIFY(q.Avisos.first().startsWith(
            QStringLiteral("Peso de prova fraco no plano 1: use pelo menos ")));
    }
}

QTEST_APPLESS_MAIN(TestIncertezaCorrecao)
#include "tst_incerteza_correcao.moc"
