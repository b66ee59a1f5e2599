// The auxiliary output port over pseudo-terminals: the result line as the
// other equipment receives it, the commands it sends (split, repeated, with
// CR LF, among garbage), a peer that stops reading, a far end that goes
// away, the ports it may not take and the interface's search that must leave
// it alone.
#include "AuxiliaresLink.h"
#include "link/Comandos.h"
#include "link/PortaSaida.h"

#include <QLocale>
#include <QSignalSpy>

namespace {

constexpr int PrazoMs = 10000;
const QString kExemplo = QStringLiteral("ATT %ROT \\n\\r %GMM1 %GMM2 \\n\\r");

TValoresSaida ValoresExemplo()
{
    TValoresSaida v;
    v.Rotacao = 1499.6f;
    v.gmm = {12.5f, 3.25f};
    return v;
}

// The output port wired as the program wires it, on ports in a temporary folder.
struct TBancadaSaida
{
    QTemporaryDir Pasta;
    TPortaSerialQt Porta;
    TDialogosRegistro Dialogos;
    TPortaSaida Saida{Porta, Dialogos, [this] { return PortasDaPasta(Pasta.path()); }};
    QStringList Status;
    int Balances = 0;

    TBancadaSaida()
    {
        Saida.DefineValores(ValoresExemplo);
        Saida.DefineModelo(kExemplo);
        QObject::connect(&Saida, &TPortaSaida::status,
                         [this](const QString &s) { Status.append(s); });
        QObject::connect(&Saida, &TPortaSaida::balancePedido, [this] { ++Balances; });
    }
};

const QByteArray kLinhaExemplo("ATT 01500 \n\r 12,50 3,25 \n\r");

} // namespace

class TstPortaSaida : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    void exemploByteAByte();
    void quandoEnvia_data();
    void quandoEnvia();
    void comandos_data();
    void comandos();
    void pedidosAcumuladosRespondidosUmaVez();
    void lixoLimitado();
    void modeloInvalido();
    void extremoFechadoNoMeioDaLinha();
    void portaDaInterfaceRecusada();
    void portaArmazenadaQueNaoAbre();
    void buscaNaoSondaPortaSaida();
};

void TstPortaSaida::exemploByteAByte()
{
    TBancadaSaida b;
    TPtyTeste outro(b.Pasta.path(), 6);
    b.Saida.DefineAtiva(true);
    QCOMPARE(b.Saida.EscolhePorta(6), 6);
    QVERIFY(b.Saida.PortaAberta());
    b.Saida.EnviaAutomatico();
    QTRY_COMPARE_WITH_TIMEOUT(outro.Recebido(), kLinhaExemplo, PrazoMs);
}

void TstPortaSaida::quandoEnvia_data()
{
    QTest::addColumn<bool>("ativa");
    QTest::addColumn<int>("linhas"); // after the automatic send, the test button, "RESULTADO"
    QTest::newRow("active: all three") << true << 3;
    QTest::newRow("inactive: only RESULTADO") << false << 1;
}

void TstPortaSaida::quandoEnvia()
{
    QFETCH(bool, ativa);
    QFETCH(int, linhas);
    TBancadaSaida b;
    TPtyTeste outro(b.Pasta.path(), 6);
    b.Saida.DefineAtiva(ativa);
    b.Saida.EscolhePorta(6);
    b.Saida.EnviaAutomatico();
    b.Saida.EnviaTeste();
    outro.Escreve("RESULTADO\r");
    QTRY_VERIFY_WITH_TIMEOUT(outro.Recebido().endsWith(kLinhaExemplo), PrazoMs);
    QVERIFY(DeixaPassar(50));
    QCOMPARE(outro.Recebido(), kLinhaExemplo.repeated(linhas));
    QVERIFY(b.Dialogos.Mensagens.isEmpty());
    // The test button that sends nothing says why.
    QCOMPARE(b.Status.contains(QStringLiteral("Saída desligada: marque \"Ativa\" para enviar.")),
             !ativa);
}

void TstPortaSaida::comandos_data()
{
    QTest::addColumn<QList<QByteArray>>("escritas");
    QTest::addColumn<int>("balances");
    QTest::addColumn<int>("respostas");
    using L = QList<QByteArray>;
    QTest::newRow("lower-case balance") << L{"balance\r"} << 1 << 0;
    QTest::newRow("split over two writes") << L{"RESUL", "TADO\r"} << 0 << 1;
    QTest::newRow("no CR yet") << L{"RESULTADO", "BALANCE"} << 0 << 0;
    QTest::newRow("CR LF ended, both obeyed") << L{"BALANCE\r\nRESULTADO\r\n"} << 1 << 1;
    QTest::newRow("CR and LF in two writes") << L{"RESULTADO\r", "\nRESULTADO\r"} << 0 << 2;
    QTest::newRow("text after the word") << L{"RESULTADO AGORA\r"} << 0 << 1;
    QTest::newRow("LF alone starts no command") << L{"\nBALANCE\r"} << 0 << 0;
    QTest::newRow("other lines ignored") << L{"ATT\r", "RESULT\r", "XBALANCE\r"} << 0 << 0;
}

