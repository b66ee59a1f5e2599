/*
 * Exercises how a report's additional data is saved and read back. SalvaDadosAdicionais writes
 * caption=text pairs plus a picture path, and LeDadosAdicionais reads them for a template's list
 * of captions. The EscolheE… functions wrap both in file dialogs and operator messages. Each test
 * saves through the library and then either reads the result back or compares the raw bytes, so
 * writer, reader and on-disk layout are checked against each other. Dialogs go through
 * TDialogosRoteiro: here, each path queued in Arquivos answers one file dialog, and Pedidos
 * records every dialog or message shown.
 */
#include "DialogosRoteiro.h"
#include "common/ArquivoAtomico.h"
#include "common/ArquivoTexto.h"
#include "reports/DadosAdicionais.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns an empty array when the file cannot be opened, so the bytes of a missing file compare as
// empty instead of stopping the test.
QByteArray LeBytes(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds the record in the member order of TDadosAdicionais: the caption/text list first, then the
// picture path.
TDadosAdicionais Dados(const QList<TCampoAdicional> &campos, const QString &imagem)
{
    return TDadosAdicionais{campos, imagem};
}

// Projects the texts in field order, so a read can be compared with what was saved position by
// position.
QStringList Textos(const TDadosAdicionais &dados)
{
    QStringList textos;
    for (const TCampoAdicional &c : dados.Campos)
        textos.append(c.Texto);
    return textos;
}

// Projects the captions in field order, the counterpart of Textos.
QStringList Nomes(const TDadosAdicionais &dados)
{
    QStringList nomes;
    for (const TCampoAdicional &c : dados.Campos)
        nomes.append(c.Nome);
    return nomes;
}

} // namespace

class TestDadosAdicionais : public QObject
{
    Q_OBJECT

private:
    // One temporary folder lives as long as the test object, so every test and every data row
    // writes inside it; rows of the same test reuse one file name and save over it.
    QTemporaryDir FPasta;

    QString Caminho(const QString &nome) const { return FPasta.filePath(nome); }

private Q_SLOTS:

    void idaEVolta()
    {
        const QString caminho = Caminho(QStringLiteral("cliente.Dados"));
        const TDadosAdicionais salvo =
            Dados({{QStringLiteral("Cliente"), QStringLiteral("Açúcar & Cia. Ltda.")},
                   {QStringLiteral("Peça"), QStringLiteral("Rotor = 3")},
                   {QStringLiteral("Operador"), QString()}},
                  QStringLiteral("C:\\Fotos\\peça 1.jpg"));
        // Texts carry accents, an ampersand, an equals sign and one empty text, and the path has
        // backslashes and a blank, so the round trip shows each of them survives.
        QVERIFY(SalvaDadosAdicionais(caminho, salvo));

        // The profile's own format and code page.
        const QByteArray bytes = LeBytes(caminho);
        // Pins the raw layout: the fields section comes first, lines end in CRLF, and each
        // accented letter is stored as a single byte.
        QVERIFY(bytes.startsWith("[Dados Adicionais]\r\nCliente=A\xE7\xFA"
                                 "car & Cia. Ltda.\r\n"));
        // The picture path sits in its own section, written last in the file.
        QVERIFY(bytes.endsWith("[Dados]\r\nImagemPeca=C:\\Fotos\\pe\xE7"
                               "a 1.jpg\r\n"));

        // Reading with the same captions must give back the same names, texts and path; the empty
        // "Operador" text comes back empty.
        const TDadosAdicionais lido = LeDadosAdicionais(caminho, Nomes(salvo));
        QCOMPARE(Nomes(lido), Nomes(salvo));
        QCOMPARE(Textos(lido), Textos(salvo));
        QCOMPARE(lido.ImagemPeca, salvo.ImagemPeca);
    }

