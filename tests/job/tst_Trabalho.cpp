// The job model on its own: the calibration finish against a rotor built
// apart from the code, and what the reading path writes into the record.
#include "balance/RotorInfluencia.h"
#include "job/DadosValorFinal.h"
#include "job/FinalizaCalibracao.h"
#include "job/Trabalho.h"

#include <QTest>
#include <cmath>

using namespace BancoInfluencia;

namespace {

QString Texto(double x)
{
    return QString::number(x, 'f', 6);
}

// The record an operator would have after the three runs on this rotor.
TRegistroCalibra RegistroDe(const Rotor &rotor, bool doisPlanos = true, bool mancal1 = true)
{
    const EntradasCalibracao e = Calibracao(rotor);
    TRegistroCalibra r;
    r.PesoRotor = QStringLiteral("10");
    r.RPMTrabalho = QStringLiteral("3000");
    r.ClasseISOG = QStringLiteral("6,3");
    r.DoisPlanos = doisPlanos;
    r.Mancal1 = mancal1;
    r.A1SM = Texto(e.O1.Amp), r.F1SM = Texto(e.O1.Fase);
    r.A2SM = Texto(e.O2.Amp), r.F2SM = Texto(e.O2.Fase);
    r.A1M1 = Texto(e.R11.Amp), r.F1M1 = Texto(e.R11.Fase);
    r.A2M1 = Texto(e.R21.Amp), r.F2M1 = Texto(e.R21.Fase);
    r.A1M2 = Texto(e.R12.Amp), r.F1M2 = Texto(e.R12.Fase);
    r.A2M2 = Texto(e.R22.Amp), r.F2M2 = Texto(e.R22.Fase);
    r.PesoM1 = Texto(rotor.m1), r.AnguloM1 = Texto(rotor.th1), r.RaioM1 = QStringLiteral("100");
    r.PesoM2 = Texto(rotor.m2), r.AnguloM2 = Texto(rotor.th2), r.RaioM2 = QStringLiteral("100");
    return r;
}

const Rotor kRotor{Polar(0.8, 20),
                   Polar(0.3, 100),
                   Polar(0.25, 250),
                   Polar(0.9, 10),
                   Polar(6, 40),
                   Polar(3, 200),
                   5.0f,
                   0.0f,
                   5.0f,
                   90.0f};

// The correction plane p shows, as a complex mass.
Complexo Mostrada(const TDadosCorrecao &d, int p)
{
    return Polar(d.Gramas.Final[p], d.Fase.Final[p]);
}

} // namespace

