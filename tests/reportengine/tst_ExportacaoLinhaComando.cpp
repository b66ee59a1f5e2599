#include "ArquivosTeste.h"
#include "reportengine/ExportacaoLinhaComando.h"
#include "reportengine/FormatoFr3.h"
#include "reportengine/ModeloPadrao.h"

#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The command-line export: every error is one line and a non-zero exit; the
// program itself exports with no display and no platform in the environment.
class TstExportacaoLinhaComando : public QObject
{
    Q_OBJECT

    QTemporaryDir FPasta;
    QString FDados, FModeloNovo, FWmf, FFoto;

    QString Caminho(const char *nome) const { return FPasta.filePath(QString::fromUtf8(nome)); }

private slots:
    void initTestCase()
    {
        FDados = Caminho("trabalho.BalDados");
        GravaBytes(FDados,
                   "[Dados]\r\nPesoRotor=85,25\r\nRPMTrabalho=1780\r\nRaio1=210\r\n[Gramas]\r\n"
                   "Inicial1=12,34\r\nFinal1=1,11\r\n[Dados]\r\nMiligramas=0\r\n");
        FModeloNovo = Caminho("novo.fr3");
        GravaBytes(FModeloNovo, "<?xml version=\"1.0\"?><ModeloRelatorio versao=\"9\"/>");
        FWmf = Caminho("desenho.wmf");
        GravaBytes(FWmf, QByteArray::fromHex("d7cdc69a") + QByteArray(40, '\0'));
        FFoto = Caminho("foto.png");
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
    void erros()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QString, erro);
        const QString mensagem = ExportaPdfArgumentos(argumentos);
        QVERIFY2(mensagem.contains(erro), qPrintable(mensagem));
        QVERIFY(!QFile::exists(Caminho("saida.pdf")));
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
        const QLocale original;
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
        QVERIFY(SalvaModelo(modelo, m));
        const QString pdf = Caminho("casas.pdf");
        const QString erro = ExportaPdfArgumentos(
            QStringList{"--relatorio", modelo, "--dados", FDados, "--pdf", pdf} + extra);
        QLocale::setDefault(original);
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(60000));
        const QString lido = QString::fromUtf8(pdftotext.readAllStandardOutput());
        QVERIFY2(lido.contains(QStringLiteral("Peso=") + peso + u'\n'), qPrintable(lido));
    }

    // The real program, with the display and the platform taken out of its
    // environment, exports the built-in template filled from the record.
    void programaSemTela()
    {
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
        QVERIFY2(programa.exitCode() == 0, programa.readAllStandardError().constData());
        QCOMPARE(programa.readAllStandardError(), QByteArray());
        QVERIFY(LeBytes(pdf).startsWith("%PDF-"));

        programa.start(QStringLiteral(BALANCEADOR),
                       {"--dados", Caminho("nao.BalDados"), "--pdf", pdf});
        QVERIFY(programa.waitForFinished(60000));
        QCOMPARE(programa.exitCode(), 1);
        const QByteArray saida = programa.readAllStandardError();
        QVERIFY2(saida.startsWith("Erro: ") && saida.count('\n') == 1, saida.constData());
    }
};

QTEST_MAIN(TstExportacaoLinhaComando)
#include "tst_ExportacaoLinhaComando.moc"
