// Influence coefficients and corrections, one and two planes.
#include "Comparacao.h"
#include "balance/CaminhoCorrecao.h"
#include "balance/ISO1940.h"
#include "balance/Influencia.h"

#include <QTest>
#include <complex>
#include <limits>
#include <numbers>

namespace {

using Complexo = std::complex<double>;

// A rotor model built independently of the code under test: the vibration
// of each plane is A·U, A the complex influence matrix (per gram at 0°),
// U the unbalance of each correction plane as a complex mass.
struct Rotor
{
    // Complex influence coefficients of the reference model: a11 and a22 map each plane's own
    // unbalance to its vibration, and a12 and a21 carry the cross-coupling between the planes.
    Complexo a11, a12, a21, a22;
    Complexo u1, u2;
    float m1, th1, m2, th2; // trial masses and angles
};

// Converts degrees to radians before building the phasor, so Polar(3, 40) is amplitude 3 at 40°.
Complexo Polar(double amp, double graus)
{
    return std::polar(amp, graus * std::numbers::pi / 180.0);
}

// Turns a model phasor into a reading as the instrument gives it. The phase is folded into [0,
// 360), so an argument of −90° becomes 270°, and both parts are narrowed to float. The float
// rounding is why the two-plane checks allow a small relative tolerance.
TVetor Leitura(Complexo v)
{
    double fase = std::arg(v) * 180.0 / std::numbers::pi;
    if (fase < 0.0)
        fase += 360.0;
    return {static_cast<float>(std::abs(v)), static_cast<float>(fase)};
}

// Vibration at each measuring plane from the unbalances u1 and u2 (row 1 and row 2 of A·U). The
// caller passes the unbalances explicitly, so the same rotor can be evaluated with trial or
// correction masses added.
Complexo Plano1(const Rotor &r, Complexo u1, Complexo u2)
{
    return r.a11 * u1 + r.a12 * u2;
}
Complexo Plano2(const Rotor &r, Complexo u1, Complexo u2)
{
    return r.a21 * u1 + r.a22 * u2;
}

// The three calibration runs: without trial mass, trial in plane 1, in plane 2.
EntradasCalibracao Calibracao(const Rotor &r)
{
    // Trial masses as complex masses; a trial of m grams at θ simply adds to that plane's
    // unbalance in the runs below.
    const Complexo t1 = Polar(r.m1, r.th1);
    const Complexo t2 = Polar(r.m2, r.th2);
    EntradasCalibracao e;
    e.O1 = Leitura(Plano1(r, r.u1, r.u2));
    e.O2 = Leitura(Plano2(r, r.u1, r.u2));
    // R11 and R21 are the readings at planes 1 and 2 with the trial in plane 1. R12 and R22 are
    // the readings with the trial in plane 2. The first index is the measuring plane and the
    // second is the trial plane.
    e.R11 = Leitura(Plano1(r, r.u1 + t1, r.u2));
    e.R21 = Leitura(Plano2(r, r.u1 + t1, r.u2));
    e.R12 = Leitura(Plano1(r, r.u1, r.u2 + t2));
    e.R22 = Leitura(Plano2(r, r.u1, r.u2 + t2));
    e.Peso1 = r.m1;
    e.Angulo1 = r.th1;
    // The trial radii differ between the planes (100 and 80). The expected ISO grades in the
    // milligram test are built from these two numbers.
    e.Raio1 = 100;
    e.Peso2 = r.m2;
    e.Angulo2 = r.th2;
    e.Raio2 = 80;
    e.Modo = ModoPlanos::DoisPlanos;
    return e;
}

// Reads a published correction back as a complex mass, so it can be added to the model's unbalance
// and the residual vibration checked.
Complexo Correcao(const PublicacaoPlano &p)
{
    return Polar(p.Gramas, p.Angulo);
}

// The ISO reference rotor used throughout: 10 kg at 3000 rpm. For example, 500 g·mm gives 50
// g·mm/kg and 50·3000/9549 ≈ 15.70845 mm/s.
TISO1940 Rotor10kg3000rpm()
{
    TISO1940 iso;
    iso.setPeso(10);
    iso.setRPM(3000);
    return iso;
}

// One-plane calibration of the bearing's plane; the other plane's fields
// hold different numbers, so reading the wrong field shows.
EntradasCalibracao UmPlano(int mancal, TVetor o, TVetor t, float peso, float angulo)
{
    // Every field is first filled with decoy values. Only the chosen bearing's O, its own direct
    // trial run (R11 or R22), mass, angle and radius are then overwritten with the real data.
    EntradasCalibracao e;
    e.Modo = ModoPlanos::UmPlano;
    e.Mancal = mancal;
    e.O1 = {7, 45};
    e.O2 = {7, 45};
    e.R11 = {99, 99};
    e.R21 = {98, 12};
    e.R12 = {97, 200};
    e.R22 = {99, 99};
    e.Peso1 = e.Peso2 = 3;
    e.Angulo1 = e.Angulo2 = 90;
    e.Raio1 = e.Raio2 = 50;
    if (mancal == 1) {
        e.O1 = o;
        e.R11 = t;
        e.Peso1 = peso;
        e.Angulo1 = angulo;
        e.Raio1 = 100;
    } else {
        e.O2 = o;
        e.R22 = t;
        e.Peso2 = peso;
        e.Angulo2 = angulo;
        e.Raio2 = 100;
    }
    return e;
}

EntradasCalibracao ExemploUmPlano(int mancal = 1, float angulo = 0)
{
    // Base case for the one-plane tests: O = (10, 0°), T = (20, 0°), 5 g trial. The trial effect
    // is therefore 10 per 5 g, or 2 per gram at 0°.
    return UmPlano(mancal, {10, 0}, {20, 0}, 5, angulo);
}

// Rotor with deliberate cross-coupling and 1 g and 1.5 g trials at 0°. Its unbalances are 3 g at
// 40° and 2 g at 250°, so a perfect correction is 3 g at 220° and 2 g at 70°.
const Rotor RotorAcoplado{{2.0, 0.5},    {0.3, -0.2}, {0.4, 0.1}, {1.5, -0.7}, Polar(3, 40),
                          Polar(2, 250), 1.0f,        0.0f,       1.5f,        0.0f};

// True when no plane has phase or amplitude published. An empty plane list also counts as nothing
// published.
bool NadaPublicado(const ResultadoCorrecao &r)
{
    for (const PublicacaoPlano &p : r.Planos)
        if (p.FasePublicada || p.AmplitudePublicada)
            return false;
    return true;
}

} // namespace

