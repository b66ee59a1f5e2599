#include "ArquivosTeste.h"
#include "common/LocaleNumerico.h"
#include "reportengine/DiagramaPolar.h"
#include "reportengine/ExportaPdf.h"
#include "reportengine/Expressao.h"
#include "reportengine/Figura.h"
#include "reportengine/FormatoFr3.h"
#include "reportengine/InfoPdf.h"
#include "reportengine/ModeloPadrao.h"
#include "reportengine/PreencheVariaveis.h"
#include "reportengine/Renderizador.h"
#include "reports/RelatorioVariaveis.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

// The built-in template filled from a record, drawn and exported as PDF.
class TstRelatorioPdf : public QObject
{
    Q_OBJECT

    QTemporaryDir FPasta;

    // What the main window shows of a two-plane removal, two holes a plane.
    inline static const QString kEstatico =
        QStringLiteral("Estático: remover 1,58 g a 18 graus (nos dois planos)");
    inline static const QString kBinario =
        QStringLiteral("Binário: remover 1,58 g a 342 graus no plano 1, a 162 graus no plano 2");
    inline static const QStringList kFuros = {
        QStringLiteral("Furar Ø 10 mm, 12,0 mm de profundidade a 229 graus"),
        QStringLiteral("Furar Ø 10 mm, 12,0 mm de profundidade a 243 graus"),
        QStringLiteral("Furar Ø 10 mm, 6,3 mm de profundidade a 56 graus"),
        QStringLiteral("Furar Ø 10 mm, 6,3 mm de profundidade a 70 graus")};

    static TRelatorio Registro()
    {
        TRelatorio r;
        r.RPMTrabalho = 1780;
        r.RPMBalanceamento = 1500.5f;
        r.PesoRotor = 85.25f;
        r.Raio1 = 210;
        r.Raio2 = 185.5f;
        r.ResidualporPlano = 477.75f;
        r.ResidualRotorKg = 11.21f;
        // Inicial, Final and Ideal of plane 1 and plane 2.
        auto valores = [](float i1, float i2, float f1, float f2, float d1, float d2) {
            return TValores{{{i1, i2}}, {{f1, f2}}, {{d1, d2}}};
        };
        r.Gramas = valores(12.34f, 23.45f, 1.11f, 2.22f, 0.61f, 0.77f);
        r.Fase = valores(45.5f, 300.25f, 123.5f, 99.75f, 0, 0);
        r.gmm = valores(2591.4f, 4349.98f, 233.1f, 411.81f, 128.1f, 142.84f);
        r.ISOG = valores(18.76f, 31.49f, 1.69f, 2.98f, 6.3f, 6.35f);
        return r;
    }

    static QList<TCampoAdicional> Campos()
    {
        return {{QStringLiteral("Cliente"), QStringLiteral("Usina São João & Cia")},
                {QStringLiteral("Peça"), QStringLiteral("Ventilador <VT-42>")},
                {QStringLiteral("Operador"), QStringLiteral("J. D'Ávila")}};
    }

    static TModeloRelatorio Preenchido()
    {
        TModeloRelatorio m = ModeloPadrao();
        PreencheVariaveis(m,
                          VariaveisRelatorio(Registro(), Campos(), TCasasResultado::FormataValor));
        return m;
    }

    static QByteArray Codifica(const QImage &imagem, const char *formato, int qualidade = -1)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        imagem.save(&buffer, formato, qualidade);
        return bytes;
    }

    // A photo-like picture: noise, which JPEG cannot squeeze.
    static QImage Ruido(int largura, int altura)
    {
        QImage imagem(largura, altura, QImage::Format_RGB32);
        quint32 semente = 12345;
        for (int y = 0; y < altura; ++y) {
            auto *linha = reinterpret_cast<QRgb *>(imagem.scanLine(y));
            for (int x = 0; x < largura; ++x) {
                semente = semente * 1664525u + 1013904223u;
                linha[x] = semente | 0xff000000u;
            }
        }
        return imagem;
    }

    static int PixelsEscuros(const QImage &imagem, const QRect &area)
    {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += qGray(imagem.pixel(x, y)) < 160;
        return n;
    }

    static QString Ferramenta(const char *nome)
    {
        return QStandardPaths::findExecutable(QString::fromLatin1(nome));
    }

    // A 300 × 100 unit text object with markup, drawn at 96 dpi.
    static QImage DesenhaTexto(const QString &marcacao)
    {
        TModeloRelatorio m;
        m.Paginas.append(NovaPagina());
        TObjetoRelatorio t;
        t.Largura = 300;
        t.Altura = 100;
        t.Marcacao = true;
        t.Texto = marcacao;
        m.Paginas[0].Objetos.append(t);
        QImage imagem(400, 200, QImage::Format_RGB32);
        imagem.fill(Qt::white);
        QPainter painter(&imagem);
        TRenderizador(m).DesenhaPagina(painter, 0, 96);
        return imagem;
    }

    static QString Executa(const QString &programa, const QStringList &argumentos,
                           int *codigo = nullptr)
    {
        QProcess p;
        p.start(programa, argumentos);
        p.waitForFinished(60000);
        if (codigo)
            *codigo = p.exitCode();
        return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    }

