// The link controller over real pseudo-terminals: port search, the
// operator's pick, lost links, commands, USB and HID events.
#include "AuxiliaresLink.h"
#include "link/Comandos.h"

namespace {

// Generous and polled: a loaded machine must not fail a sound link.
constexpr int PrazoMs = 20000;

const char *const TextoSemPortas =
    "Você não possui portas de comunicação, verifique se o cabo USB está conectado ou se os "
    "drivers estão instalados corretamente!";

} // namespace

class TstControlador : public QObject
{
    Q_OBJECT

private slots:
    void buscaEncontraNaSegundaDeTres();
    void buscaSemResposta();
    void buscaSemPortas_data();
    void buscaSemPortas();
    void buscaNaPartida();
    void escolhaDaPorta_data();
    void escolhaDaPorta();
    void pedidoDuranteEsperaNaoAninha();
    void portaArmazenadaAbreSemPerguntar();
    void portaOcupadaDitaNoDiagnostico();
    void portaInexistenteNaoAbre();
    void caboPuxadoFechaPorta();
    void portaPerdidaFechadaNoAviso_data();
    void portaPerdidaFechadaNoAviso();
    void rearme_data();
    void rearme();
    void perdaProcuradaAteVoltar();
    void comandosSoComPortaAberta();
    void baudRate_data();
    void baudRate();
    void usbConectou_data();
    void usbConectou();
    void usbDesconectouFechaPortaCom();
    void hidEncontradoFechaSerial();
    void hidRemovido();
};

void TstControlador::buscaEncontraNaSegundaDeTres()
{
    TBancada b;
    TPtyTeste calado3(b.Pasta.path(), 3);
    TSimuladorProcesso simulador;
    QVERIFY(simulador.Inicia(b.Pasta.path(), 5));
    TPtyTeste calado8(b.Pasta.path(), 8);

    b.Link.BuscaPorta();
    QTRY_COMPARE_WITH_TIMEOUT(b.Terminadas, QList<bool>{true}, PrazoMs);

    QCOMPARE(b.StatusOpcoes, (QStringList{"Procurando porta 3", "MV330 não encontrado",
                                          "Procurando porta 5", "MV330 encontrado"}));
    QVERIFY(b.Porta.EstaAberta());
    QCOMPARE(b.Link.NumeroPorta(), 5);
    QCOMPARE(b.Estado.VersaoHardware, QStringLiteral("USB"));
    QVERIFY(b.Estado.InterfaceConectada);
    QVERIFY(b.Estado.Respondeu);
    QCOMPARE(b.Diagnosticos().filter("MV330"),
             (QStringList{"(MV330 não encontrado)", "(MV330 encontrado)"}));
    QCOMPARE(calado3.Recebido(), ComandoIdentificacao());
    QCOMPARE(calado8.Recebido(), QByteArray());
    QVERIFY(simulador.EsperaSaida("<- ATT"));
    QCOMPARE(b.Link.Espera(), TEsperaPorta::Nenhuma);
}

void TstControlador::buscaSemResposta()
{
    TBancada b;
    TPtyTeste p1(b.Pasta.path(), 1);
    TPtyTeste p2(b.Pasta.path(), 2);
    TPtyTeste p4(b.Pasta.path(), 4);
    b.Estado.VersaoHardware = QStringLiteral("USB");
    b.Estado.InterfaceConectada = true;
    b.Link.AbrePortaArmazenada(12); // not plugged in today

    b.Link.BuscaPorta();
    QTRY_COMPARE_WITH_TIMEOUT(b.Terminadas, QList<bool>{false}, PrazoMs);

    QCOMPARE(b.StatusOpcoes.last(), QStringLiteral("MV330 não encontrado"));
    QCOMPARE(b.StatusOpcoes.filter("Procurando"),
             (QStringList{"Procurando porta 1", "Procurando porta 2", "Procurando porta 4"}));
    QCOMPARE(b.Estado.VersaoHardware, QStringLiteral("Serial"));
    QVERIFY(!b.Estado.InterfaceConectada);
    // The last port tried stays open, but the port kept for the next start
    // is still the stored one: nothing answered on port 4.
    QVERIFY(b.Porta.EstaAberta());
    QCOMPARE(b.Link.NumeroPorta(), 12);
    QVERIFY(!b.Link.LigacaoAtiva());
    for (TPtyTeste *p : {&p1, &p2, &p4})
        QCOMPARE(p->Recebido(), ComandoIdentificacao());
}

