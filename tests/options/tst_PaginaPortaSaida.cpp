// The options window's tab "Porta de Saída Auxiliar" in the whole program:
// its controls and texts, the real port list, a port pick and a new rate
// taking effect at once, the test button, the interface's port refused, and
// a stored port that cannot be opened at start-up.
#include "ControleNomeado.h"
#include "DialogosRoteiro.h"
#include "app/Aplicacao.h"
#include "app/Ligacao.h"
#include "common/Ini.h"
#include "link/AuxiliaresLink.h"
#include "link/FonteSemDispositivos.h"
#include "options/uOpcoes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Same buddy search as the other test file, but it returns nullptr when no label is buddied to the
// field.
QLabel *LegendaDe(const QWidget &janela, const QWidget *campo)
{
    for (QLabel *rotulo : janela.findChildren<QLabel *>()) {
        if (rotulo->buddy() == campo)
            return rotulo;
    }
    return nullptr;
}

// The output port tab's controls, looked up by object name; the pointers belong to the options
// window.
struct TControlesSaida
{
    explicit TControlesSaida(const TFormOpcoes &o)
        : Ativa(Controle<QCheckBox>(o, QStringLiteral("CheckBoxSaidaAtiva"))),
          Porta(Controle<QComboBox>(o, QStringLiteral("PortComboBoxSaida"))),
          Baud(Controle<QComboBox>(o, QStringLiteral("ComboBoxBRsaida"))),
          Edit(Controle<QLineEdit>(o, QStringLiteral("EditSaida"))),
          Teste(Controle<QPushButton>(o, QStringLiteral("ButtonEnviaTeste")))
    {
    }
    // Emits activated for the item whose data is the port number, as a user pick would; QComboBox
    // emits activated only on user interaction, so setCurrentIndex alone would not reach the
    // handler.
    void Escolhe(int numero) const { emit Porta->activated(Porta->findData(numero)); }

    QCheckBox *Ativa;
    QComboBox *Porta;
    QComboBox *Baud;
    QLineEdit *Edit;
    QPushButton *Teste;
};

} // namespace

class TestPaginaPortaSaida : public QObject
{
    Q_OBJECT

    QTemporaryDir FPasta;
    TFonteSemDispositivos FDispositivos;
    TDialogosRoteiro FDialogos;

    QString Ini() const { return FPasta.filePath(QStringLiteral("MV330.ini")); }
    // Ports created in this folder are the ones the application lists, as controlesETextos shows
    // with ports 3 and 6.
    QString Portas() const { return FPasta.filePath(QStringLiteral("portas")); }
    std::unique_ptr<TAplicacao> NovaAplicacao()
    {
        return std::make_unique<TAplicacao>(Ini(), FPasta.path(), FDialogos, Portas(),
                                            FDispositivos);
    }

private Q_SLOTS:
    // Resets the ini, recreates an empty ports folder and clears the recorded dialogs, so counts
    // such as Avisos start at zero in each test.
    void init()
    {
        QFile::remove(Ini());
        QDir(Portas()).removeRecursively();
        QDir().mkpath(Portas());
        FDialogos.Pedidos.clear();
        FDialogos.Avisos = 0;
    }

