/*
 * Repaints tool buttons through an event filter: each Paint event of a button passed to Aplica is
 * consumed and drawn here instead. The drawing is a rounded gradient panel, then a focus ring,
 * then the icon centred at the button's icon size. The panel's colours follow the button's state,
 * checked in order: pressed or checked first, then flat and idle (no panel), then raised or
 * hovered.
 */
#include "controls/PinturaBotao.h"

#include <QEvent>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QToolButton>

namespace {

// Invalid colours: no panel at all (a flat button at rest).
struct TAparencia
{
    QColor Borda;
    QColor Topo; // gradient from the top...
    QColor Base; // ...to the bottom
};

TAparencia AparenciaDe(const QToolButton &b)
{
    const QColor bordaNormal(0x8c, 0x96, 0xa0);
    if (b.isDown() || b.isChecked())
        return {QColor(0x2d, 0x5f, 0x9e), QColor(0xb9, 0xcd, 0xe6), QColor(0xe3, 0xec, 0xf7)};
    const bool sobre = b.underMouse() && b.isEnabled();
    // A flat button gets a panel only while the mouse is over it and it is enabled.
    if (b.autoRaise() && !sobre)
        return {};
    // Only a raised button takes the blue hovered edge; a flat one under the mouse keeps the grey
    // edge.
    const QColor borda = sobre && !b.autoRaise() ? QColor(0x3b, 0x7d, 0xd8) : bordaNormal;
    return {borda, QColor(0xfd, 0xfd, 0xfd), QColor(0xd9, 0xde, 0xe3)};
}

void Pinta(QToolButton &b)
{
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The half-pixel inset centres the 1-pixel antialiased edge on whole pixels, so it is not
    // blurred across two.
    const QRectF caixa = QRectF(b.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const TAparencia a = AparenciaDe(b);
    if (a.Topo.isValid()) {
        QLinearGradient gradiente(caixa.topLeft(), caixa.bottomLeft());
        gradiente.setColorAt(0, a.Topo);
        gradiente.setColorAt(1, a.Base);
        p.setPen(QPen(a.Borda, 1));
        p.setBrush(gradiente);
        p.drawRoundedRect(caixa, 5, 5);
    }
    if (b.hasFocus()) {
        p.setPen(QPen(QColor(0x3b, 0x7d, 0xd8), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(caixa.adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
    }
    const QIcon::Mode modo = b.isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QIcon::State estado = b.isChecked() ? QIcon::On : QIcon::Off;
    QRect icone(QPoint(), b.iconSize());
    icone.moveCenter(b.rect().center());
    b.icon().paint(&p, icone, Qt::AlignCenter, modo, estado);
}

} // namespace

void TPinturaBotao::Aplica(QToolButton *botao)
{
    // Entering and leaving repaint it, for the edge under the mouse.
    botao->setAttribute(Qt::WA_Hover);
    botao->installEventFilter(this);
}

bool TPinturaBotao::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::Paint)
        return false;
    auto *botao = qobject_cast<QToolButton *>(objeto);
    // Other objects given this filter paint as usual.
    if (!botao)
        return false;
    Pinta(*botao);
    // Returning true stops Qt's own painting of the button.
    return true;
}
