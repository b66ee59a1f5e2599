// The interface simulator: its rotor model on its own, its line format and
// commands, and readings carried end to end over a pseudo-terminal.
#include "AuxiliaresLink.h"
#include "ComandoSimulador.h"
#include "LinhasInterface.h"
#include "RotorModelo.h"
#include "link/Comandos.h"
#include "link/ValorCampo.h"

#include <complex>
#include <numbers>

namespace {

// Generous and polled: a loaded machine must not fail a sound link.
constexpr int Prazo = 20000;

using Complexo = std::complex<double>;

Complexo Vetor(double amp, double fase)
{
    return TRotorModelo::Polar(amp, fase);
}

float Valor(const QString &texto)
{
    float v = -1;
    if (!LeValorCampo(texto, v))
        qWarning() << "valor nao converte:" << texto;
    return v;
}

} // namespace

class TstSimulador : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void massaNumPlanoMudaOsDois_data();
    void massaNumPlanoMudaOsDois();
    void correcaoExataAnulaVibracao();
    void amplitudeComQuadradoDaRotacao();
    void sementeReproduz();
    void formatoDasLinhas();
    void comandos_data();
    void comandos();

    void leiturasDePontaAPonta_data();
    void leiturasDePontaAPonta();
    void relesELixoPeloSimulador();
    void linhasPartidasELongasPelaPorta();
};

void TstSimulador::massaNumPlanoMudaOsDois_data()
{
    QTest::addColumn<int>("plano");
    QTest::newRow("plano 1") << 1;
    QTest::newRow("plano 2") << 2;
}

void TstSimulador::massaNumPlanoMudaOsDois()
{
    QFETCH(int, plano);
    TRotorModelo rotor;
    const TLeituraRotor antes = rotor.LeituraSemRuido(1500);
    QVERIFY(rotor.AdicionaMassa(plano, 4.0, 120.0));
    const TLeituraRotor depois = rotor.LeituraSemRuido(1500);
    const Complexo d1 = Vetor(depois.Amp1, depois.Fase1) - Vetor(antes.Amp1, antes.Fase1);
    const Complexo d2 = Vetor(depois.Amp2, depois.Fase2) - Vetor(antes.Amp2, antes.Fase2);
    // Both planes feel it, each through its own influence coefficient.
    const auto &h = rotor.Params().Influencia;
    QVERIFY(std::abs(d1 - h[0][plano - 1] * Vetor(4.0, 120.0)) < 1e-9);
    QVERIFY(std::abs(d2 - h[1][plano - 1] * Vetor(4.0, 120.0)) < 1e-9);
    QVERIFY(std::abs(d1) > 0.5 && std::abs(d2) > 0.5);

    // Taking the same mass away restores the rotor.
    QVERIFY(rotor.AdicionaMassa(plano, -4.0, 120.0));
    const TLeituraRotor volta = rotor.LeituraSemRuido(1500);
    QVERIFY(qAbs(volta.Amp1 - antes.Amp1) < 1e-9 && qAbs(volta.Amp2 - antes.Amp2) < 1e-9);
    QVERIFY(!rotor.AdicionaMassa(3, 1.0, 0.0));
}

void TstSimulador::correcaoExataAnulaVibracao()
{
    // Masses opposite to the unbalance of each plane leave nothing to measure:
    // what a two-plane balancing of this rotor must arrive at.
    TRotorModelo rotor;
    for (int p = 1; p <= 2; ++p) {
        const Complexo u = rotor.DesbalanceamentoTotal(p);
        rotor.AdicionaMassa(p, std::abs(u), std::arg(u) * 180.0 / std::numbers::pi + 180.0);
    }
    const TLeituraRotor l = rotor.LeituraSemRuido(1500);
    QVERIFY(l.Amp1 < 1e-9);
    QVERIFY(l.Amp2 < 1e-9);
}

void TstSimulador::amplitudeComQuadradoDaRotacao()
{
    TRotorModelo rotor;
    const TLeituraRotor nominal = rotor.LeituraSemRuido(1500);
    const TLeituraRotor metade = rotor.LeituraSemRuido(750);
    QCOMPARE(metade.Amp1, nominal.Amp1 / 4);
    QCOMPARE(metade.Amp2, nominal.Amp2 / 4);
    QCOMPARE(metade.Fase1, nominal.Fase1);
    QCOMPARE(rotor.LeituraSemRuido(0).Amp1, 0.0);
}

