/*
 * These tests cover the PDF export from the command line at two levels: in process through
 * `ExportaPdfArgumentos`, and as the built `BALANCEADOR` program run with `QProcess`.
 * `initTestCase` writes the shared inputs into `FPasta` once: a complete record, a template newer
 * than supported, a WMF file and a PNG photo. The data functions build their rows from those
 * paths. The in-process tests check the returned message, the warnings list and the files left on
 * disk. The process tests check the exit code, the exact lines on standard error and whether the
 * PDF exists. Tests that read the PDF's text skip themselves when `pdftotext` is not installed.
 */
#include "ArquivosTeste.h"
#include "ModeloPesado.h"
#include "reportengine/ExportacaoLinhaComando.h"
#include "reportengine/FormatoFr3.h"
#include "reportengine/ModeloPadrao.h"

#include <QDir>
#include <QImage>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

// The command-line export: every error is one line and a non-zero exit; the
// program itself exports with no display and no platform in the environment.
class TstExportacaoLinhaComando : public QObject
{
    Q_OBJECT

    QTemporaryDir FPasta;
    // These paths are set in `initTestCase` and shared by every test. They stay valid as long as
    // `FPasta`, which lives as long as the test object.
    QString FDados, FModeloNovo, FWmf, FFoto;

    // The name may contain subfolders, such as "nao/existe/saida.pdf", which need not exist.
    QString Caminho(const char *nome) const { return FPasta.filePath(QString::fromUtf8(nome)); }

private slots:
    // Qt runs this once, before any data function or test.
    void initTestCase()
    {
        // Decimals use commas and lines end in CR LF. The g·mm values are grams × radius: 12,34 ×
        // 210 = 2591.4 is written as 2591, and 8,00 × 210 = 1680. The second [Dados] section adds
        // `Miligramas`.
        FDados = Caminho("trabalho.BalDados");
        // A whole record (every result key is always written), its mass and
        // g·mm in step, so the export has nothing to warn about.
        GravaBytes(FDados,
                   "[Dados]\r\nPesoRotor=85,25\r\nRPMTrabalho=1780\r\nRaio1=210\r\n"
                   "Raio2=210\r\n[Gramas]\r\nInicial1=12,34\r\nFinal1=1,11\r\nIdeal1=2,50\r\n"
                   "Inicial2=8,00\r\nFinal2=0,50\r\nIdeal2=2,50\r\n[Fase]\r\nInicial1=45\r\n"
                   "Final1=120\r\nInicial2=300\r\nFinal2=10\r\n[gmm]\r\nInicial1=2591\r\n"
                   "Final1=233\r\nIdeal1=525\r\nInicial2=1680\r\nFinal2=105\r\nIdeal2=525\r\n"
                   "[ISOG]\r\nInicial1=15,00\r\nFinal1=1,35\r\nIdeal1=3,04\r\n"
                   "Inicial2=9,73\r\nFinal2=0,61\r\nIdeal2=3,04\r\n[Dados]\r\nMiligramas=0\r\n");
        FModeloNovo = Caminho("novo.fr3");
        // The version attribute is 9, and the export's error must name it.
        GravaBytes(FModeloNovo, "<?xml version=\"1.0\"?><ModeloRelatorio versao=\"9\"/>");
        FWmf = Caminho("desenho.wmf");
        // A few fixed bytes and 40 zeros under a .wmf name. The export must report this as an
        // unsupported picture format.
        GravaBytes(FWmf, QByteArray::fromHex("d7cdc69a") + QByteArray(40, '\0'));
        FFoto = Caminho("foto.png");
        // A real 80 × 60 PNG written by Qt, so the picture option has a readable image.
        QImage foto(80, 60, QImage::Format_RGB32);
        foto.fill(Qt::darkGreen);
        QVERIFY(foto.save(FFoto));
    }