// These registrations let the custom types travel through QTest data columns and QFETCH; without
// them addColumn of these types does not compile.
Q_DECLARE_METATYPE(Rotor)
Q_DECLARE_METATYPE(TVetor)
Q_DECLARE_METATYPE(Desfecho)
Q_DECLARE_METATYPE(ModoPlanos)

class TestInfluencia : public QObject
{
    Q_OBJECT

private slots:
    // Each slot ending in _data is run by QTest before its namesake, and the namesake then runs
    // once per row added there.
    void umPlanoExemplo_data();
    void umPlanoExemplo();
    void umPlanoAnguloDeProva_data();
    void umPlanoAnguloDeProva();
    void umPlanoGuardaIgnoraLeitura_data();
    void umPlanoGuardaIgnoraLeitura();
    void umPlanoEfeitoNuloNaoPublica_data();
    void umPlanoEfeitoNuloNaoPublica();
    void miligramas_data();
    void miligramas();
    void raioDeCorrecao_data();
    void raioDeCorrecao();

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

    void caminhoUmPlano_data();
    void caminhoUmPlano();
    void caminhoDoisPlanosComAjusteEResidual();
};

void TestInfluencia::umPlanoExemplo_data()
{
    QTest::addColumn<int>("mancal");
    QTest::newRow("bearing 1") << 1;
    QTest::newRow("bearing 2") << 2;
}