void TstSimulador::sementeReproduz()
{
    TRotorModelo::Parametros p = TRotorModelo::ParametrosPadrao();
    p.Semente = 42;
    TRotorModelo a(p), b(p);
    p.Semente = 43;
    TRotorModelo c(p);
    bool diferente = false;
    for (int i = 0; i < 20; ++i) {
        const TLeituraRotor la = a.Leitura(1500), lb = b.Leitura(1500), lc = c.Leitura(1500);
        QCOMPARE(la.Amp1, lb.Amp1);
        QCOMPARE(la.Fase2, lb.Fase2);
        diferente = diferente || la.Amp1 != lc.Amp1;
        // Noise is small beside the signal.
        QVERIFY(qAbs(la.Amp1 - a.LeituraSemRuido(1500).Amp1) < 0.2);
    }
    QVERIFY(diferente);
}

void TstSimulador::formatoDasLinhas()
{
    // The interface's format does not follow the computer's settings.
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
    QCOMPARE(LinhasLeitura({12.5, 270, 3, 359.96}, 1480.4, "\r"),
             QByteArray("A12.50\rB270.0\rC3.00\rD0.0\rE1480\r"));
    QCOMPARE(LinhaRotacao('G', 12345.6, "\r\n"), QByteArray("G12346\r\n"));
    QCOMPARE(LinhaRotacao('G', -3, "\r"), QByteArray("G0\r"));
}

void TstSimulador::comandos_data()
{
    QTest::addColumn<QString>("linha");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("plano");
    QTest::addColumn<double>("gramas");
    QTest::addColumn<double>("angulo");
    QTest::newRow("massa") << "massa 2 1,5 90" << int(TTipoComando::Massa) << 2 << 1.5 << 90.0;
    QTest::newRow("retira") << "retira 1 3 45.5" << int(TTipoComando::Massa) << 1 << -3.0 << 45.5;
    QTest::newRow("plano 3") << "massa 3 1 0" << int(TTipoComando::Invalido) << 0 << 0.0 << 0.0;
    QTest::newRow("massa negativa")
        << "massa 1 -1 0" << int(TTipoComando::Invalido) << 0 << 0.0 << 0.0;
    QTest::newRow("faltam argumentos")
        << "massa 1" << int(TTipoComando::Invalido) << 0 << 0.0 << 0.0;
    QTest::newRow("rpm") << "rpm 900" << int(TTipoComando::Rpm) << 0 << 0.0 << 0.0;
    QTest::newRow("rpm sem valor") << "rpm" << int(TTipoComando::Invalido) << 0 << 0.0 << 0.0;
    QTest::newRow("para0") << "para0" << int(TTipoComando::ParaComZero) << 0 << 0.0 << 0.0;
    QTest::newRow("F") << "F" << int(TTipoComando::Calibrar) << 0 << 0.0 << 0.0;
    QTest::newRow("linha") << "linha A1 2" << int(TTipoComando::Linha) << 0 << 0.0 << 0.0;
    QTest::newRow("vazia") << "   " << int(TTipoComando::Nenhum) << 0 << 0.0 << 0.0;
    QTest::newRow("desconhecido") << "voa" << int(TTipoComando::Invalido) << 0 << 0.0 << 0.0;
    QTest::newRow("sair") << "sair" << int(TTipoComando::Sair) << 0 << 0.0 << 0.0;
    QTest::newRow("balance") << "BALANCE" << int(TTipoComando::Balance) << 0 << 0.0 << 0.0;
    QTest::newRow("resultado") << "resultado" << int(TTipoComando::Resultado) << 0 << 0.0 << 0.0;
    QTest::newRow("resultado com argumento")
        << "resultado 1" << int(TTipoComando::Invalido) << 0 << 0.0 << 0.0;
}

