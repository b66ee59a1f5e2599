#include "reportengine/Renderizador.h"

#include "reportengine/DiagramaPolar.h"
#include "reportengine/Figura.h"
#include "reportengine/FormatoFr3.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextObjectInterface>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Rich text that reads nothing outside the template: a style sheet, a
// background or a picture named in the markup (a file, a device, a pipe)
// is never loaded. Pictures come from the template's picture objects.
class TDocumentoFechado : public QTextDocument
{
protected:
    QVariant loadResource(int, const QUrl &) override { return {}; }
};

// What an <img> becomes: nothing, taking no room. Qt's own handler would
// read the file named in "src" directly, bypassing loadResource.
class TImagemNenhuma : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    QSizeF intrinsicSize(QTextDocument *, int, const QTextFormat &) override { return {}; }
    void drawObject(QPainter *, const QRectF &, QTextDocument *, int, const QTextFormat &) override
    {
    }
};

int ProfundidadeTabelas(const QTextFrame *quadro)
{
    int maior = 0;
    for (const QTextFrame *filho : quadro->childFrames())
        maior = std::max(maior, ProfundidadeTabelas(filho));
    return maior + 1;
}

// `texto` parsed as markup into `documento` with no outside resource; an
// error message when it passes the bounds (then the document is empty).
QString PreparaMarcacao(QTextDocument &documento, const QString &texto)
{
    // Parsed before the document has a layout: laying out while parsing is
    // what makes deep tables slow, and the depth is known only after.
    documento.setHtml(texto);
    // The root frame counts as one level.
    if (ProfundidadeTabelas(documento.rootFrame()) - 1 > kMaximoTabelasAninhadas) {
        documento.clear();
        return QStringLiteral("tabelas aninhadas além de %1 níveis").arg(kMaximoTabelasAninhadas);
    }
    auto *imagens = new TImagemNenhuma;
    imagens->setParent(&documento);
    documento.documentLayout()->registerHandler(QTextFormat::ImageObject, imagens);
    return {};
}

const QString kPicturePeca = QStringLiteral("PicturePeca");

double UnidadesMm(double mm)
{
    return mm / kMmPorPolegada * kUnidadesPorPolegada;
}

QFont FonteDe(const TObjetoRelatorio &o, double pontos)
{
    QFont fonte(o.Fonte);
    fonte.setPointSizeF(pontos);
    fonte.setBold(o.Negrito);
    fonte.setItalic(o.Italico);
    fonte.setUnderline(o.Sublinhado);
    return fonte;
}

// The rectangle of an image of `tamanho` kept in shape and centred in `caixa`.
QRectF Encaixa(const QRectF &caixa, const QSizeF &tamanho)
{
    if (tamanho.isEmpty())
        return caixa;
    const QSizeF s = tamanho.scaled(caixa.size(), Qt::KeepAspectRatio);
    return {caixa.center().x() - s.width() / 2, caixa.center().y() - s.height() / 2, s.width(),
            s.height()};
}

} // namespace

TRenderizador::TRenderizador(const TModeloRelatorio &modelo, const QString &figuraPeca)
    : FModelo(modelo), FAvaliador(modelo.Variaveis), FFiguraPeca(figuraPeca)
{
    for (int i = 0; i < modelo.Paginas.size(); ++i) {
        if (modelo.Paginas[i].Tipo == TTipoPagina::Relatorio)
            FImpressas.append(i);
    }
}

QSizeF TRenderizador::TamanhoMm(int indice) const
{
    const TPaginaModelo &p = FModelo.Paginas.at(indice);
    return {p.LarguraMm, p.AlturaMm};
}

bool TRenderizador::Para()
{
    if (!FInterrompido && (FPrazo.hasExpired() || (FCancelado && FCancelado->load())))
        FInterrompido = true;
    return FInterrompido;
}

// The text of a text object as it prints, or a null string (with a
// warning) when it passes kTamanhoMaximoTexto filled in.
QString TRenderizador::TextoDe(const TObjetoRelatorio &o, bool marcacao)
{
    if (FMostraExpressoes)
        return o.Texto;
    bool cortado = false;
    QStringList soltos;
    QString texto = FAvaliador.Expande(o.Texto, marcacao, &cortado, &soltos);
    for (const QString &solto : soltos)
        Aviso(
            FAvaliador.Avalia(solto)
                ? QStringLiteral("Texto \"%1\": \"[%2]\" não é variável do modelo; sai em branco.")
                      .arg(o.Nome, solto.left(60))
                : QStringLiteral("Texto \"%1\": \"[%2]\" não é variável do modelo nem "
                                 "expressão; sai como escrito.")
                      .arg(o.Nome, solto.left(60)));
    if (cortado || texto.size() > kTamanhoMaximoTexto) {
        Aviso(QStringLiteral("Texto \"%1\" não desenhado: mais de %2 caracteres.")
                  .arg(o.Nome)
                  .arg(kTamanhoMaximoTexto));
        return {};
    }
    return texto;
}

void TRenderizador::Aviso(const QString &texto)
{
    if (!FAvisos.contains(texto))
        FAvisos.append(texto);
}

