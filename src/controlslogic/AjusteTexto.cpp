#include "controlslogic/AjusteTexto.h"

#include <QFontMetrics>

namespace {

QRect Caixa(const QFont &fonte, const QString &texto, const QRect &area)
{
    return QFontMetrics(fonte).boundingRect(area, FlagsTextoPainel, texto);
}

// Font sizes may be given in points or in pixels; both shrink the same way.
int Tamanho(const QFont &fonte)
{
    return fonte.pointSize() > 0 ? fonte.pointSize() : fonte.pixelSize();
}

QFont ComTamanho(QFont fonte, int tamanho)
{
    if (fonte.pointSize() > 0)
        fonte.setPointSize(tamanho);
    else
        fonte.setPixelSize(tamanho);
    return fonte;
}

} // namespace

bool TextoCabe(const QFont &fonte, const QString &texto, const QRect &area)
{
    return area.contains(Caixa(fonte, texto, area));
}

TextoAjustado AjustaTexto(const QFont &fonte, const QString &texto, const QRect &area)
{
    if (texto.isEmpty() || TextoCabe(fonte, texto, area))
        return {fonte, Caixa(fonte, texto, area)};
    // The largest size that fits, by halving the range: a text's box grows
    // with its font.
    int cabe = 1;
    int naoCabe = Tamanho(fonte);
    while (naoCabe - cabe > 1) {
        const int meio = (cabe + naoCabe) / 2;
        if (TextoCabe(ComTamanho(fonte, meio), texto, area))
            cabe = meio;
        else
            naoCabe = meio;
    }
    const QFont ajustada = ComTamanho(fonte, cabe);
    return {ajustada, Caixa(ajustada, texto, area)};
}
