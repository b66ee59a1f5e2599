/*
 * Checks how the settings are read from and written to the ini file. LeTudo runs the four section
 * readers into one TConfiguracao. The tests cover first-start defaults, a round trip of every key
 * through the saved bytes, the exact order the keys are written in, and how out-of-range or
 * unreadable values come back. LeConfigCalibra fills the same options struct as LeConfigOpcoes and
 * runs after it. Runs without widgets, under QTEST_GUILESS_MAIN.
 */
#include "common/Configuracao.h"
#include "common/Ini.h"

#include <QTest>

namespace {

// Default folder handed to LeConfigRelatorio. When the ini has no folders, the first-start test
// expects both the report folder and the data folder to come back as this path.
const QString kPastaPadrao = QStringLiteral("/docs/Arquivos de Balanceamento");

// Reads every section into one TConfiguracao. The 11 and 22 go to LeConfigPrincipal as the values
// for Top and Left, and primeiroInicioDaOsPadroes expects exactly those back from an empty ini.
TConfiguracao LeTudo(const TIniFile &ini)
{
    TConfiguracao cfg;
    LeConfigPrincipal(ini, cfg.Principal, 11, 22);
    LeConfigOpcoes(ini, cfg.Opcoes);
    LeConfigRelatorio(ini, cfg.Relatorio, kPastaPadrao);
    LeConfigCalibra(ini, cfg.Opcoes);
    return cfg;
}

// Sets every field away from its default, so a key that is not written or not read shows up as a
// mismatch in the round trip. The "ç", the "°" and the backslash paths exercise the text encoding
// of the saved bytes.
TConfiguracao ValoresNaoPadrao()
{
    TConfiguracao c;
    c.Principal = {QStringLiteral("Serial"), 3, 40, 50, 1024, 700, 2};
    TConfigOpcoes &o = c.Opcoes;
    o.ComPort = 7;
    o.TempoRearme = 120;
    o.ISO = QStringLiteral("2,5");
    o.ResidualInicial = true;
    o.Circulos = 8;
    o.EspLinha = 4;
    o.CorLinha = 255;
    o.CorFundo = 16777215;
    o.CorAbaixo = 65535;
    o.CorAcima = 32768;
    o.EspessTarget = 5;
    o.PanelResidualStyle = 2;
    o.PanelResultadoStyle = 1;
    o.PanelDivisorStyle = 2;
    o.PanelResidualCorInicial = 1;
    o.PanelResidualCorFinal = 2;
    o.PanelResultadoCorInicial = 3;
    o.PanelResultadoCorFinal = 4;
    o.PanelDivisorCorInicial = 5;
    o.PanelDivisorCorFinal = -16777211;
    o.CheckBoxAlteracoes = true;
    o.CheckBoxGhost = true;
    o.CheckBoxLeituras = false;
    o.CheckBoxPesoProva = false;
    o.CheckBoxValorInicial = false;
    o.FixarPorta = true;
    o.Resultado = 2;
    o.Massa1 = QStringLiteral("1,25");
    o.Massa2 = QStringLiteral("3");
    o.Angulo1 = QStringLiteral("45,5");
    o.Angulo2 = QStringLiteral("270");
    o.SaidaAtivo = true;
    o.SaidaComPort = 4;
    o.SaidaBaudRate = QStringLiteral("19200");
    o.BaudRateMain = QStringLiteral("115200");
    o.TextoSaida = QStringLiteral("P1 %M1 g %F1°");
    o.Furacao = {4, QStringLiteral("7,1"), QStringLiteral("6,5"), QStringLiteral("135"),
                 QStringLiteral("12")};
    c.Relatorio = {QStringLiteral("C:\\Modelos ç"), QStringLiteral("D:\\Dados")};
    return c;
}

} // namespace