double TRenderizador::PontosFonte(const QPainter &painter, double pontos) const
{
    // The painter is scaled to report units; a font's points are turned into
    // pixels by the device's own resolution, which the scale then multiplies
    // again. Dividing it out keeps a 10-point text 10 points on every device.
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
    return pontos * kUnidadesPorPolegada / (dpi > 0 ? dpi : 96);
}

void TRenderizador::DesenhaPagina(QPainter &painter, int indice, double pontosPorPolegada)
{
    const TPaginaModelo &p = FModelo.Paginas.at(indice);
    if (p.Tipo != TTipoPagina::Relatorio)
        return;
    painter.save();
    painter.scale(pontosPorPolegada / kUnidadesPorPolegada,
                  pontosPorPolegada / kUnidadesPorPolegada);
    if (p.Fundo.isValid())
        painter.fillRect(QRectF(0, 0, UnidadesMm(p.LarguraMm), UnidadesMm(p.AlturaMm)), p.Fundo);
    painter.translate(UnidadesMm(p.MargemEsquerda), UnidadesMm(p.MargemSuperior));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const TObjetoRelatorio &o : p.Objetos) {
        if (Para())
            break;
        if (Visivel(o))
            DesenhaObjeto(painter, o);
    }
    painter.restore();
}

QString TRenderizador::TextoPagina(int indice)
{
    const TPaginaModelo &p = FModelo.Paginas.at(indice);
    if (p.Tipo != TTipoPagina::Relatorio)
        return {};
    struct TTrecho
    {
        double Y, X, Altura;
        QString Texto;
    };
    QList<TTrecho> trechos;
    for (const TObjetoRelatorio &o : p.Objetos) {
        if (o.Tipo != TTipoObjeto::Texto || !Visivel(o))
            continue;
        if (Para())
            break;
        QString texto = TextoDe(o, o.Marcacao);
        if (o.Marcacao) {
            TDocumentoFechado documento;
            if (const QString erro = PreparaMarcacao(documento, texto); !erro.isEmpty())
                Aviso(QStringLiteral("Texto \"%1\" não desenhado: %2.").arg(o.Nome, erro));
            texto = documento.toPlainText();
        }
        texto = texto.simplified();
        if (!texto.isEmpty())
            trechos.append({o.Y, o.X, o.Altura, texto});
    }
    std::stable_sort(trechos.begin(), trechos.end(), [](const TTrecho &a, const TTrecho &b) {
        return a.Y != b.Y ? a.Y < b.Y : a.X < b.X;
    });
    // Texts whose tops lie within half the first one's height share a line.
    QStringList linhas;
    for (qsizetype i = 0; i < trechos.size();) {
        QList<TTrecho> linha{trechos[i]};
        const double limite = trechos[i].Y + std::max(1.0, trechos[i].Altura / 2);
        qsizetype j = i + 1;
        while (j < trechos.size() && trechos[j].Y < limite)
            linha.append(trechos[j++]);
        std::stable_sort(linha.begin(), linha.end(),
                         [](const TTrecho &a, const TTrecho &b) { return a.X < b.X; });
        QStringList partes;
        for (const TTrecho &t : linha)
            partes.append(t.Texto);
        linhas.append(partes.join(u' '));
        i = j;
    }
    return linhas.join(u'\n');
}

bool TRenderizador::Visivel(const TObjetoRelatorio &o) const
{
    if (o.Visivel.trimmed().isEmpty())
        return true;
    // A variable's name as written (names have blanks), else an expression;
    // a condition that cannot be read shows the object rather than hide data.
    const QString condicao = o.Visivel.trimmed();
    const std::optional<TValorExpressao> valor = FAvaliador.Existe(condicao)
                                                     ? FAvaliador.ValorVariavel(condicao)
                                                     : FAvaliador.Avalia(condicao);
    return !valor || valor->Tipo == TValorExpressao::TTipo::Vazio || valor->ComoCondicao();
}

void TRenderizador::DesenhaObjeto(QPainter &painter, const TObjetoRelatorio &o)
{
    painter.save();
    switch (o.Tipo) {
    case TTipoObjeto::Texto:
        // The text clips and moves the painter; its frame is drawn on the page.
        painter.save();
        DesenhaTexto(painter, o);
        painter.restore();
        DesenhaMoldura(painter, o);
        break;
    case TTipoObjeto::Figura:
        // The part's picture frame with no picture given prints nothing, not
        // an empty box on a customer's document.
        if (o.Nome == kPicturePeca && FFiguraPeca.isEmpty() && o.Figura.isEmpty())
            break;
        DesenhaFigura(painter, o);
        DesenhaMoldura(painter, o);
        break;
    case TTipoObjeto::Linha:
        painter.setPen(QPen(o.CorMoldura, o.EspessuraMoldura));
        painter.drawLine(QPointF(o.X, o.Y), QPointF(o.X + o.Largura, o.Y + o.Altura));
        break;
    case TTipoObjeto::Retangulo:
        painter.setPen(o.Moldura ? QPen(o.CorMoldura, o.EspessuraMoldura) : QPen(Qt::NoPen));
        painter.setBrush(o.Fundo.isValid() ? QBrush(o.Fundo) : QBrush(Qt::NoBrush));
        painter.drawRect(QRectF(o.X, o.Y, o.Largura, o.Altura));
        break;
    case TTipoObjeto::DiagramaPolar:
        DesenhaDiagramaPolar(painter, o, DadosPolar(FAvaliador, o.Plano),
                             PontosFonte(painter, o.TamanhoFonte));
        DesenhaMoldura(painter, o);
        break;
    }
    painter.restore();
}