    void erros_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("erro"); // part of the message
        const QString pdf = Caminho("saida.pdf");
        QTest::newRow("sem dados") << QStringList{"--pdf", pdf} << "falta --dados";
        QTest::newRow("sem pdf") << QStringList{"--dados", FDados} << "falta --pdf";
        QTest::newRow("opção desconhecida")
            << QStringList{"--dados", FDados, "--pdf", pdf, "--zoom", "2"}
            << "opção desconhecida: --zoom";
        QTest::newRow("sem valor")
            << QStringList{"--dados", FDados, "--pdf"} << "falta o valor de --pdf";
        QTest::newRow("valor que é outra opção")
            << QStringList{"--dados", "--pdf", pdf} << "falta o valor de --dados";
        QTest::newRow("campo sem igual")
            << QStringList{"--dados", FDados, "--pdf", pdf, "--campo", "Cliente"} << "Nome=Valor";
        QTest::newRow("campo fora do modelo")
            << QStringList{"--dados", FDados, "--pdf", pdf, "--campo", "Cor=azul"}
            << "não tem o campo \"Cor\"";
        QTest::newRow("registro ausente")
            << QStringList{"--dados", Caminho("nao.BalDados"), "--pdf", pdf} << "nao.BalDados";
        QTest::newRow("modelo ausente")
            << QStringList{"--relatorio", Caminho("nao.fr3"), "--dados", FDados, "--pdf", pdf}
            << "Não foi possível abrir o modelo";
        QTest::newRow("modelo mais novo")
            << QStringList{"--relatorio", FModeloNovo, "--dados", FDados, "--pdf", pdf}
            << "versão 9";
        QTest::newRow("figura wmf")
            << QStringList{"--dados", FDados, "--figura", FWmf, "--pdf", pdf}
            << "Formato de figura não suportado";
        QTest::newRow("pasta de saída inexistente")
            << QStringList{"--dados", FDados, "--pdf", Caminho("nao/existe/saida.pdf")}
            << "não foi possível gravar";
    }
    // `ExportaPdfArgumentos` returns the error text, empty on success. Every row is an error, so
    // saida.pdf must never appear. The shared path also means a file left by one row would fail
    // the next.
    void erros()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QString, erro);
        const QString mensagem = ExportaPdfArgumentos(argumentos);
        QVERIFY2(mensagem.contains(erro), qPrintable(mensagem));
        QVERIFY(!QFile::exists(Caminho("saida.pdf")));
    }

    // A result with no valid value (written empty) prints as "—" with no
    // verdict, never as a perfect 0, and the export says so.
    void resultadoInvalido()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) ausente");
        // `Final1` and `Final2` are present but empty, so they have no valid value.
        const QString dados = Caminho("invalido.BalDados");
        GravaBytes(dados, "[Dados]\r\nPesoRotor=10\r\nRPMTrabalho=1500\r\n[Gramas]\r\n"
                          "Final1=\r\nFinal2=\r\nIdeal1=0,5\r\nIdeal2=0,5\r\n");
        const QString pdf = Caminho("invalido.pdf");
        QStringList avisos;
        const QString erro =
            ExportaPdfArgumentos(QStringList{"--dados", dados, "--pdf", pdf}, &avisos);
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        // The values with none (the first few of them), and each plane
        // without a verdict.
        QCOMPARE(avisos.size(), 3);
        // The first warning names the first key that has no value and sums up the rest with "e
        // mais".
        QVERIFY2(avisos[0].contains(QStringLiteral("Gramas Final1")) &&
                     avisos[0].contains(QStringLiteral("e mais")),
                 qPrintable(avisos[0]));
        QVERIFY(avisos[1].startsWith(QStringLiteral("Plano 1 sem veredito")));
        QVERIFY(avisos[2].startsWith(QStringLiteral("Plano 2 sem veredito")));
        // `-layout` keeps the page's columns, and "-" sends the text to standard output.
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"),
                        {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(60000));
        const QString lido = QString::fromUtf8(pdftotext.readAllStandardOutput());
        QVERIFY2(lido.contains(QStringLiteral("—")), qPrintable(lido));
        QVERIFY2(!lido.contains(QStringLiteral("Aprovado")), qPrintable(lido));
    }

    // "--quatro-casas" prints the results as the option "Resultado com 4
    // casas decimais" does in the window; without it, two decimals.
    void quatroCasas_data()
    {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QString>("peso");
        QTest::newRow("padrão") << QStringList{} << QStringLiteral("12,34");
        QTest::newRow("quatro casas") << QStringList{"--quatro-casas"} << QStringLiteral("12,3400");
    }
    void quatroCasas()
    {
        QFETCH(QStringList, extra);
        QFETCH(QString, peso);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) ausente");
        // This captures the current default so it can be put back after the export.
        const QLocale original;
        // pt_BR makes decimals print with a comma, as in the expected "12,34".
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        const QString modelo = Caminho("peso.fr3");
        TModeloRelatorio m;
        m.DefineVariavel(QStringLiteral("Peso Inicial 1"), QStringLiteral("'0'"));
        TPaginaModelo pagina = NovaPagina();
        TObjetoRelatorio texto;
        texto.Largura = 400;
        texto.Altura = 30;
        texto.Texto = QStringLiteral("Peso=[Peso Inicial 1]");
        pagina.Objetos.append(texto);
        m.Paginas.append(pagina);
        // A one-text template is saved, so the only number in the PDF is the variable's value.
        QVERIFY(SalvaModelo(modelo, m));
        const QString pdf = Caminho("casas.pdf");
        const QString erro = ExportaPdfArgumentos(
            QStringList{"--relatorio", modelo, "--dados", FDados, "--pdf", pdf} + extra);
        // The default locale is restored before any `QVERIFY` can return early, so a failing check
        // cannot leave the locale changed for later tests.
        QLocale::setDefault(original);
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(60000));
        const QString lido = QString::fromUtf8(pdftotext.readAllStandardOutput());
        // The trailing newline stops "12,34" from also matching "12,3400".
        QVERIFY2(lido.contains(QStringLiteral("Peso=") + peso + u'\n'), qPrintable(lido));
    }

    // An output that would destroy an input or something that is not a PDF
    // is refused before anything is written: the same file as the record,
    // the template or the picture (also through a symbolic or a hard link),
    // an existing file that is not a PDF, a FIFO, a socket, a folder.
    // A PDF or an empty file is replaced.
    void saidaRecusada_data()
    {
        QTest::addColumn<QString>("saida");
        QTest::addColumn<QString>("erro"); // empty: the export goes through
        const QString registro = Caminho("alvo.BalDados");
        const QString modelo = Caminho("alvo.fr3");
        const QString foto = Caminho("alvo.png");
        QTest::newRow("o registro") << registro << "mesmo arquivo que --dados";
        // "./sub/../" reaches the same record, so the check must compare the resolved files, not
        // the path strings.
        QTest::newRow("o registro por outro nome")
            << Caminho("./sub/../alvo.BalDados") << "mesmo arquivo que --dados";
        QTest::newRow("o modelo") << modelo << "mesmo arquivo que --relatorio";
        QTest::newRow("a figura") << foto << "mesmo arquivo que --figura";
        // `simbolico.pdf` and `fisico.pdf` are made in the test as links to the record. Their .pdf
        // names must not get them past the check.
        QTest::newRow("link simbólico ao registro")
            << Caminho("simbolico.pdf") << "mesmo arquivo que --dados";
        QTest::newRow("link físico ao registro")
            << Caminho("fisico.pdf") << "mesmo arquivo que --dados";
        QTest::newRow("texto que não é PDF") << Caminho("notas.txt") << "não é um PDF";
        QTest::newRow("pasta") << Caminho("sub") << "é uma pasta";
#ifdef Q_OS_UNIX
        QTest::newRow("FIFO") << Caminho("fila") << "não é um arquivo comum";
        QTest::newRow("socket") << Caminho("soquete") << "não é um arquivo comum";
#endif
        // antigo.pdf holds only "%PDF-1.4 antigo", 15 bytes. A result of more than 1000 bytes
        // therefore proves it was replaced.
        QTest::newRow("PDF antigo") << Caminho("antigo.pdf") << QString();
        QTest::newRow("arquivo vazio") << Caminho("vazio.pdf") << QString();
    }
    // Each row gets a fresh folder with every input and special file. The listing and the regular
    // files' contents are saved before the export. After it, either a real PDF exists or nothing
    // in the folder changed.
    void saidaRecusada()
    {
        QFETCH(QString, saida);
        QFETCH(QString, erro);
        QTemporaryDir pasta;
        const auto caminho = [&](const char *nome) {
            return pasta.filePath(QString::fromUtf8(nome));
        };
        // The row's paths are in FPasta; the files are made fresh for each row.
        saida.replace(FPasta.path(), pasta.path());
        const QString registro = caminho("alvo.BalDados");
        QVERIFY(QFile::copy(FDados, registro));
        const QString modelo = caminho("alvo.fr3");
        QVERIFY(SalvaModelo(modelo, ModeloPadrao()));
        const QString foto = caminho("alvo.png");
        QVERIFY(QFile::copy(FFoto, foto));
        QVERIFY(QDir(pasta.path()).mkdir(QStringLiteral("sub")));
        QVERIFY(QFile::link(registro, caminho("simbolico.pdf")));
        GravaBytes(caminho("notas.txt"), "anotações do cliente\n");
        GravaBytes(caminho("antigo.pdf"), "%PDF-1.4 antigo");
        GravaBytes(caminho("vazio.pdf"), QByteArray());
#ifdef Q_OS_UNIX
        // A hard link gives the record a second name with no symbolic link to follow.
        QCOMPARE(::link(QFile::encodeName(registro).constData(),
                        QFile::encodeName(caminho("fisico.pdf")).constData()),
                 0);
        QCOMPARE(::mkfifo(QFile::encodeName(caminho("fila")).constData(), 0600), 0);
        const int soquete = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // `endereco` starts zeroed, so copying a name shorter than `sun_path` leaves the
        // terminating zero in place.
        sockaddr_un endereco{};
        endereco.sun_family = AF_UNIX;
        const QByteArray nomeSoquete = QFile::encodeName(caminho("soquete"));
        QVERIFY(size_t(nomeSoquete.size()) < sizeof endereco.sun_path);
        std::copy(nomeSoquete.begin(), nomeSoquete.end(), endereco.sun_path);
        // Binding the Unix socket to the path creates the socket file the row's output points at.
        QCOMPARE(::bind(soquete, reinterpret_cast<sockaddr *>(&endereco), sizeof endereco), 0);
#else
        QVERIFY(QFile::copy(registro, caminho("fisico.pdf")));
#endif
        const QDir antes(pasta.path());
        // `System` and `Hidden` make the listing include the FIFO, the socket and the links.
        const QStringList nomes = antes.entryList(QDir::AllEntries | QDir::System | QDir::Hidden);
        QMap<QString, QByteArray> conteudos; // of the regular files: a FIFO is not opened
        for (const QString &nome : nomes)
            if (QFileInfo(antes.filePath(nome)).isFile())
                conteudos[nome] = LeBytes(antes.filePath(nome));

        const QString mensagem = ExportaPdfArgumentos(
            {"--relatorio", modelo, "--dados", registro, "--figura", foto, "--pdf", saida});
#ifdef Q_OS_UNIX
        ::close(soquete);
#endif
        // Empty `erro` rows must export. The output must start with "%PDF-" and be larger than any
        // old file placed there.
        if (erro.isEmpty()) {
            QVERIFY2(mensagem.isEmpty(), qPrintable(mensagem));
            QVERIFY(LeBytes(saida).startsWith("%PDF-"));
            QVERIFY(LeBytes(saida).size() > 1000);
            return;
        }
        QVERIFY2(mensagem.contains(erro), qPrintable(mensagem));
        // Nothing written, replaced or left behind; the FIFO and the socket are what they were.
        QCOMPARE(antes.entryList(QDir::AllEntries | QDir::System | QDir::Hidden), nomes);
        for (auto it = conteudos.cbegin(); it != conteudos.cend(); ++it)
            QVERIFY2(LeBytes(antes.filePath(it.key())) == it.value(), qPrintable(it.key()));
#ifdef Q_OS_UNIX
        // `lstat` looks at the link itself, not its target, so a symbolic link replaced by a file
        // would be caught.
        struct stat info
        {
        };
        QCOMPARE(::lstat(QFile::encodeName(caminho("fila")).constData(), &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
        QCOMPARE(::lstat(QFile::encodeName(caminho("soquete")).constData(), &info), 0);
        QVERIFY(S_ISSOCK(info.st_mode));
        QCOMPARE(::lstat(QFile::encodeName(caminho("simbolico.pdf")).constData(), &info), 0);
        QVERIFY(S_ISLNK(info.st_mode));
#endif
    }

#ifdef Q_OS_UNIX
    // The real program, its output refused (one "Erro:" line, exit status 1)
    // or its write failed under a file-size limit: the system's SIGXFSZ
    // used to kill it without a word. The old PDF stays whole.
    void programaRecusaOuFalha_data()
    {
        // `limite` sets `RLIMIT_FSIZE` in the child. 4096 bytes is too small for the PDF, so the
        // write fails partway.
        QTest::addColumn<QString>("saida");
        QTest::addColumn<qint64>("limite"); // RLIMIT_FSIZE, 0 for none
        QTest::addColumn<QString>("erro");
        QTest::newRow("saída sobre o registro")
            << QStringLiteral("registro") << qint64(0) << "é o mesmo arquivo que --dados";
        QTest::newRow("limite de tamanho")
            << QStringLiteral("pdf") << qint64(4096) << "passaria do tamanho máximo permitido";
    }
    void programaRecusaOuFalha()
    {
        QFETCH(QString, saida);
        QFETCH(qint64, limite);
        QFETCH(QString, erro);
        QTemporaryDir pasta;
        const QString registro = pasta.filePath(QStringLiteral("t.BalDados"));
        QVERIFY(QFile::copy(FDados, registro));
        const QString pdf = pasta.filePath(QStringLiteral("t.pdf"));
        const QByteArray antigo = "%PDF-1.4 o relatório de ontem";
        GravaBytes(pdf, antigo);
        // The row picks the output: the old PDF, or the record itself.
        const QString alvo = saida == u"pdf" ? pdf : registro;
        const QByteArray original = LeBytes(alvo);

        QProcess programa;
        // The modifier runs in the child between fork and exec. Only the program is limited, never
        // the test. Soft and hard limits are both set.
        programa.setChildProcessModifier([limite] {
            if (limite > 0) {
                const rlimit r{rlim_t(limite), rlim_t(limite)};
                ::setrlimit(RLIMIT_FSIZE, &r);
            }
        });
        programa.start(QStringLiteral(BALANCEADOR), {"--dados", registro, "--pdf", alvo});
        QVERIFY(programa.waitForFinished(60000));
        // A normal exit with code 1 means the program reported the failure itself instead of being
        // ended by a signal.
        QCOMPARE(programa.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programa.exitCode(), 1);
        const QString linhas = QString::fromLocal8Bit(programa.readAllStandardError());
        QVERIFY2(linhas.startsWith(QStringLiteral("Erro: ")) && linhas.count(u'\n') == 1 &&
                     linhas.contains(erro),
                 qPrintable(linhas));
        QCOMPARE(LeBytes(alvo), original);
        // Only the two original files may remain, so no partial or temporary output is left
        // behind.
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("t.BalDados"), QStringLiteral("t.pdf")}));
    }