void TestInfluencia::umPlanoExemplo()
{
    QFETCH(int, mancal);
    const TISO1940 iso = Rotor10kg3000rpm();
    const EntradasCalibracao e = ExemploUmPlano(mancal);
    // Index of the other bearing: 1 becomes 2 and 2 becomes 1. It is used to check that the
    // one-plane path leaves that plane unpublished.
    const int outro = 3 - mancal;
    EstadoInfluencia estado;

    // O = (10, 0°), T = (20, 0°), 5 g at 0°: effect (10, 0°), 5 g at 180°.
    ResultadoCorrecao r = CalculaInfluencia1Plano(estado, e, iso);
    QCOMPARE(r.Tipo, Desfecho::Publicado);
    // Effect = T − O = (20 − 10, 0°). The correction is −O/effect × 5 g = 5 g at 180°. Gmm is 5 g
    // × radius 100 = 500.
    QCOMPARE(estado.EfeitoAmp, 10.0f);
    QCOMPARE(estado.EfeitoFase, 0.0f);
    PublicacaoPlano p = r.Planos[mancal - 1];
    QVERIFY(p.FasePublicada && p.AmplitudePublicada);
    QCOMPARE(p.Gramas, 5.0f);
    QCOMPARE(p.Angulo, 180.0f);
    QCOMPARE(p.Gmm, 500.0f);
    QVERIFY(Perto(p.ISOG, 15.70845, 1e-4));
    QVERIFY(!r.Planos[outro - 1].FasePublicada && !r.Planos[outro - 1].AmplitudePublicada);

    // A later reading (4, 90°) needs 2 g at 270°.
    r = Corrige1Plano(estado, {4, 90}, e, iso);
    QCOMPARE(r.Tipo, Desfecho::Publicado);
    p = r.Planos[mancal - 1];
    QVERIFY(Perto(p.Gramas, 2.0, 1e-6));
    QVERIFY(Perto(p.Angulo, 270.0, 1e-4));
    QVERIFY(!r.Planos[outro - 1].FasePublicada);

    // Nothing measured: the calibration's correction is shown again.
    r = Corrige1Plano(estado, {0, 123}, e, iso);
    p = r.Planos[mancal - 1];
    QCOMPARE(p.Gramas, 5.0f);
    QCOMPARE(p.Angulo, 180.0f);
}

void TestInfluencia::umPlanoAnguloDeProva_data()
{
    QTest::addColumn<float>("angulo");
    QTest::addColumn<float>("anguloCalibracao");
    QTest::addColumn<Desfecho>("desfechoLeitura");
    QTest::addColumn<float>("anguloLeitura");
    // The rows pin down how the trial angle is treated. Inside the accepted range it adds to the
    // correction angle: 30° gives 180 + 30 = 210 at calibration and 270 + 30 = 300 for the
    // reading. Outside the range the calibration acts as if it were 0°, but the later reading is
    // then rejected.
    QTest::newRow("0") << 0.0f << 180.0f << Desfecho::Publicado << 270.0f;
    QTest::newRow("30 turns the correction") << 30.0f << 210.0f << Desfecho::Publicado << 300.0f;
    QTest::newRow("-30 counts as 0, reading accepted")
        << -30.0f << 180.0f << Desfecho::Publicado << 270.0f;
    QTest::newRow("360 is a full turn") << 360.0f << 180.0f << Desfecho::Publicado << 270.0f;
    QTest::newRow("400 counts as 0, reading ignored")
        << 400.0f << 180.0f << Desfecho::Ignorado << 0.0f;
    QTest::newRow("-361 counts as 0, reading ignored")
        << -361.0f << 180.0f << Desfecho::Ignorado << 0.0f;
}

void TestInfluencia::umPlanoAnguloDeProva()
{
    QFETCH(float, angulo);
    QFETCH(float, anguloCalibracao);
    QFETCH(Desfecho, desfechoLeitura);
    QFETCH(float, anguloLeitura);
    const TISO1940 iso = Rotor10kg3000rpm();
    const EntradasCalibracao e = ExemploUmPlano(1, angulo);
    EstadoInfluencia estado;

    // Calibration is always expected to publish, even for out-of-range angles; only the reading
    // step is expected to differ between the rows.
    const ResultadoCorrecao c = CalculaInfluencia1Plano(estado, e, iso);
    QCOMPARE(c.Tipo, Desfecho::Publicado);
    QVERIFY(Perto(c.Planos[0].Angulo, anguloCalibracao, 1e-4));
    QCOMPARE(c.Planos[0].Gramas, 5.0f);

    const ResultadoCorrecao r = Corrige1Plano(estado, {4, 90}, e, iso);
    QCOMPARE(r.Tipo, desfechoLeitura);
    if (desfechoLeitura == Desfecho::Publicado)
        QVERIFY2(Perto(r.Planos[0].Angulo, anguloLeitura, 1e-4),
                 qPrintable(QString::number(r.Planos[0].Angulo)));
    else
        QVERIFY(NadaPublicado(r));
}

