// The paint pass of the vectormeter: base panel, dial, marks, target disc.
// Everything is drawn from the geometry cached by Recalcula.

#include "controls/Vectormeter.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// Pen widths are in screen pixels at any pixel density: a width of 2
// stays two logical pixels wide on a high-density screen.
QPen Caneta(const QColor &cor, int largura, qreal escala)
{
    QPen p(cor);
    p.setWidthF(std::max(largura, 1) * escala);
    p.setCosmetic(true);
    return p;
}

// Label text with a thin halo of the background so it reads over the grid;
// drawn from the glyph cache, which outline paths would bypass.
void TextoComHalo(QPainter &p, QPoint centro, const QString &texto, const QFont &fonte,
                  const QColor &halo)
{
    if (texto.isEmpty())
        return;
    const QFontMetrics fm(fonte);
    const QPoint base(centro.x() - fm.horizontalAdvance(texto) / 2,
                      centro.y() + (fm.ascent() - fm.descent()) / 2);
    p.setFont(fonte);
    p.setPen(halo);
    for (const QPoint d : {QPoint(-1, -1), QPoint(0, -1), QPoint(1, -1), QPoint(-1, 0),
                           QPoint(1, 0), QPoint(-1, 1), QPoint(0, 1), QPoint(1, 1)})
        p.drawText(base + d, texto);
    p.setPen(Qt::black);
    p.drawText(base, texto);
}

} // namespace

TVectormeter::ChaveCamada TVectormeter::ChaveAtual(qreal escala) const
{
    ChaveCamada c;
    c.tamanho = size();
    c.escala = escala;
    c.cor = Color();
    c.inicio = GradientColorStart();
    c.fim = GradientColorStop();
    c.corFonte = FontColor();
    c.linha = FLineColor;
    c.texto = palette().color(QPalette::WindowText);
    c.estilo = VisualStyle();
    c.borda = BorderVisible();
    c.arredondado = Arredondado();
    c.caption = Caption();
    c.largura = FLineWidth;
    c.fonte = GraphFont();
    c.fonteCaption = font();
    c.dial = FDial;
    return c;
}

// This dial's layer while its look is unchanged; else the other
// vectormeter's when it looks the same (both planes usually do: the layer is
// drawn once for both), else a new one.
const QPixmap &TVectormeter::Camada(qreal escala)
{
    ChaveCamada chave = ChaveAtual(escala);
    if (FCamada && FCamada->chave == chave)
        return FCamada->imagem;
    static std::weak_ptr<const TCamada> ultima;
    if (std::shared_ptr<const TCamada> outra = ultima.lock(); outra && outra->chave == chave) {
        FCamada = std::move(outra);
        return FCamada->imagem;
    }
    auto nova = std::make_shared<TCamada>();
    nova->chave = std::move(chave);
    nova->imagem = QPixmap(size() * escala);
    nova->imagem.setDevicePixelRatio(escala);
    nova->imagem.fill(Qt::transparent);
    {
        QPainter camada(&nova->imagem);
        PintaPainel(camada);
        camada.setRenderHint(QPainter::Antialiasing, true);
        camada.setRenderHint(QPainter::TextAntialiasing, true);
        PintaDial(camada);
    }
    FCamada = nova;
    ultima = nova;
    return FCamada->imagem;
}

void TVectormeter::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPixmap(0, 0, Camada(p.device()->devicePixelRatioF()));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // The disc tints the dial only: a mark keeps its own colour over it, or
    // a red "remove" mark would turn black on a green (approved) disc.
    PintaTarget(p);
    PintaLeituras(p);
    PintaMarcas(p);
}

void TVectormeter::PintaDial(QPainter &p) const
{
    const qreal escala = p.device()->devicePixelRatioF();
    p.setBrush(Qt::NoBrush);
    p.setPen(Caneta(FLineColor, FLineWidth, escala));
    // An odd device width centred on a pixel boundary would smear over two
    // pixels; shift it onto pixel centres so thin lines stay crisp.
    p.save();
    if (qRound(std::max(FLineWidth, 1) * escala) % 2 == 1)
        p.translate(0.5 / escala, 0.5 / escala);
    for (const QRect &anel : FDial.aneis)
        p.drawEllipse(anel);
    for (const QPoint &ponta : FDial.pontas)
        p.drawLine(FDial.centro, ponta);
    p.restore();

    p.setFont(FDial.fonteRotulos);
    p.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics fm(FDial.fonteRotulos);
    for (const RotuloDial &r : FDial.rotulos)
        p.drawText(QPoint(r.caixa.left(), r.caixa.top() + fm.ascent()), r.texto);
}

void TVectormeter::PintaMarcas(QPainter &p) const
{
    p.setPen(Caneta(Qt::black, 1, p.device()->devicePixelRatioF()));
    p.setBrush(FMarkColor);
    if (FMostraMarcas) {
        p.drawEllipse(QRectF(FMarca1.marca).adjusted(0.5, 0.5, -0.5, -0.5));
        if (FDivisao.dividido)
            p.drawEllipse(QRectF(FMarca2.marca).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    if (FGhost) {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(FMarcaGhost.marca).adjusted(0.5, 0.5, -0.5, -0.5));
    }

    // 10 points, grown with the dial on large screens.
    QFont fonte = font();
    fonte.setPointSize(std::clamp(FDial.larguraCirculo / 70, 10, 14));
    fonte.setBold(true);
    const QColor halo = Color();
    if (FMostraMarcas) {
        TextoComHalo(p, FMarca1.centroTexto, FDivisao.texto1, fonte, halo);
        if (FDivisao.dividido)
            TextoComHalo(p, FMarca2.centroTexto, FDivisao.texto2, fonte, halo);
    }
    if (FGhost)
        TextoComHalo(p, FMarcaGhost.centroTexto, TextoGhost(), fonte, halo);
}

// The readings under the marks, faint so the mark stays what is read: one
// batch of round points and the region of their mean, lightly filled.
void TVectormeter::PintaLeituras(QPainter &p) const
{
    if (!FMostraLeituras || !FMostraMarcas || FLeituras.Vazia())
        return;
    const qreal escala = p.device()->devicePixelRatioF();
    p.save();
    QColor cor = FMarkColor;
    if (const std::optional<ElipseDial> &e = FGeoLeituras.elipse) {
        p.save();
        cor.setAlpha(150);
        p.setPen(Caneta(cor, 1, escala));
        cor.setAlpha(28);
        p.setBrush(cor);
        p.translate(e->centro);
        p.rotate(e->rotacao);
        p.drawEllipse(QPointF(0, 0), e->semiMaior, e->semiMenor);
        p.restore();
    }
    cor.setAlpha(110);
    QPen ponto = Caneta(cor, 5, escala);
    ponto.setCapStyle(Qt::RoundCap);
    p.setPen(ponto);
    p.drawPoints(FGeoLeituras.pontos.data(), FGeoLeituras.quantos);
    p.restore();
}

// The disc tints what lies beneath it instead of covering it, so the grid
// stays visible inside the tolerance. Outline and fill share one
// colour and tint each pixel once, so the disc is one filled ellipse over
// the outline's outer edge.
void TVectormeter::PintaTarget(QPainter &p) const
{
    if (FTargetRect.isEmpty())
        return;
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    p.setPen(Qt::NoPen);
    p.setBrush(FTargetLineColor);
    p.drawEllipse(FTargetRect);
    p.restore();
}
