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
Q_DECLARE_METATYPE(Falhas)

class TestIncertezaCorrecao : public QObject
{
    Q_OBJECT

private slots:
    void dispersaoDaMedia_data();
    void dispersaoDaMedia();
    void studentWelchSatterthwaite();
    void comprimentoNormal_data();
    void comprimentoNormal();
    void desconhecida_data();
    void desconhecida();
    void texto_data();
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
    // A slow drift: each reading like the one before.
    std::vector<TVetor> deriva;
    for (int n = 0; n < 12; ++n)
        deriva.push_back({3000.0f + 0.05f * n + (n % 3 == 0 ? 0.02f : 0.0f), 40.0f + 0.001f * n});
    QTest::newRow("large mean, drifting") << deriva;
}

// Welford's sums and the lag-1 autocorrelation against a two-pass
// reference; then what the interval takes from them.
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
    QCOMPARE(IncertezaDaMedia(m.Dispersao).has_value(), n >= 2);
    if (!c)
        return;
    Complexo media;
    for (Complexo v : z)
        media += v;
    media /= double(n);
    double xx = 0, yy = 0, xy = 0, lag = 0;
    for (int i = 0; i < n; ++i) {
        const Complexo d = z[i] - media;
        xx += d.real() * d.real();
        yy += d.imag() * d.imag();
        xy += d.real() * d.imag();
        if (i > 0) {
            const Complexo antes = z[i - 1] - media;
            lag += d.real() * antes.real() + d.imag() * antes.imag();
        }
    }
    const double f = 1.0 / (n * (n - 1.0));
    const double escala = std::max(xx, yy) * f;
    QVERIFY(Perto(c->xx, xx * f, 1e-9 * escala + 1e-15));
    QVERIFY(Perto(c->yy, yy * f, 1e-9 * escala + 1e-15));
    QVERIFY(Perto(c->xy, xy * f, 1e-9 * escala + 1e-15));
    const double rho = n >= 3 ? lag / (xx + yy) : 0.0;
    QVERIFY2(
        Perto(m.Dispersao.Autocorrelacao(), rho, 1e-6),
        qPrintable(QStringLiteral("%1 against %2").arg(m.Dispersao.Autocorrelacao()).arg(rho)));

    // Independent readings (or too few to tell): the plain standard error
    // with N − 1 degrees of freedom; correlated ones: wider, with fewer.
    const TIncertezaVetor v = *IncertezaDaMedia(m.Dispersao);
    const double usada = v.AutocorrelacaoUsada();
    QVERIFY(usada >= 0.0 && usada <= AutocorrelacaoMaxima);
    if (usada == 0.0) {
        QVERIFY(Perto(v.CovarianciaLeituras().xx, c->xx, 1e-12 * escala));
        QCOMPARE(v.GrausLiberdade(), n - 1.0);
    } else {
        QVERIFY(v.CovarianciaLeituras().xx > 1.5 * c->xx);
        QVERIFY(v.GrausLiberdade() < n - 1.0);
    }
}

// Student's t between whole degrees of freedom, and the degrees of freedom
// of a combination.
void TestIncertezaCorrecao::studentWelchSatterthwaite()
{
    QCOMPARE(TStudent95(1.0), 12.706);
    QCOMPARE(TStudent95(0.3), 12.706);
    QCOMPARE(TStudent95(4.0), 2.776);
    const double t = TStudent95(4.5);
    QVERIFY(t < 2.776 && t > 2.571);
    QVERIFY(Perto(TStudent95(1e6), 1.959964, 1e-4));
    // Six equal estimates of one degree each: six degrees together.
    double soma = 0, quarta = 0;
    for (int i = 0; i < 6; ++i) {
        soma += 0.5;
        quarta += 0.25 / 1.0;
    }
    QVERIFY(Perto(GrausWelchSatterthwaite(soma, quarta), 6.0, 1e-12));
    QVERIFY(std::isinf(GrausWelchSatterthwaite(1.0, 0.0)));
}