    // Fields are matched by caption (without regard to case, as the profile
    // functions do); fields the file lacks come back empty.
    void outroModelo_data()
    {
        // Each row gives the captions a template asks for and the texts expected back from a file
        // holding A=1, B=2 and C=3.
        QTest::addColumn<QStringList>("nomes");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("mesmos campos em outra ordem")
            << QStringList{QStringLiteral("C"), QStringLiteral("A")}
            << QStringList{QStringLiteral("3"), QStringLiteral("1")};
        // "a" finds "A" despite case, and a caption the file lacks yields an empty text in its
        // place, so the result stays aligned with the request.
        QTest::newRow("parte dos campos")
            << QStringList{QStringLiteral("B"), QStringLiteral("Ordem de Serviço"),
                           QStringLiteral("a")}
            << QStringList{QStringLiteral("2"), QString(), QStringLiteral("1")};
        QTest::newRow("nenhum em comum") << QStringList{QStringLiteral("X"), QStringLiteral("Y")}
                                         << QStringList{QString(), QString()};
        // Asking for no captions gives an empty list, not an error.
        QTest::newRow("sem campos") << QStringList() << QStringList();
    }
    void outroModelo()
    {
        QFETCH(QStringList, nomes);
        QFETCH(QStringList, esperado);
        // Every row saves over the same file before reading it.
        const QString caminho = Caminho(QStringLiteral("modelo A.Dados"));
        QVERIFY(SalvaDadosAdicionais(caminho, Dados({{QStringLiteral("A"), QStringLiteral("1")},
                                                     {QStringLiteral("B"), QStringLiteral("2")},
                                                     {QStringLiteral("C"), QStringLiteral("3")}},
                                                    QStringLiteral("/fotos/a.png"))));
        const TDadosAdicionais lido = LeDadosAdicionais(caminho, nomes);
        // The result keeps the requested captions in the requested order, whatever order the file
        // has.
        QCOMPARE(Nomes(lido), nomes);
        QCOMPARE(Textos(lido), esperado);
        QCOMPARE(lido.ImagemPeca, QStringLiteral("/fotos/a.png"));
    }

    // Fields typed in the window follow a template whose fields changed by
    // the same rule as a file: the same table.
    void textosDosCampos_data() { outroModelo_data(); }
    // The extra field "a"=4 comes after "A"=1, yet rows asking for "a" still expect "1": the first
    // field whose caption matches wins.
    void textosDosCampos()
    {
        QFETCH(QStringList, nomes);
        QFETCH(QStringList, esperado);
        const QList<TCampoAdicional> campos = {{QStringLiteral("A"), QStringLiteral("1")},
                                               {QStringLiteral("B"), QStringLiteral("2")},
                                               {QStringLiteral("C"), QStringLiteral("3")},
                                               {QStringLiteral("a"), QStringLiteral("4")}};
        QCOMPARE(TextosDosCampos(campos, nomes), esperado);
    }

    // A missing file is not an error for the reader: each requested caption comes back with an
    // empty text, and the picture path is empty.
    void arquivoInexistente()
    {
        const TDadosAdicionais lido =
            LeDadosAdicionais(Caminho(QStringLiteral("nao existe.Dados")), {QStringLiteral("A")});
        QCOMPARE(Textos(lido), QStringList{QString()});
        QVERIFY(lido.ImagemPeca.isEmpty());
    }

