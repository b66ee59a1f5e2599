// Turns the manual's Markdown chapters into "Ajuda MV330.pdf": a contents
// page with page numbers, then every chapter on a page of its own, each
// page numbered at its foot.
//
//   manual SAIDA.pdf CAPITULO.md...
//
// Images named in the chapters are looked up beside the chapter and, failing
// that, in the folder given by --imagens; a missing image is left out.

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextStream>
#include <QUrl>
#include <cstdio>

namespace {

constexpr int Resolucao = 96;        // layout in screen pixels: fonts keep their usual size
constexpr qreal AlturaRodape = 36.0; // room for the page number under the text

struct TTitulo
{
    int Nivel;
    QString Texto;
    int Pagina; // 0-based page inside the chapters' document
};

QString LeArquivo(const QString &caminho, QString *erro)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        *erro = QStringLiteral("não foi possível ler %1: %2").arg(caminho, arquivo.errorString());
        return {};
    }
    return QString::fromUtf8(arquivo.readAll());
}

// Every chapter starts on a new page.
void QuebraCapitulos(QTextDocument &doc)
{
    bool primeiro = true;
    for (QTextBlock bloco = doc.begin(); bloco.isValid(); bloco = bloco.next()) {
        if (bloco.blockFormat().headingLevel() != 1)
            continue;
        if (!primeiro) {
            QTextCursor cursor(bloco);
            QTextBlockFormat formato = bloco.blockFormat();
            formato.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.setBlockFormat(formato);
        }
        primeiro = false;
    }
}

// A paragraph split over two pages is drawn whole on both (the layout does
// not clip a block's lines to the page), and the lines on the other page,
// though cut away, stay text in the PDF: extracted twice. Such a block, when
// it fits on a page, starts the next page instead; one block at a time, as
// each move shifts the rest.
void EvitaBlocosPartidos(QTextDocument &doc)
{
    const qreal altura = doc.pageSize().height();
    for (int volta = 0; volta < 500; ++volta) {
        doc.pageCount(); // a large document is laid out lazily: finish it first
        QAbstractTextDocumentLayout *layout = doc.documentLayout();
        QTextBlock partido;
        for (QTextBlock bloco = doc.begin(); bloco.isValid(); bloco = bloco.next()) {
            const QTextLayout *linhas = bloco.layout();
            const int n = linhas->lineCount();
            if (n < 2 || bloco.blockFormat().pageBreakPolicy() != QTextFormat::PageBreak_Auto)
                continue;
            const qreal topo = layout->blockBoundingRect(bloco).top();
            const qreal primeira = topo + linhas->lineAt(0).y();
            const qreal fim = topo + linhas->lineAt(n - 1).rect().bottom();
            if (int(primeira / altura) != int((fim - 0.01) / altura) &&
                fim - primeira < altura / 2) {
                partido = bloco;
                break;
            }
        }
        if (!partido.isValid())
            return;
        QTextBlockFormat formato = partido.blockFormat();
        formato.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(partido).setBlockFormat(formato);
    }
}

// Pictures are looked up in the given folders in order and scaled down to
// the text width; one found nowhere is left out rather than drawn broken.
void PreparaFiguras(QTextDocument &doc, const QStringList &pastas, qreal largura)
{
    QList<QPair<int, int>> trechos;
    for (QTextBlock bloco = doc.begin(); bloco.isValid(); bloco = bloco.next())
        for (auto it = bloco.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                trechos.append({it.fragment().position(), it.fragment().length()});
    // Back to front, so a removed picture does not move the ones still to do.
    for (auto t = trechos.crbegin(); t != trechos.crend(); ++t) {
        QTextCursor cursor(&doc);
        cursor.setPosition(t->first);
        cursor.setPosition(t->first + t->second, QTextCursor::KeepAnchor);
        QTextImageFormat formato = cursor.charFormat().toImageFormat();
        if (!formato.isValid()) {
            cursor.setPosition(t->first + 1);
            formato = cursor.charFormat().toImageFormat();
            cursor.setPosition(t->first);
            cursor.setPosition(t->first + t->second, QTextCursor::KeepAnchor);
        }
        QImage figura;
        for (const QString &pasta : pastas) {
            if (figura.load(pasta + QLatin1Char('/') + formato.name()))
                break;
        }
        if (figura.isNull()) {
            std::fprintf(stderr, "aviso: figura %s não encontrada\n", qPrintable(formato.name()));
            cursor.removeSelectedText();
            continue;
        }
        doc.addResource(QTextDocument::ImageResource, QUrl(formato.name()), figura);
        const qreal w = std::min<qreal>(largura - 8, figura.width());
        formato.setWidth(w);
        formato.setHeight(w * figura.height() / figura.width());
        cursor.setCharFormat(formato);
    }
}

QList<TTitulo> Titulos(QTextDocument &doc)
{
    QList<TTitulo> titulos;
    const qreal altura = doc.pageSize().height();
    auto *layout = doc.documentLayout();
    for (QTextBlock bloco = doc.begin(); bloco.isValid(); bloco = bloco.next()) {
        const int nivel = bloco.blockFormat().headingLevel();
        if (nivel < 1 || nivel > 2)
            continue;
        const qreal topo = layout->blockBoundingRect(bloco).top();
        titulos.append({nivel, bloco.text(), int(topo / altura)});
    }
    return titulos;
}

void MontaSumario(QTextDocument &sumario, const QList<TTitulo> &titulos, int deslocamento)
{
    QString html = QStringLiteral(
        "<h1 align=center>Ajuda MV330</h1>"
        "<p align=center><b>Balanceador de 1 e 2 planos</b><br>Manual do operador</p>"
        "<h2>Sumário</h2><table width=100% cellspacing=0 cellpadding=2>");
    for (const TTitulo &t : titulos) {
        const QString recuo = t.Nivel == 1 ? QString() : QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
        const QString texto = t.Nivel == 1
                                  ? QStringLiteral("<b>%1</b>").arg(t.Texto.toHtmlEscaped())
                                  : t.Texto.toHtmlEscaped();
        html += QStringLiteral("<tr><td>%1%2</td><td align=right>%3</td></tr>")
                    .arg(recuo, texto)
                    .arg(t.Pagina + 1 + deslocamento);
    }
    html += QStringLiteral("</table>");
    sumario.setHtml(html);
}

// "fi" and "fl" drawn as one ligature glyph are no longer the letters a
// reader searches the PDF for ("final" would not be found). Any letter
// spacing turns the text shaper's ligatures off; a sixty-fourth of a point
// is the least it counts and cannot be seen.
QFont FonteSemLigaturas(QFont fonte)
{
    fonte.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 / 64.0);
    return fonte;
}

