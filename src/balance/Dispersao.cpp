#include "balance/Dispersao.h"

#include "balance/Geral.h"

#include <algorithm>
#include <cmath>
#include <limits>

TCovariancia operator+(const TCovariancia &a, const TCovariancia &b)
{
    return {a.xx + b.xx, a.yy + b.yy, a.xy + b.xy};
}

TCovariancia operator*(double k, const TCovariancia &c)
{
    return {k * c.xx, k * c.yy, k * c.xy};
}

TCovariancia CovarianciaRepetibilidade(double relativa, double modulo)
{
    const double desvio = relativa * modulo;
    return {desvio * desvio, desvio * desvio, 0.0};
}

namespace {

// Variance of a mean of N readings of an AR(1) series over that of N
// independent ones: 1 + 2·Σ (1 − k/N)·ρ^k, k = 1 … N − 1.
double FatorAutocorrelacao(double rho, int n)
{
    if (!(rho > 0.0))
        return 1.0;
    const double um = 1.0 - rho;
    return 1.0 + 2.0 * (rho / um - rho * (1.0 - std::pow(rho, n)) / (n * um * um));
}

bool Finita(const TCovariancia &c)
{
    return std::isfinite(c.xx) && std::isfinite(c.yy) && std::isfinite(c.xy);
}

} // namespace

double TIncertezaVetor::AutocorrelacaoUsada() const
{
    if (N < LeiturasMinimasAutocorrelacao || !std::isfinite(Autocorrelacao))
        return 0.0;
    // A short series' lag-1 estimate falls short by about (1 + 4ρ)/N; put
    // back to first order (solving for ρ exactly overshoots, the noise of
    // the estimate being magnified where the correction is steep).
    const double corrigida = Autocorrelacao + (1.0 + 4.0 * Autocorrelacao) / N;
    return std::clamp(corrigida, 0.0, AutocorrelacaoMaxima);
}

TIncertezaVetor::TMedia TIncertezaVetor::MediaLeituras() const
{
    if (N < 2)
        return {{}, std::numeric_limits<double>::infinity()};
    // The sample variance of correlated readings falls short too: by
    // (N − f)/(N − 1), which the divisor puts back.
    const double f = FatorAutocorrelacao(AutocorrelacaoUsada(), N);
    return {(f / (N * (N - f))) * TCovariancia{M2xx, M2yy, M2xy}, std::max(1.0, N / f - 1.0)};
}

TCovariancia TIncertezaVetor::Covariancia() const
{
    return CovarianciaLeituras() + Fixa;
}

TIncertezaVetor IncertezaFixa(const TCovariancia &c)
{
    TIncertezaVetor v;
    v.Fixa = c;
    return v;
}

void TDispersao::Acumula(double x, double y)
{
    if (N == 0) {
        X0 = x;
        Y0 = y;
    }
    ++N;
    const double dx = x - MediaX;
    const double dy = y - MediaY;
    MediaX += dx / N;
    MediaY += dy / N;
    // Old deviation times new deviation: exact sums of squares in one pass.
    M2xx += dx * (x - MediaX);
    M2yy += dy * (y - MediaY);
    M2xy += dx * (y - MediaY);
    const double ex = x - X0;
    const double ey = y - Y0;
    if (N > 1)
        SomaLag += ex * UltimoDx + ey * UltimoDy;
    SomaDx += ex;
    SomaDy += ey;
    UltimoDx = ex;
    UltimoDy = ey;
}

std::optional<TCovariancia> TDispersao::CovarianciaDaMedia() const
{
    if (N < 2)
        return std::nullopt;
    const TCovariancia c = (1.0 / (double(N) * (N - 1))) * TCovariancia{M2xx, M2yy, M2xy};
    if (!Finita(c))
        return std::nullopt;
    return c;
}

double TDispersao::Autocorrelacao() const
{
    const double m2 = M2xx + M2yy;
    if (N < 3 || !(m2 > 0.0))
        return 0.0;
    // Σ (d_i − m)(d_(i−1) − m) from the sums about the first reading (d_1 = 0).
    const double mx = SomaDx / N;
    const double my = SomaDy / N;
    const double c1 = SomaLag - mx * (2.0 * SomaDx - UltimoDx) - my * (2.0 * SomaDy - UltimoDy) +
                      (N - 1) * (mx * mx + my * my);
    const double r = c1 / m2;
    return std::isfinite(r) ? std::clamp(r, -1.0, 1.0) : 0.0;
}

std::optional<TIncertezaVetor> IncertezaDaMedia(const TDispersao &d)
{
    if (!d.CovarianciaDaMedia())
        return std::nullopt;
    TIncertezaVetor v;
    v.N = d.N;
    v.M2xx = d.M2xx;
    v.M2yy = d.M2yy;
    v.M2xy = d.M2xy;
    v.Autocorrelacao = d.Autocorrelacao();
    return v;
}

double TStudent95(double graus)
{
    static constexpr double Tabela[] = {12.706, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365, 2.306,
                                        2.262,  2.228, 2.201, 2.179, 2.160, 2.145, 2.131, 2.120,
                                        2.110,  2.101, 2.093, 2.086, 2.080, 2.074, 2.069, 2.064,
                                        2.060,  2.056, 2.052, 2.048, 2.045, 2.042};
    if (!(graus > 1.0))
        return Tabela[0];
    if (graus < 30.0) {
        // Between whole degrees t is nearly linear in 1/ν.
        const int n = static_cast<int>(graus);
        const double f = (1.0 / n - 1.0 / graus) / (1.0 / n - 1.0 / (n + 1));
        return Tabela[n - 1] + f * (Tabela[n] - Tabela[n - 1]);
    }
    // Cornish-Fisher expansion around the normal quantile; exact to 1e-3 here.
    constexpr double z = 1.959964;
    constexpr double z3 = z * z * z;
    const double n = graus;
    return z + (z3 + z) / (4 * n) + (5 * z3 * z * z + 16 * z3 + 3 * z) / (96 * n * n);
}

double GrausWelchSatterthwaite(double somaVariancias, double somaQuartaSobreGraus)
{
    if (!(somaQuartaSobreGraus > 0.0))
        return std::numeric_limits<double>::infinity();
    return somaVariancias * somaVariancias / somaQuartaSobreGraus;
}

namespace {

// The step of the last decimal FormataValor writes for this magnitude.
double PassoFormataValor(double b)
{
    if (b == 0.0)
        return 0.1;
    if (b <= 0.001)
        return 1e-4;
    if (b <= 0.01)
        return 1e-3;
    if (b <= 100.0)
        return 1e-2;
    return 1.0;
}

} // namespace

TCovariancia CovarianciaArredondamento(TVetor v)
{
    const double amp = std::fabs(double(v.Amp));
    const double passo = PassoFormataValor(amp);
    const double radial = passo * passo / 12.0;
    const double umGrau = Radianos(1.0);
    const double tangencial = amp * amp * umGrau * umGrau / 12.0;
    const double r = Radianos(v.Fase);
    const double c = std::cos(r);
    const double s = std::sin(r);
    return {radial * c * c + tangencial * s * s, radial * s * s + tangencial * c * c,
            (radial - tangencial) * c * s};
}

double VarianciaAoLongo(const TCovariancia &c, double x, double y)
{
    const double n2 = x * x + y * y;
    if (!(n2 > 0.0))
        return 0.0;
    // A covariance of rank one (all the scatter across the direction) may
    // round to a hair below zero.
    return std::max(0.0, (x * x * c.xx + 2 * x * y * c.xy + y * y * c.yy) / n2);
}