void TstSimulador::comandos()
{
    QFETCH(QString, linha);
    QFETCH(int, tipo);
    QFETCH(int, plano);
    QFETCH(double, gramas);
    QFETCH(double, angulo);
    const TComando c = InterpretaComando(linha);
    QCOMPARE(int(c.Tipo), tipo);
    if (c.Tipo == TTipoComando::Massa) {
        QCOMPARE(c.Plano, plano);
        QCOMPARE(c.Gramas, gramas);
        QCOMPARE(c.Angulo, angulo);
    }
    if (c.Tipo == TTipoComando::Invalido)
        QVERIFY(!c.Erro.isEmpty());
    if (c.Tipo == TTipoComando::Linha)
        QCOMPARE(c.Texto, QStringLiteral("A1 2"));
}

void TstSimulador::leiturasDePontaAPonta_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("pt_BR") << "pt_BR";
    QTest::newRow("en_US") << "en_US";
}

void TstSimulador::leiturasDePontaAPonta()
{
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    TBancada b;
    TSimuladorProcesso simulador;
    QVERIFY(simulador.Inicia(b.Pasta.path(), 9));
    b.Link.BuscaPorta();
    QTRY_COMPARE_WITH_TIMEOUT(b.Terminadas, QList<bool>{true}, Prazo);

    // Stable readings at the working speed.
    QTRY_VERIFY_WITH_TIMEOUT(b.Campos.ComLetra(u'E').size() >= 2, Prazo);
    const TLeituraRotor esperado = TRotorModelo().LeituraSemRuido(1500);
    QCOMPARE(Valor(b.Campos.ComLetra(u'E').last()), 1500.0f);
    QVERIFY(qAbs(Valor(b.Campos.ComLetra(u'A').last()) - esperado.Amp1) < 0.006);
    QVERIFY(qAbs(Valor(b.Campos.ComLetra(u'B').last()) - esperado.Fase1) < 0.06);
    QVERIFY(qAbs(Valor(b.Campos.ComLetra(u'C').last()) - esperado.Amp2) < 0.006);
    QVERIFY(qAbs(Valor(b.Campos.ComLetra(u'D').last()) - esperado.Fase2) < 0.06);

    // Spin-up: "G" lines up to the working speed, then readings. The start's
    // own spin-up may be over before the port opens, so the rotor is stopped
    // ("G" down to 0, then nothing) and started again while we listen.
    simulador.Comando("para");
    QTRY_VERIFY_WITH_TIMEOUT(b.Campos.ComLetra(u'G').contains("0"), Prazo);
    b.Campos.Campos.clear();
    simulador.Comando("parte");
    QTRY_VERIFY_WITH_TIMEOUT(b.Campos.ComLetra(u'E').size() >= 2, Prazo);
    const QStringList subida = b.Campos.ComLetra(u'G');
    QVERIFY2(subida.size() >= 2 && subida.last() == "1500", qPrintable(b.Campos.Campos.join(' ')));
    for (qsizetype i = 0; i < subida.size(); ++i) {
        QVERIFY2(b.Campos.Campos.at(i).startsWith(u'G'), qPrintable(b.Campos.Campos.join(' ')));
        QVERIFY(i == 0 || Valor(subida.at(i)) > Valor(subida.at(i - 1)));
    }
    QCOMPARE(Valor(b.Campos.ComLetra(u'E').last()), 1500.0f);

    // A trial mass in plane 1 moves both planes as the model says.
    simulador.Comando("massa 1 2 90");
    QVERIFY(simulador.EsperaSaida("ok massa"));
    TRotorModelo comMassa;
    comMassa.AdicionaMassa(1, 2, 90);
    const TLeituraRotor novo = comMassa.LeituraSemRuido(1500);
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(Valor(b.Campos.ComLetra(u'C').last()) - novo.Amp2) < 0.006,
                             Prazo);
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(Valor(b.Campos.ComLetra(u'A').last()) - novo.Amp1) < 0.006,
                             Prazo);

    // Half the speed: G lines, then a quarter of the amplitude.
    b.Campos.Campos.clear();
    simulador.Comando("rpm 750");
    QTRY_VERIFY_WITH_TIMEOUT(b.Campos.ComLetra(u'E').contains("750"), Prazo);
    QVERIFY(!b.Campos.ComLetra(u'G').isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(Valor(b.Campos.ComLetra(u'A').last()) - novo.Amp1 / 4) < 0.006,
                             Prazo);
}

