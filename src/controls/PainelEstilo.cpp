#include "controls/PainelEstilo.h"

#include "controlslogic/ContrasteCor.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// A carriage return (alone or before a line feed) starts a new line.
QString TextoLinhas(QString texto)
{
    return texto.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
}

} // namespace

TPainelEstilo::TPainelEstilo(QWidget *parent)
    : QWidget(parent), FColor(palette().color(QPalette::Button)), FGradienteInicio(FColor),
      FGradienteFim(FColor.darker(135)), FCorFonte(palette().color(QPalette::WindowText))
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TPainelEstilo::SetCaption(const QString &texto)
{
    if (texto == FCaption)
        return;
    FCaption = texto;
    AtualizaNomeAcessivel();
    update();
}

// A screen reader says what the panel shows (nothing while it is empty);
// setting the name announces the change, as a label's new text does.
void TPainelEstilo::AtualizaNomeAcessivel()
{
    QString nome = FCaption;
    nome.replace(u'\r', u' ').replace(u'\n', u' ');
    setAccessibleName(nome.simplified());
}

void TPainelEstilo::SetVisualStyle(TVisualStyle s)
{
    if (s == FVisualStyle)
        return;
    FVisualStyle = s;
    update();
}

void TPainelEstilo::SetColor(const QColor &c)
{
    if (c == FColor)
        return;
    FColor = c;
    update();
}

void TPainelEstilo::SetGradientColorStart(const QColor &c)
{
    if (c == FGradienteInicio)
        return;
    FGradienteInicio = c;
    update();
}

void TPainelEstilo::SetGradientColorStop(const QColor &c)
{
    if (c == FGradienteFim)
        return;
    FGradienteFim = c;
    update();
}

void TPainelEstilo::SetFontColor(const QColor &c)
{
    if (c == FCorFonte)
        return;
    FCorFonte = c;
    update();
}

void TPainelEstilo::SetBorderVisible(bool b)
{
    if (b == FBorda)
        return;
    FBorda = b;
    update();
}

void TPainelEstilo::SetArredondado(bool b)
{
    if (b == FArredondado)
        return;
    FArredondado = b;
    setAttribute(Qt::WA_OpaquePaintEvent, !b);
    update();
}

void TPainelEstilo::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    PintaPainel(p);
}

void TPainelEstilo::PintaPainel(QPainter &p) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal raio = FBorda && FArredondado ? 4.0 : 0.0;

    QBrush fundo;
    switch (FVisualStyle) {
    case TVisualStyle::vsClassic:
        fundo = FColor;
        break;
    case TVisualStyle::vsXP: {
        // Themed look: a soft sheen over the panel colour.
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0.0, FColor.lighter(118));
        g.setColorAt(0.45, FColor.lighter(104));
        g.setColorAt(1.0, FColor.darker(106));
        fundo = g;
        break;
    }
    case TVisualStyle::vsGradient: {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0.0, FGradienteInicio);
        g.setColorAt(1.0, FGradienteFim);
        fundo = g;
        break;
    }
    }

    // The fill is rasterised without antialiasing (far cheaper on a large
    // panel); the antialiased border drawn over it smooths the edge.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(fundo);
    if (raio > 0)
        p.drawRoundedRect(r, raio, raio);
    else
        p.fillRect(rect(), fundo);
    if (FBorda) {
        QPen borda(FColor.darker(160));
        borda.setCosmetic(true);
        p.setRenderHint(QPainter::Antialiasing, raio > 0);
        p.setPen(borda);
        p.setBrush(Qt::NoBrush);
        if (raio > 0)
            p.drawRoundedRect(r, raio, raio);
        else
            p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

    if (!FCaption.isEmpty()) {
        const TextoAjustado t = TextoPintado();
        // The colour set is kept (it carries a verdict); what is painted is
        // its readable shade on this fill.
        const auto [inicio, fim] = ExtremosDoFundo();
        p.setPen(CorLegivel(FCorFonte, inicio, fim));
        p.setFont(t.fonte);
        p.drawText(t.caixa, FlagsTextoPainel, TextoLinhas(FCaption));
    }
    p.restore();
}

std::pair<QColor, QColor> TPainelEstilo::ExtremosDoFundo() const
{
    if (FVisualStyle == TVisualStyle::vsGradient)
        return {FGradienteInicio, FGradienteFim};
    return {FColor, FColor};
}

TextoAjustado TPainelEstilo::TextoPintado() const
{
    return AjustaTexto(font(), TextoLinhas(FCaption), rect().adjusted(4, 2, -4, -2));
}