    void controlesETextos()
    {
        // With ports 3 and 6 present, the combo lists an entry with data 0 followed by 3 and 6,
        // and starts on the first entry.
        TPtyTeste p3(Portas(), 3);
        TPtyTeste p6(Portas(), 6);
        auto app = NovaAplicacao();
        const TFormOpcoes &o = app->Opcoes();
        const TControlesSaida c(o);
        QVERIFY(!c.Ativa->isChecked());
        QCOMPARE(c.Ativa->text(), QStringLiteral("Ativa"));
        QCOMPARE(c.Porta->count(), 3);
        QCOMPARE(c.Porta->itemData(0).toInt(), 0);
        QCOMPARE(c.Porta->itemData(1).toInt(), 3);
        QCOMPARE(c.Porta->itemData(2).toInt(), 6);
        QVERIFY(c.Porta->itemText(2).startsWith(QStringLiteral("COM6")));
        QCOMPARE(c.Porta->currentIndex(), 0);
        QCOMPARE(c.Porta->toolTip(), QStringLiteral("Selecione a porta serial"));
        QStringList taxas;
        for (int i = 0; i < c.Baud->count(); ++i)
            taxas << c.Baud->itemText(i);
        // The rate list is fixed and not editable, and 9600 is the default.
        QCOMPARE(taxas, QStringList({"1200", "2400", "4800", "9600", "14400", "19200", "38400",
                                     "56000", "57600", "115200"}));
        QVERIFY(!c.Baud->isEditable());
        QCOMPARE(c.Baud->currentText(), QStringLiteral("9600"));
        QCOMPARE(c.Edit->text(), QString());
        QCOMPARE(c.Teste->text(), QStringLiteral("Enviar como Teste"));
        // Fields are spoken by their labels.
        QCOMPARE(LegendaDe(o, c.Porta)->text(), QStringLiteral("Porta Saída:"));
        QCOMPARE(LegendaDe(o, c.Baud)->text(), QStringLiteral("Baud Rate:"));
        QCOMPARE(LegendaDe(o, c.Edit)->text(), QStringLiteral("Linha de Saída:"));
        QCOMPARE(Texto(o, QStringLiteral("lblExemploSaida")),
                 QStringLiteral("ATT %ROT \\n\\r %GMM1 %GMM2 \\n\\r"));
        const QStringList variaveis = Texto(o, QStringLiteral("lblVariaveisSaida")).split(u'\n');
        QCOMPARE(variaveis.size(), 20);
        QCOMPARE(variaveis.first(), QStringLiteral("\\n = Nova Linha (#10)"));
        QCOMPARE(variaveis.at(6), QStringLiteral("%GMM1 "));
        QCOMPARE(variaveis.last(),
                 QStringLiteral("- Caracteres \"1\" ou \"2\" após variável indicam o plano"));
        QCOMPARE(
            Texto(o, QStringLiteral("lblComandosSaida")).split(u'\n'),
            QStringList({"\"BALANCE\" = Refaz Balanceamento.",
                         "\"RESULTADO\" = Envia os resultados sem refazer ", "o Balanceamento.", "",
                         "Obs.: Os comandos devem terminar com CR ", "(#13)."}));
    }

    void escolhaTaxaETeste()
    {
        TPtyTeste p6(Portas(), 6);
        auto app = NovaAplicacao();
        const TControlesSaida c(app->Opcoes());
        TLigacao &ligacao = app->Ligacao();
        // %ROT becomes "00000" and the escape \r becomes a carriage return, so this line is sent
        // as "T00000\r".
        c.Edit->setText(QStringLiteral("T%ROT\\r"));
        // Picking port 6 opens it at once and reports it on the status line.
        c.Escolhe(6);
        QVERIFY(ligacao.Saida.PortaAberta());
        QCOMPARE(Texto(app->Opcoes(), QStringLiteral("StatusPaneOpcoes")),
                 QStringLiteral("Porta de saída COM6 aberta"));
        // A new rate takes effect on the open port straight away.
        c.Baud->setCurrentIndex(c.Baud->findText(QStringLiteral("19200")));
        QCOMPARE(ligacao.PortaSerialSaida.BaudRate(), 19200);
        // With "Ativa" unchecked the test button sends nothing; the pause lets any late bytes
        // arrive before the empty check.
        QTest::mouseClick(c.Teste, Qt::LeftButton); // "Ativa" off: nothing
        QVERIFY(DeixaPassar(50));
        QCOMPARE(p6.Recebido(), QByteArray());
        c.Ativa->setChecked(true);
        QTest::mouseClick(c.Teste, Qt::LeftButton);
        // QTRY_COMPARE retries until the bytes arrive or its timeout runs out.
        QTRY_COMPARE(p6.Recebido(), QByteArray("T00000\r"));
        // Entry 0 closes the output port, and no dialog is raised at any point in this test.
        c.Escolhe(0);
        QVERIFY(!ligacao.Saida.PortaAberta());
        QVERIFY(FDialogos.Pedidos.isEmpty());
    }