class TestConfiguracao : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void primeiroInicioDaOsPadroes()
    {
        // An empty TIniFile has no keys, so every value here comes from the readers' own defaults
        // or from the Top/Left arguments.
        const TConfiguracao cfg = LeTudo(TIniFile());
        QCOMPARE(cfg.Principal.Medias, 1);
        QCOMPARE(cfg.Principal.Width, 800);
        QCOMPARE(cfg.Principal.Height, 600);
        QCOMPARE(cfg.Principal.WS, 0);
        QCOMPARE(cfg.Principal.Top, 11);
        QCOMPARE(cfg.Principal.Left, 22);
        QCOMPARE(cfg.Opcoes.ComPort, 0);
        QCOMPARE(cfg.Opcoes.TempoRearme, 10);
        QCOMPARE(cfg.Opcoes.ISO, QStringLiteral("6,3"));
        QVERIFY(cfg.Opcoes.CheckBoxPesoProva);
        QVERIFY(cfg.Opcoes.CheckBoxValorInicial);
        QVERIFY(cfg.Opcoes.CheckBoxLeituras);
        QVERIFY(!cfg.Opcoes.CheckBoxGhost && !cfg.Opcoes.CheckBoxAlteracoes &&
                !cfg.Opcoes.ResidualInicial && !cfg.Opcoes.FixarPorta && !cfg.Opcoes.SaidaAtivo);
        QCOMPARE(cfg.Opcoes.Massa1, QStringLiteral("0"));
        QCOMPARE(cfg.Opcoes.Angulo2, QStringLiteral("0"));
        QCOMPARE(cfg.Opcoes.BaudRateMain, QStringLiteral("9600"));
        QCOMPARE(cfg.Opcoes.SaidaBaudRate, QStringLiteral("9600"));
        // The default background colour is a negative number; it must come back unchanged, not
        // clamped.
        QCOMPARE(cfg.Opcoes.CorFundo, -16777201);
        QCOMPARE(cfg.Relatorio.DirRel, kPastaPadrao);
        QCOMPARE(cfg.Relatorio.DirDados, kPastaPadrao);
    }

    void idaEVoltaDeTodasAsChaves()
    {
        const TConfiguracao original = ValoresNaoPadrao();
        TIniFile ini;
        GravaConfiguracao(ini, original);
        // Through the bytes on disk, so the code page is part of the trip.
        const TConfiguracao lido = LeTudo(TIniFile::DeTexto(QString::fromLatin1(ini.Bytes())));
        // Opcoes is compared with == inside QVERIFY, so a failure prints no values; compare its
        // fields one by one to find the key that broke.
        QCOMPARE(lido.Principal, original.Principal);
        QVERIFY(lido.Opcoes == original.Opcoes);
        QCOMPARE(lido.Relatorio, original.Relatorio);
    }

    // Writes a default configuration and keeps what precedes the first '=' on each CRLF-separated
    // line. Section headers contain no '=', so they are kept whole. The resulting list pins both
    // the section order and the key order within each section.
    void ordemDeGravacao()
    {
        TIniFile ini;
        GravaConfiguracao(ini, TConfiguracao());
        QStringList chaves;
        for (const QString &linha : ini.Texto().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            chaves << linha.section(u'=', 0, 0);
        // "COM Port" appears twice, once under [Configuração] and once under [Saida]; the same key
        // name in different sections must stay separate.
        const QStringList esperado = {
            QStringLiteral("[Configuração]"),
            QStringLiteral("ISO"),
            QStringLiteral("VersaoHardware"),
            QStringLiteral("Medias"),
            QStringLiteral("COM Port"),
            QStringLiteral("Tempo Rearme"),
            QStringLiteral("Top"),
            QStringLiteral("Left"),
            QStringLiteral("Width"),
            QStringLiteral("Height"),
            QStringLiteral("WS"),
            QStringLiteral("[Opcoes]"),
            QStringLiteral("Circulos"),
            QStringLiteral("EspLinha"),
            QStringLiteral("CorLinha"),
            QStringLiteral("CorFundo"),
            QStringLiteral("CorAbaixo"),
            QStringLiteral("CorAcima"),
            QStringLiteral("EspessTarget"),
            QStringLiteral("PanelResidual Style"),
            QStringLiteral("PanelResultado Style"),
            QStringLiteral("PanelDivisor Style"),
            QStringLiteral("PanelResidual CorInicial"),
            QStringLiteral("PanelResidual CorFinal"),
            QStringLiteral("PanelResultado CorInicial"),
            QStringLiteral("PanelResultado CorFinal"),
            QStringLiteral("PanelDivisor CorInicial"),
            QStringLiteral("PanelDivisor CorFinal"),
            QStringLiteral("DirRel"),
            QStringLiteral("DirDados"),
            QStringLiteral("CheckBox Alterações"),
            QStringLiteral("Residual Inicial"),
            QStringLiteral("CheckBox Ghost"),
            QStringLiteral("Resultado"),
            QStringLiteral("CheckBox Peso Prova"),
            QStringLiteral("CheckBox Valor Inicial"),
            QStringLiteral("Fixar Porta"),
            QStringLiteral("CheckBox Leituras"),
            QStringLiteral("[Calibração]"),
            QStringLiteral("Massa1"),
            QStringLiteral("Massa2"),
            QStringLiteral("Angulo1"),
            QStringLiteral("Angulo2"),
            QStringLiteral("[Saida]"),
            QStringLiteral("Ativo"),
            QStringLiteral("COM Port"),
            QStringLiteral("Baud Rate"),
            QStringLiteral("Baud Rate Main"),
            QStringLiteral("TextoSaida"),
            QStringLiteral("[Furacao]"),
            QStringLiteral("Material"),
            QStringLiteral("Densidade"),
            QStringLiteral("Diametro"),
            QStringLiteral("AnguloPonta"),
            QStringLiteral("ProfundidadeMaxima"),
        };
        QCOMPARE(chaves, esperado);
        // Wrapping the lines in CRLF on both sides proves that lines end in CRLF and that a true
        // boolean is written as 1.
        QVERIFY(ini.Texto().contains(QStringLiteral("\r\nCorFundo=-16777201\r\n")));
        QVERIFY(ini.Texto().contains(QStringLiteral("\r\nCheckBox Peso Prova=1\r\n")));
    }

    void indiceDeMedias_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("indice");
        // Medias is stored as text and read back as an index. Values 0 to 14 are kept as they are;
        // 15, -1 and non-numeric text all give 1.
        QTest::newRow("3 mostra 4") << QStringLiteral("3") << 3;
        QTest::newRow("primeiro") << QStringLiteral("0") << 0;
        QTest::newRow("ultimo") << QStringLiteral("14") << 14;
        QTest::newRow("acima") << QStringLiteral("15") << 1;
        QTest::newRow("negativo") << QStringLiteral("-1") << 1;
        QTest::newRow("texto") << QStringLiteral("dois") << 1;
    }
    void indiceDeMedias()
    {
        QFETCH(QString, valor);
        QFETCH(int, indice);
        TIniFile ini;
        ini.GravaString(QStringLiteral("Configuração"), QStringLiteral("Medias"), valor);
        TConfigPrincipal cfg;
        // The 0, 0 arguments are the Top and Left fallbacks; they play no part in this test.
        LeConfigPrincipal(ini, cfg, 0, 0);
        QCOMPARE(cfg.Medias, indice);
    }

    // Hand-edited sizes and counts come back within what the screen and the
    // controls allow, so nothing downstream sizes a pixmap or a loop by them.
    void foraDaFaixa_data()
    {
        QTest::addColumn<QString>("linhas");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<int>("esperado");
        // With the 1280x1024 screen size that foraDaFaixa passes, a width of 99999999 is cut to
        // 1280 and a width of -5 is raised to 200. A height of 0 becomes 150.
        QTest::newRow("largura enorme") << "[Configuração]\nWidth=99999999"
                                        << "Width" << 1280;
        QTest::newRow("altura enorme") << "[Configuração]\nHeight=2147483647"
                                       << "Height" << 1024;
        QTest::newRow("largura negativa") << "[Configuração]\nWidth=-5"
                                          << "Width" << 200;
        QTest::newRow("altura zero") << "[Configuração]\nHeight=0"
                                     << "Height" << 150;
        // Top and Left are clamped to the range -32000 to 32000, so the int extremes end at those
        // bounds.
        QTest::newRow("topo no limite do int") << "[Configuração]\nTop=2147483647"
                                               << "Top" << 32000;
        QTest::newRow("esquerda muito negativa") << "[Configuração]\nLeft=-2147483648"
                                                 << "Left" << -32000;
        // An unknown window state or panel style is reset to 0, not clamped to the nearest valid
        // value.
        QTest::newRow("estado desconhecido") << "[Configuração]\nWS=7"
                                             << "WS" << 0;
        // Tempo Rearme is held between 10 and 600, Circulos between 1 and 10, EspLinha at no more
        // than 10 and EspessTarget at no less than 1.
        QTest::newRow("rearme curto") << "[Configuração]\nTempo Rearme=1"
                                      << "TempoRearme" << 10;
        QTest::newRow("rearme longo") << "[Configuração]\nTempo Rearme=99999"
                                      << "TempoRearme" << 600;
        QTest::newRow("circulos demais") << "[Opcoes]\nCirculos=99999999"
                                         << "Circulos" << 10;
        QTest::newRow("circulos zero") << "[Opcoes]\nCirculos=0"
                                       << "Circulos" << 1;
        QTest::newRow("linha grossa") << "[Opcoes]\nEspLinha=5000"
                                      << "EspLinha" << 10;
        QTest::newRow("alvo grosso") << "[Opcoes]\nEspessTarget=-3"
                                     << "EspessTarget" << 1;
        QTest::newRow("estilo fora da lista") << "[Opcoes]\nPanelResidual Style=9"
                                              << "PanelResidualStyle" << 0;
        QTest::newRow("dentro da faixa fica") << "[Configuração]\nWidth=1000"
                                              << "Width" << 1000;
    }
    void foraDaFaixa()
    {
        QFETCH(QString, linhas);
        QFETCH(QString, campo);
        TConfiguracao cfg;
        const TIniFile ini = TIniFile::DeTexto(linhas);
        // The QSize sets the upper limit for Width and Height; the other readers take no size.
        LeConfigPrincipal(ini, cfg.Principal, 11, 22, QSize(1280, 1024));
        LeConfigOpcoes(ini, cfg.Opcoes);
        LeConfigCalibra(ini, cfg.Opcoes);
        // Maps each row's field name to the value read, so one data table can cover fields from
        // both Principal and Opcoes.
        const QHash<QString, int> valores = {
            {QStringLiteral("Width"), cfg.Principal.Width},
            {QStringLiteral("Height"), cfg.Principal.Height},
            {QStringLiteral("Top"), cfg.Principal.Top},
            {QStringLiteral("Left"), cfg.Principal.Left},
            {QStringLiteral("WS"), cfg.Principal.WS},
            {QStringLiteral("TempoRearme"), cfg.Opcoes.TempoRearme},
            {QStringLiteral("Circulos"), cfg.Opcoes.Circulos},
            {QStringLiteral("EspLinha"), cfg.Opcoes.EspLinha},
            {QStringLiteral("EspessTarget"), cfg.Opcoes.EspessTarget},
            {QStringLiteral("PanelResidualStyle"), cfg.Opcoes.PanelResidualStyle},
        };
        // Guards against a row naming a field that is missing from the map; value() would return 0
        // for it and could wrongly pass the rows that expect 0.
        QVERIFY(valores.contains(campo));
        QTEST(valores.value(campo), "esperado");
    }

    void inteiroIlegivelDaOPadrao()
    {
        // "largo" is not a number and the empty Tempo Rearme has no value, so both fall back to
        // their defaults of 800 and 10. Circulos "5.5" comes back as 5.
        const TIniFile ini = TIniFile::DeTexto(
            QStringLiteral("[Configuração]\nWidth=largo\nTempo Rearme=\n[Opcoes]\nCirculos=5.5\n"));
        TConfiguracao cfg = LeTudo(ini);
        QCOMPARE(cfg.Principal.Width, 800);
        QCOMPARE(cfg.Opcoes.TempoRearme, 10);
        QCOMPARE(cfg.Opcoes.Circulos, 5);
    }
};

QTEST_GUILESS_MAIN(TestConfiguracao)
#include "tst_Configuracao.moc"
