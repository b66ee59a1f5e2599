#include "ui/RotuloElidido.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

TRotuloElidido::TRotuloElidido(QWidget *parent) : QLabel(parent)
{
    setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
}

QSize TRotuloElidido::minimumSizeHint() const
{
    // Room for a few letters and the ellipsis: the layout may give it less
    // than the whole text without cutting the rest of the bar.
    const QSize inteiro = QLabel::minimumSizeHint();
    const int largura = fontMetrics().horizontalAdvance(QStringLiteral("MMMMMM…")) +
                        contentsMargins().left() + contentsMargins().right() + 2 * frameWidth();
    return {qMin(inteiro.width(), largura), inteiro.height()};
}

void TRotuloElidido::paintEvent(QPaintEvent *evento)
{
    const QRect area = contentsRect();
    const QString cabe = fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width());
    if (cabe == text()) {
        QLabel::paintEvent(evento);
        return;
    }
    // The frame as QLabel draws it, then the shortened text in its place.
    QPainter p(this);
    drawFrame(&p);
    style()->drawItemText(&p, area, int(alignment()), palette(), isEnabled(), cabe,
                          foregroundRole());
}

bool TRotuloElidido::Encurtado() const
{
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width()) != text();
}

bool TRotuloElidido::event(QEvent *evento)
{
    // Shortened and with no hint of its own: the hint is the whole text.
    if (evento->type() == QEvent::ToolTip && toolTip().isEmpty() && Encurtado()) {
        QToolTip::showText(static_cast<QHelpEvent *>(evento)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(evento);
}