void TstControlador::buscaSemPortas_data()
{
    QTest::addColumn<bool>("manual");
    QTest::addColumn<int>("mensagens");
    QTest::newRow("avisa") << false << 2;
    QTest::newRow("entrada manual nao avisa") << true << 0;
}

// Without ports the re-arm tells it once per run; the operator's own search
// tells it each time. Never as a box that waits: the re-arm runs on a timer.
void TstControlador::buscaSemPortas()
{
    QFETCH(bool, manual);
    QFETCH(int, mensagens);
    TBancada b;
    b.Link.DefineEntradaManual(manual);
    b.Link.BuscaAposSilencio();
    b.Link.BuscaAposSilencio();
    b.Link.BuscaPorta();
    QCOMPARE(b.Dialogos.Mensagens.size(), mensagens);
    if (mensagens > 0)
        QCOMPARE(b.Dialogos.Mensagens.first(),
                 QStringLiteral("Informação|") + QString::fromUtf8(TextoSemPortas) + "|2");
    QCOMPARE(b.Dialogos.Bloqueantes, 0);
    QCOMPARE(b.Link.Espera(), TEsperaPorta::Nenhuma);
    QVERIFY(b.StatusOpcoes.isEmpty());
}

// A first start (no stored port) looks for the interface at once; with no
// port at all it says nothing yet; a stored port is left to be opened.
void TstControlador::buscaNaPartida()
{
    {
        TBancada b;
        b.Link.BuscaNaPartida();
        QVERIFY(b.Dialogos.Mensagens.isEmpty());
        QCOMPARE(b.Link.Espera(), TEsperaPorta::Nenhuma);
    }
    {
        TBancada b;
        TSimuladorProcesso simulador;
        QVERIFY(simulador.Inicia(b.Pasta.path(), 4));
        b.Link.BuscaNaPartida();
        QTRY_COMPARE_WITH_TIMEOUT(b.Terminadas, QList<bool>{true}, PrazoMs);
        QCOMPARE(b.Link.NumeroPorta(), 4);
        QVERIFY(b.Link.Ligada());
    }
    {
        TBancada b;
        TPtyTeste guardada(b.Pasta.path(), 2);
        TPtyTeste outra(b.Pasta.path(), 3);
        b.Link.AbrePortaArmazenada(2);
        b.Link.BuscaNaPartida();
        QCOMPARE(b.Link.Espera(), TEsperaPorta::Nenhuma);
        QCOMPARE(outra.Recebido(), QByteArray());
    }
    for (const bool fixa : {false, true}) {
        // The stored port is gone (the adapter came back as COM4): searched
        // at once, unless the operator fixed the port.
        TBancada b;
        TSimuladorProcesso simulador;
        QVERIFY(simulador.Inicia(b.Pasta.path(), 4));
        b.Link.DefinePortaFixa(fixa);
        b.Link.AbrePortaArmazenada(7);
        b.Link.BuscaNaPartida();
        if (fixa) {
            QCOMPARE(b.Link.Espera(), TEsperaPorta::Nenhuma);
            QCOMPARE(b.Link.NumeroPorta(), 7);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(b.Terminadas, QList<bool>{true}, PrazoMs);
            QCOMPARE(b.Link.NumeroPorta(), 4);
        }
    }
}

void TstControlador::escolhaDaPorta_data()
{
    QTest::addColumn<bool>("responde");
    QTest::addColumn<QString>("veredito");
    QTest::newRow("interface responde") << true << "MV330 encontrado";
    QTest::newRow("ninguem responde") << false << "MV330 não encontrado";
}