#endif

    // The real program, with the display and the platform taken out of its
    // environment, exports the built-in template filled from the record.
    void programaSemTela()
    {
        // Without DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM, the program must still pick a
        // platform that needs no screen and export.
        const QString pdf = Caminho("relatorio.pdf");
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        for (const char *variavel : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            ambiente.remove(QString::fromLatin1(variavel));
        QProcess programa;
        programa.setProcessEnvironment(ambiente);
        programa.start(QStringLiteral(BALANCEADOR),
                       {"--dados", FDados, "--campo", "Cliente=Usina São João", "--figura", FFoto,
                        "--pdf", pdf});
        QVERIFY(programa.waitForFinished(60000));
        QCOMPARE(programa.exitStatus(), QProcess::NormalExit);
        // On failure, the message shows what the program wrote on standard error.
        QVERIFY2(programa.exitCode() == 0, programa.readAllStandardError().constData());
        QCOMPARE(programa.readAllStandardError(), QByteArray());
        QVERIFY(LeBytes(pdf).startsWith("%PDF-"));

        // A missing record is one "Erro: " line and exit code 1, with no window even without a
        // display.
        programa.start(QStringLiteral(BALANCEADOR),
                       {"--dados", Caminho("nao.BalDados"), "--pdf", pdf});
        QVERIFY(programa.waitForFinished(60000));
        QCOMPARE(programa.exitCode(), 1);
        const QByteArray saida = programa.readAllStandardError();
        QVERIFY2(saida.startsWith("Erro: ") && saida.count('\n') == 1, saida.constData());
    }
    // What the real program writes on its error output is its own lines
    // only: a template past the time budget (made small here) is one
    // "Erro:" line, exit 1 and no PDF; a picture the image library cannot
    // read and an object of an unknown kind are "Aviso:" lines, with none of
    // the library's own; a picture that is a FIFO is refused, not waited on.
    // "--help" and "--version" answer on the standard output and end, with
    // no window; "--opção=valor" is taken like "--opção valor".
    void ajudaEVersao()
    {
        const QString pdf = Caminho("igual.pdf");
        // An old igual.pdf could satisfy the final check without the "--opção=valor" run having
        // written it, so it is removed first.
        QFile::remove(pdf);
        const struct
        {
            QStringList argumentos;
            const char *inicio;
        } casos[] = {{{"--help"}, "Uso:"},
                     {{"-h"}, "Uso:"},
                     {{"--version"}, "Balanceador de 1 e 2 planos "},
                     {{"--dados=" + FDados, "--pdf=" + pdf}, ""}};
        for (const auto &c : casos) {
            QProcess programa;
            programa.start(QStringLiteral(BALANCEADOR), c.argumentos);
            QVERIFY(programa.waitForFinished(30000));
            QCOMPARE(programa.exitCode(), 0);
            const QString saida = QString::fromLocal8Bit(programa.readAllStandardOutput());
            // `*c.inicio` is non-zero only for a non-empty prefix, which chooses between the two
            // checks.
            QVERIFY2(*c.inicio ? saida.startsWith(QLatin1String(c.inicio)) : saida.isEmpty(),
                     qPrintable(c.argumentos.join(u' ') + u'\n' + saida));
            QCOMPARE(programa.readAllStandardError(), QByteArray());
        }
        // The file exists only if "--dados=…" and "--pdf=…" were parsed like their two-argument
        // forms.
        QVERIFY(QFile::exists(pdf));
    }

    void saidaDoPrograma_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QStringList>("linhas"); // the start of each line, in order
        // These files are written while the rows are built, once for all rows.
        QVERIFY(SalvaModelo(Caminho("pesado.fr3"), ModeloPesado()));
        QByteArray desconhecido = GravaModelo(ModeloPadrao());
        // `replace` changes every "</Pagina>", so each page of the default template gets an object
        // "G" of a kind the reader does not know.
        desconhecido.replace("</Pagina>", "<Grafico nome=\"G\"/></Pagina>");
        GravaBytes(Caminho("desconhecido.fr3"), desconhecido);
        // A PNG whose header is all there is: libpng complains on its own.
        QByteArray cabecalho =
            QByteArray::fromHex("89504e470d0a1a0a0000000d494844520000000a0000000a0802000000025058"
                                "ea0000000049454e44ae426082");
        GravaBytes(Caminho("cabecalho.png"), cabecalho);
        const QString pdf = Caminho("saida.pdf");
        // `saidaDoPrograma` sets the budget to 300 ms through the environment, which the heavy
        // template must exceed.
        QTest::newRow("prazo esgotado")
            << QStringList{"--relatorio", Caminho("pesado.fr3"), "--dados", FDados, "--pdf", pdf}
            << 1 << QStringList{"Erro: O relatório não ficou pronto em 0"};
        QTest::newRow("figura ilegível e objeto desconhecido")
            << QStringList{"--relatorio", Caminho("desconhecido.fr3"), "--dados", FDados,
                           "--figura",    Caminho("cabecalho.png"),    "--pdf",   pdf}
            << 0
            << QStringList{"Aviso: Objeto \"G\" ignorado: tipo \"Grafico\" desconhecido",
                           "Aviso: Figura da peça não desenhada"};
#ifdef Q_OS_UNIX
        // A FIFO named .png blocks any reader until a writer appears. The program must refuse it
        // with an error rather than wait.
        const QString fifo = Caminho("fifo.png");
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        QTest::newRow("figura FIFO")
            << QStringList{"--dados", FDados, "--figura", fifo, "--pdf", pdf} << 1
            << QStringList{"Erro: A figura"};
#endif
    }
    // Standard error is split into non-empty lines. Their count and their starts must match the
    // row in order. The PDF must exist exactly when the exit code is 0.
    void saidaDoPrograma()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(int, codigo);
        QFETCH(QStringList, linhas);
        QFile::remove(Caminho("saida.pdf"));
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("MV_PRAZO_RELATORIO_MS"), QStringLiteral("300"));
        QProcess programa;
        programa.setProcessEnvironment(ambiente);
        programa.start(QStringLiteral(BALANCEADOR), argumentos);
        // A hung program is killed and reaped, so the test fails instead of waiting forever.
        if (!programa.waitForFinished(30000)) {
            programa.kill();
            programa.waitForFinished();
            QFAIL("o programa não terminou");
        }
        QCOMPARE(programa.exitStatus(), QProcess::NormalExit);
        const QStringList escritas = QString::fromLocal8Bit(programa.readAllStandardError())
                                         .split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(escritas.size(), linhas.size());
        for (int i = 0; i < linhas.size(); ++i)
            QVERIFY2(escritas[i].startsWith(linhas[i]), qPrintable(escritas.join(u'\n')));
        QCOMPARE(programa.exitCode(), codigo);
        QCOMPARE(QFile::exists(Caminho("saida.pdf")), codigo == 0);
    }
};

// `QTEST_MAIN` creates the application the in-process export and `QImage` use.
QTEST_MAIN(TstExportacaoLinhaComando)
#include "tst_ExportacaoLinhaComando.moc"