    void portaDaInterfaceRecusada()
    {
        TPtyTeste p3(Portas(), 3);
        TPtyTeste p6(Portas(), 6);
        auto app = NovaAplicacao();
        const TControlesSaida c(app->Opcoes());
        TLigacao &ligacao = app->Ligacao();
        // The interface link takes port 3 after refreshing its list, so port 3 is no longer free
        // for output.
        ligacao.Link.AtualizaListaPortas();
        ligacao.Link.EscolhePorta(3);
        c.Escolhe(6);
        // Asking for port 3 raises one warning naming the interface, and both the combo and the
        // open port stay on 6.
        c.Escolhe(3);
        QCOMPARE(FDialogos.Pedidos.size(), 1);
        QCOMPARE(FDialogos.Avisos, 1);
        QVERIFY(FDialogos.Pedidos.first().Texto.contains(QStringLiteral("interface MV330")));
        QCOMPARE(c.Porta->currentData().toInt(), 6);
        QCOMPARE(ligacao.Saida.NumeroPorta(), 6);
        QVERIFY(ligacao.Saida.PortaAberta());
    }

    // Settings naming the interface's port as output port too: the output is
    // refused, and the interface's search still probes its own port.
    void mesmaPortaNasDuasSecoes()
    {
        TPtyTeste p5(Portas(), 5);
        // Both sections of the ini name port 5 before the application starts.
        TIniFile ini;
        ini.GravaInteiro(QStringLiteral("Configuração"), QStringLiteral("COM Port"), 5);
        ini.GravaInteiro(QStringLiteral("Saida"), QStringLiteral("COM Port"), 5);
        QVERIFY(ini.Salva(Ini()));
        auto app = NovaAplicacao();
        TLigacao &ligacao = app->Ligacao();
        // The interface keeps port 5, and the output is refused with one warning at start-up.
        QVERIFY(ligacao.Link.PortaAberta());
        QVERIFY(!ligacao.Saida.PortaAberta());
        QCOMPARE(FDialogos.Avisos, 1);
        QVERIFY(FDialogos.Pedidos.first().Texto.contains(QStringLiteral("interface MV330")));
        // A port search still probes port 5, sending "ATT\r" to it.
        ligacao.Link.BuscaPorta();
        QVERIFY(DeixaPassar(50));
        QCOMPARE(p5.Recebido(), QByteArray("ATT\r"));
    }

    // Told once, the port stays closed, the other keys still load and the
    // stored number is written back at closing.
    void portaArmazenadaQueNaoAbre()
    {
        // Port 12 is never created here, so opening it fails at start-up.
        TIniFile ini;
        ini.GravaBooleano(QStringLiteral("Saida"), QStringLiteral("Ativo"), true);
        ini.GravaInteiro(QStringLiteral("Saida"), QStringLiteral("COM Port"), 12);
        ini.GravaString(QStringLiteral("Saida"), QStringLiteral("Baud Rate"),
                        QStringLiteral("19200"));
        ini.GravaString(QStringLiteral("Saida"), QStringLiteral("TextoSaida"),
                        QStringLiteral("%ROT\\r"));
        QVERIFY(ini.Salva(Ini()));
        auto app = NovaAplicacao();
        const TControlesSaida c(app->Opcoes());
        QCOMPARE(FDialogos.Pedidos.size(), 1);
        QCOMPARE(FDialogos.Avisos, 1);
        // The single warning names the port that could not open.
        QVERIFY(FDialogos.Pedidos.first().Texto.contains(QStringLiteral("COM12")));
        QVERIFY(!app->Ligacao().Saida.PortaAberta());
        QVERIFY(c.Ativa->isChecked());
        QCOMPARE(c.Baud->currentText(), QStringLiteral("19200"));
        QCOMPARE(app->Ligacao().PortaSerialSaida.BaudRate(), 19200);
        QCOMPARE(c.Edit->text(), QStringLiteral("%ROT\\r"));
        // The combo shows COM12 even though the port is closed, so the stored number is not lost.
        QCOMPARE(c.Porta->currentText(), QStringLiteral("COM12"));
        // Writing the configuration puts back port 12, the rate and the active flag as they were
        // loaded.
        QVERIFY(app->GravaConfig());
        const TIniFile lido = TIniFile::Carrega(Ini());
        QCOMPARE(lido.LeInteiro(QStringLiteral("Saida"), QStringLiteral("COM Port"), 0), 12);
        QCOMPARE(lido.LeString(QStringLiteral("Saida"), QStringLiteral("Baud Rate"), {}),
                 QStringLiteral("19200"));
        QVERIFY(lido.LeBooleano(QStringLiteral("Saida"), QStringLiteral("Ativo"), false));
    }
};

QTEST_MAIN(TestPaginaPortaSaida)
#include "tst_PaginaPortaSaida.moc"