    // Saving under a second template keeps the first one's other fields, so
    // one file serves both; the picture path is replaced, also by empty.
    void salvaSobreArquivoExistente()
    {
        const QString caminho = Caminho(QStringLiteral("dois modelos.Dados"));
        // First save: A, B and a picture path.
        QVERIFY(SalvaDadosAdicionais(caminho, Dados({{QStringLiteral("A"), QStringLiteral("1")},
                                                     {QStringLiteral("B"), QStringLiteral("2")}},
                                                    QStringLiteral("/fotos/a.png"))));
        // Second save: B changes, C is new, the path is empty, and A is not in this record.
        QVERIFY(SalvaDadosAdicionais(caminho, Dados({{QStringLiteral("B"), QStringLiteral("20")},
                                                     {QStringLiteral("C"), QStringLiteral("30")}},
                                                    QString())));
        const TDadosAdicionais lido = LeDadosAdicionais(
            caminho, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        // A survives from the first save, while B and C take the new texts.
        QCOMPARE(Textos(lido),
                 (QStringList{QStringLiteral("1"), QStringLiteral("20"), QStringLiteral("30")}));
        QVERIFY(lido.ImagemPeca.isEmpty());
        // Only one B line remains, so the second save updated the entry in place rather than
        // appending a duplicate.
        QCOMPARE(QString::fromLatin1(LeBytes(caminho)).count(QStringLiteral("B=")), 1);
    }

    // Texts never break the file: a line break becomes a blank, and a field
    // without a caption is not written.
    void textoQueQuebraria()
    {
        const QString caminho = Caminho(QStringLiteral("quebra.Dados"));
        // The text holds CRLF, a section header and a key line, each of which would start a new
        // line in the file; the second field's caption is only a blank.
        QVERIFY(SalvaDadosAdicionais(
            caminho,
            Dados({{QStringLiteral("Obs"), QStringLiteral("linha 1\r\n[Dados]\nImagemPeca=x")},
                   {QStringLiteral(" "), QStringLiteral("sem nome")}},
                  QStringLiteral("/f.png"))));
        const TDadosAdicionais lido = LeDadosAdicionais(caminho, {QStringLiteral("Obs")});
        // The CRLF pair became one blank and the lone LF another, so the text stays on one line
        // with the fake section and key inside it.
        QCOMPARE(Textos(lido), QStringList{QStringLiteral("linha 1 [Dados] ImagemPeca=x")});
        // The path is still the real one, so the embedded "ImagemPeca=x" did not override it.
        QCOMPARE(lido.ImagemPeca, QStringLiteral("/f.png"));
        QVERIFY(!LeBytes(caminho).contains("sem nome"));
    }

    void gravacaoInterrompida()
    {
        const QString caminho = Caminho(QStringLiteral("antigo.Dados"));
        QVERIFY(
            SalvaDadosAdicionais(caminho, Dados({{QStringLiteral("A"), QStringLiteral("1")}}, {})));
        const QByteArray antigo = LeBytes(caminho);
        QString erro;
        // The options' callable returns false, which makes this write fail; the call must return
        // false, fill the error text and leave the earlier bytes untouched.
        QVERIFY(!SalvaDadosAdicionais(caminho,
                                      Dados({{QStringLiteral("A"), QStringLiteral("2")}}, {}),
                                      &erro, TOpcoesGravacao{[] { return false; }}));
        QVERIFY(!erro.isEmpty());
        QCOMPARE(LeBytes(caminho), antigo);
    }

    // "Salvar dados adicionais" and "Abrir dados adicionais" as the report
    // window runs them.
    void botoesDaJanela()
    {
        // A folder of its own, so the emptiness check below sees no files from other tests.
        QTemporaryDir pasta;
        const TDadosAdicionais dados =
            Dados({{QStringLiteral("Cliente"), QStringLiteral("ACME")}}, QStringLiteral("/f.png"));
        TDialogosRoteiro dialogos;
        // With no path queued, the save dialog counts as cancelled: the call returns false and
        // nothing is written.
        QVERIFY(!EscolheESalvaDadosAdicionais(dialogos, nullptr, pasta.path(), dados)); // cancelled
        QVERIFY(QDir(pasta.path()).isEmpty());

        // The chosen name has no extension; the check below expects ".Dados" to be appended.
        dialogos.Arquivos = {pasta.filePath(QStringLiteral("cliente"))};
        QVERIFY(EscolheESalvaDadosAdicionais(dialogos, nullptr, pasta.path(), dados));
        const QString salvo = pasta.filePath(QStringLiteral("cliente.Dados"));
        QVERIFY(QFile::exists(salvo));

        // The queued path was used up by the save, so this open dialog is cancelled and the call
        // returns false.
        QVERIFY(!EscolheEAbreDadosAdicionais(dialogos, nullptr, pasta.path(),
                                             {QStringLiteral("Cliente")}));
        dialogos.Arquivos = {salvo};
        // Asks for a caption the file lacks; it comes back empty beside the saved one.
        const auto lido = EscolheEAbreDadosAdicionais(
            dialogos, nullptr, pasta.path(), {QStringLiteral("Cliente"), QStringLiteral("Peça")});
        QVERIFY(lido);
        QCOMPARE(Textos(*lido), (QStringList{QStringLiteral("ACME"), QString()}));
        QCOMPARE(lido->ImagemPeca, QStringLiteral("/f.png"));
        // Two saves and two opens account for four file dialogs; no message has been shown so far.
        QCOMPARE(dialogos.Pedidos.size(), 4); // only the four file dialogs

        // A failed write is told to the operator and leaves the file whole.
        const QByteArray antigo = LeBytes(salvo);
        dialogos.Arquivos = {salvo};
        QVERIFY(!EscolheESalvaDadosAdicionais(
            dialogos, nullptr, pasta.path(),
            Dados({{QStringLiteral("Cliente"), QStringLiteral("X")}}, {}),
            TOpcoesGravacao{[] { return false; }}));
        // The failed save adds its file dialog and exactly one error message.
        QCOMPARE(dialogos.Pedidos.size(), 6);
        QCOMPARE(dialogos.Pedidos.last().Titulo, QStringLiteral("Atenção"));
        QCOMPARE(dialogos.Pedidos.last().Icone, TIconeMensagem::Erro);
        QVERIFY(dialogos.Pedidos.last().Texto.startsWith(
            QStringLiteral("Não foi possível gravar o arquivo")));
        QCOMPARE(LeBytes(salvo), antigo);
    }

    // A file that is not additional data (binary, oversized) is neither read
    // as empty fields nor overwritten: the operator is told, nothing changes.
    void arquivoRecusado_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // A NUL and a control byte make the content binary.
        QTest::newRow("binario") << QByteArray("[Dados Adicionais]\r\nCliente=A") +
                                        QByteArray("\0\x01", 2);
        // The header plus kTamanhoMaximoArquivoTexto more bytes puts the file past the size limit.
        QTest::newRow("maior que o limite") << QByteArray("[Dados Adicionais]\r\nCliente=A\r\n") +
                                                   QByteArray(kTamanhoMaximoArquivoTexto, ';');
    }
    void arquivoRecusado()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("estranho.Dados"));
        // The bytes are written directly with QFile, bypassing the library, so the file is not one
        // the library produced.
        QFile arquivo(caminho);
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        QCOMPARE(arquivo.write(bytes), bytes.size());
        arquivo.close();
        TDialogosRoteiro dialogos;
        dialogos.Arquivos = {caminho};
        QVERIFY(!EscolheEAbreDadosAdicionais(dialogos, nullptr, pasta.path(),
                                             {QStringLiteral("Cliente")}));
        // The open dialog plus one warning, and that warning names the file with native
        // separators.
        QCOMPARE(dialogos.Pedidos.size(), 2);
        QCOMPARE(dialogos.Pedidos.last().Titulo, QStringLiteral("Atenção"));
        QVERIFY(dialogos.Pedidos.last().Texto.contains(QDir::toNativeSeparators(caminho)));

        dialogos.Arquivos = {caminho};
        // Saving onto the refused file also fails with the write-error message, and the original
        // bytes remain.
        QVERIFY(!EscolheESalvaDadosAdicionais(
            dialogos, nullptr, pasta.path(),
            Dados({{QStringLiteral("Cliente"), QStringLiteral("B")}}, {})));
        QVERIFY(dialogos.Pedidos.last().Texto.startsWith(
            QStringLiteral("Não foi possível gravar o arquivo")));
        QCOMPARE(LeBytes(caminho), bytes);
    }
};

QTEST_GUILESS_MAIN(TestDadosAdicionais)
#include "tst_DadosAdicionais.moc"
