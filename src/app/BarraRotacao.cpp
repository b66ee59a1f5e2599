/*
 * Draws the tool bar's speed bar from three values kept by its setters: a range, a position and a
 * thumb shape. Each setter repaints only when its value actually changes. The paint maps the
 * position to a point along the track and draws the thumb there.
 */
#include "app/BarraRotacao.h"

#include <QPainter>
#include <QPainterPath>

TBarraRotacao::TBarraRotacao(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumHeight(16);
}

void TBarraRotacao::DefineFaixa(int minimo, int maximo)
{
    // A reversed range is stored the right way round, so 20000, 0 becomes 0 to 20000.
    if (minimo > maximo)
        std::swap(minimo, maximo);
    if (minimo == FMinimo && maximo == FMaximo)
        return;
    FMinimo = minimo;
    FMaximo = maximo;
    update();
}

void TBarraRotacao::DefinePosicao(int posicao)
{
    if (posicao == FPosicao)
        return;
    FPosicao = posicao;
    update();
}

void TBarraRotacao::DefinePonta(FormaPonta ponta)
{
    if (ponta == FPonta)
        return;
    FPonta = ponta;
    update();
}

void TBarraRotacao::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset 8 pixels at the sides and 2 at top and bottom; the track is a 4-pixel strip through
    // the middle.
    const QRectF area = QRectF(rect()).adjusted(8, 2, -8, -2);
    const qreal meio = area.center().y();

    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    p.setBrush(palette().color(QPalette::Base));
    p.drawRoundedRect(QRectF(area.left(), meio - 2, area.width(), 4), 2, 2);

    // An empty range counts as one unit, so there is no division by zero. A position outside the
    // range pins the thumb to an end: with 0 to 20000, 25000 gives 1.25, which is bounded to 1.
    const qreal faixa = qMax(1, FMaximo - FMinimo);
    const qreal fracao = qBound<qreal>(0, (FPosicao - FMinimo) / faixa, 1);
    const qreal x = area.left() + fracao * area.width();
    const qreal h = area.height() / 2;

    // The thumb points where the speed must go to reach the band.
    QPainterPath ponta;
    switch (FPonta) {
    case FormaPonta::Esquerda:
        ponta.moveTo(x - h, meio);
        ponta.lineTo(x + h * 0.6, meio - h);
        ponta.lineTo(x + h * 0.6, meio + h);
        break;
    case FormaPonta::Direita:
        ponta.moveTo(x + h, meio);
        ponta.lineTo(x - h * 0.6, meio - h);
        ponta.lineTo(x - h * 0.6, meio + h);
        break;
    case FormaPonta::Centro:
        ponta.addRoundedRect(QRectF(x - h * 0.45, meio - h, h * 0.9, 2 * h), 2, 2);
        break;
    }
    ponta.closeSubpath();
    // Green inside the band, orange on either side of it.
    const QColor cor =
        FPonta == FormaPonta::Centro ? QColor(0x2e, 0x9d, 0x4f) : QColor(0xe0, 0x74, 0x2b);
    p.setPen(QPen(cor.darker(140), 1));
    p.setBrush(cor);
    p.drawPath(ponta);
}
