#include "controlslogic/ContrasteCor.h"

#include <algorithm>
#include <cmath>

double Luminancia(const QColor &cor)
{
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(cor.redF()) + 0.7152 * linear(cor.greenF()) +
           0.0722 * linear(cor.blueF());
}

double Contraste(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double ContrasteCom(const QColor &texto, const QColor &fundoA, const QColor &fundoB)
{
    const double t = Luminancia(texto);
    return std::min(Contraste(t, Luminancia(fundoA)), Contraste(t, Luminancia(fundoB)));
}

namespace {

QColor Mistura(const QColor &de, const QColor &para, double t)
{
    return QColor::fromRgbF(static_cast<float>(de.redF() + (para.redF() - de.redF()) * t),
                            static_cast<float>(de.greenF() + (para.greenF() - de.greenF()) * t),
                            static_cast<float>(de.blueF() + (para.blueF() - de.blueF()) * t));
}

} // namespace

QColor ExtremoLegivel(const QColor &fundoA, const QColor &fundoB)
{
    const QColor preto(Qt::black), branco(Qt::white);
    return ContrasteCom(preto, fundoA, fundoB) >= ContrasteCom(branco, fundoA, fundoB) ? preto
                                                                                       : branco;
}

QColor CorLegivel(const QColor &texto, const QColor &fundoA, const QColor &fundoB, double minimo)
{
    if (ContrasteCom(texto, fundoA, fundoB) >= minimo)
        return texto;
    const QColor alvo = ExtremoLegivel(fundoA, fundoB);
    // A fill from light to dark may leave nothing that reaches it: the
    // better of the two, never a worse shade.
    if (ContrasteCom(alvo, fundoA, fundoB) < minimo)
        return ContrasteCom(alvo, fundoA, fundoB) > ContrasteCom(texto, fundoA, fundoB) ? alvo
                                                                                        : texto;
    // The contrast grows steadily on the way to the end colour: the least
    // change that reaches the minimum, by halving, in the 8-bit colours a
    // screen shows (a shade rounded on painting must not fall short).
    const auto emOitoBits = [](const QColor &c) { return QColor(c.red(), c.green(), c.blue()); };
    double baixo = 0.0, alto = 1.0;
    for (int i = 0; i < 20; ++i) {
        const double meio = (baixo + alto) / 2;
        if (ContrasteCom(emOitoBits(Mistura(texto, alvo, meio)), fundoA, fundoB) >= minimo)
            alto = meio;
        else
            baixo = meio;
    }
    return emOitoBits(Mistura(texto, alvo, alto));
}
