/*
 * Tests the template file format. GravaModelo and LeModelo work on bytes, SalvaModelo and
 * CarregaModelo on files, and the built-in template is checked both as a model and as bytes.
 * ModeloCompleto builds a model with every object type and awkward names for round trips. Xml and
 * Pagina wrap hand-written fragments in a minimal document to feed the reader. A read gives Erro,
 * Avisos and Modelo: the rows expect fatal problems to leave an empty model, and a bad object to
 * be skipped with a warning. init and cleanup keep the default locale that idaEVoltaCanonica
 * changes.
 */
#include "ArquivosTeste.h"
#include "reportengine/FormatoFr3.h"
#include "reportengine/ModeloPadrao.h"

#include <QBuffer>
#include <QImage>
#include <QLocale>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

// The template file: canonical bytes in every locale, and a clear result for
// every kind of bad file.
class TstFormatoFr3 : public QObject
{
    Q_OBJECT

    QLocale FLocaleAnterior;

    // A real 3×2 PNG, encoded into memory, so the figure object carries valid image data.
    static QByteArray Png()
    {
        QImage imagem(3, 2, QImage::Format_RGB32);
        imagem.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        imagem.save(&buffer, "PNG");
        return bytes;
    }

    // Every kind of object and every field away from its default, with names
    // that are easy to lose.
    static TModeloRelatorio ModeloCompleto()
    {
        TModeloRelatorio m;
        // Quotes, angle brackets, ampersand and apostrophe must all survive escaping in the file.
        m.Titulo = QStringLiteral("Título \"com\" <sinais> & 'aspas'");
        m.AdicionaCategoria(QStringLiteral("Balanceamento"));
        // The same name appears again further down; both entries and their order must round-trip.
        m.Variaveis.append({QStringLiteral("Ângulo Inicial 1"), QStringLiteral("'12,5'")});
        m.Variaveis.append({QString(), QStringLiteral("'vazio'")});
        m.Variaveis.append({QStringLiteral("  dois brancos"), QStringLiteral("'x'")});
        m.Variaveis.append({QStringLiteral("Ângulo Inicial 1"), QStringLiteral("'duplicada'")});
        // A newline and a tab inside a name must come back unchanged.
        m.Variaveis.append({QStringLiteral("linha\nquebrada\ttab"), QStringLiteral("'a''b'")});
        m.Variaveis.append({QStringLiteral("Miligramas"), QStringLiteral("False")});
        TPaginaModelo p = NovaPagina(TPapel::Personalizado, true);
        // Fractional, tiny and zero sizes must read back equal, because the whole model is
        // compared after loading.
        p.LarguraMm = 123.45;
        p.AlturaMm = 67.8;
        p.MargemEsquerda = 0.1;
        p.MargemSuperior = 1e-3;
        // 12.25 would be written "12,25" under a comma locale; idaEVoltaCanonica checks that this
        // text is absent.
        p.MargemDireita = 12.25;
        p.MargemInferior = 0;
        // Alpha 0x80 must be stored along with the colour.
        p.Fundo = QColor(0x10, 0x20, 0x30, 0x80);
        TObjetoRelatorio t;
        t.Nome = QStringLiteral("Texto 1");
        t.X = 0.1;
        // 1/3 has no short decimal form, so the written number must read back to an equal value.
        t.Y = 1.0 / 3.0;
        t.Largura = 200.75;
        t.Altura = 18;
        // Leading and trailing spaces, a CRLF and markup entities in the text must all survive.
        t.Texto = QStringLiteral("  [Peso Inicial 1] g\r\nlinha 2 <b>&amp;</b>  ");
        t.Fonte = QStringLiteral("Liberation Serif");
        t.TamanhoFonte = 10.5;
        t.Negrito = t.Italico = t.Sublinhado = true;
        t.Cor = QColor(0x12, 0x34, 0x56);
        t.Fundo = QColor(0xee, 0xee, 0xee);
        t.Alinhamento = Qt::AlignRight | Qt::AlignBottom;
        t.Quebra = false;
        t.Marcacao = true;
        t.Moldura = true;
        t.CorMoldura = Qt::blue;
        t.EspessuraMoldura = 0.75;
        p.Objetos.append(t);
        TObjetoRelatorio f;
        f.Tipo = TTipoObjeto::Figura;
        f.Nome = QStringLiteral("PicturePeca");
        f.X = 10, f.Y = 20, f.Largura = 30, f.Altura = 40;
        f.Figura = Png();
        f.Ajuste = TAjusteFigura::Esticar;
        f.TamanhoAutomatico = true;
        p.Objetos.append(f);
        TObjetoRelatorio l;
        l.Tipo = TTipoObjeto::Linha;
        // A negative height on a line is accepted here, whereas the rows in entradaRuim refuse a
        // negative width on a text.
        l.X = 5, l.Y = 100, l.Largura = 50, l.Altura = -20;
        l.EspessuraMoldura = 2;
        p.Objetos.append(l);
        TObjetoRelatorio r;
        r.Tipo = TTipoObjeto::Retangulo;
        r.Largura = 1e4, r.Altura = 1;
        r.Fundo = Qt::yellow;
        p.Objetos.append(r);
        TObjetoRelatorio d;
        d.Tipo = TTipoObjeto::DiagramaPolar;
        d.Plano = 2;
        d.Largura = 300, d.Altura = 280;
        d.TamanhoFonte = 7;
        p.Objetos.append(d);
        m.Paginas.append(p);
        // A second page of data type and a third in Carta size, so page kinds and papers are
        // round-tripped too.
        TPaginaModelo dados = NovaPagina();
        dados.Tipo = TTipoPagina::Dados;
        m.Paginas.append(dados);
        m.Paginas.append(NovaPagina(TPapel::Carta));
        return m;
    }

