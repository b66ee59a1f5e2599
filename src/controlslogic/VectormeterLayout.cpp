/*
 * Lays out the vectormeter for a widget size: fixed-size buttons stack from the top-left corner,
 * panels take fractions of the width and, with the result panel shown, are anchored to the bottom
 * and top-right edges, and the two edits are placed from the plano panel's size. Rects with no
 * rule here keep the values passed in.
 */
#include "controlslogic/VectormeterLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds to nearest in the current rounding mode, ties to even by default: 2.5 gives 2.
int Arredonda(double x)
{
    return static_cast<int>(std::nearbyint(x));
}

// Tiny controls would get fonts too small to read.
int Fonte(int pontos)
{
    // E.g. a width of 200 gives (200 / 4) / 10 = 5 points, raised to 6.
    return std::max(pontos, 6);
}

} // namespace

LayoutVectormeter CalculaLayout(const EntradaLayout &e)
{
    LayoutVectormeter l;
    const int W = e.tamanho.width();
    const int H = e.tamanho.height();
    const QSize b = e.botao;

    l.invertAngle = QRect(QPoint(4, 4), b);
    l.arc = QRect(QPoint(b.width() + 3, 4), b);
    l.massDivider = QRect(QPoint(4, b.height() + 3), b);
    // With 48 px buttons, arc starts at x 51 and right at 48 + 51 − 1 = 98.
    l.right = QRect(QPoint(b.width() + l.arc.left() - 1, 4), b);
    // Below massDivider: its top is 51, so down starts at y 99.
    l.down = QRect(QPoint(4, l.massDivider.top() + b.height()), b);

    l.residual = e.residual;
    l.resultado = e.resultado;
    l.divisor = e.divisor;
    l.plano = e.plano;
    l.info1 = e.info1;
    l.info2 = e.info2;
    l.velocidade = e.velocidade;

    // E.g. W 800 gives halves of 396, quarters of 196 and faixa 67 (66.67 rounded).
    const int metade = W / 2 - 4;
    const int quarto = W / 4 - 4;
    const int faixa = Arredonda(W / 12.0);
    l.divisor.setWidth(metade);
    l.resultado.setWidth(metade);
    l.residual.setWidth(W / 3 - 8);
    l.plano.setWidth(quarto);
    l.info1.setHeight(W / 10);
    l.info2.setHeight(W / 10);

    if (e.resultadoVisivel) {
        // The divider takes the result panel's height before either moves, so both sit on the line
        // H − hr − 4.
        l.divisor.setHeight(l.resultado.height());
        const int hr = l.resultado.height();
        l.resultado.moveTopLeft(QPoint(4, H - hr - 4));
        l.divisor.moveTopLeft(QPoint(W - metade - 4, H - hr - 4));
        l.info1 = QRect(4, l.resultado.top() - l.info1.height() - 4, quarto, l.info1.height());
        l.info2 = QRect(W - quarto - 4, l.resultado.top() - l.info2.height() - 4, quarto,
                        l.info2.height());
        l.residual = QRect(W - l.residual.width() - 4, 4, l.residual.width(), faixa);
        // bottom() + 1 is top plus height, so plano starts 4 px under residual.
        l.plano = QRect(W - quarto - 4, l.residual.bottom() + 1 + 4, quarto, faixa);
        l.fonteResidual = Fonte((W / 4) / 10);
        l.fonteResultado = Fonte((W / 3) / 10);
        l.fontePlano = Fonte((W / 6) / 10);
    } else {
        // Here residual, plano and the info panels keep their incoming places, with only the sizes
        // set above, and the fonts stay unset.
        l.divisorVisivel = false;
    }

    if (e.showVelocidade) {
        const int largura = W / 4 - 8;
        // Placed under residual by its height alone, whichever branch set it.
        l.velocidade = QRect(W - largura - 4, l.residual.height() + 4, largura, faixa);
    }

    // E.g. plano 196 × 67 gives edits 90 × 34 at top 33, since 33.5 rounds to 34.
    const int we = l.plano.width() / 2 - 8;
    const int he = Arredonda(l.plano.height() / 2.0);
    const int topo = l.plano.height() - he;
    l.editAmplitude = QRect(4, topo, we, he);
    l.editFase = QRect(we + 8, topo, we, he);
    return l;
}