void TstPortaSaida::comandos()
{
    QFETCH(QList<QByteArray>, escritas);
    QFETCH(int, balances);
    QFETCH(int, respostas);
    TBancadaSaida b;
    TPtyTeste outro(b.Pasta.path(), 6);
    b.Saida.EscolhePorta(6);
    for (const QByteArray &e : escritas) {
        outro.Escreve(e);
        QVERIFY(DeixaPassar(30));
    }
    QTRY_COMPARE_WITH_TIMEOUT(outro.Recebido().size(), kLinhaExemplo.size() * respostas, PrazoMs);
    QVERIFY(DeixaPassar(50));
    QCOMPARE(outro.Recebido(), kLinhaExemplo.repeated(respostas));
    QCOMPARE(b.Balances, balances);
}

// A peer that stops reading while it keeps asking: the requests that come
// while the line is full get one answer, with the result of the moment it
// goes out, instead of a queue that grows without bound and answers with
// values long gone.
void TstPortaSaida::pedidosAcumuladosRespondidosUmaVez()
{
    TBancadaSaida b;
    TPtyTeste outro(b.Pasta.path(), 6);
    b.Saida.EscolhePorta(6);
    // Far more than a pseudo-terminal holds (some 70 kB): the line stays full.
    const QByteArray enchimento = QByteArray(250, 'x') + "\n\r";
    b.Saida.DefineModelo(QString(250, u'x') + QStringLiteral("\\n\\r"));
    b.Saida.DefineAtiva(true);
    constexpr int Enchimentos = 1000;
    for (int i = 0; i < Enchimentos; ++i)
        b.Saida.EnviaAutomatico();
    b.Saida.DefineAtiva(false);
    b.Saida.DefineModelo(kExemplo);

    QVERIFY(outro.EscreveTudo(QByteArray("RESULTADO\r").repeated(20000) + "BALANCE\r"));
    QTRY_COMPARE_WITH_TIMEOUT(b.Balances, 1, PrazoMs); // every request has been read
    TValoresSaida novos = ValoresExemplo();
    novos.Rotacao = 1720.f;
    b.Saida.DefineValores([novos] { return novos; });

    const QByteArray esperado =
        enchimento.repeated(Enchimentos) + QByteArray("ATT 01720 \n\r 12,50 3,25 \n\r");
    QTRY_COMPARE_WITH_TIMEOUT(outro.Recebido().size(), esperado.size(), PrazoMs);
    QVERIFY(DeixaPassar(50));
    QCOMPARE(outro.Recebido(), esperado);
}

// NUL and high bytes, a megabyte without a CR: the buffer stays bounded, the
// overlong line is dropped up to its CR, and the next command is obeyed.
void TstPortaSaida::lixoLimitado()
{
    TBancadaSaida b;
    TPtyTeste outro(b.Pasta.path(), 6);
    b.Saida.EscolhePorta(6);
    outro.Escreve(QByteArray("\0\xFF\x80RES\r", 7));
    QByteArray mega(1 << 20, 'R');
    for (int i = 0; i < mega.size(); i += 7)
        mega[i] = char(i & 0xFF);
    mega.replace('\r', 'x');
    QVERIFY(outro.EscreveTudo(mega));
    outro.Escreve("RESULTADO\rRESULTADO\r");
    QTRY_COMPARE_WITH_TIMEOUT(outro.Recebido(), kLinhaExemplo, PrazoMs);
    QVERIFY(b.Saida.PortaAberta());
}

void TstPortaSaida::modeloInvalido()
{
    TBancadaSaida b;
    TPtyTeste outro(b.Pasta.path(), 6);
    b.Saida.DefineModelo(QStringLiteral("%ROT %GMM"));
    b.Saida.DefineAtiva(true);
    b.Saida.EscolhePorta(6);
    b.Status.clear();
    outro.Escreve("RESULTADO\r"); // silent
    QVERIFY(DeixaPassar(100));
    QVERIFY(b.Status.isEmpty());
    b.Saida.EnviaAutomatico(); // the status pane, no box
    QCOMPARE(b.Status.size(), 1);
    QVERIFY(b.Status.first().contains(QStringLiteral("posição 6")));
    QVERIFY(b.Dialogos.Mensagens.isEmpty());
    b.Saida.EnviaTeste(); // the operator asked: told, without waiting
    QCOMPARE(b.Dialogos.Mensagens.size(), 1);
    QCOMPARE(b.Dialogos.Bloqueantes, 0);
    QCOMPARE(outro.Recebido(), QByteArray());
}

