/*
 * Tests the profile reader and writer. TIniFile parses text that is already decoded, answers reads
 * by section and key without regard to case, and when it writes changes only the lines involved,
 * giving CRLF line ends and Windows-1252 bytes. DecodificaTexto turns bytes into that text: a
 * leading mark selects UTF-16 or UTF-8, anything else is read as Windows-1252, and bytes that are
 * not text are refused. Abre reports a TEstadoArquivo and a reason, and Carrega reads a refused or
 * absent file as an empty profile. Salva and AtualizaArquivo either replace the file whole or
 * leave the old one, which two tests check across a helper process or a forked child.
 */
#include "ArquivosTeste.h"
#include "common/ArquivoAtomico.h"
#include "common/Ini.h"
#include "common/Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A file as WritePrivateProfileString leaves it: CRLF, Windows-1252 accents,
// keys with blanks, comments and sections of other programs.
const QByteArray kArquivoWindows = "; comentario de outro programa\r\n"
                                   "[Outro Programa]\r\n"
                                   "Chave=valor \x93"
                                   "citado\x94 \x80\r\n"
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

// Each private slot is one test, and a slot with a _data twin runs once for each of its rows,
// fetching that row's columns by name.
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
        QTest::newRow("faixa 0x80-0x9F")
            << QByteArray("\x80\x93\x94\x8A") << QStringLiteral("€“”Š");
        // Bytes that Windows-1252 leaves without a character become the code point with the same
        // number and encode back to the same byte, so no byte is lost in a round trip.
        QTest::newRow("bytes indefinidos")
            << QByteArray("\x81\x9D") << QStringLiteral("\u0081\u009D");
    }
    // Each direction is checked against the other column, so every row proves the mapping both
    // ways.
    void windows1252()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, texto);
        QCOMPARE(DecodificaWindows1252(bytes), texto);
        QCOMPARE(CodificaWindows1252(texto), bytes);
    }

    void caracteresForaDoCodigo()
    {
        // A character outside Windows-1252 becomes one '?'. The emoji is two UTF-16 units yet
        // still gives a single '?', so encoding works by code point.
        QCOMPARE(CodificaWindows1252(QStringLiteral("a\u4E2Db\U0001F600c")), QByteArray("a?b?c"));
    }

    void leArquivoDoWindows()
    {
        // The bytes are decoded first because DeTexto takes text, not bytes.
        const TIniFile ini = TIniFile::DeTexto(DecodificaWindows1252(kArquivoWindows));
        // Names without regard to case, accented ones included.
        QCOMPARE(ini.LeInteiro(QStringLiteral("CONFIGURAÇÃO"), QStringLiteral("com port"), 0), 7);
        // The blanks around both the key and the value are dropped, so Medias reads as 3 and not
        // the default 1.
        QCOMPARE(ini.LeInteiro(QStringLiteral("Configuração"), QStringLiteral("Medias"), 1), 3);
        // The quotes around USB are removed on reading.
        QCOMPARE(ini.LeString(QStringLiteral("configuração"), QStringLiteral("VersaoHardware"), {}),
                 QStringLiteral("USB"));
        // A decimal with a comma is returned as text and left untouched.
        QCOMPARE(ini.LeString(QStringLiteral("Calibração"), QStringLiteral("Massa1"), {}),
                 QStringLiteral("2,5"));
        // The 0x93, 0x94 and 0x80 bytes come back as curly quotes and the euro sign.
        QCOMPARE(ini.LeString(QStringLiteral("Outro Programa"), QStringLiteral("Chave"), {}),
                 QStringLiteral("valor “citado” €"));
    }

    void inteiros_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("esperado");
        QTest::newRow("decimal") << QStringLiteral("42") << 42;
        QTest::newRow("negativo") << QStringLiteral("-16777201") << -16777201;
        // Both $ and 0x mark hexadecimal.
        QTest::newRow("hexadecimal $") << QStringLiteral("$FF") << 255;
        QTest::newRow("hexadecimal 0x") << QStringLiteral("0x10") << 16;
        // A hex value above the int range is taken as its 32-bit pattern: 0xFF00000F read as a
        // signed int is -16777201, the same value as the negative decimal row.
        QTest::newRow("cor de sistema em hexa") << QStringLiteral("$FF00000F") << -16777201;
        QTest::newRow("texto") << QStringLiteral("abc") << -1;
        // A number followed by text is refused whole rather than read as 12.
        QTest::newRow("numero e texto") << QStringLiteral("12abc") << -1;
        // An empty value gives the default.
        QTest::newRow("vazio") << QString() << -1;
        // A comma decimal is not an integer.
        QTest::newRow("decimal com virgula") << QStringLiteral("2,5") << -1;
        // A decimal beyond the int range is refused, unlike the hex pattern above.
        QTest::newRow("grande demais") << QStringLiteral("99999999999") << -1;
    }
    // The default -1 is also the expected value of every refused row, so a refusal shows only as
    // the default coming back. A missing key or section must behave the same way.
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
        // Any integer other than 0 reads as true.
        QCOMPARE(ini.LeBooleano(QStringLiteral("S"), QStringLiteral("C"), false), true);
        // A value that is not a number keeps the default, which is true here.
        QCOMPARE(ini.LeBooleano(QStringLiteral("S"), QStringLiteral("D"), true), true);
    }

    // Saving changes only the keys written; everything else stays byte for byte.
    void salvaMantendoOResto()
    {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("MV330.ini"));
        GravaBytes(caminho, kArquivoWindows);

        TIniFile ini = TIniFile::Carrega(caminho);
        // The section and key match without regard to case, so the existing COM Port line is
        // rewritten in place and takes the case written here.
        ini.GravaInteiro(QStringLiteral("configuração"), QStringLiteral("COM PORT"), 3);
        // A new key in an existing section goes right after the section's last key, before the
        // blank line that ends it.
        ini.GravaString(QStringLiteral("Configuração"), QStringLiteral("Tempo Rearme"),
                        QStringLiteral("10"));
        // A section not in the file is appended at the very end.
        ini.GravaString(QStringLiteral("Saida"), QStringLiteral("TextoSaida"),
                        QStringLiteral("ação"));
        QVERIFY(ini.Salva(caminho));

        // Only these three changes are expected. The comment, the other program's section, the
        // blanks around Medias and the unused Top and Left lines all stay as they were.
        QByteArray esperado = kArquivoWindows;
        esperado.replace("COM Port=7", "COM PORT=3");
        esperado.replace("VersaoHardware=\"USB\"\r\n",
                         "VersaoHardware=\"USB\"\r\nTempo Rearme=10\r\n");
        // The word is written in Windows-1252, so ç and ã become 0xE7 and 0xE3.
        esperado.append("[Saida]\r\nTextoSaida=a\xE7\xE3o\r\n");
        QCOMPARE(LeBytes(caminho), esperado);
    }

    void primeiraChaveDuplicadaVale()
    {
        // The later [s] and [S] are the same section by case, but only the first occurrence is
        // read and written. The later ones are kept as text.
        TIniFile ini = TIniFile::DeTexto(QStringLiteral("[S]\nK=1\n[s]\nK=2\n[S]\nk=3\n"));
        QCOMPARE(ini.LeInteiro(QStringLiteral("S"), QStringLiteral("K"), 0), 1);
        ini.GravaInteiro(QStringLiteral("S"), QStringLiteral("K"), 9);
        // The input had LF line ends, and Texto gives every line CRLF.
        QCOMPARE(ini.Texto(), QStringLiteral("[S]\r\nK=9\r\n[s]\r\nK=2\r\n[S]\r\nk=3\r\n"));
    }

    void arquivoUtf8ComMarca()
    {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("x.ini"));
        // A leading UTF-8 mark makes the file decode as UTF-8, so the two-byte accents match
        // Configuração.
        GravaBytes(caminho, "\xEF\xBB\xBF[Configura\xC3\xA7\xC3\xA3o]\r\nMedias=4\r\n");
        QCOMPARE(TIniFile::Carrega(caminho).LeInteiro(QStringLiteral("Configuração"),
                                                      QStringLiteral("Medias"), 1),
                 4);
    }

    void arquivoAusenteDaPadroes()
    {
        // A missing file gives an empty profile, and every read returns its default.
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

        QString erro;
        // The options' callback answers false, which stops this save. The test expects a failure
        // that comes with a reason.
        const bool salvou = ini.Salva(caminho, &erro, TOpcoesGravacao{[] { return false; }});
        QVERIFY(!salvou);
        QVERIFY(!erro.isEmpty());
        QCOMPARE(LeBytes(caminho), kArquivoWindows);
        // Only the original name remains, so nothing the failed save wrote is left in the folder.
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("MV330.ini")});
    }

    // Files that are not a profile the program could have written are refused
    // with a reason, read as empty, and never block the reader.
    void leituraRecusada_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("estado");
        QTest::newRow("pasta") << "pasta" << int(TEstadoArquivo::Ilegivel);
        // Reading a FIFO waits for a writer, so this row would hang the test if the file were
        // opened for reading.
        QTest::newRow("fifo") << "fifo" << int(TEstadoArquivo::Ilegivel);
        // The file is kTamanhoMaximoArquivoTexto bytes plus the 10 bytes of inicio, so it is 10
        // bytes past the limit.
        QTest::newRow("maior que o limite") << "grande" << int(TEstadoArquivo::GrandeDemais);
        QTest::newRow("bytes nulos") << "nulos" << int(TEstadoArquivo::NaoTexto);
        // After the mark, 0xC3 needs a continuation byte and 0x28 is not one, so the UTF-8 is
        // invalid.
        QTest::newRow("utf-8 invalido com marca") << "utf8" << int(TEstadoArquivo::NaoTexto);
        // Nothing is created for this row, so the path does not exist.
        QTest::newRow("ausente") << "ausente" << int(TEstadoArquivo::Ausente);
    }
    void leituraRecusada()
    {
        QFETCH(QString, tipo);
        QFETCH(int, estado);
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("MV330.ini"));
        const QByteArray inicio = "[S]\r\nK=1\r\n";
        if (tipo == QLatin1String("pasta"))
            QVERIFY(QDir().mkpath(caminho));
        else if (tipo == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(caminho).constData(), 0600), 0);
        else if (tipo == QLatin1String("grande"))
            GravaBytes(caminho, inicio + QByteArray(kTamanhoMaximoArquivoTexto, ';'));
        else if (tipo == QLatin1String("nulos"))
            GravaBytes(caminho, inicio + QByteArray(4, '\0'));
        else if (tipo == QLatin1String("utf8"))
            GravaBytes(caminho, "\xEF\xBB\xBF" + inicio + "\xC3\x28");

        const TArquivoIni lido = TIniFile::Abre(caminho);
        QCOMPARE(int(lido.Estado), estado);
        // A reason must be present exactly when the file is not usable, and any state still leaves
        // an empty profile.
        QCOMPARE(lido.Motivo.isEmpty(), lido.Utilizavel());
        QVERIFY(lido.Ini.Texto().isEmpty());
        // Carrega on the same path falls back to the default, because a refused file reads as
        // empty.
        QCOMPARE(TIniFile::Carrega(caminho).LeInteiro(QStringLiteral("S"), QStringLiteral("K"), -1),
                 -1);
    }

    // A file the user may not read (write-only). Root reads anything, so the
    // read runs in a child that has given up root.
    void arquivoSemPermissaoDeLeitura()
    {
        QTemporaryDir pasta;
        // The folder keeps execute for others, so the child can still reach the file by path once
        // it runs as another user.
        QVERIFY(
            QFile::setPermissions(pasta.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner | QFileDevice::ExeOther));
        const QString caminho = pasta.filePath(QStringLiteral("MV330.ini"));
        GravaBytes(caminho, "[S]\r\nK=1\r\n");
        // The owner may write but not read, and no other user is granted anything.
        QVERIFY(QFile::setPermissions(caminho, QFileDevice::WriteOwner));
        // The read runs in a forked child because giving up root cannot be undone in the test
        // process.
        const pid_t filho = ::fork();
        if (filho == 0) {
            // Groups and the group id are dropped before the user id, since after setuid the
            // process can no longer change them. Exit code 90 marks a failure in that step.
            if (::geteuid() == 0 &&
                (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
                ::_exit(90);
            // The child passes the state back as its exit status, and _exit skips the cleanup the
            // child copied from the test process.
            const TArquivoIni lido = TIniFile::Abre(caminho);
            ::_exit(int(lido.Estado));
        }
        int status = 0;
        // waitpid must return this child, and the child must have exited normally, before its
        // status is read.
        QCOMPARE(::waitpid(filho, &status, 0), filho);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), int(TEstadoArquivo::Ilegivel));
    }

    void decodificacao_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("texto");
        QTest::addColumn<QString>("esperado");
        const QString t = QStringLiteral("[Configuração]\r\nMedias=4\r\n");
        // Each QChar is split into its low and high byte after the matching mark, low byte first
        // for LE and high byte first for BE.
        QByteArray le = "\xFF\xFE", be = "\xFE\xFF";
        for (const QChar c : t) {
            le += char(c.unicode() & 0xFF), le += char(c.unicode() >> 8);
            be += char(c.unicode() >> 8), be += char(c.unicode() & 0xFF);
        }
        QTest::newRow("utf-16 LE do Bloco de Notas") << le << true << t;
        QTest::newRow("utf-16 BE") << be << true << t;
        QTest::newRow("utf-8 com marca") << ("\xEF\xBB\xBF" + t.toUtf8()) << true << t;
        // With no mark at all, the bytes are read as Windows-1252.
        QTest::newRow("windows-1252") << CodificaWindows1252(t) << true << t;
        // A tab and 0x1A are accepted as text and kept in the result.
        QTest::newRow("tab, fim de arquivo antigo")
            << QByteArray("a\t=1\x1A") << true << "a\t=1\x1A";
        // The same UTF-16 without its mark is refused rather than guessed.
        QTest::newRow("utf-16 sem marca") << le.mid(2) << false << QString();
        // A 0x01 control byte makes the whole input not text.
        QTest::newRow("controle") << QByteArray("[S]\x01\r\n") << false << QString();
        // With a UTF-8 mark, invalid bytes after it are refused rather than read as Windows-1252.
        QTest::newRow("utf-8 quebrado") << QByteArray("\xEF\xBB\xBF\xFF\xFF") << false << QString();
        // The explicit length 6 keeps the NUL bytes, which the literal alone would cut off. They
        // decode to 'a' and U+0000, and that NUL character is refused even in UTF-16.
        QTest::newRow("utf-16 com nulo") << QByteArray("\xFF\xFE"
                                                       "a\0\0\0",
                                                       6)
                                         << false << QString();
    }
    void decodificacao()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, texto);
        const std::optional<QString> lido = DecodificaTexto(bytes);
        QCOMPARE(lido.has_value(), texto);
        // Only when decoding succeeds does QTEST fetch the esperado column and compare it with the
        // decoded text.
        if (texto)
            QTEST(*lido, "esperado");
    }

    void arquivoUtf16LidoPorInteiro()
    {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("x.CalBal"));
        QByteArray bytes = "\xFF\xFE";
        // A mark followed by little-endian pairs, built the same way as the LE row above.
        for (const QChar c : QStringLiteral("[Massa]\r\nPesoP1=2,5\r\n"))
            bytes += char(c.unicode() & 0xFF), bytes += char(c.unicode() >> 8);
        GravaBytes(caminho, bytes);
        // Lower-case names find [Massa] and PesoP1, which holds only if the whole UTF-16 file was
        // decoded.
        QCOMPARE(TIniFile::Carrega(caminho).LeString(QStringLiteral("massa"),
                                                     QStringLiteral("pesop1"), {}),
                 QStringLiteral("2,5"));
    }

    // A value holding a line break would leave a stray or forged line in the
    // file, which the next start would read as a key of its own.
    void quebraDeLinhaNoValor()
    {
        TIniFile ini;
        ini.GravaString(QStringLiteral("S"), QStringLiteral("K"),
                        QStringLiteral("a\r\n[Saida]\nCOM Port=5\rb"));
        // A CRLF pair, a LF and a CR each become one space, so the value stays on one line and COM
        // Port=5 remains inside K.
        QCOMPARE(ini.Texto(), QStringLiteral("[S]\r\nK=a [Saida] COM Port=5 b\r\n"));
        const TIniFile relido = TIniFile::DeTexto(ini.Texto());
        // Read back, no [Saida] section exists, so the forged header did not survive.
        QVERIFY(!relido.TemSecao(QStringLiteral("Saida")));
    }

    // The reader drops the blanks around a value and one pair of quotes, so a
    // value it would change so is written quoted; every other value plainly.
    // Read back and written again, each value is the same line.
    void valorVoltaComoFoiGravado_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("linha");
        QTest::newRow("comum") << "Bomba 2"
                               << "K=Bomba 2";
        QTest::newRow("aspas no meio") << "a \"b\" c"
                                       << "K=a \"b\" c";
        QTest::newRow("vazio") << ""
                               << "K=";
        // A lone quote, or one not closed by the same mark, is written plainly because the reader
        // leaves it as it is.
        QTest::newRow("uma aspa") << "\""
                                  << "K=\"";
        QTest::newRow("aspa so no inicio") << "\"x"
                                           << "K=\"x";
        QTest::newRow("aspas diferentes") << "\"x'"
                                          << "K=\"x'";
        // A value already in quotes gets one more pair, which the reader strips, giving back
        // "Bomba".
        QTest::newRow("entre aspas") << "\"Bomba\""
                                     << "K=\"\"Bomba\"\"";
        QTest::newRow("entre aspas dobradas") << "\"\"x\"\""
                                              << "K=\"\"\"x\"\"\"";
        // A pair of apostrophes counts as quotes too, so the value is wrapped in double quotes.
        QTest::newRow("entre apostrofos") << "'x'"
                                          << "K=\"'x'\"";
        // Leading or trailing blanks, tabs included, would be trimmed on reading, so the value is
        // quoted.
        QTest::newRow("branco no inicio") << " x"
                                          << "K=\" x\"";
        QTest::newRow("tab no fim") << "x\t"
                                    << "K=\"x\t\"";
        QTest::newRow("so brancos") << "  "
                                    << "K=\"  \"";
        // The line break first becomes a space, and that trailing space then forces quotes.
        QTest::newRow("quebra no fim vira branco") << "x\n"
                                                   << "K=\"x \"";
    }
    void valorVoltaComoFoiGravado()
    {
        QFETCH(QString, valor);
        QFETCH(QString, linha);
        const QString s = QStringLiteral("S"), k = QStringLiteral("K");
        TIniFile ini;
        ini.GravaString(s, k, valor);
        const QString texto = ini.Texto();
        QCOMPARE(texto, QStringLiteral("[S]\r\n") + linha + QStringLiteral("\r\n"));
        // The value is read back through Bytes and Windows-1252 decoding, so the round trip covers
        // the encoding too.
        TIniFile relido = TIniFile::DeTexto(DecodificaWindows1252(ini.Bytes()));
        // replace changes valor in place, because the value read back has its newline as a space.
        QCOMPARE(relido.LeString(s, k, QStringLiteral("?")), valor.replace(u'\n', u' '));
        // Writing the read value again must give the same text, so quoting stays stable over
        // repeated saves.
        relido.GravaString(s, k, relido.LeString(s, k, {}));
        QCOMPARE(relido.Texto(), texto);
    }

    // A save that would pass the size the reader takes would leave a file the
    // program could not open again: it is refused and the old file stays.
    // Files with LF or CR line ends grow by a byte a line when saved as CRLF.
    void salvaAlemDoLimiteRecusado_data()
    {
        QTest::addColumn<QByteArray>("antes");
        QTest::addColumn<int>("tamanhoValor");
        QTest::addColumn<bool>("salva");
        const QByteArray pequeno = "[Massa]\r\nPesoP1=1\r\n";
        // The save appends "[S]\r\nK=", the value and "\r\n".
        const int cabe = int(kTamanhoMaximoArquivoTexto) - int(pequeno.size()) - 9;
        // pequeno is 19 bytes, so a value of cabe bytes makes the saved file exactly
        // kTamanhoMaximoArquivoTexto bytes, and one more byte passes it.
        QTest::newRow("no limite") << pequeno << cabe << true;
        QTest::newRow("um byte alem") << pequeno << cabe + 1 << false;
        QByteArray lf = "[Massa]\nPesoP1=1\n";
        // 17 bytes plus 2097132 pairs of ';\n' stop the loop at exactly 4194281 bytes. The save
        // adds 10 bytes for [S] and K=x, and turning each of the 2097134 line ends into CRLF adds
        // a byte apiece.
        while (lf.size() < 4194281)
            lf += ";\n";
        QTest::newRow("fins LF viram CRLF") << lf << 1 << false;
        QByteArray cr = lf;
        // The same file with CR line ends has the same size and line count.
        cr.replace('\n', '\r');
        QTest::newRow("fins CR viram CRLF") << cr << 1 << false;
    }
    void salvaAlemDoLimiteRecusado()
    {
        QFETCH(QByteArray, antes);
        QFETCH(int, tamanhoValor);
        QFETCH(bool, salva);
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("x.CalBal"));
        GravaBytes(caminho, antes);
        // The starting file must itself be readable, so any refusal comes from the save.
        QVERIFY(TIniFile::Abre(caminho).Estado == TEstadoArquivo::Lido);

        QString erro;
        // AtualizaArquivo reads the file, runs the lambda on its profile and then saves it.
        const bool salvou = TIniFile::AtualizaArquivo(
            caminho,
            [&](TIniFile &ini) {
                ini.GravaString(QStringLiteral("S"), QStringLiteral("K"),
                                QString(tamanhoValor, u'x'));
            },
            &erro);
        QCOMPARE(salvou, salva);
        // The error text is set exactly when the save fails.
        QCOMPARE(erro.isEmpty(), salva);
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("x.CalBal")});
        if (salva) {
            QVERIFY(TIniFile::Abre(caminho).Estado == TEstadoArquivo::Lido);
        } else {
            // The refusal names the limit as 4 MB.
            QVERIFY2(erro.contains(QLatin1String("4 MB")), qPrintable(erro));
            QCOMPARE(LeBytes(caminho), antes);
        }
    }

    // Keys written into the middle of a file are found again, and so are
    // those of every section after them.
    void escritasNoMeioDoArquivo()
    {
        TIniFile ini =
            TIniFile::DeTexto(QStringLiteral("; topo\n[A]\na1=1\n\n[B]\nb1=2\n[a]\na1=9\n"));
        // a2 joins the first [A] after a1. The later write to section a finds it as A2, rewrites
        // it in place with that case, and leaves only A2=6.
        ini.GravaString(QStringLiteral("A"), QStringLiteral("a2"), QStringLiteral("3"));
        // b1 is rewritten as B1=4, taking its case from this write.
        ini.GravaString(QStringLiteral("B"), QStringLiteral("B1"), QStringLiteral("4"));
        // C does not exist yet, so it is appended at the end.
        ini.GravaString(QStringLiteral("C"), QStringLiteral("c1"), QStringLiteral("5"));
        ini.GravaString(QStringLiteral("a"), QStringLiteral("A2"), QStringLiteral("6"));
        QCOMPARE(ini.Texto(), QStringLiteral("; topo\r\n[A]\r\na1=1\r\nA2=6\r\n\r\n[B]\r\nB1=4\r\n"
                                             "[a]\r\na1=9\r\n[C]\r\nc1=5\r\n"));
        // After the insertions have shifted the lines, a1 is still read from the first [A], giving
        // 1 and not the 9 in [a], and c1 is found in the new [C].
        QCOMPARE(ini.LeString(QStringLiteral("a"), QStringLiteral("A1"), {}), QStringLiteral("1"));
        QCOMPARE(ini.LeString(QStringLiteral("C"), QStringLiteral("C1"), {}), QStringLiteral("5"));
        // The comment line before any section does not become a section called topo.
        QVERIFY(!ini.TemChave(QStringLiteral("topo"), QStringLiteral("x")));
    }

    // Updating a file that exists but could not be read would throw away what
    // it holds: the update fails and the file stays.
    void atualizarArquivoIlegivelFalha()
    {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("MV330.ini"));
        // The length 12 keeps the two NUL bytes, which make the file not text.
        const QByteArray binario("[S]\r\nK=1\r\n\0\0", 12);
        GravaBytes(caminho, binario);
        QString erro;
        QVERIFY(!TIniFile::AtualizaArquivo(
            caminho,
            [](TIniFile &ini) { ini.GravaInteiro(QStringLiteral("S"), QStringLiteral("K"), 2); },
            &erro));
        // An existing file that cannot be read stops the update with a reason and keeps its bytes.
        QVERIFY(!erro.isEmpty());
        QCOMPARE(LeBytes(caminho), binario);

        // A path with no file is a different case: the update starts from an empty profile and
        // creates the file.
        const QString novo = pasta.filePath(QStringLiteral("novo.ini"));
        QVERIFY(TIniFile::AtualizaArquivo(novo, [](TIniFile &ini) {
            ini.GravaInteiro(QStringLiteral("S"), QStringLiteral("K"), 2);
        }));
        QCOMPARE(LeBytes(novo), QByteArray("[S]\r\nK=2\r\n"));
    }

    void pastaInexistenteFalhaSemTravar()
    {
        TIniFile ini;
        ini.GravaInteiro(QStringLiteral("S"), QStringLiteral("K"), 1);
        // The folder does not exist, so the save returns false.
        QVERIFY(!ini.Salva(QStringLiteral("/nao/existe/pasta/MV330.ini")));
    }

    // A writer killed at random moments never leaves a truncated file: each
    // time the file is either absent or one whole save.
    void processoMortoDuranteGravacao()
    {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("MV330.ini"));
        for (int rodada = 0; rodada < 5; ++rodada) {
            // Killed only once this writer has saved at least once, however
            // slow its start on a loaded machine: every round checks a file.
            QFile::remove(caminho);
            QProcess escritor;
            escritor.start(QStringLiteral(MV_ESCRITOR_INI), {caminho});
            QVERIFY(escritor.waitForStarted());
            // Waits up to 60 seconds for this writer's first save to appear.
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(caminho), 60000);
            // The extra wait grows by 37 ms a round (5, 42, 79, 116 and 153 ms), so the kills land
            // at different points in the writer's work.
            QTest::qWait(5 + 37 * rodada);
            escritor.kill();
            escritor.waitForFinished();
            const QByteArray bytes = LeBytes(caminho);
            // A whole save ends in Fim=1, and a truncated file would lack it.
            QVERIFY2(bytes.endsWith("Fim=1\r\n"), "arquivo truncado");
            const TIniFile ini = TIniFile::Carrega(caminho);
            // The file must also parse, with Chave1999 in section Dados.
            QCOMPARE(ini.LeInteiro(QStringLiteral("Dados"), QStringLiteral("Chave1999"), -1), 1999);
        }
    }
};

QTEST_GUILESS_MAIN(TestIni)
#include "tst_Ini.moc"