private slots:
    // What a screen reader says of a page: every value of the record, each
    // label on the line of its value, markup as plain text, in reading order.
    void textoDaPagina()
    {
        const TModeloRelatorio m = Preenchido();
        TRenderizador renderizador(m);
        const QString texto = renderizador.TextoPagina(renderizador.PaginasImpressas().first());
        for (const TVariavelRelatorio &v :
             VariaveisRelatorio(Registro(), Campos(), TCasasResultado::FormataValor)) {
            if (v.Tipo == TTipoVariavel::Texto)
                QVERIFY2(texto.contains(v.Texto.simplified()),
                         qPrintable(v.Nome + u'=' + v.Texto + u'\n' + texto));
        }
        const QStringList linhas = texto.split(u'\n');
        // The report's number on the title's line; a record made in code has none.
        QCOMPARE(linhas.first(), QStringLiteral("Relatório de Balanceamento Nº não registrado"));
        QVERIFY2(linhas.contains(QStringLiteral("Cliente: Usina São João & Cia")),
                 qPrintable(texto));
        QVERIFY(linhas.indexOf(QStringLiteral("Cliente: Usina São João & Cia")) <
                linhas.indexOf(QStringLiteral("Operador: J. D'Ávila")));
        // A data page has no text.
        TModeloRelatorio comDados = m;
        comDados.Paginas.prepend(TPaginaModelo{});
        comDados.Paginas.first().Tipo = TTipoPagina::Dados;
        TRenderizador outro(comDados);
        QVERIFY(outro.TextoPagina(0).isEmpty());
    }

    // The built-in template prints the planes the job balanced: a one-plane
    // job on bearing 2 has no "Plano 1" column, diagram or verdict; a
    // two-plane job has both, with the target in words and each verdict.
    void planosDoTrabalho()
    {
        TRelatorio r = Registro();
        r.ClasseISOG = QStringLiteral("6,3");
        const auto texto = [](const TRelatorio &registro) {
            TModeloRelatorio m = ModeloPadrao();
            PreencheVariaveis(
                m, VariaveisRelatorio(registro, Campos(), TCasasResultado::FormataValor));
            TRenderizador renderizador(m);
            return renderizador.TextoPagina(renderizador.PaginasImpressas().first());
        };
        const QString dois = texto(r);
        QVERIFY2(dois.contains(QStringLiteral("Grandeza Plano 1 Plano 2")), qPrintable(dois));
        // The class as typed, with this machine's decimal separator.
        QVERIFY2(dois.contains(QStringLiteral("ISO 1940-1 G 6") + SeparadorDecimal() +
                               QStringLiteral("3 a 1780 rpm")),
                 qPrintable(dois));
        QVERIFY(dois.contains(QStringLiteral("Plano 1: Reprovado")));
        QVERIFY(dois.contains(QStringLiteral("Plano 2: Reprovado")));
        QVERIFY(dois.contains(QStringLiteral("Resultado do rotor: Reprovado")));

        r.UmPlano = true;
        r.Mancal1 = false;
        const QString um = texto(r);
        QVERIFY2(um.contains(QStringLiteral("Grandeza Plano 2")), qPrintable(um));
        QVERIFY2(!um.contains(QStringLiteral("Plano 1")), qPrintable(um));
        QVERIFY(um.contains(QStringLiteral("Plano 2: Reprovado")));
        QCOMPARE(um.count(QStringLiteral("[")), 0); // every field filled
        // The diagram of plane 1 is not drawn: only one diagram's legend.
        TModeloRelatorio m = ModeloPadrao();
        PreencheVariaveis(m, VariaveisRelatorio(r, Campos(), TCasasResultado::FormataValor));
        int diagramas = 0;
        for (const TObjetoRelatorio &o : m.Paginas.first().Objetos)
            if (o.Tipo == TTipoObjeto::DiagramaPolar) {
                TAvaliador avaliador(m.Variaveis);
                const auto v = avaliador.ValorVariavel(o.Visivel);
                diagramas += v && v->ComoCondicao();
            }
        QCOMPARE(diagramas, 1);
    }

    // A final vector a hundredth of the initial one is drawn again in a
    // detail circle of its own scale, long enough to read; one of the same
    // order as the initial needs none.
    void diagramaDetalheDoFinal_data()
    {
        QTest::addColumn<double>("final");
        QTest::addColumn<bool>("detalhe");
        QTest::newRow("centésimo") << 0.2 << true;
        QTest::newRow("mesma ordem") << 8.0 << false;
        QTest::newRow("nenhum") << 0.0 << false;
    }
    void diagramaDetalheDoFinal()
    {
        QFETCH(double, final);
        QFETCH(bool, detalhe);
        TDadosPolar d;
        d.Inicial = {45, 20};
        d.Final = {123, final};
        d.Permissivel = 6.86;
        const TGeometriaPolar g = GeometriaPolar(QRectF(0, 0, 350, 196), d, 12);
        QCOMPARE(g.Detalhe, detalhe);
        if (!detalhe)
            return;
        QVERIFY(g.VetorFinal.length() < 2); // lost on the main scale
        QVERIFY(g.VetorFinalDetalhe.length() > g.RaioDetalhe * 0.4);
        QVERIFY(QRectF(0, 0, 350, 196)
                    .contains(QRectF(g.CentroDetalhe.x() - g.RaioDetalhe,
                                     g.CentroDetalhe.y() - g.RaioDetalhe, 2 * g.RaioDetalhe,
                                     2 * g.RaioDetalhe)));
        // The same direction as on the main scale.
        QVERIFY(qAbs(g.VetorFinalDetalhe.angle() - g.VetorFinal.angle()) < 0.5);
    }

    // The scale in the legend reads as people write it, with no exponent.
    void textoDaEscala_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("texto"); // '#': the decimal separator
        QTest::newRow("milligrams of a heavy rotor") << 50000.0 << QStringLiteral("50000");
        QTest::newRow("thousands") << 2500.0 << QStringLiteral("2500");
        QTest::newRow("grams") << 12.5 << QStringLiteral("12#5");
        QTest::newRow("small") << 0.025 << QStringLiteral("0#025");
        QTest::newRow("whole") << 200.0 << QStringLiteral("200");
    }
    void textoDaEscala()
    {
        QFETCH(double, valor);
        QFETCH(QString, texto);
        QCOMPARE(TextoEscalaPolar(valor), texto.replace(u'#', SeparadorDecimal()));
    }

    // A vector's value never covers an angle label, the other vector's value
    // or a vector, whatever its direction, and stays in the diagram's box.
    void rotuloDoVetorLivre()
    {
        const QRectF caixa(0, 0, 350, 196);
        const double linha = 10;
        const QSizeF tamanho(70, linha);
        for (int angulo = 0; angulo < 360; angulo += 7) {
            TDadosPolar d;
            d.Inicial = {double(angulo), 9.6};
            d.Final = {angulo + 150.0, 4.0};
            d.Permissivel = 4;
            const TGeometriaPolar g = GeometriaPolar(caixa, d, linha * 1.6);
            std::vector<QRectF> ocupados;
            for (const TRotuloPolar &r : g.Angulos)
                ocupados.emplace_back(r.Centro.x() - 15, r.Centro.y() - linha / 2, 30, linha);
            const std::vector<QLineF> vetores = {g.VetorInicial, g.VetorFinal};
            for (const QLineF &vetor : vetores) {
                const QRectF onde =
                    LugarDoRotulo(vetor, tamanho, linha * 0.8, ocupados, vetores, caixa);
                QVERIFY2(caixa.contains(onde), qPrintable(QString::number(angulo)));
                for (const QRectF &o : ocupados)
                    QVERIFY2(!onde.intersects(o), qPrintable(QString::number(angulo)));
                ocupados.push_back(onde);
            }
        }
        QVERIFY(LugarDoRotulo(QLineF(10, 10, 10.2, 10), tamanho, 8, {}, {}, caixa).isEmpty());
    }

    // Every value of the record prints: read back from the PDF's text.
    // The document information carries title, author and subject, and the
    // file passes a structural check.
    void pdfDoModeloPadrao()
    {
        const QString caminho = FPasta.filePath(QStringLiteral("relatorio.pdf"));
        QString erro;
        QStringList avisos;
        QVERIFY2(ExportaPdf(Preenchido(), QString(), caminho, &erro, &avisos), qPrintable(erro));
        QVERIFY2(avisos.isEmpty(), qPrintable(avisos.join(u'\n')));
        const QByteArray pdf = LeBytes(caminho);
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.contains("/Author " + TextoPdf(QStringLiteral("Veltrano"))));
        QVERIFY(pdf.contains("/Subject " + TextoPdf(QStringLiteral("Veltrano"))));

        if (Ferramenta("pdfinfo").isEmpty() || Ferramenta("pdftotext").isEmpty())
            QSKIP("pdfinfo/pdftotext (poppler-utils) ausentes");
        const QString info = Executa(QStringLiteral("pdfinfo"), {caminho});
        QVERIFY2(info.contains(
                     QRegularExpression(QStringLiteral("Title:\\s+Relatório de Balanceamento"))),
                 qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Author:\\s+Veltrano"))),
                 qPrintable(info));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Subject:\\s+Veltrano"))));
        QVERIFY(info.contains(
            QRegularExpression(QStringLiteral("Creator:\\s+Balanceador de 1 e 2 planos"))));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\n"))));
        QVERIFY(info.contains(QStringLiteral("(A4)")));

        const QString texto = Executa(QStringLiteral("pdftotext"), {caminho, QStringLiteral("-")});
        for (const TVariavelRelatorio &v :
             VariaveisRelatorio(Registro(), Campos(), TCasasResultado::FormataValor)) {
            if (v.Tipo == TTipoVariavel::Texto)
                QVERIFY2(texto.contains(v.Texto),
                         qPrintable(v.Nome + u'=' + v.Texto + u'\n' + texto));
        }
        QVERIFY(texto.contains(QStringLiteral("Relatório de Balanceamento")));
        QVERIFY(texto.contains(QStringLiteral("Massa de correção (g)")));

        if (Ferramenta("qpdf").isEmpty())
            QSKIP("qpdf ausente");
        int codigo = -1;
        const QString verificacao =
            Executa(QStringLiteral("qpdf"), {QStringLiteral("--check"), caminho}, &codigo);
        QVERIFY2(codigo == 0 &&
                     verificacao.contains(QStringLiteral("No syntax or stream encoding errors")),
                 qPrintable(verificacao));
    }

    // The certificate's header holds a report number as long as the names
    // "Valor final" proposes (part, date and a count): it was cut on the left,
    // "or do simulador MV330-2026-12-14", and so were the title's neighbours.
    void cabecalhoCabeNumeroLongo()
    {
        const TModeloRelatorio modelo = ModeloPadrao();
        QVERIFY(!modelo.Paginas.isEmpty());
        const QString numero = QStringLiteral("Rotor do simulador MV330-2026-12-14-2");
        const QHash<QString, QString> textos = {
            {QStringLiteral("Numero"), QStringLiteral("Nº ") + numero},
            {QStringLiteral("Titulo"), QStringLiteral("Relatório de Balanceamento")},
            {QStringLiteral("Emissao"), QStringLiteral("Emitido em 14/12/2026")}};
        int medidos = 0;
        for (const TObjetoRelatorio &o : modelo.Paginas.first().Objetos) {
            if (!textos.contains(o.Nome))
                continue;
            // Report units are 1/96 inch: a 96 dpi font measures in them.
            QFont fonte(o.Fonte);
            fonte.setPointSizeF(o.TamanhoFonte);
            fonte.setBold(o.Negrito);
            QImage folha(1, 1, QImage::Format_RGB32);
            folha.setDotsPerMeterX(qRound(96 / 0.0254));
            folha.setDotsPerMeterY(qRound(96 / 0.0254));
            const double largura = QFontMetricsF(fonte, &folha).horizontalAdvance(textos[o.Nome]);
            QVERIFY2(largura <= o.Largura,
                     qPrintable(o.Nome + QStringLiteral(": %1 > %2").arg(largura).arg(o.Largura)));
            ++medidos;
        }
        QCOMPARE(medidos, 3);
    }

    // The correction in detail prints what the record has and nothing more:
    // static, couple and both planes' holes in a two-plane job; in a
    // one-plane job only its own plane's holes; an older record, not even
    // the heading.
    void detalhesDaCorrecao_data()
    {
        QTest::addColumn<bool>("umPlano"); // on bearing 2
        QTest::addColumn<bool>("estaticoBinario");
        QTest::addColumn<bool>("furos"); // in both planes
        QTest::addColumn<QStringList>("impressos");
        QTest::addColumn<QStringList>("ausentes");
        const QString titulo = QStringLiteral("Correção restante em detalhe (valor final)");
        const QStringList plano1 = {QStringLiteral("Furação plano 1:"), kFuros[0], kFuros[1]};
        const QStringList plano2 = {QStringLiteral("Furação plano 2:"), kFuros[2], kFuros[3]};
        QTest::newRow("dois planos")
            << false << true << true << QStringList{titulo, kEstatico, kBinario} + plano1 + plano2
            << QStringList{};
        QTest::newRow("um plano") << true << false << true << QStringList{titulo} + plano2
                                  << plano1 + QStringList{QStringLiteral("Estático")};
        QTest::newRow("registro antigo")
            << false << false << false << QStringList{}
            << QStringList{titulo, QStringLiteral("Furação plano"), QStringLiteral("Estático"),
                           QStringLiteral("Binário")};
    }
    void detalhesDaCorrecao()
    {
        QFETCH(bool, umPlano);
        QFETCH(bool, estaticoBinario);
        QFETCH(bool, furos);
        QFETCH(QStringList, impressos);
        QFETCH(QStringList, ausentes);
        if (Ferramenta("pdftotext").isEmpty())
            QSKIP("pdftotext ausente");
        TRelatorio r = Registro();
        r.UmPlano = umPlano;
        if (estaticoBinario) {
            r.Detalhes.Estatico = kEstatico;
            r.Detalhes.Binario = kBinario;
        }
        if (furos)
            r.Detalhes.Furacao = {QStringList{kFuros[0], kFuros[1]},
                                  QStringList{kFuros[2], kFuros[3]}};
        TModeloRelatorio m = ModeloPadrao();
        PreencheVariaveis(m, VariaveisRelatorio(r, Campos(), TCasasResultado::FormataValor));
        const QString caminho = FPasta.filePath(QStringLiteral("detalhes.pdf"));
        QString erro;
        QVERIFY2(ExportaPdf(m, QString(), caminho, &erro), qPrintable(erro));
        const QString texto = Executa(QStringLiteral("pdftotext"), {caminho, QStringLiteral("-")});
        for (const QString &t : impressos)
            QVERIFY2(texto.contains(t), qPrintable(t + u'\n' + texto));
        for (const QString &t : ausentes)
            QVERIFY2(!texto.contains(t), qPrintable(t + u'\n' + texto));
    }

    // Milligram jobs print their unit; markup texts escape the values.
    void unidadeEMarcacao()
    {
        TModeloRelatorio m = Preenchido();
        m.DefineVariavel(QStringLiteral("Miligramas"), QStringLiteral("True"));
        TObjetoRelatorio t;
        t.Texto = QStringLiteral("<i>Peça:</i> [Peça]");
        t.Marcacao = true;
        t.Largura = 600;
        t.Altura = 20;
        m.Paginas.append(NovaPagina());
        m.Paginas[1].Objetos.append(t);
        const TResultadoPdf r = GeraPdf(m);
        QVERIFY(r.Erro.isEmpty());
        if (Ferramenta("pdftotext").isEmpty())
            QSKIP("pdftotext ausente");
        const QString caminho = FPasta.filePath(QStringLiteral("mg.pdf"));
        GravaBytes(caminho, r.Pdf);
        const QString texto = Executa(QStringLiteral("pdftotext"), {caminho, QStringLiteral("-")});
        QVERIFY(texto.contains(QStringLiteral("Massa de correção (mg)")));
        QVERIFY2(texto.contains(QStringLiteral("Peça: Ventilador <VT-42>")),
                 qPrintable(texto.right(300)));
    }

    // One renderer at any resolution: the same page drawn at two scales puts
    // its ink in the same places.
    void qualquerResolucao()
    {
        const TModeloRelatorio m = Preenchido();
        TRenderizador r(m);
        QCOMPARE(r.PaginasImpressas(), QList<int>{0});
        QImage pequena(int(210 / 25.4 * 50), int(297 / 25.4 * 50), QImage::Format_RGB32);
        QImage grande(pequena.width() * 3, pequena.height() * 3, QImage::Format_RGB32);
        for (QImage *imagem : {&pequena, &grande}) {
            imagem->fill(Qt::gray);
            QPainter p(imagem);
            r.DesenhaPagina(p, 0, imagem == &pequena ? 50 : 150);
        }
        QCOMPARE(pequena.pixelColor(2, 2), QColor(Qt::white)); // the page background is printed
        const QImage reduzida =
            grande.scaled(pequena.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Title band and the polar diagrams' area carry ink at both scales.
        const QRect titulo(pequena.width() / 4, 20, pequena.width() / 2, 20);
        QVERIFY(PixelsEscuros(pequena, titulo) > 20);
        QVERIFY(PixelsEscuros(reduzida, titulo) > 20);
        const double a = PixelsEscuros(pequena, pequena.rect()),
                     b = PixelsEscuros(reduzida, reduzida.rect());
        QVERIFY2(std::abs(a - b) / std::max(a, b) < 0.35,
                 qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
    }

    // A text's frame lies on its box whatever the text did to the painter
    // (markup moves it, every text clips to its box).
    void molduraDoTexto_data()
    {
        QTest::addColumn<bool>("marcacao");
        QTest::newRow("simples") << false;
        QTest::newRow("marcação") << true;
    }
    void molduraDoTexto()
    {
        QFETCH(bool, marcacao);
        TModeloRelatorio m;
        TPaginaModelo p = NovaPagina();
        p.MargemEsquerda = p.MargemSuperior = 0;
        TObjetoRelatorio t;
        t.X = 20, t.Y = 20, t.Largura = 200, t.Altura = 60;
        t.Texto = QStringLiteral("<b>x</b>");
        t.Marcacao = marcacao;
        t.Moldura = true;
        t.EspessuraMoldura = 2;
        p.Objetos.append(t);
        m.Paginas.append(p);
        QImage imagem(300, 120, QImage::Format_RGB32);
        imagem.fill(Qt::white);
        QPainter painter(&imagem);
        TRenderizador(m).DesenhaPagina(painter, 0, 96);
        painter.end();
        for (const QPoint ponto :
             {QPoint(20, 50), QPoint(220, 50), QPoint(120, 20), QPoint(120, 80)})
            QVERIFY2(qGray(imagem.pixel(ponto)) < 128,
                     qPrintable(QStringLiteral("%1,%2").arg(ponto.x()).arg(ponto.y())));
    }

    // "PicturePeca" is loaded from the part picture's file when drawn; a
    // missing file leaves the frame empty with a warning.
    void figuraDaPeca()
    {
        QImage preta(40, 30, QImage::Format_RGB32);
        preta.fill(Qt::black);
        const QString foto = FPasta.filePath(QStringLiteral("peca.png"));
        QVERIFY(preta.save(foto));
        const TModeloRelatorio m = Preenchido();
        auto desenha = [&](const QString &figura, QStringList *avisos) {
            QImage imagem(int(210 / 25.4 * 40), int(297 / 25.4 * 40), QImage::Format_RGB32);
            QPainter p(&imagem);
            TRenderizador r(m, figura);
            r.DesenhaPagina(p, 0, 40);
            *avisos = r.Avisos();
            return imagem;
        };
        // Inside the frame: x 458..718, y 52..228 units inside 10 mm margins.
        const double s = 40.0 / 96;
        const double m0 = 10 / 25.4 * 40;
        const QRect quadro(int(m0 + 475 * s), int(m0 + 70 * s), int(225 * s), int(140 * s));
        QStringList avisos;
        QVERIFY(PixelsEscuros(desenha(foto, &avisos), quadro) >
                quadro.width() * quadro.height() * 3 / 4);
        QVERIFY(avisos.isEmpty());
        QCOMPARE(PixelsEscuros(desenha(QString(), &avisos), quadro), 0);
        QCOMPARE(
            PixelsEscuros(desenha(FPasta.filePath(QStringLiteral("sumiu.png")), &avisos), quadro),
            0);
        QCOMPARE(avisos.size(), 1);
    }

    // Pictures: every format the image reader knows plus SVG; metafiles and
    // unknown bytes refused with the message; a huge one refused before it
    // is decoded; a large one decoded at the size it occupies.
    void figuras_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("pedido");
        QTest::addColumn<QSize>("obtido"); // invalid: refused
        QTest::addColumn<QString>("erro");
        QImage pequena(64, 48, QImage::Format_RGB32);
        pequena.fill(Qt::darkCyan);
        QTest::newRow("png") << Codifica(pequena, "PNG") << QSize(32, 24) << QSize(32, 24) << "";
        QTest::newRow("jpeg") << Codifica(pequena, "JPEG") << QSize(32, 24) << QSize(32, 24) << "";
        QTest::newRow("bmp nunca ampliado")
            << Codifica(pequena, "BMP") << QSize(640, 480) << QSize(64, 48) << "";
        QTest::newRow("ppm") << Codifica(pequena, "PPM") << QSize(16, 12) << QSize(16, 12) << "";
        QTest::newRow("svg no tamanho pedido")
            << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                          "<circle cx=\"5\" cy=\"5\" r=\"4\" fill=\"red\"/></svg>")
            << QSize(200, 200) << QSize(200, 200) << "";
        QTest::newRow("foto grande reduzida")
            << Codifica(Ruido(4000, 3000), "JPEG", 90) << QSize(400, 300) << QSize(400, 300) << "";
        QByteArray wmf = QByteArray::fromHex("d7cdc69a000000000000e803e8030000000000000000");
        wmf.append(64, '\0');
        QTest::newRow("wmf") << wmf << QSize(10, 10) << QSize() << kFormatoFiguraNaoSuportado;
        QByteArray emf(88, '\0');
        emf[0] = 1;
        emf.replace(40, 4, " EMF");
        QTest::newRow("emf") << emf << QSize(10, 10) << QSize() << kFormatoFiguraNaoSuportado;
        QTest::newRow("lixo") << QByteArray("isto não é figura") << QSize(10, 10) << QSize()
                              << kFormatoFiguraNaoSuportado;
        QTest::newRow("30000 x 30000")
            << PngSoCabecalho(30000, 30000) << QSize(100, 100) << QSize() << "grande demais";
    }
    void figuras()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, pedido);
        QFETCH(QSize, obtido);
        QFETCH(QString, erro);
        QString motivo;
        const QImage imagem = DecodificaFigura(bytes, pedido, &motivo);
        QCOMPARE(imagem.isNull(), !obtido.isValid());
        if (obtido.isValid())
            QCOMPARE(imagem.size(), obtido);
        if (!erro.isEmpty())
            QVERIFY2(motivo.contains(erro), qPrintable(motivo));

        const QString caminho = FPasta.filePath(QStringLiteral("figura.bin"));
        GravaBytes(caminho, bytes);
        const TArquivoFigura arquivo = LeArquivoFigura(caminho);
        if (erro == kFormatoFiguraNaoSuportado)
            QCOMPARE(arquivo.Erro, kFormatoFiguraNaoSuportado);
        else
            QVERIFY(arquivo.Erro.isEmpty());
    }

    // Markup reads nothing from outside the template: a picture, a background
    // or a style sheet named in it is never loaded (a red picture file on disk
    // must not show), however it is named.
    void marcacaoNaoLeArquivos_data()
    {
        QTest::addColumn<QString>("marcacao");
        QTest::newRow("img") << "<img src=\"%1\" width=\"80\" height=\"80\">";
        QTest::newRow("img file:") << "<img src=\"file://%1\" width=\"80\" height=\"80\">";
        QTest::newRow("fundo de tabela")
            << "<table background=\"%1\" width=\"80\" height=\"80\"><tr><td>x</td></tr></table>";
        QTest::newRow("fundo de célula")
            << "<table><tr><td style=\"background-image: url(%1)\" width=\"80\" "
               "height=\"80\">x</td></tr></table>";
        QTest::newRow("folha de estilo") << "<link rel=\"stylesheet\" href=\"%1\"><p>x</p>";
    }
    void marcacaoNaoLeArquivos()
    {
        QFETCH(QString, marcacao);
        QImage vermelha(80, 80, QImage::Format_RGB32);
        vermelha.fill(Qt::red);
        const QString png = FPasta.filePath(QStringLiteral("vermelha.png"));
        QVERIFY(vermelha.save(png));
        GravaBytes(FPasta.filePath(QStringLiteral("estilo.css")), "p { background: red }");
        const QString alvo =
            marcacao.contains(u"stylesheet") ? FPasta.filePath(QStringLiteral("estilo.css")) : png;
        const QImage imagem = DesenhaTexto(marcacao.arg(alvo));
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x)
                QVERIFY2(imagem.pixel(x, y) != qRgb(255, 0, 0),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }

    // Markup and filled-in texts are bounded: tables nested deeper than the
    // limit, or a text that grows past its size, are not drawn and are told;
    // a table in a table still draws.
    void textoLimitado_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("marcacao");
        QTest::addColumn<QString>("aviso");
        auto aninhadas = [](int n) {
            return QStringLiteral("<table><tr><td>").repeated(n) + u'x' +
                   QStringLiteral("</td></tr></table>").repeated(n);
        };
        QTest::newRow("2 tabelas") << aninhadas(2) << true << "";
        QTest::newRow("tabelas além do limite")
            << aninhadas(kMaximoTabelasAninhadas + 2) << true << "tabelas aninhadas";
        QTest::newRow("texto que cresce") << "[Longo][Longo]" << false << "caracteres";
        QTest::newRow("marcação que cresce") << "<b>[Longo][Longo]</b>" << true << "caracteres";
    }
    void textoLimitado()
    {
        QFETCH(QString, texto);
        QFETCH(bool, marcacao);
        QFETCH(QString, aviso);
        TModeloRelatorio m;
        m.DefineVariavel(QStringLiteral("Longo"),
                         u'\'' + QString(kTamanhoMaximoTexto / 2 + 1, u'x') + u'\'');
        m.Paginas.append(NovaPagina());
        TObjetoRelatorio t;
        t.Nome = QStringLiteral("T");
        t.Largura = 300;
        t.Altura = 100;
        t.Marcacao = marcacao;
        t.Texto = texto;
        m.Paginas[0].Objetos.append(t);
        QImage imagem(100, 100, QImage::Format_RGB32);
        QPainter painter(&imagem);
        TRenderizador r(m);
        r.DesenhaPagina(painter, 0, 20);
        r.TextoPagina(0);
        if (aviso.isEmpty())
            QVERIFY2(r.Avisos().isEmpty(), qPrintable(r.Avisos().join(u'\n')));
        else
            QVERIFY2(r.Avisos().size() == 1 && r.Avisos().first().contains(aviso),
                     qPrintable(r.Avisos().join(u'\n')));
    }

    // A renderer given a deadline that has passed, or a cancel flag that is
    // set, stops before the next object and says so.
    void interrompido()
    {
        TModeloRelatorio m = Preenchido();
        QImage imagem(100, 140, QImage::Format_RGB32);
        imagem.fill(Qt::white);
        QPainter painter(&imagem);
        TRenderizador passado(m);
        passado.DefinePrazo(QDeadlineTimer(0));
        passado.DesenhaPagina(painter, 0, 10);
        QVERIFY(passado.Interrompido());
        painter.end();
        QCOMPARE(PixelsEscuros(imagem, imagem.rect()), 0);

        std::atomic<bool> cancelado = true;
        TRenderizador cancelada(m);
        cancelada.DefinePrazo(QDeadlineTimer(QDeadlineTimer::Forever), &cancelado);
        QVERIFY(cancelada.TextoPagina(0).isEmpty());
        QVERIFY(cancelada.Interrompido());
        TRenderizador inteira(m);
        inteira.DefinePrazo(QDeadlineTimer(60000));
        QVERIFY(!inteira.TextoPagina(0).isEmpty());
        QVERIFY(!inteira.Interrompido());
    }

    // A picture named by a path that is no regular file (a pipe, a device, a
    // folder) is refused at once: opening a pipe would wait for ever.
    void figuraQueNaoEArquivo_data()
    {
        QTest::addColumn<QString>("caminho");
        const QString fifo = FPasta.filePath(QStringLiteral("fifo.png"));
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0 ||
                QFileInfo::exists(fifo));
        QTest::newRow("FIFO") << fifo;
        QTest::newRow("dispositivo") << "/dev/zero";
        QTest::newRow("pasta") << FPasta.path();
    }
    void figuraQueNaoEArquivo()
    {
        QFETCH(QString, caminho);
        auto leitura = std::async(std::launch::async, [&] { return LeArquivoFigura(caminho); });
        if (leitura.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // Let the blocked reader go before failing.
            const int escrita =
                ::open(QFile::encodeName(caminho).constData(), O_WRONLY | O_NONBLOCK);
            if (escrita >= 0)
                ::close(escrita);
            leitura.wait();
            QFAIL("a leitura da figura esperou pelo arquivo");
        }
        const TArquivoFigura figura = leitura.get();
        QVERIFY2(figura.Erro.contains(QStringLiteral("não é um arquivo comum")),
                 qPrintable(figura.Erro));
        QVERIFY(figura.Bytes.isEmpty());
    }

    // The image library's own notes on a damaged ancillary chunk reach no
    // message output: the picture still draws.
    void semNotasDaBibliotecaPng()
    {
        QImage pequena(8, 8, QImage::Format_RGB32);
        pequena.fill(Qt::blue);
        QByteArray png = Codifica(pequena, "PNG");
        // A text chunk with a wrong checksum, after the header chunk.
        png.insert(33,
                   QByteArray::fromHex("00000003") + "tEXtabc" + QByteArray::fromHex("00000000"));
        static QStringList mensagens;
        mensagens.clear();
        const QtMessageHandler anterior = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &m) { mensagens.append(m); });
        const QImage imagem = DecodificaFigura(png, QSize(8, 8));
        const QSize tamanho = TamanhoFigura(png);
        qInstallMessageHandler(anterior);
        QVERIFY(!imagem.isNull());
        QCOMPARE(tamanho, QSize(8, 8));
        QVERIFY2(mensagens.isEmpty(), qPrintable(mensagens.join(u'\n')));
    }

    // Automatic size: the frame takes the picture's size, bounded to a sheet;
    // without it the frame stays.
    void tamanhoAutomatico()
    {
        TObjetoRelatorio o;
        o.Tipo = TTipoObjeto::Figura;
        o.Largura = o.Altura = 10;
        CarregaFigura(o, Codifica(Ruido(120, 90), "PNG"));
        QCOMPARE(QSizeF(o.Largura, o.Altura), QSizeF(10, 10));
        o.TamanhoAutomatico = true;
        CarregaFigura(o, Codifica(Ruido(120, 90), "PNG"));
        QCOMPARE(QSizeF(o.Largura, o.Altura), QSizeF(120, 90));
        CarregaFigura(o, PngSoCabecalho(16000, 8000));
        QCOMPARE(QSizeF(o.Largura, o.Altura), QSizeF(1600, 800));
        CarregaFigura(o, QByteArray("lixo"));
        QCOMPARE(QSizeF(o.Largura, o.Altura), QSizeF(1600, 800));
    }

    // A 12-megapixel photo in the part frame makes a small PDF: it is
    // decoded at the size it occupies at the PDF's resolution.
    void fotoGrandeNoPdf()
    {
        const QString foto = FPasta.filePath(QStringLiteral("foto.jpg"));
        GravaBytes(foto, Codifica(Ruido(4000, 3000), "JPEG", 92));
        const TResultadoPdf r = GeraPdf(Preenchido(), foto);
        QVERIFY(r.Erro.isEmpty());
        QVERIFY(r.Avisos.isEmpty());
        QVERIFY2(r.Pdf.size() < 1024 * 1024, qPrintable(QString::number(r.Pdf.size())));
        QVERIFY(r.Pdf.size() > 100 * 1024); // the photo is in it
    }

    // Each printed page is one sheet in its own size; a data page prints
    // nothing; a template without pages still gives a valid one-page PDF.
    void paginas()
    {
        TModeloRelatorio m = Preenchido();
        TPaginaModelo dados = NovaPagina();
        dados.Tipo = TTipoPagina::Dados;
        m.Paginas.append(dados);
        m.Paginas.append(NovaPagina(TPapel::A3, true));
        const TResultadoPdf r = GeraPdf(m);
        static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page\\b(?!s)"));
        QCOMPARE(QString::fromLatin1(r.Pdf).count(pagina), 2);
        QVERIFY(r.Pdf.contains("/MediaBox [0 0 1191")); // A3 turned: 420 mm wide

        const TResultadoPdf vazio = GeraPdf(TModeloRelatorio());
        QVERIFY(vazio.Erro.isEmpty());
        QCOMPARE(QString::fromLatin1(vazio.Pdf).count(pagina), 1);
        QVERIFY(vazio.Pdf.contains("/Author"));
    }

    // The information update is appended: the original bytes stay as they were.
    void atualizacaoIncremental()
    {
        const TResultadoPdf r = GeraPdf(TModeloRelatorio());
        const qsizetype fimOriginal = r.Pdf.indexOf("%%EOF") + 5;
        QVERIFY(fimOriginal < r.Pdf.size() - 20);
        QCOMPARE(r.Pdf.count("%%EOF"), 2);
        QVERIFY(r.Pdf.mid(fimOriginal).contains("/Prev "));
        QVERIFY(!AcrescentaInfoPdf(QByteArray("não é PDF"), {{"Author", QStringLiteral("x")}}));
    }
};

QTEST_MAIN(TstRelatorioPdf)
#include "tst_RelatorioPdf.moc"