void TestInfluencia::umPlanoGuardaIgnoraLeitura_data()
{
    QTest::addColumn<float>("peso");
    QTest::addColumn<float>("angulo");
    QTest::addColumn<Desfecho>("esperado");
    QTest::newRow("valid") << 5.0f << 0.0f << Desfecho::Publicado;
    QTest::newRow("mass 0") << 0.0f << 0.0f << Desfecho::Ignorado;
    QTest::newRow("mass negative") << -1.0f << 0.0f << Desfecho::Ignorado;
    QTest::newRow("angle -360 accepted") << 5.0f << -360.0f << Desfecho::Publicado;
    QTest::newRow("angle 360 accepted") << 5.0f << 360.0f << Desfecho::Publicado;
    QTest::newRow("angle below -360") << 5.0f << -360.5f << Desfecho::Ignorado;
    QTest::newRow("angle above 360") << 5.0f << 360.5f << Desfecho::Ignorado;
}

void TestInfluencia::umPlanoGuardaIgnoraLeitura()
{
    QFETCH(float, peso);
    QFETCH(float, angulo);
    QFETCH(Desfecho, esperado);
    const TISO1940 iso = Rotor10kg3000rpm();
    // Calibrates bearing 2 with valid data. Only Peso2 and Angulo2 are then changed, so any change
    // of outcome comes from the per-reading check of the trial data.
    EntradasCalibracao e = ExemploUmPlano(2);
    EstadoInfluencia estado;
    CalculaInfluencia1Plano(estado, e, iso);

    // The trial data is read again at every reading.
    e.Peso2 = peso;
    e.Angulo2 = angulo;
    const ResultadoCorrecao r = Corrige1Plano(estado, {4, 90}, e, iso);
    QCOMPARE(r.Tipo, esperado);
    // A rejected reading must publish nothing and carry no message. This is what sets Ignorado
    // apart from EfeitoNulo, which does carry a message.
    if (esperado == Desfecho::Ignorado) {
        QVERIFY(NadaPublicado(r));
        QVERIFY(r.Mensagem.isEmpty());
    } else {
        QVERIFY(r.Planos[1].FasePublicada && r.Planos[1].AmplitudePublicada);
    }
}

void TestInfluencia::umPlanoEfeitoNuloNaoPublica_data()
{
    QTest::addColumn<bool>("calibra");
    QTest::addColumn<TVetor>("leitura");
    QTest::newRow("no calibration, reading") << false << TVetor{4, 90};
    QTest::newRow("no calibration, zero reading") << false << TVetor{0, 0};
    QTest::newRow("identical runs, reading") << true << TVetor{4, 90};
    QTest::newRow("identical runs, zero reading") << true << TVetor{0, 0};
}