void PintaPaginas(QPainter &pintor, QPdfWriter &pdf, QTextDocument &doc, int primeiraPagina,
                  int totalPaginas, bool &novaPagina)
{
    const QSizeF tamanho = doc.pageSize();
    for (int i = 0; i < doc.pageCount(); ++i) {
        if (novaPagina)
            pdf.newPage();
        novaPagina = true;
        pintor.save();
        pintor.translate(0, -i * tamanho.height());
        // A line that ends exactly on the page's top edge belongs to the page
        // before: the layout draws every line touching the clip, and a
        // clipped line is still text in the PDF (repeated when extracted).
        const qreal folga = 0.5;
        doc.drawContents(&pintor, QRectF(0, i * tamanho.height() + folga, tamanho.width(),
                                         tamanho.height() - 2 * folga));
        pintor.restore();
        const QRectF rodape(0, tamanho.height(), tamanho.width(), AlturaRodape);
        pintor.drawText(rodape, Qt::AlignHCenter | Qt::AlignBottom,
                        QStringLiteral("%1 / %2").arg(primeiraPagina + i).arg(totalPaginas));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QStringList argumentos = QCoreApplication::arguments().mid(1);
    QString pastaImagens;
    const int indice = argumentos.indexOf(QStringLiteral("--imagens"));
    if (indice >= 0 && indice + 1 < argumentos.size()) {
        pastaImagens = argumentos.at(indice + 1);
        argumentos.remove(indice, 2);
    }
    if (argumentos.size() < 2) {
        std::fprintf(stderr, "uso: manual SAIDA.pdf CAPITULO.md... [--imagens PASTA]\n");
        return 2;
    }
    const QString saida = argumentos.takeFirst();

    QString markdown;
    for (const QString &capitulo : argumentos) {
        QString erro;
        const QString texto = LeArquivo(capitulo, &erro);
        if (!erro.isEmpty()) {
            std::fprintf(stderr, "Erro: %s\n", qPrintable(erro));
            return 1;
        }
        markdown += texto + QStringLiteral("\n\n");
    }

    QPdfWriter pdf(saida);
    pdf.setTitle(QStringLiteral("Ajuda MV330"));
    pdf.setCreator(QStringLiteral("Balanceador de 1 e 2 planos"));
    pdf.setResolution(Resolucao);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(20, 18, 20, 14), QPageLayout::Millimeter);
    const QRect area = pdf.pageLayout().paintRectPixels(Resolucao);
    const QSizeF pagina(area.width(), area.height() - AlturaRodape);

    QTextDocument capitulos;
    capitulos.setDefaultFont(FonteSemLigaturas(capitulos.defaultFont()));
    capitulos.setMarkdown(markdown);
    capitulos.setPageSize(pagina);
    QStringList pastas{QFileInfo(argumentos.first()).absolutePath()};
    if (!pastaImagens.isEmpty())
        pastas.append(pastaImagens);
    QuebraCapitulos(capitulos);
    PreparaFiguras(capitulos, pastas, pagina.width());
    EvitaBlocosPartidos(capitulos);
    const QList<TTitulo> titulos = Titulos(capitulos);

    // The contents' own length moves every chapter's page number: lay it out
    // once to learn how many pages it takes, then again with the real numbers.
    QTextDocument sumario;
    sumario.setDefaultFont(FonteSemLigaturas(sumario.defaultFont()));
    sumario.setPageSize(pagina);
    MontaSumario(sumario, titulos, 0);
    const int paginasSumario = sumario.pageCount();
    MontaSumario(sumario, titulos, paginasSumario);

    QPainter pintor;
    if (!pintor.begin(&pdf)) {
        std::fprintf(stderr, "Erro: não foi possível criar %s\n", qPrintable(saida));
        return 1;
    }
    const int total = paginasSumario + capitulos.pageCount();
    bool novaPagina = false;
    PintaPaginas(pintor, pdf, sumario, 1, total, novaPagina);
    PintaPaginas(pintor, pdf, capitulos, 1 + paginasSumario, total, novaPagina);
    if (!pintor.end()) {
        std::fprintf(stderr, "Erro: falha ao gravar %s\n", qPrintable(saida));
        return 1;
    }
    return 0;
}