void TstControlador::escolhaDaPorta()
{
    QFETCH(bool, responde);
    QFETCH(QString, veredito);
    TBancada b;
    TPtyTeste porta(b.Pasta.path(), 6);
    b.Link.AtualizaListaPortas();
    // Flags from earlier are stale: only a fresh answer counts.
    b.Estado.Respondeu = true;
    b.Estado.BuscaEsgotada = true;
    b.Estado.InterfaceConectada = true;

    b.Link.EscolhePorta(6);
    QCOMPARE(b.StatusSerial, QStringList{"Porta 6 aberta"});
    QCOMPARE(b.StatusOpcoes, QStringList{"Procurando porta 6"});
    QVERIFY(!b.Estado.InterfaceConectada);
    QCOMPARE(b.Link.Espera(), TEsperaPorta::Escolha);

    QTRY_COMPARE(porta.Recebido(), ComandoIdentificacao());
    if (responde)
        porta.Escreve("ATT=MV330\r");
    QTRY_COMPARE_WITH_TIMEOUT(b.Terminadas.size(), 1, PrazoMs);
    QCOMPARE(b.StatusOpcoes.last(), veredito);
    QCOMPARE(b.Estado.Respondeu, responde);
    QVERIFY(!b.Estado.InterfaceConectada);
    QVERIFY(b.Porta.EstaAberta());
}

void TstControlador::pedidoDuranteEsperaNaoAninha()
{
    TBancada b;
    TPtyTeste p1(b.Pasta.path(), 1);
    TPtyTeste p2(b.Pasta.path(), 2);

    b.Link.BuscaPorta();
    QCOMPARE(b.Link.Espera(), TEsperaPorta::Busca);
    // The operator picks a port while the search waits: the pick replaces it.
    b.Link.EscolhePorta(2);
    QCOMPARE(b.Link.Espera(), TEsperaPorta::Escolha);
    p2.Escreve("ATT=MV330\r");
    QTRY_COMPARE_WITH_TIMEOUT(b.Terminadas, QList<bool>{true}, PrazoMs);
    // The abandoned search does not come back: no further probe, no second verdict.
    QVERIFY(DeixaPassar(TControladorLink::EsperaRespostaMs + 300));
    QCOMPARE(b.Terminadas, QList<bool>{true});
    QCOMPARE(b.StatusOpcoes,
             (QStringList{"Procurando porta 1", "Procurando porta 2", "MV330 encontrado"}));
    QCOMPARE(b.Link.NumeroPorta(), 2);

    // A second search asked during a search starts over instead of nesting.
    b.Terminadas.clear();
    b.Link.BuscaPorta();
    b.Link.BuscaPorta();
    QTRY_COMPARE_WITH_TIMEOUT(b.Terminadas, QList<bool>{false}, PrazoMs);
    QVERIFY(DeixaPassar(TControladorLink::EsperaRespostaMs + 300));
    QCOMPARE(b.Terminadas, QList<bool>{false});
}

void TstControlador::portaArmazenadaAbreSemPerguntar()
{
    TBancada b;
    TPtyTeste porta(b.Pasta.path(), 7);
    b.Link.AbrePortaArmazenada(7);
    QVERIFY(b.Porta.EstaAberta());
    QCOMPARE(b.Link.NumeroPorta(), 7);
    QVERIFY(b.StatusOpcoes.isEmpty());
    QVERIFY(b.StatusSerial.isEmpty());
    // Nothing was asked: the first bytes to arrive are a later command's.
    b.Link.EnviaComando(ComandoRele(false));
    QTRY_COMPARE_WITH_TIMEOUT(porta.Recebido(), ComandoRele(false), PrazoMs);

    // A stored port that is not there stays closed, silently, and keeps its number.
    b.Link.AbrePortaArmazenada(12);
    QVERIFY(!b.Porta.EstaAberta());
    QCOMPARE(b.Link.NumeroPorta(), 12);
    QVERIFY(b.Dialogos.Mensagens.isEmpty());
}

