/*
 * Holds a Windows colour value and paints a sample of it. The operator can pick another colour
 * through QColorDialog; every change goes through DefineValor.
 */
#include "options/ColorEdit.h"

#include "ui/CorWindows.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

TColorEdit::TColorEdit(QWidget *parent) : QToolButton(parent)
{
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setIconSize(QSize(36, 14));
    setMinimumWidth(110);
    connect(this, &QToolButton::clicked, this, &TColorEdit::Escolhe);
    AtualizaAmostra();
}

QColor TColorEdit::Cor() const
{
    return CorDoWindows(FValor);
}

void TColorEdit::DefineValor(int valor)
{
    // An equal value returns early, with no repaint and no Mudou.
    if (valor == FValor)
        return;
    FValor = valor;
    AtualizaAmostra();
    Q_EMIT Mudou();
}

void TColorEdit::Escolhe()
{
    // The accessible name serves as the dialog title. A cancelled dialog returns an invalid colour
    // and leaves the value as it was.
    const QColor cor = QColorDialog::getColor(Cor(), this, accessibleName());
    if (cor.isValid())
        DefineValor(CorParaWindows(cor));
}

void TColorEdit::AtualizaAmostra()
{
    // The pixmap is sized in device pixels so the sample stays sharp on scaled screens. The 0.5
    // offset below places the 1-pixel border on pixel centres.
    QPixmap amostra(iconSize() * devicePixelRatioF());
    amostra.setDevicePixelRatio(devicePixelRatioF());
    amostra.fill(Qt::transparent);
    QPainter p(&amostra);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().color(QPalette::Dark), 1));
    p.setBrush(Cor());
    p.drawRoundedRect(QRectF(0.5, 0.5, iconSize().width() - 1, iconSize().height() - 1), 2, 2);
    p.end();
    setIcon(QIcon(amostra));
    setText(CorDeSistema(FValor) ? QStringLiteral("Sistema") : Cor().name().toUpper());
}
