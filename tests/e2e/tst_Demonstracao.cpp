// The demonstration calibration that scripts/run opens beside the simulator:
// made for the simulator's own rotor, so a first-time operator sees true
// corrections at once. Regenerate it after changing the simulated rotor with
//   MV_REGRAVA_DEMONSTRACAO=1 ctest -R tst_Demonstracao
#include "BancadaTrabalho.h"
#include "calibration/ArquivoCalibracao.h"

#include <QProcessEnvironment>

namespace {

const QString kArquivo = QStringLiteral(MV_DEMONSTRACAO);
constexpr int LeiturasDispersao = 20;

// What a noiseless calibration of the simulated rotor gives: grade 6.3 for a
// 10 kg rotor at 1500 RPM, 5 g trial masses at 0 degrees on a 100 mm radius.
TRegistroCalibra RegistroDoRotor()
{
    TRotorModelo rotor{[] {
        TRotorModelo::Parametros p = TRotorModelo::ParametrosPadrao();
        p.Ruido = 0;
        return p;
    }()};
    // As an operator's file from a comma locale holds them.
    const auto amplitude = [](double a) { return QString::number(a, 'f', 2).replace(u'.', u','); };
    const auto fase = [](double f) { return QString::number(std::lround(f) % 360); };
    TRegistroCalibra r;
    r.Iso = true;
    r.ClasseISOG = QStringLiteral("6,3");
    r.PesoRotor = QStringLiteral("10");
    r.RPMTrabalho = QStringLiteral("1500");
    r.Medias = 2; // "3" readings per average
    r.DoisPlanos = true;
    r.RPMRef = float(Rpm);
    r.Nome = QStringLiteral("Demonstração");
    r.Peca = QStringLiteral("Rotor do simulador MV330");
    r.Obs = QStringLiteral(
        "Calibração feita para o rotor do simulador da interface.\n"
        "Coloque massas no simulador (massa 1 2 90), pressione \"Refazer Medidas\" e "
        "veja a correção mudar.");
    const TLeituraRotor sm = rotor.LeituraSemRuido(Rpm);
    r.A1SM = amplitude(sm.Amp1), r.F1SM = fase(sm.Fase1);
    r.A2SM = amplitude(sm.Amp2), r.F2SM = fase(sm.Fase2);
    rotor.AdicionaMassa(1, MassaProva, 0);
    const TLeituraRotor m1 = rotor.LeituraSemRuido(Rpm);
    r.A1M1 = amplitude(m1.Amp1), r.F1M1 = fase(m1.Fase1);
    r.A2M1 = amplitude(m1.Amp2), r.F2M1 = fase(m1.Fase2);
    rotor.LimpaMassas();
    rotor.AdicionaMassa(2, MassaProva, 0);
    const TLeituraRotor m2 = rotor.LeituraSemRuido(Rpm);
    r.A1M2 = amplitude(m2.Amp1), r.F1M2 = fase(m2.Fase1);
    r.A2M2 = amplitude(m2.Amp2), r.F2M2 = fase(m2.Fase2);
    for (QString *campo : {&r.PesoM1, &r.PesoM2})
        *campo = QString::number(MassaProva);
    for (QString *campo : {&r.AnguloM1, &r.AnguloM2})
        *campo = QStringLiteral("0");
    for (QString *campo : {&r.RaioM1, &r.RaioM2})
        *campo = QString::number(RaioProva);
    for (QString *campo : {&r.DivM1, &r.DivM2})
        *campo = QStringLiteral("8");

    // Averages of 20 readings at the simulator's own noise, and the fields'
    // rounding, as a calibration measured on it keeps them: the main window
    // shows how sure the demonstration's corrections are.
    const double ruido = TRotorModelo::ParametrosPadrao().Ruido;
    const auto dispersao = [ruido](const QString &amplitude, const QString &fase) {
        TIncertezaVetor v;
        v.N = LeiturasDispersao;
        v.M2xx = v.M2yy = (v.N - 1) * ruido * ruido;
        v.Fixa = CovarianciaArredondamento(
            {QString(amplitude).replace(u',', u'.').toFloat(), fase.toFloat()});
        return v;
    };
    using V = TIncertezasCalibracao;
    r.Incertezas.Vetores[V::O1] = dispersao(r.A1SM, r.F1SM);
    r.Incertezas.Vetores[V::O2] = dispersao(r.A2SM, r.F2SM);
    r.Incertezas.Vetores[V::R11] = dispersao(r.A1M1, r.F1M1);
    r.Incertezas.Vetores[V::R21] = dispersao(r.A2M1, r.F2M1);
    r.Incertezas.Vetores[V::R12] = dispersao(r.A1M2, r.F1M2);
    r.Incertezas.Vetores[V::R22] = dispersao(r.A2M2, r.F2M2);
    return r;
}

} // namespace