void TestIncertezaCorrecao::comprimentoNormal_data()
{
    QTest::addColumn<TCovariancia>("c");
    QTest::addColumn<double>("media");
    QTest::addColumn<double>("desvio");
    QTest::addColumn<double>("quantil");
    const double pi = std::numbers::pi;
    // Rayleigh: sigma·sqrt(pi/2), sigma·sqrt(2 - pi/2).
    // 95 % quantiles: sigma·sqrt(−2·ln 0,05) and 1,96·sigma.
    QTest::newRow("isotropic") << TCovariancia{4, 4, 0} << 2 * std::sqrt(pi / 2)
                               << 2 * std::sqrt(2 - pi / 2) << 2 * std::sqrt(-2 * std::log(0.05));
    // Half-normal: sigma·sqrt(2/pi), sigma·sqrt(1 - 2/pi), whatever the axis.
    QTest::newRow("one axis, turned 45°")
        << TCovariancia{0.5, 0.5, 0.5} << std::sqrt(2 / pi) << std::sqrt(1 - 2 / pi) << 1.959964;
    QTest::newRow("nothing") << TCovariancia{} << 0.0 << 0.0 << 0.0;
}

void TestIncertezaCorrecao::comprimentoNormal()
{
    QFETCH(TCovariancia, c);
    QFETCH(double, media);
    QFETCH(double, desvio);
    QFETCH(double, quantil);
    const TComprimento r = ComprimentoNormal(c);
    QVERIFY2(Perto(r.Quantil95, quantil, 0.01 * quantil + 1e-12),
             qPrintable(QString::number(r.Quantil95)));
    QVERIFY2(Perto(r.Media, media, 1e-9), qPrintable(QString::number(r.Media)));
    QVERIFY2(Perto(r.Desvio, desvio, 1e-7), qPrintable(QString::number(r.Desvio)));
}

void TestIncertezaCorrecao::desconhecida_data()
{
    QTest::addColumn<int>("semDispersao"); // a calibration vector typed by hand, or -1
    QTest::addColumn<bool>("leituraComDispersao");
    QTest::addColumn<bool>("daCalibracao");
    QTest::addColumn<bool>("conhecida");
    QTest::addColumn<bool>("umPlano");
    using V = TIncertezasCalibracao;
    QTest::newRow("all measured, at finish") << -1 << false << true << true << false;
    QTest::newRow("all measured, a later average") << -1 << true << false << true << false;
    QTest::newRow("later vector typed by hand") << -1 << false << false << false << false;
    QTest::newRow("R21 typed by hand") << int(V::R21) << true << false << false << false;
    QTest::newRow("O2 typed by hand, at finish") << int(V::O2) << false << true << false << false;
    // One plane (bearing 1) reads O1, R11 and its later vector alone.
    QTest::newRow("one plane, at finish") << -1 << false << true << true << true;
    QTest::newRow("one plane, a later average") << -1 << true << false << true << true;
    QTest::newRow("one plane, later vector typed by hand") << -1 << false << false << false << true;
    QTest::newRow("one plane, R11 typed by hand") << int(V::R11) << false << true << false << true;
    QTest::newRow("one plane, the other plane's R22 typed by hand")
        << int(V::R22) << true << false << true << true;
}

void TestIncertezaCorrecao::desconhecida()
{
    QFETCH(int, semDispersao);
    QFETCH(bool, leituraComDispersao);
    QFETCH(bool, daCalibracao);
    QFETCH(bool, conhecida);
    QFETCH(bool, umPlano);
    std::mt19937 gerador(7);
    Trabalho t = Calibra(RotorAcoplado, gerador, Falhas{.Leituras = 10}, umPlano);
    if (semDispersao >= 0)
        t.Calibracao.Incertezas.Vetores[semDispersao].reset();
    const TISO1940 iso = Rotor10kg3000rpm();
    EstadoInfluencia estado;
    ResultadoCorrecao r = umPlano ? CalculaInfluencia1Plano(estado, t.Calibracao, iso)
                                  : CalculaInfluencia2Planos(estado, t.Calibracao, iso);
    TLeituraCorrigida leitura;
    leitura.DaCalibracao = daCalibracao;
    if (!daCalibracao) {
        r = umPlano ? Corrige1Plano(estado, {3, 20}, t.Calibracao, iso)
                    : Corrige2Planos(estado, {3, 20}, {2, 100}, t.Calibracao, iso);
        if (leituraComDispersao)
            leitura.Plano1 = leitura.Plano2 = IncertezaFixa({0.01, 0.01, 0});
    }
    const TIncertezaCorrecao i = IncertezaCorrecao(estado, r, t.Calibracao, leitura);
    QCOMPARE(r.Tipo, Desfecho::Publicado);
    QCOMPARE(i[0].Conhecida, conhecida);
    // A one-plane correction says nothing of the other plane.
    QCOMPARE(i[1].Conhecida, conhecida && !umPlano);
    if (!conhecida)
        QCOMPARE(TextoIncerteza(i[0], 1, 1, false), QStringLiteral("incerteza desconhecida"));
}

