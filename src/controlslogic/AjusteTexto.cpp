#include "controlslogic/AjusteTexto.h"

#include "controlslogic/MaiorQueCabe.h"

#include <QFontMetrics>
#include <algorithm>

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
    // The font itself first: a size between whole points (10.8) is kept when
    // it fits, where its rounded size (11) might not.
    if (texto.isEmpty() || TextoCabe(fonte, texto, area))
        return {fonte, Caixa(fonte, texto, area)};
    // A text's box grows with its font.
    const int tamanho = MaiorQueCabe(1, std::max(1, Tamanho(fonte)), [&](int t) {
        return TextoCabe(ComTamanho(fonte, t), texto, area);
    });
    const QFont ajustada = ComTamanho(fonte, tamanho);
    return {ajustada, Caixa(ajustada, texto, area)};
}
