/*
 * Turns an average's readings into dial geometry: each reading goes through the mark's own
 * transform, and the 95 % region of the mean is found from its covariance and degrees of freedom,
 * first as an ellipse in data units, then scaled and turned into screen pixels. Points and a
 * region that are not finite or lie far off the dial are dropped, not drawn.
 */
#include "controlslogic/VectormeterLeituras.h"

#include "controlslogic/VectormeterGeometria.h"

#include <cmath>
#include <numbers>

std::optional<double> FatorElipse95(double graus)
{
    // The negated test also rejects NaN.
    if (!(graus > 1.0))
        return std::nullopt;
    // With ν infinite the general form would compute ∞ · 0, which is NaN, so the limit is
    // returned.
    if (std::isinf(graus))
        return 2.0 * std::log(20.0);
    // 20^(2/(ν − 1)) − 1 without losing digits for large ν.
    return graus * std::expm1(2.0 * std::log(20.0) / (graus - 1.0));
}

std::optional<Elipse> ElipseConfianca95(const TCovariancia &c, double graus)
{
    const std::optional<double> k2 = FatorElipse95(graus);
    if (!k2)
        return std::nullopt;
    // Eigenvalues of the 2×2 covariance: the diagonal's mean plus and minus hypot((xx − yy) / 2,
    // xy); xx 4, yy 1, xy 0 give 4 and 1. The smaller is kept at least 0 against rounding.
    const double meio = (c.xx + c.yy) / 2.0;
    const double raio = std::hypot((c.xx - c.yy) / 2.0, c.xy);
    const double maior = meio + raio;
    const double menor = std::max(meio - raio, 0.0);
    // Also rejects NaN and overflow.
    if (!(maior > 0.0) || !std::isfinite(maior))
        return std::nullopt;
    // Half the angle of (xx − yy, 2xy) is the major axis direction, in (−90, 90], moved into
    // 0..180.
    double direcao = 0.5 * std::atan2(2.0 * c.xy, c.xx - c.yy) * 180.0 / std::numbers::pi;
    if (direcao < 0.0)
        direcao += 180.0;
    return Elipse{std::sqrt(*k2 * maior), std::sqrt(*k2 * menor), direcao};
}

QPointF PontoLeitura(QPoint centro, int larguraCirculo, float escala, bool inverte, TVetor v)
{
    // An amplitude equal to escala lands on the rim, half the circle width out.
    const float raio = static_cast<float>(larguraCirculo) / 2.0f * (v.Amp / escala);
    return PontoDial(centro, inverte ? v.Fase + 180.0f : v.Fase, raio);
}

GeometriaLeituras CalculaLeituras(QPoint centro, int larguraCirculo, float escala, bool inverte,
                                  const TLeiturasMedia &leituras)
{
    GeometriaLeituras g;
    // Guards the divisions by escala here and in k.
    if (!(escala > 0.0f) || larguraCirculo <= 0)
        return g;
    const double longe = 10.0 * larguraCirculo;
    auto perto = [&](QPointF p) {
        return std::isfinite(p.x()) && std::isfinite(p.y()) &&
               std::hypot(p.x() - centro.x(), p.y() - centro.y()) <= longe;
    };
    for (int i = 0; i < leituras.Quantas; ++i) {
        const QPointF p = PontoLeitura(centro, larguraCirculo, escala, inverte,
                                       leituras.Pontos[static_cast<std::size_t>(i)]);
        // Kept points are packed to the front, so quantos can be below Quantas.
        if (perto(p))
            g.pontos[static_cast<std::size_t>(g.quantos++)] = p;
    }

    const std::optional<TIncertezaVetor> media = IncertezaDaMedia(leituras.Dispersao);
    if (!media)
        return g;
    const TIncertezaVetor::TMedia m = media->MediaLeituras();
    const std::optional<Elipse> e = ElipseConfianca95(m.Covariancia, m.GrausLiberdade);
    if (!e)
        return g;
    // Data (x, y) lies on screen at k·(y, −x) from the centre (0° up,
    // clockwise), the opposite side when turned: a quarter turn back.
    const double k = larguraCirculo / 2.0 / escala * (inverte ? -1.0 : 1.0);
    const TDispersao &d = leituras.Dispersao;
    ElipseDial el;
    el.centro = QPointF(centro.x() + k * d.MediaY, centro.y() - k * d.MediaX);
    el.semiMaior = std::fabs(k) * e->semiMaior;
    el.semiMenor = std::fabs(k) * e->semiMenor;
    el.rotacao = e->direcao - 90.0;
    // Drawn only when its centre is near and its major semi-axis stays within ten circle widths.
    if (perto(el.centro) && el.semiMaior <= longe)
        g.elipse = el;
    return g;
}