void TestIncertezaCorrecao::texto_data()
{
    QTest::addColumn<int>("leituras");
    QTest::addColumn<bool>("larga");
    QTest::addColumn<float>("limite");
    QTest::addColumn<QString>("aviso");
    QTest::newRow("narrow") << 2 << false << 1.0f << QString();
    QTest::newRow("wide, yet surely below the limit") << 2 << true << 1.0f << QString();
    QTest::newRow("wide, two readings")
        << 2 << true << 0.1f
        << QStringLiteral("\nIncerteza grande: use 8 ou mais leituras por média");
    QTest::newRow("wide, twenty readings")
        << 20 << true << 0.1f
        << QStringLiteral(
               "\nIncerteza grande: use mais leituras por média ou um peso de prova maior");
}

void TestIncertezaCorrecao::texto()
{
    QFETCH(int, leituras);
    QFETCH(bool, larga);
    QFETCH(float, limite);
    QFETCH(QString, aviso);
    TIncertezaPlano i;
    i.Conhecida = true;
    i.Gramas = 0.05f;
    i.Graus = 2.2f;
    i.Residuo = 0.12f;
    i.DesvioResiduo = 0.025f;
    i.ResiduoMaximo = 0.3f;
    i.Leituras = leituras;
    i.Larga = larga;
    QString esperado = QStringLiteral("Incerteza: ± 0.10 g, ± 3°\nResíduo previsto: 0.24 g; 95 % "
                                      "até 0.60 g (limite %1 g)")
                           .arg(FormataValor(limite * 2.0f));
    esperado.replace(QLatin1Char('.'), SeparadorDecimal());
    // A correction radius half the trial radius doubles every mass shown.
    QCOMPARE(TextoIncerteza(i, 2.0f, limite, false), esperado + aviso);
    QVERIFY(TextoIncerteza(i, 1.0f, limite, true).contains(QStringLiteral("± 0")));
    QVERIFY(TextoIncerteza(i, 1.0f, 1.0f, true).endsWith(QStringLiteral(" mg)")));
    // A record kept without the bound: mean and deviation, as before.
    i.ResiduoMaximo = 0.0f;
    QVERIFY(TextoIncerteza(i, 2.0f, limite, false)
                .endsWith(QStringLiteral(" g ± %1 g (limite %2 g)")
                              .arg(FormataValor(0.05f), FormataValor(limite * 2.0f))));
}

void TestIncertezaCorrecao::coberturaDe95PorCento_data()
{
    QTest::addColumn<Rotor>("rotor");
    QTest::addColumn<bool>("umPlano");
    QTest::addColumn<bool>("leituraPosterior");
    QTest::addColumn<Falhas>("falhas");
    QTest::addColumn<bool>("residual");
    Rotor forte = RotorAcoplado;
    forte.m1 = 3;
    forte.m2 = 3;
    forte.th1 = 30;
    forte.th2 = 200;
    // Each trial run changes its plane's vibration by about a fifth.
    Rotor fraco = RotorAcoplado;
    fraco.m1 = 0.6f;
    fraco.m2 = 0.5f;
    const Falhas dois{.Leituras = 2};
    const Falhas quatro{.Leituras = 4};
    const Falhas vinte{.Leituras = 20};
    const Falhas correlacionadas{.Leituras = 20, .Autocorrelacao = 0.8};
    const Falhas entreCorridas{.Leituras = 20, .Ruido = 0.003};
    QTest::newRow("two planes, 2 readings") << forte << false << false << dois << false;
    QTest::newRow("two planes, 2 readings, a later average")
        << forte << false << true << dois << false;
    QTest::newRow("two planes, 4 readings") << forte << false << false << quatro << false;
    QTest::newRow("two planes, 20 readings") << forte << false << false << vinte << false;
    QTest::newRow("two planes, 20 readings, AR(1) 0.8")
        << forte << false << false << correlacionadas << false;
    QTest::newRow("two planes, AR(1) 0.8, a later average")
        << forte << false << true << correlacionadas << false;
    QTest::newRow("two planes, between-run error dominant")
        << forte << false << false << entreCorridas << false;
    QTest::newRow("two planes, weak trial") << fraco << false << false << vinte << false;
    QTest::newRow("two planes, initial residual") << forte << false << false << quatro << true;
    QTest::newRow("two planes, initial residual, a later average")
        << forte << false << true << quatro << true;
    Rotor umPlano{{2, 0.5}, {}, {}, {1, 0}, Polar(3, 40), Polar(0, 0), 4.0f, 90.0f, 1.0f, 0.0f};
    QTest::newRow("one plane, 2 readings") << umPlano << true << false << dois << false;
    QTest::newRow("one plane, AR(1) 0.8, a later average")
        << umPlano << true << true << correlacionadas << false;
    QTest::newRow("one plane, initial residual, a later average")
        << umPlano << true << true << quatro << true;
}

