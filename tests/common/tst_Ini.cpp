#include "common/ArquivoAtomico.h"
#include "common/Ini.h"
#include "common/Windows1252.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "ArquivosTeste.h"

namespace {

// A file as WritePrivateProfileString leaves it: CRLF, Windows-1252 accents,
// keys with blanks, comments and sections of other programs.
const QByteArray kArquivoWindows =
    "; comentario de outro programa\r\n"
    "[Outro Programa]\r\n"
    "Chave=valor \x93" "citado\x94 \x80\r\n"
    "\r\n"
    "[Configura\xE7\xE3o]\r\n"
    "COM Port=7\r\n"
    "  Medias = 3  \r\n"
    "Top=abc\r\n"
    "Left=12abc\r\n"
    "VersaoHardware=\"USB\"\r\n"
    "\r\n"
    "[Calibra\xE7\xE3o]\r\n"
    "Massa1=2,5\r\n";

} // namespace

class TestIni : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windows1252_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("texto");
        QTest::newRow("ascii") << QByteArray("abc=1") << QStringLiteral("abc=1");
        QTest::newRow("acentos latin-1") << QByteArray("\xE7\xE3\xC9") << QStringLiteral("çãÉ");
        QTest::newRow("faixa 0x80-0x9F") << QByteArray("\x80\x93\x94\x8A")
                                         << QStringLiteral("€“”Š");
        QTest::newRow("bytes indefinidos") << QByteArray("\x81\x9D") << QStringLiteral("\u0081\u009D");
    }
    void windows1252()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, texto);
        QCOMPARE(DecodificaWindows1252(bytes), texto);
        QCOMPARE(CodificaWindows1252(texto), bytes);
    }

    void caracteresForaDoCodigo()
    {
        QCOMPARE(CodificaWindows1252(QStringLiteral("a\u4E2Db\U0001F600c")), QByteArray("a?b?c"));
    }

    void leArquivoDoWindows()
    {
        const TIniFile ini = TIniFile::DeTexto(DecodificaWindows1252(kArquivoWindows));
        // Names without regard to case, accented ones included.
        QCOMPARE(ini.LeInteiro(QStringLiteral("CONFIGURAÇÃO"), QStringLiteral("com port"), 0), 7);
        QCOMPARE(ini.LeInteiro(QStringLiteral("Configuração"), QStringLiteral("Medias"), 1), 3);
        QCOMPARE(ini.LeString(QStringLiteral("configuração"), QStringLiteral("VersaoHardware"), {}),
                 QStringLiteral("USB"));
        QCOMPARE(ini.LeString(QStringLiteral("Calibração"), QStringLiteral("Massa1"), {}),
                 QStringLiteral("2,5"));
        QCOMPARE(ini.LeString(QStringLiteral("Outro Programa"), QStringLiteral("Chave"), {}),
                 QStringLiteral("valor “citado” €"));
    }

    void inteiros_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("esperado");
        QTest::newRow("decimal") << QStringLiteral("42") << 42;
        QTest::newRow("negativo") << QStringLiteral("-16777201") << -16777201;
        QTest::newRow("hexadecimal $") << QStringLiteral("$FF") << 255;
        QTest::newRow("hexadecimal 0x") << QStringLiteral("0x10") << 16;
        QTest::newRow("cor de sistema em hexa") << QStringLiteral("$FF00000F") << -16777201;
        QTest::newRow("texto") << QStringLiteral("abc") << -1;
        QTest::newRow("numero e texto") << QStringLiteral("12abc") << -1;
        QTest::newRow("vazio") << QString() << -1;
        QTest::newRow("decimal com virgula") << QStringLiteral("2,5") << -1;
        QTest::newRow("grande demais") << QStringLiteral("99999999999") << -1;
    }
    void inteiros()
    {
        QFETCH(QString, valor);
        QFETCH(int, esperado);
        TIniFile ini;
        ini.GravaString(QStringLiteral("S"), QStringLiteral("K"), valor);
        QCOMPARE(ini.LeInteiro(QStringLiteral("S"), QStringLiteral("K"), -1), esperado);
        QCOMPARE(ini.LeInteiro(QStringLiteral("S"), QStringLiteral("ausente"), -1), -1);
        QCOMPARE(ini.LeInteiro(QStringLiteral("ausente"), QStringLiteral("K"), -1), -1);
    }

    void booleanos()
    {
        const TIniFile ini = TIniFile::DeTexto(QStringLiteral("[S]\nA=1\nB=0\nC=5\nD=x\n"));
        QCOMPARE(ini.LeBooleano(QStringLiteral("S"), QStringLiteral("A"), false), true);
        QCOMPARE(ini.LeBooleano(QStringLiteral("S"), QStringLiteral("B"), true), false);
        QCOMPARE(ini.LeBooleano(QStringLiteral("S"), QStringLiteral("C"), false), true);
        QCOMPARE(ini.LeBooleano(QStringLiteral("S"), QStringLiteral("D"), true), true);
    }

    // Saving changes only the keys written; everything else stays byte for byte.
    void salvaMantendoOResto()
    {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("MV330.ini"));
        GravaBytes(caminho, kArquivoWindows);

        TIniFile ini = TIniFile::Carrega(caminho);
        ini.GravaInteiro(QStringLiteral("configuração"), QStringLiteral("COM PORT"), 3);
        ini.GravaString(QStringLiteral("Configuração"), QStringLiteral("Tempo Rearme"), QStringLiteral("10"));
        ini.GravaString(QStringLiteral("Saida"), QStringLiteral("TextoSaida"), QStringLiteral("ação"));
        QVERIFY(ini.Salva(caminho));

        QByteArray esperado = kArquivoWindows;
        esperado.replace("COM Port=7", "COM PORT=3");
        esperado.replace("VersaoHardware=\"USB\"\r\n", "VersaoHardware=\"USB\"\r\nTempo Rearme=10\r\n");
        esperado.append("[Saida]\r\nTextoSaida=a\xE7\xE3o\r\n");
        QCOMPARE(LeBytes(caminho), esperado);
    }

    void primeiraChaveDuplicadaVale()
    {
        TIniFile ini = TIniFile::DeTexto(QStringLiteral("[S]\nK=1\n[s]\nK=2\n[S]\nk=3\n"));
        QCOMPARE(ini.LeInteiro(QStringLiteral("S"), QStringLiteral("K"), 0), 1);
        ini.GravaInteiro(QStringLiteral("S"), QStringLiteral("K"), 9);
        QCOMPARE(ini.Texto(), QStringLiteral("[S]\r\nK=9\r\n[s]\r\nK=2\r\n[S]\r\nk=3\r\n"));
    }

    void arquivoUtf8ComMarca()
    {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("x.ini"));
        GravaBytes(caminho, "\xEF\xBB\xBF[Configura\xC3\xA7\xC3\xA3o]\r\nMedias=4\r\n");
        QCOMPARE(TIniFile::Carrega(caminho).LeInteiro(QStringLiteral("Configuração"),
                                                       QStringLiteral("Medias"), 1), 4);
    }

    void arquivoAusenteDaPadroes()
    {
        const TIniFile ini = TIniFile::Carrega(QStringLiteral("/nao/existe/MV330.ini"));
        QCOMPARE(ini.LeString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("p")),
                 QStringLiteral("p"));
        QVERIFY(ini.Texto().isEmpty());
    }

    // A save that fails before the rename (crash, full disk) leaves the old file whole.
    void falhaAoSalvarMantemArquivoAntigo()
    {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("MV330.ini"));
        GravaBytes(caminho, kArquivoWindows);
        TIniFile ini = TIniFile::Carrega(caminho);
        ini.GravaString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("novo"));

        DefineGanchoAntesDeRenomear([] { return false; });
        QString erro;
        const bool salvou = ini.Salva(caminho, &erro);
        DefineGanchoAntesDeRenomear({});
        QVERIFY(!salvou);
        QVERIFY(!erro.isEmpty());
        QCOMPARE(LeBytes(caminho), kArquivoWindows);
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files), QStringList{QStringLiteral("MV330.ini")});
    }

    void pastaInexistenteFalhaSemTravar()
    {
        TIniFile ini;
        ini.GravaInteiro(QStringLiteral("S"), QStringLiteral("K"), 1);
        QVERIFY(!ini.Salva(QStringLiteral("/nao/existe/pasta/MV330.ini")));
    }

    // A writer killed at random moments never leaves a truncated file: each
    // time the file is either absent or one whole save.
    void processoMortoDuranteGravacao()
    {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("MV330.ini"));
        for (int rodada = 0; rodada < 5; ++rodada) {
            QProcess escritor;
            escritor.start(QStringLiteral(MV_ESCRITOR_INI), {caminho});
            QVERIFY(escritor.waitForStarted());
            QTest::qWait(120 + 37 * rodada);
            escritor.kill();
            escritor.waitForFinished();
            const QByteArray bytes = LeBytes(caminho);
            if (bytes.isEmpty())
                continue;
            QVERIFY2(bytes.endsWith("Fim=1\r\n"), "arquivo truncado");
            const TIniFile ini = TIniFile::Carrega(caminho);
            QCOMPARE(ini.LeInteiro(QStringLiteral("Dados"), QStringLiteral("Chave1999"), -1), 1999);
        }
    }
};

QTEST_GUILESS_MAIN(TestIni)
#include "tst_Ini.moc"