class TestDemonstracao : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The file in the repository is the simulated rotor's calibration.
    void arquivoDoRotorSimulado()
    {
        const TRegistroCalibra esperado = RegistroDoRotor();
        if (QProcessEnvironment::systemEnvironment().contains(
                QStringLiteral("MV_REGRAVA_DEMONSTRACAO"))) {
            QFile::remove(kArquivo);
            QString erro;
            QVERIFY2(SalvaArquivoCalibracao(kArquivo, esperado, &erro), qPrintable(erro));
        }
        const TRegistroCalibra lido = CarregaArquivoCalibracao(kArquivo);
        QCOMPARE(lido.Nome, esperado.Nome);
        QCOMPARE(lido.RPMRef, esperado.RPMRef);
        const QList<std::pair<QString, QString>> campos = {
            {lido.A1SM, esperado.A1SM}, {lido.F1SM, esperado.F1SM}, {lido.A2SM, esperado.A2SM},
            {lido.F2SM, esperado.F2SM}, {lido.A1M1, esperado.A1M1}, {lido.F1M1, esperado.F1M1},
            {lido.A2M1, esperado.A2M1}, {lido.F2M1, esperado.F2M1}, {lido.A1M2, esperado.A1M2},
            {lido.F1M2, esperado.F1M2}, {lido.A2M2, esperado.A2M2}, {lido.F2M2, esperado.F2M2}};
        for (const auto &[arquivo, rotor] : campos)
            QCOMPARE(ValorNumerico(arquivo), ValorNumerico(rotor));
        // With the readings' scatter, so the corrections come with their interval.
        for (const std::optional<TIncertezaVetor> &v : lido.Incertezas.Vetores)
            QVERIFY(v && v->N == LeiturasDispersao && v->M2xx > 0.0);
    }

    // Started as scripts/run starts it: the status pane first says what to
    // do; with the demonstration opened and finished, the corrections take
    // off the simulated rotor's own unbalance.
    void corrigeORotorSimulado()
    {
        TBancadaTrabalho b;
        QVERIFY(b.Pasta.isValid());
        QVERIFY(b.IniciaSimulador());
        b.CriaPrograma();
        const TControlesPrincipal semArquivo(b.App->Principal());
        QCOMPARE(semArquivo.StatusPaneMess->text(),
                 QStringLiteral("Sem calibração: pressione Calibração"));
        QVERIFY(b.Conecta());
        QVERIFY(b.RotorAssentado());
        QCOMPARE(semArquivo.StatusPaneMess->text(),
                 QStringLiteral("Sem calibração: pressione Calibração"));
        b.App.reset();

        QVERIFY(b.AbreComCalibracao(QStringLiteral("Demo.ini"), kArquivo));
        const TControlesPrincipal ctl(b.App->Principal());
        // The calibration opened, the request to make one is gone (the speed's
        // verdict may already stand there: the program looks for the
        // interface as it starts).
        QVERIFY2(ctl.StatusPaneMess->text() !=
                     QStringLiteral("Sem calibração: pressione Calibração"),
                 qPrintable(ctl.StatusPaneMess->text()));
        QVERIFY(b.FinalizaCalibracao());
        QVERIFY(b.Conecta());
        QVERIFY(b.Remede());
        QCOMPARE(ctl.StatusPaneMess->text(), QStringLiteral("Rotação OK"));
        for (int p : {1, 2})
            QVERIFY2(Proximo(b.Correcao(p), -b.Resto(p)), Compara(b.Correcao(p), -b.Resto(p)));
    }
};

QTEST_MAIN(TestDemonstracao)
#include "tst_Demonstracao.moc"