void TstPortaSaida::extremoFechadoNoMeioDaLinha()
{
    TBancadaSaida b;
    auto outro = std::make_unique<TPtyTeste>(b.Pasta.path(), 6);
    b.Saida.EscolhePorta(6);
    outro->Escreve("RESUL");
    QVERIFY(DeixaPassar(30));
    b.Status.clear();
    outro.reset();
    QTRY_VERIFY_WITH_TIMEOUT(!b.Saida.PortaAberta(), PrazoMs);
    QVERIFY(DeixaPassar(200));
    QCOMPARE(b.Status.size(), 1);
    QVERIFY(b.Status.first().startsWith(QStringLiteral("Porta de saída COM6 perdida")));
    QCOMPARE(b.Saida.NumeroPorta(), 6); // kept for the next start
    b.Saida.EnviaAutomatico();          // nothing to write to, nothing breaks
    QCOMPARE(b.Balances, 0);

    // The peer comes back on the same port: it is opened again, told once,
    // and obeyed, without the operator.
    TPtyTeste devolta(b.Pasta.path(), 6);
    QTRY_VERIFY_WITH_TIMEOUT(b.Saida.PortaAberta(), PrazoMs);
    QCOMPARE(b.Status.last(), QStringLiteral("Porta de saída COM6 aberta de novo"));
    QCOMPARE(b.Status.size(), 2);
    devolta.Escreve("BALANCE\r");
    QTRY_COMPARE_WITH_TIMEOUT(b.Balances, 1, PrazoMs);
    QVERIFY(b.Dialogos.Mensagens.isEmpty());
}

void TstPortaSaida::portaDaInterfaceRecusada()
{
    TBancadaSaida b;
    TPtyTeste p5(b.Pasta.path(), 5);
    TPtyTeste p6(b.Pasta.path(), 6);
    b.Saida.DefinePortaInterface([](int n) { return n == 5; });
    QCOMPARE(b.Saida.EscolhePorta(6), 6);
    QCOMPARE(b.Saida.EscolhePorta(5), 6);
    QVERIFY(b.Saida.PortaAberta()); // the previous choice stays open
    QCOMPARE(b.Dialogos.Mensagens.size(), 1);
    QVERIFY(b.Dialogos.Mensagens.first().contains(QStringLiteral("COM5")));
    QCOMPARE(b.Dialogos.Bloqueantes, 0);
    QCOMPARE(b.Saida.EscolhePorta(0), 0);
    QVERIFY(!b.Saida.PortaAberta());
}

void TstPortaSaida::portaArmazenadaQueNaoAbre()
{
    TBancadaSaida b;
    b.Saida.AbrePortaArmazenada(9); // not plugged in today
    QVERIFY(!b.Saida.PortaAberta());
    QCOMPARE(b.Saida.NumeroPorta(), 9);
    QCOMPARE(b.Dialogos.Mensagens.size(), 1);
    QVERIFY(b.Dialogos.Mensagens.first().contains(QStringLiteral("COM9")));
    QCOMPARE(b.Dialogos.Bloqueantes, 0);
}

// "ATT" must never reach the other equipment: the search skips the output port.
void TstPortaSaida::buscaNaoSondaPortaSaida()
{
    TBancada link;
    TPtyTeste p1(link.Pasta.path(), 1);
    TPtyTeste p2(link.Pasta.path(), 2);
    TPtyTeste p3(link.Pasta.path(), 3);
    link.Link.DefinePortaSaida([] { return 2; });
    link.Link.BuscaPorta();
    QTRY_COMPARE_WITH_TIMEOUT(link.Terminadas, QList<bool>{false}, PrazoMs);
    QCOMPARE(p1.Recebido(), ComandoIdentificacao());
    QCOMPARE(p2.Recebido(), QByteArray());
    QCOMPARE(p3.Recebido(), ComandoIdentificacao());
    // The last port tried stays open, but silent it is not the interface's:
    // the output port may have it, and the link lets it go.
    QVERIFY(link.Porta.EstaAberta());
    QVERIFY(!link.Link.UsaPorta(3));
    QVERIFY(!link.Link.UsaPorta(2));
    link.Link.LiberaPorta(1); // not the one open: nothing happens
    QVERIFY(link.Porta.EstaAberta());
    link.Link.LiberaPorta(3);
    QVERIFY(!link.Porta.EstaAberta());

    // Nor does the operator's pick: refused with a message, the port kept.
    QSignalSpy selecionada(&link.Link, &TControladorLink::portaSelecionada);
    link.Link.EscolhePorta(2);
    QVERIFY(DeixaPassar(50));
    QCOMPARE(p2.Recebido(), QByteArray());
    QCOMPARE(link.Dialogos.Mensagens.size(), 1);
    QVERIFY(link.Dialogos.Mensagens.first().contains(QStringLiteral("COM2")));
    QCOMPARE(link.Dialogos.Bloqueantes, 0);
    QCOMPARE(selecionada.size(), 1);
    QCOMPARE(selecionada.first().first().toInt(), link.Link.NumeroPorta());
}

QTEST_GUILESS_MAIN(TstPortaSaida)
#include "tst_PortaSaida.moc"