void TstSimulador::relesELixoPeloSimulador()
{
    TBancada b;
    TSimuladorProcesso simulador;
    QVERIFY(simulador.Inicia(b.Pasta.path(), 9));
    b.Link.AtualizaListaPortas();
    b.Link.EscolhePorta(9);
    QTRY_COMPARE_WITH_TIMEOUT(b.Terminadas, QList<bool>{true}, Prazo);

    b.Link.EnviaComando(ComandoRele(true));
    QVERIFY(simulador.EsperaSaida("<- RELE1"));
    b.Link.EnviaComando(ComandoRele(false));
    QVERIFY(simulador.EsperaSaida("<- RELE0"));

    // Garbage and the calibration request among the readings: the readings go on.
    simulador.Comando("lixo");
    QVERIFY(simulador.EsperaSaida("ok lixo"));
    simulador.Comando("F");
    QTRY_VERIFY_WITH_TIMEOUT(b.Campos.Campos.contains("F=F"), Prazo);
    simulador.Comando("linha " + QByteArray(400, '9'));
    QVERIFY(simulador.EsperaSaida("ok linha"));
    const qsizetype antes = b.Campos.ComLetra(u'E').size();
    QTRY_VERIFY_WITH_TIMEOUT(b.Campos.ComLetra(u'E').size() > antes + 2, Prazo);
    QVERIFY(b.Protocolo.LinhaRecebida().size() <= TProtocolo::TamanhoMaximoLinha);

    // Falling silent: nothing more arrives, the port stays open. Two "F"
    // lines, sent after the silence began and some ticks apart, frame the
    // quiet: whatever was sent before the silence arrives before the first.
    simulador.Comando("silencio");
    QVERIFY(simulador.EsperaSaida("ok silencio"));
    b.Campos.Campos.clear();
    simulador.Comando("F");
    QTRY_COMPARE_WITH_TIMEOUT(b.Campos.Campos.count("F=F"), 1, Prazo);
    const qsizetype calado = b.Campos.Campos.size();
    QTest::qWait(200); // ten of the simulator's reading intervals
    simulador.Comando("F");
    QTRY_COMPARE_WITH_TIMEOUT(b.Campos.Campos.count("F=F"), 2, Prazo);
    QCOMPARE(b.Campos.Campos.size(), calado + 1);
    QVERIFY(b.Link.PortaAberta());
}

void TstSimulador::linhasPartidasELongasPelaPorta()
{
    TBancada b;
    TPtyTeste porta(b.Pasta.path(), 3);
    b.Link.AbrePortaArmazenada(3);
    QVERIFY(b.Link.PortaAberta());

    porta.Escreve("A1");
    QTRY_COMPARE(b.Protocolo.LinhaRecebida(), QStringLiteral("A1"));
    porta.Escreve("2.5\r\nB27");
    QTRY_COMPARE(b.Protocolo.LinhaRecebida(), QStringLiteral("B27"));
    porta.Escreve("0\r");
    QTRY_COMPARE(b.Campos.Campos.size(), 2);
    QCOMPARE(b.Campos.Campos,
             (QStringList{QStringLiteral("A=12") + QLocale().decimalPoint() + "5", "B=270"}));

    // An endless line without a carriage return never grows the buffer past
    // its limit: once past it, the line is dropped up to its carriage return.
    porta.Escreve(QByteArray(200, '5'));
    QTRY_COMPARE(b.Protocolo.LinhaRecebida().size(), 200);
    for (int i = 0; i < 18; ++i)
        porta.Escreve(QByteArray(100, '5'));
    QTRY_VERIFY(b.Protocolo.LinhaRecebida().isEmpty());
    porta.Escreve("A77\rE900\r");
    QTRY_COMPARE(b.Campos.Campos.size(), 3);
    QCOMPARE(b.Campos.Campos.last(), QStringLiteral("E=900"));
}

QTEST_GUILESS_MAIN(TstSimulador)
#include "tst_simulador.moc"