void TstControlador::portaOcupadaDitaNoDiagnostico()
{
    TBancada b;
    TPtyTeste porta(b.Pasta.path(), 4);
    TPortaSerialQt outroPrograma;
    QVERIFY(outroPrograma.Abre(porta.Link));

    b.Link.AtualizaListaPortas();
    b.Link.EscolhePorta(4);
    QVERIFY(!b.Porta.EstaAberta());
    QCOMPARE(b.Diagnosticos(), QStringList{"(Porta 4 ocupada por outro programa)"});
    QVERIFY(b.StatusSerial.isEmpty());
    QVERIFY(b.Dialogos.Mensagens.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(b.StatusOpcoes.last(), QStringLiteral("MV330 não encontrado"),
                              PrazoMs);
}

void TstControlador::portaInexistenteNaoAbre()
{
    TPortaSerialQt porta;
    QVERIFY(!porta.Abre("/nao/existe/COM3"));
    QVERIFY(!porta.EstaAberta());
    QCOMPARE(porta.UltimaFalha(), TFalhaAbertura::NaoEncontrada);
    QVERIFY(!porta.MotivoFalha().isEmpty());
    porta.Escreve("ATT\r"); // dropped, no crash
}

void TstControlador::caboPuxadoFechaPorta()
{
    TBancada b;
    TSimuladorProcesso simulador;
    QVERIFY(simulador.Inicia(b.Pasta.path(), 9));
    b.Link.AtualizaListaPortas();
    b.Link.EscolhePorta(9);
    QTRY_COMPARE_WITH_TIMEOUT(b.Terminadas, QList<bool>{true}, PrazoMs);
    QTRY_VERIFY(!b.Campos.ComLetra(u'E').isEmpty());

    simulador.Termina();
    QTRY_VERIFY_WITH_TIMEOUT(!b.Porta.EstaAberta(), PrazoMs);
    QVERIFY(b.Diagnosticos().last().startsWith("(Porta 9 perdida"));
    QCOMPARE(b.StatusSerial.last(), QStringLiteral("Porta 9 fechada"));
    // Told once each way, the loss once the port is really closed.
    QTRY_COMPARE(b.Ligacoes, (QList<bool>{true, false}));
    QVERIFY(!b.Link.Ligada());
    QVERIFY(!QFileInfo::exists(simulador.Link));
    // Commands to a lost port are dropped quietly.
    b.Link.EnviaComando(ComandoRele(true));
}

void TstControlador::portaPerdidaFechadaNoAviso_data()
{
    QTest::addColumn<bool>("reabre");
    QTest::newRow("closed when told") << false;
    QTest::newRow("reopened when told") << true;
}

// A lost port counts as closed from the moment the loss is told, and a port
// opened again by whoever hears of it is not closed by the loss's clean-up.
void TstControlador::portaPerdidaFechadaNoAviso()
{
    QFETCH(bool, reabre);
    QTemporaryDir pasta;
    TPtyTeste perdida(pasta.path(), 1);
    TPtyTeste outra(pasta.path(), 2);
    TPortaSerialQt porta;
    QVERIFY(porta.Abre(perdida.Link));
    QList<bool> abertaNoAviso;
    bool reaberta = false;
    connect(&porta, &IPortaSerial::ligacaoPerdida, this, [&] {
        abertaNoAviso.append(porta.EstaAberta());
        if (reabre)
            reaberta = porta.Abre(outra.Link);
    });
    QByteArray recebidos;
    connect(&porta, &IPortaSerial::bytesRecebidos, this,
            [&](const QByteArray &bytes) { recebidos += bytes; });

    perdida.Fecha();
    QTRY_COMPARE_WITH_TIMEOUT(abertaNoAviso, QList<bool>{false}, PrazoMs);
    if (!reabre) {
        QVERIFY(!porta.EstaAberta());
        return;
    }
    QVERIFY(reaberta);
    // The new port lives on, both ways, once the loss has been dealt with.
    outra.Escreve("E900\r");
    QTRY_COMPARE_WITH_TIMEOUT(recebidos, QByteArray("E900\r"), PrazoMs);
    porta.Escreve(ComandoRele(true));
    QTRY_COMPARE_WITH_TIMEOUT(outra.Recebido(), ComandoRele(true), PrazoMs);
    QVERIFY(porta.EstaAberta());
}

namespace {

enum class TCasoRearme
{
    Ouvida,
    Calada,
    Perdida,
    Manual,
    FixaFechada,
    Hid
};

} // namespace
Q_DECLARE_METATYPE(TCasoRearme)

void TstControlador::rearme_data()
{
    QTest::addColumn<TCasoRearme>("caso");
    QTest::addColumn<bool>("busca");
    QTest::newRow("port that answered is kept") << TCasoRearme::Ouvida << false;
    QTest::newRow("stored port never heard") << TCasoRearme::Calada << true;
    QTest::newRow("lost port") << TCasoRearme::Perdida << true;
    QTest::newRow("manual entry") << TCasoRearme::Manual << false;
    QTest::newRow("fixed port reopened") << TCasoRearme::FixaFechada << false;
    QTest::newRow("HID in use") << TCasoRearme::Hid << false;
}

// The re-arm after a long silence: a search only where the link is lost.
void TstControlador::rearme()
{
    QFETCH(TCasoRearme, caso);
    QFETCH(bool, busca);
    TBancada b;
    TPtyTeste outra(b.Pasta.path(), 3);
    TPtyTeste interface(b.Pasta.path(), 7);
    b.Link.AbrePortaArmazenada(7);
    switch (caso) {
    case TCasoRearme::Ouvida:
    case TCasoRearme::Perdida:
        interface.Escreve("A1.5\rE1500\r");
        QTRY_VERIFY(b.Link.LigacaoAtiva());
        if (caso == TCasoRearme::Perdida) {
            interface.Fecha();
            QTRY_VERIFY(!b.Link.PortaAberta());
        }
        break;
    case TCasoRearme::Calada:
        break;
    case TCasoRearme::Manual:
        b.Link.DefineEntradaManual(true);
        break;
    case TCasoRearme::FixaFechada:
        b.Link.DefinePortaFixa(true);
        b.Link.USBDesconectou(nullptr, QStringLiteral("Communications Port (ttyACM0)"), {}, {});
        QVERIFY(!b.Link.PortaAberta());
        break;
    case TCasoRearme::Hid:
        b.Hid.Presentes = {"hid-1"};
        b.Link.ProcuraHid();
        break;
    }

    b.Link.BuscaAposSilencio();
    QCOMPARE(b.Link.Espera() == TEsperaPorta::Busca, busca);
    QCOMPARE(b.Link.NumeroPorta(), 7);
    if (caso == TCasoRearme::Ouvida || caso == TCasoRearme::FixaFechada) {
        // Still (or again) listening on the interface's port, never asked "ATT".
        QVERIFY(b.Link.PortaAberta());
        b.Link.EnviaComando(ComandoRele(false));
        QTRY_COMPARE_WITH_TIMEOUT(interface.Recebido(), ComandoRele(false), PrazoMs);
    }
    QCOMPARE(b.Dialogos.Bloqueantes, 0);
}

// A link found by a search and then lost (the cable pulled) is no longer
// "connected": the re-arm looks for it until it answers again, and the
// status bar stops saying the port is closed once readings flow. Twice.
void TstControlador::perdaProcuradaAteVoltar()
{
    TBancada b;
    TSimuladorProcesso simulador;
    QVERIFY(simulador.Inicia(b.Pasta.path(), 9));
    b.Link.BuscaPorta();
    QTRY_COMPARE_WITH_TIMEOUT(b.Terminadas, QList<bool>{true}, PrazoMs);

    for (int volta = 1; volta <= 2; ++volta) {
        QTRY_VERIFY_WITH_TIMEOUT(b.Link.LigacaoAtiva(), PrazoMs);
        QCOMPARE(b.Ativas.last(), true);
        simulador.Termina();
        QTRY_VERIFY_WITH_TIMEOUT(!b.Link.PortaAberta(), PrazoMs);
        QVERIFY(!b.Estado.InterfaceConectada);
        QCOMPARE(b.StatusSerial.last(), QStringLiteral("Porta 9 fechada"));
        QCOMPARE(b.Ativas.last(), false);

        // Still unplugged: the re-arm finds nothing and keeps the stored
        // port. The port the search leaves open (another device that never
        // answers) is a port to read from, but not the interface heard.
        TPtyTeste mudo(b.Pasta.path(), 3);
        b.Link.AtualizaListaPortas();
        b.Terminadas.clear();
        b.Link.BuscaAposSilencio();
        QTRY_COMPARE_WITH_TIMEOUT(b.Terminadas, QList<bool>{false}, PrazoMs);
        QCOMPARE(b.Link.NumeroPorta(), 9);
        QVERIFY(b.Link.Ligada());
        QCOMPARE(b.Ativas.last(), false);

        simulador.Saida.clear();
        QVERIFY(simulador.Inicia(b.Pasta.path(), 9));
        b.Terminadas.clear();
        b.Link.BuscaAposSilencio();
        QTRY_COMPARE_WITH_TIMEOUT(b.Terminadas, QList<bool>{true}, PrazoMs);
        QVERIFY(b.Estado.InterfaceConectada);
        const qsizetype leituras = b.Campos.ComLetra(u'E').size();
        QTRY_VERIFY(b.Campos.ComLetra(u'E').size() > leituras);
        // The port found again is named as open.
        QCOMPARE(b.StatusSerial.last(), QStringLiteral("Porta 9 aberta"));
    }
    QCOMPARE(b.Dialogos.Bloqueantes, 0);
}

void TstControlador::comandosSoComPortaAberta()
{
    TBancada b;
    TPtyTeste porta(b.Pasta.path(), 2);
    b.Link.EnviaComando(ComandoRele(true));
    QVERIFY(!b.Link.PortaAberta());
    b.Link.AbrePortaArmazenada(2);
    QVERIFY(b.Link.PortaAberta());
    b.Link.EnviaComando(ComandoRele(false));
    b.Link.EnviaComando(ComandoRele(true));
    QTRY_COMPARE(porta.Recebido(), QByteArray("RELE0\rRELE1\r"));
}

void TstControlador::baudRate_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<int>("baud");
    QTest::newRow("1200") << 0 << 1200;
    QTest::newRow("14400") << 4 << 14400;
    QTest::newRow("56000") << 7 << 56000;
    QTest::newRow("115200") << 9 << 115200;
    QTest::newRow("nenhum item mantem") << -1 << 9600;
    QTest::newRow("fora da lista mantem") << 10 << 9600;
}