void TestInfluencia::umPlanoEfeitoNuloNaoPublica()
{
    QFETCH(bool, calibra);
    QFETCH(TVetor, leitura);
    const TISO1940 iso = Rotor10kg3000rpm();
    // O and T are identical (10, 30°), so the trial effect is zero and no mass can be derived from
    // it.
    const EntradasCalibracao e = UmPlano(1, {10, 30}, {10, 30}, 5, 0);
    EstadoInfluencia estado;
    // Both a fresh state and a state left by a zero-effect calibration must end in EfeitoNulo. A
    // zero reading does not slip through as the stored correction either.
    if (calibra) {
        const ResultadoCorrecao c = CalculaInfluencia1Plano(estado, e, iso);
        QCOMPARE(c.Tipo, Desfecho::EfeitoNulo);
        QVERIFY(NadaPublicado(c));
    }
    const ResultadoCorrecao r = Corrige1Plano(estado, leitura, e, iso);
    QCOMPARE(r.Tipo, Desfecho::EfeitoNulo);
    QVERIFY(NadaPublicado(r));
    QVERIFY(!r.Mensagem.isEmpty());

    // Sentinel values in the 1-based Final slot for plane 1. Applying an EfeitoNulo result must
    // leave them unchanged.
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

void TestInfluencia::miligramas_data()
{
    QTest::addColumn<bool>("miligramas");
    QTest::addColumn<float>("fator");
    QTest::newRow("grams") << false << 1.0f;
    QTest::newRow("milligrams") << true << 1000.0f;
}

void TestInfluencia::miligramas()
{
    QFETCH(bool, miligramas);
    QFETCH(float, fator);
    const TISO1940 iso = Rotor10kg3000rpm();
    // The trial mass is given in the chosen unit, so in milligrams 5 g is entered as 5000 and the
    // published Gramas and Gmm come out 1000 times larger.
    EntradasCalibracao um = UmPlano(1, {10, 0}, {20, 0}, 5 * fator, 0);
    um.Miligramas = miligramas;
    EstadoInfluencia estado;
    const PublicacaoPlano p = CalculaInfluencia1Plano(estado, um, iso).Planos[0];
    QCOMPARE(p.Gramas, 5 * fator);
    QCOMPARE(p.Gmm, 500 * fator);
    // The grade is in mm/s whatever the mass unit.
    QVERIFY2(Perto(p.ISOG, 15.70845, 1e-4), qPrintable(QString::number(p.ISOG)));

    // Masses and unbalances are multiplied by the factor and the coefficients divided by it. Every
    // reading therefore stays the same, and only the unit of the masses changes.
    Rotor rotor = RotorAcoplado;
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
    // ISO grade from the gram value: mass × radius × rpm / (rotor kg × 9549). For plane 1 that is
    // 3·100·3000/(10·9549). It must match in both units, so milligrams have to be converted back
    // before the grade is computed.
    QVERIFY(Perto(r.Planos[0].ISOG, 3 * 100 * 3000 / (10 * 9549.0), 1e-4));
    QVERIFY(Perto(r.Planos[1].ISOG, 2 * 80 * 3000 / (10 * 9549.0), 1e-4));
}

void TestInfluencia::raioDeCorrecao_data()
{
    QTest::addColumn<ModoPlanos>("modo");
    QTest::addColumn<float>("raioCorrecao");
    // The factor is trial radius / correction radius. With trial radius 100, a correction radius
    // of 200 gives 0.5 and 50 gives 2. Zero means "not set" and gives 1.
    QTest::addColumn<float>("fator"); // shown mass / stored mass
    for (ModoPlanos modo : {ModoPlanos::UmPlano, ModoPlanos::DoisPlanos}) {
        const char *nome = modo == ModoPlanos::UmPlano ? "one plane" : "two planes";
        QTest::addRow("%s, not set", nome) << modo << 0.0f << 1.0f;
        QTest::addRow("%s, equal to trial radius", nome) << modo << 100.0f << 1.0f;
        QTest::addRow("%s, twice: half the mass", nome) << modo << 200.0f << 0.5f;
        QTest::addRow("%s, half: twice the mass", nome) << modo << 50.0f << 2.0f;
    }
}

void TestInfluencia::raioDeCorrecao()
{
    QFETCH(ModoPlanos, modo);
    QFETCH(float, raioCorrecao);
    QFETCH(float, fator);
    const TISO1940 iso = Rotor10kg3000rpm();
    EntradasCalibracao e =
        modo == ModoPlanos::UmPlano ? ExemploUmPlano(1) : Calibracao(RotorAcoplado);
    // Trial radii are forced to 100 in both modes so that the factor column applies to each plane
    // alike.
    e.Raio1 = e.Raio2 = 100;
    EstadoInfluencia estado;
    const ResultadoCorrecao semRaio = modo == ModoPlanos::UmPlano
                                          ? CalculaInfluencia1Plano(estado, e, iso)
                                          : CalculaInfluencia2Planos(estado, e, iso);

    // The second run sets the correction radius. In two-plane mode only the correction is
    // recomputed, from the coefficients stored by the first run.
    e.RaioCorrecao1 = e.RaioCorrecao2 = raioCorrecao;
    const ResultadoCorrecao r = modo == ModoPlanos::UmPlano
                                    ? CalculaInfluencia1Plano(estado, e, iso)
                                    : CalculaCorrecao2Planos(estado, e, iso);
    QCOMPARE(r.Tipo, Desfecho::Publicado);
    const int planos = modo == ModoPlanos::UmPlano ? 1 : 2;
    for (int k = 0; k < planos; ++k) {
        const PublicacaoPlano &p = r.Planos[k];
        const PublicacaoPlano &antes = semRaio.Planos[k];
        // Only the displayed mass may change. Gramas, angle, Gmm and ISO grade must equal the run
        // without a correction radius, so the grade stays tied to the trial radius.
        QVERIFY(Perto(p.MassaMostrada, p.Gramas * fator, 1e-6 * p.Gramas));
        QCOMPARE(p.Gramas, antes.Gramas);
        QCOMPARE(p.Angulo, antes.Angulo);
        QCOMPARE(p.Gmm, antes.Gmm);
        QCOMPARE(p.ISOG, antes.ISOG);
    }
}

void TestInfluencia::doisPlanosCancelaVibracao_data()
{
    QTest::addColumn<Rotor>("rotor");
    QTest::newRow("cross-coupled, trials at 0") << RotorAcoplado;
    // Non-zero trial angles test that the trial phase is removed from the coefficients. The new
    // unbalances make the correction differ from the first row's.
    Rotor angulos = RotorAcoplado;
    angulos.u1 = Polar(0.8, 123);
    angulos.u2 = Polar(4.5, 17);
    angulos.th1 = 30;
    angulos.th2 = 300;
    QTest::newRow("trial angles 30 and 300") << angulos;
    // Coefficients of order 1e-3 per milligram with trials of hundreds of milligrams. This checks
    // that small coefficients and large masses keep their accuracy.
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

void TestInfluencia::doisPlanosCancelaVibracao()
{
    QFETCH(Rotor, rotor);
    const TISO1940 iso = Rotor10kg3000rpm();
    const EntradasCalibracao e = Calibracao(rotor);
    EstadoInfluencia estado;

    auto verificaCancela = [&](const ResultadoCorrecao &r, Complexo u1, Complexo u2) {
        QCOMPARE(r.Tipo, Desfecho::Publicado);
        const Complexo c1 = Correcao(r.Planos[0]);
        const Complexo c2 = Correcao(r.Planos[1]);
        // The reference level is the larger of the two original vibrations. Both residuals must
        // fall below 2e-5 of it.
        const double antes =
            std::max(std::abs(Plano1(rotor, u1, u2)), std::abs(Plano2(rotor, u1, u2)));
        const double depois1 = std::abs(Plano1(rotor, u1 + c1, u2 + c2));
        const double depois2 = std::abs(Plano2(rotor, u1 + c1, u2 + c2));
        const double tolerancia = 2e-5 * antes; // float readings and results
        QVERIFY2(
            depois1 <= tolerancia && depois2 <= tolerancia,
            qPrintable(QStringLiteral("left %1 %2 of %3").arg(depois1).arg(depois2).arg(antes)));
        // Beyond cancelling the vibration, the plane-1 correction must also equal −u1 itself. The
        // tolerance grows a little with u2 because of the cross-coupling.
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

void TestInfluencia::determinanteNuloMantemMatriz_data()
{
    QTest::addColumn<int>("caso");
    QTest::newRow("both trial runs read the same") << 0;
    QTest::newRow("no trial effect at all") << 1;
    QTest::newRow("a reading out of float range") << 2;
}

void TestInfluencia::determinanteNuloMantemMatriz()
{
    QFETCH(int, caso);
    const TISO1940 iso = Rotor10kg3000rpm();
    const EntradasCalibracao boa = Calibracao(RotorAcoplado);
    EstadoInfluencia estado;
    CalculaInfluencia2Planos(estado, boa, iso);
    // A copy of the state taken after a good calibration. The failed recalibration must leave
    // B11..B22 exactly as here.
    const EstadoInfluencia antes = estado;
    const TVetor l1{3, 75};
    const TVetor l2{1.5f, 200};
    // The correction the kept matrix gives for readings l1, l2. Later the failed calibration's run
    // without trial mass uses the same readings and must reproduce it.
    const ResultadoCorrecao esperado = Corrige2Planos(estado, l1, l2, boa, iso);

    EntradasCalibracao singular = boa;
    singular.O1 = l1;
    singular.O2 = l2;
    // Case 0: both trial runs copy plane 1's trial readings, so the two columns of effects are
    // equal and the determinant is zero.
    singular.R12 = singular.R11;
    singular.R22 = singular.R21;
    if (caso == 1) {
        // Case 1: every trial run equals the run without trial mass, so all four effects are zero.
        singular.R11 = singular.R12 = singular.O1;
        singular.R21 = singular.R22 = singular.O2;
    } else if (caso == 2) {
        singular = boa;
        singular.O1 = l1;
        singular.O2 = l2;
        // Case 2: one infinite amplitude. The entries that follow from it are not finite and must
        // not replace the stored matrix.
        singular.R21.Amp = std::numeric_limits<float>::infinity();
    }
    const ResultadoCorrecao r = CalculaInfluencia2Planos(estado, singular, iso);
    // The four pairs are compared in both their real and imaginary parts.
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

void TestInfluencia::semCalibracaoMassaZeroNoAnguloDeProva_data()
{
    QTest::addColumn<float>("th1");
    QTest::addColumn<float>("th2");
    QTest::addColumn<float>("fase1");
    QTest::addColumn<float>("fase2");
    QTest::newRow("trials at 0") << 0.0f << 0.0f << 0.0f << 0.0f;
    QTest::newRow("trials at 30 and 200") << 30.0f << 200.0f << 30.0f << 200.0f;
    QTest::newRow("angles wrapped once") << -30.0f << 400.0f << 330.0f << 40.0f;
}

void TestInfluencia::semCalibracaoMassaZeroNoAnguloDeProva()
{
    QFETCH(float, th1);
    QFETCH(float, th2);
    QFETCH(float, fase1);
    QFETCH(float, fase2);
    const TISO1940 iso = Rotor10kg3000rpm();
    // Coefficients were never computed for this state, as when inputs come from a saved file. The
    // expected correction is then 0 g at the trial angle.
    EntradasCalibracao e = Calibracao(RotorAcoplado); // as if opened from a file
    // Angles outside [0, 360) are folded once: −30° gives 330° and 400° gives 40°.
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

void TestInfluencia::anguloDaCorrecao_data()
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

void TestInfluencia::anguloDaCorrecao()
{
    QFETCH(double, re);
    QFETCH(double, im);
    QFETCH(float, angulo);
    EstadoInfluencia estado;
    // The state is built by hand: B11 is the only coefficient, and the last reading 1 at 0° makes
    // W equal B11.
    estado.B11 = {re, im};
    estado.UltimaLeitura1 = {1.0, 0.0};
    EntradasCalibracao e;
    e.Peso1 = 3;
    e.Angulo1 = 20;
    const ResultadoCorrecao r = CalculaCorrecao2Planos(estado, e, Rotor10kg3000rpm());
    QVERIFY2(Perto(r.Planos[0].Angulo, angulo, 1e-4),
             qPrintable(QString::number(r.Planos[0].Angulo)));
    // Mass = trial mass × |W|, so B11 = (−1, −1) gives 3·√2 g.
    QVERIFY(Perto(r.Planos[0].Gramas, 3 * std::hypot(re, im), 1e-5));
}

void TestInfluencia::umPlanoMassaForaDeAlcance()
{
    // A trial effect so small that the mass overflows a float: nothing is
    // published, as for a zero effect.
    EstadoInfluencia estado;
    estado.EfeitoAmp = 1e-30f;
    estado.VetorInicial = {10, 0};
    // 1e10 g over an effect of 1e-30 exceeds the float range. The zero reading is included because
    // it may take a different route in the code.
    const EntradasCalibracao e = UmPlano(1, {10, 0}, {10, 0}, 1e10f, 0);
    // Both readings must end as EfeitoNulo, the same outcome as a true zero effect.
    for (const TVetor v : {TVetor{1000, 0}, TVetor{0, 0}}) {
        const ResultadoCorrecao r = Corrige1Plano(estado, v, e, Rotor10kg3000rpm());
        QCOMPARE(r.Tipo, Desfecho::EfeitoNulo);
        QVERIFY(NadaPublicado(r));
    }
}

void TestInfluencia::limiteDeCoerencia_data()
{
    QTest::addColumn<float>("peso1");
    QTest::addColumn<float>("raioCorrecao2");
    QTest::addColumn<bool>("coerente");
    QTest::newRow("normal") << 1.0f << 0.0f << true;
    // Each bad row breaks only one input: an enormous trial mass, a near-zero correction radius
    // (which inflates the displayed mass), or NaN.
    QTest::newRow("huge mass in plane 1") << 1e12f << 0.0f << false;
    QTest::newRow("tiny correction radius in plane 2") << 1.0f << 1e-12f << false;
    QTest::newRow("trial mass not a number")
        << std::numeric_limits<float>::quiet_NaN() << 0.0f << false;
}

void TestInfluencia::limiteDeCoerencia()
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
    // Only the correction step runs with the bad input. The coefficients come from the clean
    // calibration above.
    const ResultadoCorrecao r = CalculaCorrecao2Planos(estado, e, iso);

    TValores gramas, fase, gmm, isog;
    // Sentinels in Gmm and ISOG for both 1-based plane slots. An incoherent result has to
    // overwrite them, not leave them.
    gmm.Final[1] = gmm.Final[2] = 7;
    isog.Final[1] = isog.Final[2] = 8;
    AplicaResultado(r, gramas, fase, gmm, isog);
    if (coerente) {
        QCOMPARE(r.Tipo, Desfecho::Publicado);
        QVERIFY(r.Planos[0].FasePublicada && r.Planos[1].FasePublicada);
        QVERIFY(r.Planos[0].AmplitudePublicada && r.Planos[1].AmplitudePublicada);
        // With the other inputs fixed, plane 1's mass grows in proportion to the trial mass: about
        // 3 g per gram of trial.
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
            // Invalido must be set and neither part published, for both planes, even when only one
            // plane's input is bad.
            QVERIFY(pub.Invalido && !pub.FasePublicada && !pub.AmplitudePublicada);
            for (const TValores *v : {&gramas, &fase, &gmm, &isog})
                QVERIFY(std::isnan(v->Final[p]));
        }
    }
}

void TestInfluencia::caminhoUmPlano_data()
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
    QTest::newRow("offset in the adjustment") << 1 << true << false << false << 2.0f << 270.0f;
    QTest::newRow("offset in the initial residual") << 1 << false << true << true << 2.0f << 270.0f;
    QTest::newRow("residual switched off") << 1 << false << true << false << 2.5f << 233.1301f;
    QTest::newRow("bearing 2 adjustment") << 2 << true << false << false << 2.0f << 270.0f;
    QTest::newRow("bearing 2 residual") << 2 << false << true << true << 2.0f << 270.0f;
}

void TestInfluencia::caminhoUmPlano()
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
    // The reading is stored as amplitude and phase of the summed vector, 5 at atan2(4, 3).
    const TVetor leitura{5, 53.130102f}; // (4, 90°) + (3, 0°)
    const TVetor outraLeitura{50, 10};   // the other plane's reading plays no part
    VetoresReferencia referencia;
    OpcoesCorrecao opcoes;
    opcoes.UsarResidualInicial = usarResidual;
    if (ajuste)
        (mancal == 1 ? opcoes.Ajuste1 : opcoes.Ajuste2) = deslocamento;
    if (residual)
        (mancal == 1 ? referencia.VetorRI1 : referencia.VetorRi2) = deslocamento;

    const TVetor p1 = mancal == 1 ? leitura : outraLeitura;
    const TVetor p2 = mancal == 2 ? leitura : outraLeitura;
    const ResultadoCorrecao r = CorrigeLeitura(estado, referencia, opcoes, p1, p2, e, iso);
    QCOMPARE(r.Tipo, Desfecho::Publicado);
    const PublicacaoPlano &p = r.Planos[mancal - 1];
    QVERIFY2(Perto(p.Gramas, gramas, 1e-5), qPrintable(QString::number(p.Gramas)));
    QVERIFY2(Perto(p.Angulo, fase, 1e-3), qPrintable(QString::number(p.Angulo)));
    // 2 − mancal indexes the other plane: 1 for bearing 1 and 0 for bearing 2.
    QVERIFY(!r.Planos[2 - mancal].FasePublicada);
    // The adjustment in use is kept; a plane without one keeps its old vector.
    const TVetor guardado = mancal == 1 ? referencia.VetorAjuste1 : referencia.VetorAjuste2;
    // The adjustment used is written back into the reference vectors. Without an adjustment the
    // vector keeps its default, expected here to have amplitude 0.
    QCOMPARE(guardado.Amp, ajuste ? 3.0f : 0.0f);
}

void TestInfluencia::caminhoDoisPlanosComAjusteEResidual()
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
    // A decoy that the call must overwrite with the adjustment in use.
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
    QVERIFY(std::abs(Correcao(r.Planos[0]) + rotor.u1) < 1e-4 * std::abs(rotor.u1));
    QVERIFY(std::abs(Correcao(r.Planos[1]) + rotor.u2) < 1e-4 * std::abs(rotor.u2));
    // Ajuste1 and Ajuste2 are read through ->, so the options hold them as optional values. The
    // stored reference vector must match them after the call.
    QCOMPARE(referencia.VetorAjuste1.Amp, opcoes.Ajuste1->Amp);
    QCOMPARE(referencia.VetorAjuste2.Fase, opcoes.Ajuste2->Fase);
}

// The test needs no QApplication instance, so the appless main runs the slots directly.
QTEST_APPLESS_MAIN(TestInfluencia)
#include "tst_influencia.moc"