// Over 400 jobs per case with known unbalance and faults, the true
// correction lies in the shown 95 % intervals of mass and of angle, per
// plane, in 90-99 % of them; the residual the shown correction leaves stays
// under its 95 % bound as often; and the residual expected is the real one
// on average, not the interval's width. At a true 95 %, 400 jobs land in
// 92,8-97,2 % with 95 % probability (binomial, ± 1,1 % standard deviation).
void TestIncertezaCorrecao::coberturaDe95PorCento()
{
    QFETCH(Rotor, rotor);
    QFETCH(bool, umPlano);
    QFETCH(bool, leituraPosterior);
    QFETCH(Falhas, falhas);
    QFETCH(bool, residual);
    constexpr int Trabalhos = 400;
    // A fixed seed per case, from its name.
    unsigned semente = 1;
    for (const char *c = QTest::currentDataTag(); c && *c; ++c)
        semente = semente * 31u + static_cast<unsigned char>(*c);
    std::mt19937 gerador(semente);
    const TISO1940 iso = Rotor10kg3000rpm();
    const Complexo ri1 = residual ? Polar(2.0, 120) : Complexo{};
    const Complexo ri2 = residual ? Polar(1.5, 300) : Complexo{};
    int cobre[2][3] = {};
    double previsto[2] = {}, real[2] = {};
    for (int j = 0; j < Trabalhos; ++j) {
        const Trabalho t = Calibra(rotor, gerador, falhas, umPlano, ri1, ri2);
        EstadoInfluencia estado;
        ResultadoCorrecao r = umPlano ? CalculaInfluencia1Plano(estado, t.Calibracao, iso)
                                      : CalculaInfluencia2Planos(estado, t.Calibracao, iso);
        TLeituraCorrigida leitura;
        leitura.DaCalibracao = true;
        if (leituraPosterior) {
            // The rotor as it stands, measured again in the main window.
            const Medido v1 =
                Mede(Plano1(rotor, rotor.u1, rotor.u2) + ri1, gerador, falhas, false, t.Residual1);
            const Medido v2 =
                Mede(Plano2(rotor, rotor.u1, rotor.u2) + ri2, gerador, falhas, false, t.Residual2);
            r = umPlano ? Corrige1Plano(estado, v1.Vetor, t.Calibracao, iso)
                        : Corrige2Planos(estado, v1.Vetor, v2.Vetor, t.Calibracao, iso);
            leitura = {false, v1.Incerteza, v2.Incerteza, t.IncertezaResidual1,
                       t.IncertezaResidual2};
        }
        QCOMPARE(r.Tipo, Desfecho::Publicado);
        const TIncertezaCorrecao i = IncertezaCorrecao(estado, r, t.Calibracao, leitura);
        for (int k = 0; k < (umPlano ? 1 : 2); ++k) {
            QVERIFY(i[k].Conhecida);
            const Cobertura c = Cobre(r.Planos[k], i[k], k == 0 ? t.Correcao1 : t.Correcao2);
            cobre[k][0] += c.Massa;
            cobre[k][1] += c.Angulo;
            cobre[k][2] += c.Residuo;
            previsto[k] += i[k].Residuo;
            real[k] += c.ResiduoReal;
        }
    }
    const char *nomes[] = {"mass", "angle", "residual bound"};
    for (int k = 0; k < (umPlano ? 1 : 2); ++k) {
        for (int q = 0; q < 3; ++q) {
            const double taxa = double(cobre[k][q]) / Trabalhos;
            qInfo("plane %d %s covered in %.1f %% of the jobs", k + 1, nomes[q], 100 * taxa);
            QVERIFY2(
                taxa >= 0.90 && taxa <= 0.99,
                qPrintable(QStringLiteral("plane %1 %2: %3").arg(k + 1).arg(nomes[q]).arg(taxa)));
        }
        const double razao = previsto[k] / real[k];
        qInfo("plane %d residual expected / real: %.2f", k + 1, razao);
        QVERIFY2(razao > 0.7 && razao < 1.4, qPrintable(QString::number(razao)));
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
        const Trabalho t = Calibra(fraco, gerador, Falhas{.Leituras = 10, .Ruido = 0.02});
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