void TstControlador::baudRate()
{
    QFETCH(int, indice);
    QFETCH(int, baud);
    TBancada b;
    TPtyTeste porta(b.Pasta.path(), 2);
    b.Link.AbrePortaArmazenada(2);
    b.Link.DefineBaudRatePorIndice(indice);
    QCOMPARE(b.Porta.BaudRate(), baud);
    QVERIFY(b.Porta.EstaAberta());
}

void TstControlador::usbConectou_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("versao");
    QTest::addColumn<bool>("busca");
    QTest::newRow("conversor") << "USB Serial Converter (ttyUSB0)"
                               << "" << true;
    QTest::newRow("porta com apos busca USB") << "Communications Port (ttyACM0)"
                                              << "USB" << true;
    QTest::newRow("porta com com versao Serial") << "Communications Port (ttyACM0)"
                                                 << "Serial" << false;
    QTest::newRow("porta com sem versao") << "Communications Port (ttyACM0)"
                                          << "" << false;
    QTest::newRow("outro aparelho") << "USB Input Device (hidraw0)"
                                    << "USB" << false;
    QTest::newRow("maiusculas importam") << "usb serial converter"
                                         << "" << false;
}

void TstControlador::usbConectou()
{
    QFETCH(QString, tipo);
    QFETCH(QString, versao);
    QFETCH(bool, busca);
    TBancada b;
    TPtyTeste porta(b.Pasta.path(), 1);
    b.Estado.VersaoHardware = versao;
    b.Link.Habilita_Serial(false);
    b.SerialVisivel.clear();

    b.Link.USBConectou(nullptr, tipo, {}, {});
    QCOMPARE(b.Link.Espera() == TEsperaPorta::Busca, busca);
    QCOMPARE(b.SerialVisivel, busca ? QList<bool>{true} : QList<bool>{});
}