    // Wraps a body in the root element with the given version, "1" by default. The rows pass "7"
    // and "x" to test version handling.
    static QByteArray Xml(const QByteArray &corpo, const QByteArray &versao = "1")
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ModeloRelatorio versao=\"" + versao +
               "\" titulo=\"t\">\n" + corpo + "\n</ModeloRelatorio>\n";
    }
    // Wraps objects in one A4 report page inside a full document.
    static QByteArray Pagina(const QByteArray &objetos)
    {
        return Xml("<Pagina tipo=\"relatorio\" papel=\"A4\">" + objetos + "</Pagina>");
    }

private slots:
    void init() { FLocaleAnterior = QLocale(); }
    void cleanup() { QLocale::setDefault(FLocaleAnterior); }

    // Saved, loaded and saved again: the same model, the same bytes, whatever
    // the locale; the built-in template is stored in that canonical form.
    void idaEVoltaCanonica_data()
    {
        // Comma-decimal, dot-decimal and German locales, which should all give the same bytes.
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("vírgula") << QLocale(QLocale::Portuguese, QLocale::Brazil);
        QTest::newRow("ponto") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("alemão") << QLocale(QLocale::German);
    }
    void idaEVoltaCanonica()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        const TModeloRelatorio modelo = ModeloCompleto();
        const QByteArray bytes = GravaModelo(modelo);
        // MargemDireita is 12.25; its absence in comma form shows numbers are not written with the
        // locale's separator.
        QVERIFY(!bytes.contains("12,25"));
        const TLeituraModelo lido = LeModelo(bytes);
        QVERIFY2(lido.Ok(), qPrintable(lido.Erro));
        QVERIFY(lido.Avisos.isEmpty());
        // Variables and objects are compared before the whole model, so a failure points at the
        // narrower difference.
        QCOMPARE(lido.Modelo.Variaveis, modelo.Variaveis);
        QCOMPARE(lido.Modelo.Paginas.at(0).Objetos, modelo.Paginas.at(0).Objetos);
        QCOMPARE(lido.Modelo, modelo);
        // Rewriting the loaded model must give the identical bytes.
        QCOMPARE(GravaModelo(lido.Modelo), bytes);

        // The built-in bytes must load with no warnings and rewrite to themselves, so they are
        // already in canonical form.
        const QByteArray padrao = BytesModeloPadrao();
        QVERIFY(!padrao.isEmpty());
        const TLeituraModelo leituraPadrao = LeModelo(padrao);
        QVERIFY2(leituraPadrao.Ok() && leituraPadrao.Avisos.isEmpty(),
                 qPrintable(leituraPadrao.Avisos.join(u'\n')));
        QCOMPARE(GravaModelo(leituraPadrao.Modelo), padrao);
    }

    // Saved through a file: atomic, and read back the same.
    void arquivo()
    {
        // The folder and its files are removed when pasta goes out of scope.
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("modelo.fr3"));
        QString erro;
        QVERIFY(SalvaModelo(caminho, ModeloCompleto(), &erro));
        const TLeituraModelo lido = CarregaModelo(caminho);
        QVERIFY(lido.Ok());
        QCOMPARE(lido.Modelo, ModeloCompleto());
        // The parent folders do not exist, so saving must fail and fill erro.
        QVERIFY(!SalvaModelo(pasta.filePath(QStringLiteral("nao/existe/modelo.fr3")),
                             ModeloCompleto(), &erro));
        QVERIFY(!erro.isEmpty());
    }

    // The built-in template: A4, titled, every report variable with ' ', the
    // Booleans as a two-plane job has them, each in its category.
    void modeloPadrao()
    {
        const TModeloRelatorio m = ModeloPadrao();
        QCOMPARE(m.Titulo, QStringLiteral("Relatório de Balanceamento"));
        QCOMPARE(m.Paginas.size(), 1);
        QCOMPARE(m.Paginas[0].Papel, TPapel::A4);
        const QStringList balanceamento = m.NomesCategoria(QStringLiteral("Balanceamento"));
        // 76 names under Balanceamento, with Miligramas last.
        QCOMPARE(balanceamento.size(), 76);
        QVERIFY(balanceamento.contains(QStringLiteral("Alvo")));
        QVERIFY(balanceamento.contains(QStringLiteral("Vibração Depois 2")));
        QVERIFY(balanceamento.contains(QStringLiteral("Situação Rotor")));
        QVERIFY(balanceamento.contains(QStringLiteral("Total Atual ISOG")));
        QVERIFY(balanceamento.contains(QStringLiteral("Incerteza Peso 1")));
        QVERIFY(balanceamento.contains(QStringLiteral("Texto Resíduo 2")));
        QCOMPARE(balanceamento.last(), QStringLiteral("Miligramas"));
        QCOMPARE(m.NomesCategoria(QStringLiteral("Dados Adicionais")),
                 QStringList({QStringLiteral("Cliente"), QStringLiteral("Peça"),
                              QStringLiteral("Operador")}));
        // Expected values of the Boolean variables; every other non-header variable must hold "'
        // '".
        const QMap<QString, QString> booleanas = {
            {QStringLiteral("Miligramas"), "False"},
            {QStringLiteral("Dois Planos"), "True"},
            {QStringLiteral("Só Plano 1"), "False"},
            {QStringLiteral("Só Plano 2"), "False"},
            {QStringLiteral("Com Detalhes"), "False"},
            {QStringLiteral("Com Estático e Binário"), "False"},
            {QStringLiteral("Com Furação 1"), "False"},
            {QStringLiteral("Com Furação 2"), "False"}};
        for (const TVariavelModelo &v : m.Variaveis) {
            // Headers are skipped, since they carry no report value.
            if (!EhCategoria(v))
                QCOMPARE(v.Valor, booleanas.value(v.Nome, QStringLiteral("' '")));
        }
    }

    // An empty or missing template folder gets the built-in template, byte
    // for byte; a folder holding any template of the operator's is left alone.
    void modeloPadraoOferecido()
    {
        QTemporaryDir raiz;
        // A nested folder that does not yet exist; the call must create it to write the file
        // there.
        const QString pasta = raiz.filePath(QStringLiteral("Documentos/Modelos"));
        // Returns the path written, which is empty when nothing is written.
        const QString escrito = OfereceModeloPadrao(pasta);
        QCOMPARE(QFileInfo(escrito).fileName(), QStringLiteral("Relatório de Balanceamento.fr3"));
        QFile arquivo(escrito);
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        QCOMPARE(arquivo.readAll(), BytesModeloPadrao());
        arquivo.close();

        // Renamed with an upper-case extension, and it still counts as an existing template, so
        // nothing new is written.
        QVERIFY(QFile::rename(escrito, QDir(pasta).filePath(QStringLiteral("Meu.FR3"))));
        QVERIFY(OfereceModeloPadrao(pasta).isEmpty());
        QCOMPARE(QDir(pasta).entryList(QDir::Files), QStringList{QStringLiteral("Meu.FR3")});

        // A file where the folder should be: nothing written, no crash.
        QFile ocupado(raiz.filePath(QStringLiteral("arquivo")));
        QVERIFY(ocupado.open(QIODevice::WriteOnly));
        ocupado.close();
        // A regular file stands where the folder should be.
        QVERIFY(OfereceModeloPadrao(ocupado.fileName()).isEmpty());
        QVERIFY(OfereceModeloPadrao(QString()).isEmpty());
    }

    // Bad files: a message and an empty template, or the bad object skipped
    // with a warning; never a crash.
    void entradaRuim_data()
    {
        // Rows give the bytes, part of the expected error, the object count on page 1, and part of
        // the first warning.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("erro");  // part of the message; empty: read
        QTest::addColumn<int>("objetos");   // objects read on page 1
        QTest::addColumn<QString>("aviso"); // part of the first warning

        // Valid bytes, halved below to get a truncated file.
        const QByteArray bom = GravaModelo(ModeloCompleto());
        QTest::newRow("vazio") << QByteArray() << "vazio" << 0 << "";
        QTest::newRow("só brancos") << QByteArray(" \r\n\t") << "vazio" << 0 << "";
        QTest::newRow("truncado") << bom.left(bom.size() / 2) << "incompleto" << 0 << "";
        // The explicit length 16 keeps the embedded zero bytes, which would otherwise end the
        // array early.
        QTest::newRow("binário") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "danificado"
                                 << 0 << "";
        // Well-formed XML, but with a different root element.
        QTest::newRow("XML de outro programa")
            << QByteArray("<?xml version=\"1.0\"?><TfrxReport "
                          "Version=\"6.0\"><TfrxReportPage/></TfrxReport>")
            << "não é um modelo" << 0 << "";
        QTest::newRow("versão mais nova") << Xml("", "7") << "versão 7" << 0 << "";
        QTest::newRow("sem versão") << Xml("", "x") << "versão" << 0 << "";
        // L is skipped because of NaN, and the following line is still read, giving 1 object and a
        // warning naming "L".
        QTest::newRow("largura NaN")
            << Pagina("<Linha nome=\"L\" x=\"0\" y=\"0\" largura=\"nan\" altura=\"1\"/>"
                      "<Linha nome=\"ok\" x=\"0\" y=\"0\" largura=\"1\" altura=\"1\"/>")
            << "" << 1 << "\"L\"";
        QTest::newRow("infinito")
            << Pagina("<Retangulo nome=\"R\" x=\"inf\" y=\"0\" largura=\"1\" altura=\"1\"/>") << ""
            << 0 << "\"R\"";
        QTest::newRow("largura negativa")
            << Pagina("<Texto nome=\"T\" x=\"0\" y=\"0\" largura=\"-5\" altura=\"1\">a</Texto>")
            << "" << 0 << "\"T\"";
        QTest::newRow("fonte tamanho 0")
            << Pagina("<Texto nome=\"T\" x=\"0\" y=\"0\" largura=\"5\" altura=\"1\" "
                      "tamanho=\"0\">a</Texto>")
            << "" << 0 << "fonte";
        QTest::newRow("fora da folha")
            << Pagina("<Texto nome=\"T\" x=\"1e300\" y=\"0\" largura=\"5\" altura=\"1\">a</Texto>")
            << "" << 0 << "posição";
        QTest::newRow("base64 ruim")
            << Pagina(
                   "<Figura nome=\"F\" x=\"0\" y=\"0\" largura=\"5\" altura=\"5\">@@@!!</Figura>")
            << "" << 0 << "figura";
        // Whitespace and line breaks inside base64 are accepted: 1 object and no warning.
        QTest::newRow("base64 em linhas")
            << Pagina("<Figura nome=\"F\" x=\"0\" y=\"0\" largura=\"5\" altura=\"5\">\n  iVBO\r\n "
                      "Rw0K\tGgo=\n</Figura>")
            << "" << 1 << "";
        // One character over kTamanhoMaximoTexto.
        QTest::newRow("texto longo demais")
            << Pagina("<Texto nome=\"T\" x=\"0\" y=\"0\" largura=\"5\" altura=\"1\">" +
                      QByteArray(kTamanhoMaximoTexto + 1, 'x') + "</Texto>")
            << "" << 0 << "longo demais";
        // An unknown element is skipped with a warning that names it and its tag, and the Linha
        // after it is still read.
        QTest::newRow("objeto desconhecido")
            << Pagina("<Grafico nome=\"G\"/><Linha nome=\"L\" x=\"0\" y=\"0\" largura=\"1\" "
                      "altura=\"1\"/>")
            << "" << 1 << "\"G\" ignorado: tipo \"Grafico\" desconhecido";
        // A data page: zero objects counted on that page, and no warning.
        QTest::newRow("página de dados")
            << Xml("<Pagina tipo=\"dados\"><Texto>x</Texto></Pagina>") << "" << 0 << "";
        // x cycles 0–699 and y runs 0–999; all 10,000 are expected, so kMaximoObjetos is at least
        // 10,000.
        QByteArray muitos;
        for (int i = 0; i < 10000; ++i)
            muitos += "<Texto nome=\"T\" x=\"" + QByteArray::number(i % 700) + "\" y=\"" +
                      QByteArray::number(i / 10) +
                      "\" largura=\"30\" altura=\"12\">[Peso Inicial 1]</Texto>";
        QTest::newRow("10000 objetos") << Pagina(muitos) << "" << 10000 << "";
        // Five lines past the limit, without names; exactly kMaximoObjetos are kept, with an "além
        // de" warning.
        QByteArray demais;
        for (int i = 0; i < kMaximoObjetos + 5; ++i)
            demais += "<Linha x=\"0\" y=\"0\" largura=\"1\" altura=\"1\"/>";
        QTest::newRow("objetos além do limite")
            << Pagina(demais) << "" << kMaximoObjetos << "além de";
    }
    void entradaRuim()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, erro);
        QFETCH(int, objetos);
        QFETCH(QString, aviso);
        const TLeituraModelo lido = LeModelo(bytes);
        // A fatal row only needs the message and an empty model; there are no objects or warnings
        // to check.
        if (!erro.isEmpty()) {
            QVERIFY2(lido.Erro.contains(erro), qPrintable(lido.Erro));
            QVERIFY(lido.Modelo.Vazio());
            return;
        }
        QVERIFY2(lido.Ok(), qPrintable(lido.Erro));
        // value(0) gives an empty page when none was read, so a page count of zero compares as 0
        // objects instead of failing.
        QCOMPARE(lido.Modelo.Paginas.value(0).Objetos.size(), objetos);
        if (aviso.isEmpty())
            QVERIFY2(lido.Avisos.isEmpty(), qPrintable(lido.Avisos.join(u'\n')));
        else
            QVERIFY2(lido.Avisos.value(0).contains(aviso), qPrintable(lido.Avisos.join(u'\n')));
    }

    // Files that are not templates are refused before being read whole.
    void arquivoRuim()
    {
        QTemporaryDir pasta;
        const QString grande = pasta.filePath(QStringLiteral("grande.fr3"));
        {
            QFile f(grande);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // A 50 MiB file of zero bytes; the expected message is about size, not content.
            QVERIFY(f.resize(50 * 1024 * 1024));
        }
        TLeituraModelo lido = CarregaModelo(grande);
        QVERIFY2(lido.Erro.contains(QStringLiteral("grande demais")), qPrintable(lido.Erro));
        QVERIFY(lido.Modelo.Vazio());

        lido = CarregaModelo(pasta.filePath(QStringLiteral("nao-existe.fr3")));
        QVERIFY(lido.Erro.contains(QStringLiteral("Não foi possível abrir")));
        // A folder path must not read as a template.
        lido = CarregaModelo(pasta.path());
        QVERIFY(!lido.Ok());
    }
};

// Runs the slots without a GUI application.
QTEST_GUILESS_MAIN(TstFormatoFr3)
#include "tst_FormatoFr3.moc"