void TRenderizador::DesenhaMoldura(QPainter &painter, const TObjetoRelatorio &o)
{
    if (!o.Moldura)
        return;
    painter.setPen(QPen(o.CorMoldura, o.EspessuraMoldura));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(o.X, o.Y, o.Largura, o.Altura));
}

void TRenderizador::DesenhaTexto(QPainter &painter, const TObjetoRelatorio &o)
{
    const QRectF caixa(o.X, o.Y, o.Largura, o.Altura);
    if (o.Fundo.isValid())
        painter.fillRect(caixa, o.Fundo);
    const QFont fonte = FonteDe(o, PontosFonte(painter, o.TamanhoFonte));
    // A little room for a frame's line and the glyphs' side bearings.
    const QRectF texto = caixa.adjusted(2, 1, -2, -1);
    painter.setClipRect(caixa, Qt::IntersectClip);
    if (!o.Marcacao) {
        painter.setFont(fonte);
        painter.setPen(o.Cor);
        const int quebra = o.Quebra ? Qt::TextWordWrap : 0;
        painter.drawText(texto, int(o.Alinhamento) | quebra, TextoDe(o, false));
        return;
    }
    TDocumentoFechado documento;
    documento.setDefaultFont(fonte);
    documento.setDocumentMargin(0);
    QTextOption opcao = documento.defaultTextOption();
    opcao.setAlignment(o.Alinhamento & Qt::AlignHorizontal_Mask);
    opcao.setWrapMode(o.Quebra ? QTextOption::WordWrap : QTextOption::NoWrap);
    documento.setDefaultTextOption(opcao);
    documento.setTextWidth(texto.width());
    if (const QString erro = PreparaMarcacao(documento, TextoDe(o, true)); !erro.isEmpty()) {
        Aviso(QStringLiteral("Texto \"%1\" não desenhado: %2.").arg(o.Nome, erro));
        return;
    }
    documento.documentLayout()->setPaintDevice(painter.device());
    double y = texto.top();
    const double altura = documento.size().height();
    if (o.Alinhamento & Qt::AlignVCenter)
        y += (texto.height() - altura) / 2;
    else if (o.Alinhamento & Qt::AlignBottom)
        y += texto.height() - altura;
    painter.translate(texto.left(), y);
    QAbstractTextDocumentLayout::PaintContext contexto;
    contexto.palette.setColor(QPalette::Text, o.Cor);
    documento.documentLayout()->draw(&painter, contexto);
}

void TRenderizador::DesenhaFigura(QPainter &painter, const TObjetoRelatorio &objeto)
{
    const TObjetoRelatorio *figura = &objeto;
    TObjetoRelatorio peca;
    if (objeto.Nome == kPicturePeca && !FFiguraPeca.isEmpty()) {
        // Read once per renderer, just before it is first drawn.
        if (!FFiguraPecaLida) {
            FFiguraPecaLida = true;
            TArquivoFigura arquivo = LeArquivoFigura(FFiguraPeca);
            if (!arquivo.Erro.isEmpty())
                Aviso(arquivo.Erro);
            FBytesFiguraPeca = arquivo.Bytes;
        }
        peca = objeto;
        CarregaFigura(peca, FBytesFiguraPeca);
        figura = &peca;
    }
    const TObjetoRelatorio &o = *figura;
    const QByteArray *bytes = &o.Figura;
    if (bytes->isEmpty() || o.Largura <= 0 || o.Altura <= 0)
        return;
    const QRectF caixa(o.X, o.Y, o.Largura, o.Altura);
    QRectF destino = caixa;
    if (o.Ajuste == TAjusteFigura::ManterProporcao) {
        const QSize proprio = TamanhoFigura(*bytes);
        if (proprio.isValid())
            destino = Encaixa(caixa, QSizeF(proprio));
    }
    // Decoded at the pixels the picture covers on this device.
    const QRectF noDispositivo = painter.transform().mapRect(destino);
    const QSize pixels(std::max(1, int(std::ceil(noDispositivo.width()))),
                       std::max(1, int(std::ceil(noDispositivo.height()))));
    QString erro;
    const QImage imagem = DecodificaFigura(*bytes, pixels, &erro);
    if (imagem.isNull()) {
        // The part's picture is the operator's own photo: named as such.
        Aviso(o.Nome == kPicturePeca
                  ? QStringLiteral("Figura da peça não desenhada: %1.").arg(erro)
                  : QStringLiteral("Figura \"%1\" não desenhada: %2.").arg(o.Nome, erro));
        return;
    }
    painter.drawImage(destino, imagem);
}

#include "Renderizador.moc"
