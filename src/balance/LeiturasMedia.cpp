/*
 * Keeps one plane's averaging readings and puts their scatter into words. Junta stores each
 * reading in a fixed ring and adds its Cartesian form to the running scatter sums. EmEscala
 * rescales both for another radius. TextoLeiturasDispersas reads the sums back as a spread along
 * and across the mean.
 */
#include "balance/LeiturasMedia.h"

#include "balance/IncertezaCorrecao.h"
#include "common/LocaleNumerico.h"

#include <cmath>
#include <numbers>

void TLeiturasMedia::Junta(TVetor ponto)
{
    // Ring buffer: Proxima wraps to 0 after slot 99, so reading 101 overwrites the first. Quantas
    // stops at 100, while the scatter sums keep every reading.
    Pontos[static_cast<std::size_t>(Proxima)] = ponto;
    Proxima = (Proxima + 1) % MaximoLeiturasMedia;
    if (Quantas < MaximoLeiturasMedia)
        ++Quantas;
    const double rad = Radianos(ponto.Fase);
    Dispersao.Acumula(ponto.Amp * std::cos(rad), ponto.Amp * std::sin(rad));
}

TLeiturasMedia TLeiturasMedia::EmEscala(double fator) const
{
    TLeiturasMedia l = *this;
    for (int i = 0; i < Quantas; ++i)
        l.Pontos[static_cast<std::size_t>(i)].Amp *= static_cast<float>(fator);
    // Sums of deviations scale with the factor, sums of their products with its square.
    TDispersao &d = l.Dispersao;
    for (double *v :
         {&d.MediaX, &d.MediaY, &d.X0, &d.Y0, &d.SomaDx, &d.SomaDy, &d.UltimoDx, &d.UltimoDy})
        *v *= fator;
    for (double *v : {&d.M2xx, &d.M2yy, &d.M2xy, &d.SomaLag})
        *v *= fator * fator;
    return l;
}

namespace {

QString Numero(double x)
{
    // 0.34 becomes 0.3 with one decimal; 0.96 rounds to 1.0, is no longer below 1 and is shown as
    // "1".
    const double r = x < 1.0 ? std::round(x * 10.0) / 10.0 : InteiroPar(x);
    QString t = QString::number(r, 'f', r < 1.0 ? 1 : 0);
    return t.replace(u'.', SeparadorDecimal());
}

} // namespace

QString TextoLeiturasDispersas(const TLeiturasMedia &leituras)
{
    const TDispersao &d = leituras.Dispersao;
    if (d.N < 2)
        return {};
    const double media = std::hypot(d.MediaX, d.MediaY);
    if (!(media > 0.0) || !std::isfinite(media))
        return {};
    // The readings' own covariance (not their mean's).
    const TCovariancia c = (1.0 / (d.N - 1)) * TCovariancia{d.M2xx, d.M2yy, d.M2xy};
    const double ao = FatorCobertura * std::sqrt(VarianciaAoLongo(c, d.MediaX, d.MediaY));
    const double atraves = FatorCobertura * std::sqrt(VarianciaAoLongo(c, -d.MediaY, d.MediaX));
    const double graus = std::atan2(atraves, media) * 180.0 / std::numbers::pi;
    return QStringLiteral("leituras dispersas: ± %1 % na amplitude, ± %2 graus")
        .arg(Numero(100.0 * ao / media), Numero(graus));
}
