#include "controls/RotuloAjustavel.h"

#include "controlslogic/AjusteTexto.h"

#include <QResizeEvent>

TRotuloAjustavel::TRotuloAjustavel(qreal ampliacao, QWidget *parent)
    : QLabel(parent), FBase(font().pointSizeF()), FAmpliacao(ampliacao)
{
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setVisible(false);
    // As tall as its lines; what stands above it takes the rest.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

void TRotuloAjustavel::Mostra(const QString &texto)
{
    setText(texto);
    Ajusta();
    Alinha();
}

void TRotuloAjustavel::FormaPar(TRotuloAjustavel &outro)
{
    FPar = &outro;
    outro.FPar = this;
}

int TRotuloAjustavel::AlturaDoTexto() const
{
    if (text().isEmpty())
        return 0;
    // A label just shown has not been laid out yet: it will be as wide as
    // the panel it stands in.
    const int largura = parentWidget() ? parentWidget()->contentsRect().width() : width();
    return hasHeightForWidth() ? heightForWidth(largura) : sizeHint().height();
}

void TRotuloAjustavel::Alinha()
{
    if (!FPar) {
        setVisible(!text().isEmpty());
        return;
    }
    const bool algum = !text().isEmpty() || !FPar->text().isEmpty();
    const int altura = algum ? qMax(AlturaDoTexto(), FPar->AlturaDoTexto()) : 0;
    for (TRotuloAjustavel *r : {this, FPar}) {
        r->setMinimumHeight(altura);
        r->setVisible(algum);
    }
}

void TRotuloAjustavel::resizeEvent(QResizeEvent *evento)
{
    QLabel::resizeEvent(evento);
    if (evento->size().width() != evento->oldSize().width()) {
        Ajusta();
        // The font, and so the lines' height, follows the width.
        if (FPar)
            Alinha();
    }
}

void TRotuloAjustavel::Ajusta()
{
    if (FBase <= 0) // a font sized in pixels keeps its size
        return;
    QFont maior = font();
    maior.setPointSizeF(FBase * FAmpliacao);
    // Only the width binds: the lines, each on its own row, as wide as the label.
    const QRect largura(0, 0, contentsRect().width() - 2 * margin(), 1 << 20);
    QFont fonte = AjustaTexto(maior, text(), largura).fonte;
    if (fonte.pointSizeF() < FBase)
        fonte.setPointSizeF(FBase); // below the window's own size words wrap instead
    if (fonte != font())
        setFont(fonte);
}