void TstControlador::usbDesconectouFechaPortaCom()
{
    TBancada b;
    TPtyTeste porta(b.Pasta.path(), 1);
    b.Link.AbrePortaArmazenada(1);
    b.Link.USBDesconectou(nullptr, "USB Serial Converter (ttyUSB0)", {}, {});
    QVERIFY(b.Porta.EstaAberta());
    b.Link.USBDesconectou(nullptr, "Communications Port (ttyACM0)", {}, {});
    QVERIFY(!b.Porta.EstaAberta());
    b.Link.AbrePortaArmazenada(1);
    b.Link.USBDesconectou(nullptr, QStringLiteral("Porta de Comunicação MV330"), {}, {});
    QVERIFY(!b.Porta.EstaAberta());
}

void TstControlador::hidEncontradoFechaSerial()
{
    TBancada b;
    TPtyTeste porta(b.Pasta.path(), 1);
    b.Link.AbrePortaArmazenada(1);
    b.Hid.Presentes = {"hid-1"};

    b.Link.DispositivoChegou();
    QVERIFY(!b.Porta.EstaAberta());
    QCOMPARE(b.Hid.Caminho(), QStringLiteral("hid-1"));
    QCOMPARE(b.SerialVisivel, QList<bool>{false});
    QCOMPARE(b.StatusSerial, QStringList{"MV330 HID OK "});
    QCOMPARE(b.StatusOpcoes, QStringList{"MV330 encontrado"});
    QVERIFY(b.Estado.Respondeu);
    QVERIFY(b.Estado.InterfaceConectada);
    // The serial port gave way to the HID interface: readings could come all along.
    QCOMPARE(b.Ligacoes, QList<bool>{true});

    // Reports are decoded by the HID rules, in order.
    b.Hid.Relatorio(QByteArray("A1 2.5\r\0garbage", 16));
    b.Hid.Relatorio("E1480\r");
    QCOMPARE(b.Campos.Campos,
             (QStringList{QStringLiteral("A=12") + QLocale().decimalPoint() + "5", "E=1480"}));

    // A second, identical interface: the first stays in use, statuses set again.
    b.Hid.Presentes = {"hid-1", "hid-2"};
    b.Link.ProcuraHid();
    QCOMPARE(b.Hid.Caminho(), QStringLiteral("hid-1"));
    QCOMPARE(b.StatusSerial, (QStringList{"MV330 HID OK ", "MV330 HID OK ", "MV330 HID OK "}));
    // Nothing is written to the serial port meanwhile.
    b.Link.EnviaComando(ComandoRele(true));
    QCOMPARE(porta.Recebido(), QByteArray());
}

void TstControlador::hidRemovido()
{
    TBancada b;
    b.Hid.Presentes = {"hid-1"};
    b.Link.ProcuraHid();
    b.Hid.Falha();
    QVERIFY(!b.Hid.EmUso());
    QCOMPARE(b.StatusSerial.last(), QStringLiteral("MV330 HID removido "));
    QCOMPARE(b.Ligacoes, (QList<bool>{true, false}));
    // A USB removal notice after the failed read does not close it again.
    b.Hid.Presentes.clear();
    b.Link.USBDesconectou(nullptr, "USB Input Device (hidraw0)", {}, {});
    QCOMPARE(b.Hid.Fechamentos, 1);
    QCOMPARE(b.StatusSerial.count("MV330 HID removido "), 1);
    // The serial controls stay hidden until a USB serial device arrives.
    QCOMPARE(b.SerialVisivel, QList<bool>{false});
}

QTEST_GUILESS_MAIN(TstControlador)
#include "tst_controlador.moc"
