#include "ui/RotuloAjustavel.h"

#include <QFontMetricsF>
#include <QResizeEvent>
#include <QStringList>
#include <algorithm>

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
    setVisible(!texto.isEmpty());
}

void TRotuloAjustavel::resizeEvent(QResizeEvent *evento)
{
    QLabel::resizeEvent(evento);
    if (evento->size().width() != evento->oldSize().width())
        Ajusta();
}

void TRotuloAjustavel::Ajusta()
{
    if (FBase <= 0) // a font sized in pixels keeps its size
        return;
    const qreal largura = contentsRect().width() - 2 * margin();
    const QStringList linhas = text().split(u'\n');
    QFont fonte = font();
    // Four steps from the largest down: a handful of measures.
    qreal tamanho = FBase * FAmpliacao;
    for (; tamanho > FBase; tamanho -= FBase * (FAmpliacao - 1.0) / 4.0) {
        fonte.setPointSizeF(tamanho);
        const QFontMetricsF medidas(fonte);
        bool cabem = true;
        for (const QString &linha : linhas)
            cabem = cabem && medidas.horizontalAdvance(linha) <= largura;
        if (cabem)
            break;
    }
    fonte.setPointSizeF(std::max(tamanho, FBase));
    if (fonte != font())
        setFont(fonte);
}