class TestTrabalho : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // "mili gramas" switched mid-job: the masses held, the initial value
    // taken before above all, read in the new unit; grades and angles stay.
    void unidadeDeMassaMudaNoMeioDoTrabalho()
    {
        TTrabalho t;
        t.DefineCalibracao(RegistroDe(kRotor));
        QCOMPARE(FinalizaCalibracao(t).Fim, TFimCalibracao::Concluida);
        TDadosCorrecao &d = t.Dados();
        d.Gramas.Inicial = d.Gramas.Final;
        d.gmm.Inicial = d.gmm.Final;
        const TDadosCorrecao antes = d;
        QVERIFY(antes.Incerteza[0] && antes.Gramas.Inicial[1] > 0.0f);

        t.MudaUnidadeMassa(true);
        for (int p = 1; p <= 2; ++p) {
            for (auto valores : {&TDadosCorrecao::Gramas, &TDadosCorrecao::gmm}) {
                QCOMPARE((d.*valores).Inicial[p], 1000.0f * (antes.*valores).Inicial[p]);
                QCOMPARE((d.*valores).Final[p], 1000.0f * (antes.*valores).Final[p]);
                QCOMPARE((d.*valores).Ideal[p], 1000.0f * (antes.*valores).Ideal[p]);
            }
            QCOMPARE(d.ISOG.Inicial[p], antes.ISOG.Inicial[p]);
            QCOMPARE(d.Fase.Final[p], antes.Fase.Final[p]);
            QCOMPARE(d.Incerteza[p - 1]->Gramas, 1000.0f * antes.Incerteza[p - 1]->Gramas);
            QCOMPARE(d.Incerteza[p - 1]->Graus, antes.Incerteza[p - 1]->Graus);
        }
        t.MudaUnidadeMassa(false);
        QVERIFY(std::abs(d.Gramas.Inicial[1] - antes.Gramas.Inicial[1]) <=
                1e-6f * antes.Gramas.Inicial[1]);
    }

    // A sound two-plane calibration: the job takes the coefficients, and
    // each plane's correction undoes the rotor's own unbalance.
    void finalizaDoisPlanos()
    {
        TTrabalho t;
        t.DefineCalibracao(RegistroDe(kRotor));
        const TFinalizacao f = FinalizaCalibracao(t);
        QCOMPARE(f.Fim, TFimCalibracao::Concluida);
        QVERIFY(!f.Mensagem);
        const TDadosCorrecao &d = t.Dados();
        QVERIFY(std::abs(Mostrada(d, 1) + kRotor.u1) < 1e-3);
        QVERIFY(std::abs(Mostrada(d, 2) + kRotor.u2) < 1e-3);
        for (int p = 1; p <= 2; ++p) {
            QVERIFY(d.Incerteza[p - 1] && d.Incerteza[p - 1]->Gramas >= 0.0f);
            QVERIFY(d.ISOG.Inicial[p] > 0.0f);
            QCOMPARE(d.gmm.Inicial[p], 100.0f * d.Gramas.Final[p]);
            // The correction radius followed the trial radius.
            QCOMPARE(d.RaioCorrecao[p], 100.0f);
        }
    }

    // "Valor final" takes the whole job: the rotor data as typed, the ISO
    // residuals, the results as shown (uncertainty and details too), who,
    // when and the vibration before and after, the trial runs.
    void valorFinalLevaOTrabalho()
    {
        TTrabalho t;
        TRegistroCalibra r = RegistroDe(kRotor);
        r.PesoRotor = QStringLiteral("020");
        r.RaioM2 = QStringLiteral("100,5");
        r.Mg = true;
        r.Nome = QStringLiteral("Usina Norte");
        r.Peca = QStringLiteral("Bomba-01");
        r.Operador = QStringLiteral("Ana");
        r.DivM2 = QStringLiteral("12");
        r.Campos[0] = {QStringLiteral("TAG"), QStringLiteral("EX-3")};
        r.Campos[1] = {QStringLiteral("Lote"), QString()}; // left empty: not in the report
        r.Campos[5] = {QStringLiteral(" OS "), QStringLiteral(" 117 ")};
        t.DefineCalibracao(r);
        QCOMPARE(FinalizaCalibracao(t).Fim, TFimCalibracao::Concluida);
        t.Dados().Detalhes.Estatico = QStringLiteral("Estático: 1,58 mg a 18 graus");
        // At the calibration's finish the run without trial mass stands for
        // the vibration before, whatever the last trial run left in the
        // average; once a reading has been shown, that reading.
        const auto semLeitura = VibracaoValorInicial(t, {});
        QVERIFY(semLeitura[0] && semLeitura[1]);
        QVERIFY(std::abs(semLeitura[1]->Amp - Calibracao(kRotor).O2.Amp) < 1e-4);
        const auto naProva = VibracaoValorInicial(t, {TVetor{5.0f, 40.0f}, std::nullopt});
        QCOMPARE(naProva[0]->Amp, semLeitura[0]->Amp);
        t.DefineCorrecaoDaCalibracao(false); // the reading path showed a reading
        const auto lida = VibracaoValorInicial(t, {TVetor{5.0f, 40.0f}, std::nullopt});
        QCOMPARE(lida[0]->Amp, 5.0f);
        QCOMPARE(lida[1]->Amp, semLeitura[1]->Amp);
        const QDateTime antes(QDate(2026, 12, 13), QTime(9, 0));
        t.RegistraValorInicial({antes, {TVetor{5.0f, 40.0f}, std::nullopt}});

        const QDateTime agora(QDate(2026, 12, 13), QTime(9, 40));
        const TDadosBalanceamento d =
            DadosValorFinal(t, {agora, {TVetor{0.5f, 100.0f}, TVetor{0.2f, 10.0f}}, 1480.0f});
        QCOMPARE(d.PesoRotor, QStringLiteral("020"));
        QCOMPARE(d.ClasseISOG, QStringLiteral("6,3"));
        QCOMPARE(d.RPMTrabalho, QStringLiteral("3000"));
        QCOMPARE(d.Raio2, QStringLiteral("100,5"));
        QVERIFY(d.Miligramas && !d.UmPlano);
        QCOMPARE(d.RPMBalanceamento, 1480.0f);
        QCOMPARE(d.ResidualRotorKg, t.Iso().ResidualRotorGmmKg());
        QCOMPARE(d.ResidualporPlano, t.Iso().ResidualPlanoPorPlanoGmm());
        for (int p = 1; p <= 2; ++p) {
            QCOMPARE(d.Gramas.Final[p], t.Dados().Gramas.Final[p]);
            QCOMPARE(d.ISOG.Inicial[p], t.Dados().ISOG.Inicial[p]);
            QCOMPARE(d.Incerteza[p - 1].has_value(), t.Dados().Incerteza[p - 1].has_value());
        }
        QCOMPARE(d.Detalhes.Estatico, t.Dados().Detalhes.Estatico);
        const TCertificado &c = d.Certificado;
        QCOMPARE(c.Cliente, QStringLiteral("Usina Norte"));
        QCOMPARE(c.Peca, QStringLiteral("Bomba-01"));
        QCOMPARE(c.Operador, QStringLiteral("Ana"));
        QCOMPARE(c.DataInicial, antes);
        QCOMPARE(c.DataFinal, agora);
        QVERIFY(c.VibracaoAntes[0] && !c.VibracaoAntes[1]);
        QCOMPARE(c.VibracaoDepois[1]->Amp, 0.2f);
        QCOMPARE(c.Prova[1].Raio, QStringLiteral("100,5"));
        QCOMPARE(c.Prova[1].Divisoes, QStringLiteral("12"));
        QCOMPARE(c.Campos,
                 (QList<QPair<QString, QString>>{{QStringLiteral("TAG"), QStringLiteral("EX-3")},
                                                 {QStringLiteral("OS"), QStringLiteral("117")}}));
    }

    // The second trial run repeats the first (the mass left in plane 1):
    // refused, with no coefficient kept from an earlier calibration and no
    // result for either plane.
    void recusaNaoGuardaNadaAnterior()
    {
        TTrabalho t;
        t.DefineCalibracao(RegistroDe(kRotor));
        QCOMPARE(FinalizaCalibracao(t).Fim, TFimCalibracao::Concluida);

        TRegistroCalibra r = RegistroDe(kRotor);
        r.A1M2 = r.A1M1, r.F1M2 = r.F1M1, r.A2M2 = r.A2M1, r.F2M2 = r.F2M1;
        t.DefineCalibracao(r);
        const TFinalizacao f = FinalizaCalibracao(t);
        QCOMPARE(f.Fim, TFimCalibracao::Recusada);
        QVERIFY(f.Mensagem && !f.Mensagem->Erro);
        QVERIFY(f.Mensagem->Texto.contains(QStringLiteral("mesmo modo")));
        QVERIFY(f.AvisosProva.isEmpty());
        QVERIFY(!InfluenciaCalculada(t.Dados().Influencia));
        for (int p = 1; p <= 2; ++p) {
            QVERIFY(std::isnan(t.Dados().Gramas.Final[p]));
            QVERIFY(t.Dados().Incerteza[p - 1] && !t.Dados().Incerteza[p - 1]->Conhecida);
        }
    }

    // One plane at bearing 2: only that plane gets a correction and grade.
    void finalizaUmPlano()
    {
        TTrabalho t;
        t.DefineCalibracao(RegistroDe(kRotor, false, false));
        const TFinalizacao f = FinalizaCalibracao(t);
        QCOMPARE(f.Fim, TFimCalibracao::Concluida);
        QVERIFY(!t.Dados().Incerteza[0]);
        QVERIFY(t.Dados().Incerteza[1]);
        QCOMPARE(t.Dados().ISOG.Inicial[1], 0.0f);
        QVERIFY(t.Dados().ISOG.Inicial[2] > 0.0f);
    }

    // A completed average lands in the fields of the page on show; the
    // window's field change forgets the scatter on that signal, so the new
    // scatter is set after it.
    void vetorMedidoNaPagina()
    {
        TTrabalho t;
        t.DefinePagina(TPaginaCalibra::MassaPlano1);
        QList<std::pair<TCampoCalibra, TCampoCalibra>> sinais;
        connect(&t, &TTrabalho::VetorMedido, &t, [&](TCampoCalibra a, TCampoCalibra f) {
            sinais.append({a, f});
            t.DefineIncertezaVetor(TPaginaCalibra::MassaPlano1, 2, std::nullopt);
        });
        TIncertezaVetor c;
        c.Fixa = {0.01, 0.02, 0.0};
        t.RegistraVetorMedido(2, QStringLiteral("9,5"), QStringLiteral("211"), c);
        QCOMPARE(t.Calibracao().A2M1, QStringLiteral("9,5"));
        QCOMPARE(t.Calibracao().F2M1, QStringLiteral("211"));
        QCOMPARE(sinais.size(), 1);
        QCOMPARE(sinais[0].first, TCampoCalibra::A2M1);
        QVERIFY(t.Calibracao().Incertezas.Vetores[TIncertezasCalibracao::R21]);
        // An operator's change of the record keeps the measured scatter.
        TRegistroCalibra r = t.Calibracao();
        r.Incertezas = {};
        t.DefineCalibracao(r);
        QVERIFY(t.Calibracao().Incertezas.Vetores[TIncertezasCalibracao::R21]);

        // No reading page: nothing is written.
        t.DefinePagina(TPaginaCalibra::ISO);
        t.RegistraVetorMedido(1, QStringLiteral("1"), QStringLiteral("2"), std::nullopt);
        QCOMPARE(sinais.size(), 1);
    }

    // The correction radius follows the trial radius until the operator
    // picks another.
    void raioProposto()
    {
        TTrabalho t;
        t.PropoeRaioCorrecao(1, 100.0f);
        QCOMPARE(t.Dados().RaioCorrecao[1], 100.0f);
        t.PropoeRaioCorrecao(1, 120.0f);
        QCOMPARE(t.Dados().RaioCorrecao[1], 120.0f);
        t.Dados().RaioCorrecao[1] = 150.0f; // "Raio de Correção"
        t.PropoeRaioCorrecao(1, 90.0f);
        QCOMPARE(t.Dados().RaioCorrecao[1], 150.0f);
        QCOMPARE(t.Dados().RaioCorrecao[2], 0.0f);
    }
};

QTEST_GUILESS_MAIN(TestTrabalho)
#include "tst_Trabalho.moc"
