/*
 * Gathers a correction's measured vectors as inputs and combines them into one plane's uncertainty
 * figures. Each Junta call stores one input: the covariance of the mean of its readings, their
 * degrees of freedom, a fixed covariance, and how the input moves each plane's W. Plano then turns
 * every input into grams through the trial mass and sums the covariances. It adds the trial mass's
 * placement and weight errors, then expands the sums with Welch–Satterthwaite degrees of freedom.
 */
#include "balance/IncertezaPropagacao.h"

#include <algorithm>
#include <cmath>

namespace {

using Complexo = TPropagacaoIncerteza::Complexo;

// Covariance of c·z for a complex-linear change z of covariance `s`:
// R·S·Rᵀ with R = [[a, -b], [b, a]], c = a + ib.
TCovariancia Transforma(Complexo c, const TCovariancia &s)
{
    const double a = c.real();
    const double b = c.imag();
    return {a * a * s.xx - 2 * a * b * s.xy + b * b * s.yy,
            b * b * s.xx + 2 * a * b * s.xy + a * a * s.yy,
            a * b * (s.xx - s.yy) + (a * a - b * b) * s.xy};
}

// Σu² and Σu⁴/ν of one figure, for Welch–Satterthwaite.
struct Soma
{
    double Variancia = 0.0;
    double QuartaSobreGraus = 0.0;

    // A finite ν adds u⁴/ν. JuntaFixa adds variance alone, which raises the effective degrees of
    // freedom, as an input with infinite ν would.
    void Junta(double u2, double graus)
    {
        Variancia += u2;
        if (std::isfinite(graus))
            QuartaSobreGraus += u2 * u2 / graus;
    }
    void JuntaFixa(double u2) { Variancia += u2; }
    double Expandida() const
    {
        const double graus = GrausWelchSatterthwaite(Variancia, QuartaSobreGraus);
        return TStudent95(graus) * std::sqrt(Variancia);
    }
    // The Student factor over FatorCobertura: how much Plano widens the residual's 95% quantile
    // for the finite degrees of freedom of this sum.
    double Fator() const
    {
        return TStudent95(GrausWelchSatterthwaite(Variancia, QuartaSobreGraus)) / FatorCobertura;
    }
};

} // namespace

// Percentages become fractions and the angle becomes radians, so Plano can multiply them straight
// by the correction's size.
TPropagacaoIncerteza::TPropagacaoIncerteza(const TIncertezasCalibracao &incertezas)
    : FRepetibilidade(incertezas.Repetibilidade / 100.0),
      FDesvioAngulo(Radianos(incertezas.DesvioAnguloProva)),
      FDesvioPeso(incertezas.DesvioPesoProva / 100.0)
{
}

Complexo TPropagacaoIncerteza::Cartesiano(TVetor v)
{
    return std::polar(double(v.Amp), Radianos(v.Fase));
}

bool TPropagacaoIncerteza::Junta(const std::optional<TIncertezaVetor> &c, Complexo z,
                                 const TCoeficientes &coef)
{
    if (!c)
        return false;
    const TIncertezaVetor::TMedia media = c->MediaLeituras();
    // Inputs are stored in call order. The two-plane model fills at most ten: six calibration
    // vectors, two later readings and two residuals. The repeatability term scales with |z|.
    FEntradas[FQuantas++] = {media.Covariancia, media.GrausLiberdade,
                             c->Fixa + CovarianciaRepetibilidade(FRepetibilidade, std::abs(z)),
                             coef};
    // Inputs with N of 0 are left out of the count, so FLeituras stays 0 only when no input had
    // readings.
    if (c->N > 0)
        FLeituras = FLeituras == 0 ? c->N : std::min(FLeituras, c->N);
    return true;
}

TIncertezaPlano TPropagacaoIncerteza::Plano(int k, Complexo s, Complexo massa) const
{
    const Complexo atraves = Complexo(0.0, 1.0) * massa;
    TCovariancia c;
    Soma aoLongo, transversal, total;
    for (int j = 0; j < FQuantas; ++j) {
        const TEntrada &e = FEntradas[j];
        // The mass is s·W, so dMassa = s·coef·dz, which maps each input's change into grams of
        // plane k.
        const Complexo f = s * e.Coeficiente[k];
        const TCovariancia l = Transforma(f, e.Leituras);
        const TCovariancia x = Transforma(f, e.Fixa);
        c = c + l + x;
        // Projecting along the mass gives the grams figure. Projecting along atraves, the same
        // direction turned 90°, gives the spread across the correction, which later becomes the
        // angle.
        aoLongo.Junta(VarianciaAoLongo(l, massa.real(), massa.imag()), e.Graus);
        aoLongo.JuntaFixa(VarianciaAoLongo(x, massa.real(), massa.imag()));
        transversal.Junta(VarianciaAoLongo(l, atraves.real(), atraves.imag()), e.Graus);
        transversal.JuntaFixa(VarianciaAoLongo(x, atraves.real(), atraves.imag()));
        total.Junta(l.xx + l.yy, e.Graus);
        total.JuntaFixa(x.xx + x.yy);
    }
    // The trial mass off its angle turns the whole correction; off its
    // weight, it scales it.
    const double modulo = std::abs(massa);
    // For example, a 10 g correction with 1° placement error gives giro = 10·0.01745 ≈ 0.17 g.
    // With 1% weight error it gives escala = 0.1 g.
    const double giro = modulo * FDesvioAngulo;
    const double escala = modulo * FDesvioPeso;
    transversal.JuntaFixa(giro * giro);
    aoLongo.JuntaFixa(escala * escala);
    total.JuntaFixa(giro * giro + escala * escala);
    if (modulo > 0.0) {
        const Complexo u = massa / modulo;
        const TCovariancia ao{u.real() * u.real(), u.imag() * u.imag(), u.real() * u.imag()};
        const TCovariancia cruz{u.imag() * u.imag(), u.real() * u.real(), -u.real() * u.imag()};
        // Weight error lies along the unit vector u, and placement error lies across it.
        c = c + (escala * escala) * ao + (giro * giro) * cruz;
    }

    TIncertezaPlano p;
    p.Conhecida = true;
    p.Leituras = FLeituras;
    p.Gramas = static_cast<float>(aoLongo.Expandida());
    // Angle = across spread ÷ |massa|, in degrees. A zero correction has no direction, so it gets
    // the 180° ceiling.
    const double graus = modulo > 0.0 ? Graus(transversal.Expandida() / modulo) : 180.0;
    p.Graus = static_cast<float>(std::min(graus, 180.0));
    const TComprimento residuo = ComprimentoNormal(c);
    p.Residuo = static_cast<float>(residuo.Media);
    p.DesvioResiduo = static_cast<float>(residuo.Desvio);
    // The 95% quantile of the residual's length is widened by t/FatorCobertura for the finite
    // degrees of freedom.
    p.ResiduoMaximo = static_cast<float>(residuo.Quantil95 * total.Fator());
    // Larga flags a wide result. For example, a 10 g correction is wide above 5 g of uncertainty,
    // or above 30° of angle.
    p.Larga = p.Gramas > 0.5f * static_cast<float>(modulo) || p.Graus > 30.0f;
    // Any non-finite figure replaces the whole plane, Conhecida included, with a
    // default-constructed one.
    if (!std::isfinite(p.Gramas) || !std::isfinite(p.Graus) || !std::isfinite(p.Residuo) ||
        !std::isfinite(p.DesvioResiduo) || !std::isfinite(p.ResiduoMaximo))
        p = {};
    return p;
}

std::optional<TCorrecaoPublicada> CorrecaoPublicada(const ResultadoCorrecao &resultado, int k,
                                                    Complexo s)
{
    const PublicacaoPlano &pub = resultado.Planos[k];
    if (resultado.Tipo != Desfecho::Publicado || !pub.AmplitudePublicada || pub.Invalido ||
        std::abs(s) == 0.0)
        return std::nullopt;
    const Complexo massa = std::polar(double(pub.Gramas), Radianos(pub.Angulo));
    // W is the mass in trial-mass units. For example, 20 g at 90° with s = 10 g at 0° gives W =
    // 2i.
    return TCorrecaoPublicada{massa, massa / s};
}
