#include "balance/Dispersao.h"

#include "balance/Geral.h"

#include <algorithm>
#include <cmath>

TCovariancia operator+(const TCovariancia &a, const TCovariancia &b)
{
    return {a.xx + b.xx, a.yy + b.yy, a.xy + b.xy};
}

std::optional<TCovariancia> SomaIncerteza(const std::optional<TCovariancia> &a,
                                          const std::optional<TCovariancia> &b)
{
    if (!a || !b)
        return std::nullopt;
    return *a + *b;
}

void TDispersao::Acumula(double x, double y)
{
    ++N;
    const double dx = x - MediaX;
    const double dy = y - MediaY;
    MediaX += dx / N;
    MediaY += dy / N;
    // Old deviation times new deviation: exact sums of squares in one pass.
    M2xx += dx * (x - MediaX);
    M2yy += dy * (y - MediaY);
    M2xy += dx * (y - MediaY);
}

std::optional<TCovariancia> TDispersao::CovarianciaDaMedia() const
{
    if (N < 2)
        return std::nullopt;
    const double fator = 1.0 / (double(N) * (N - 1));
    const TCovariancia c{M2xx * fator, M2yy * fator, M2xy * fator};
    if (!std::isfinite(c.xx) || !std::isfinite(c.yy) || !std::isfinite(c.xy))
        return std::nullopt;
    return c;
}

double TStudent95(int graus)
{
    static constexpr double Tabela[] = {12.706, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365, 2.306,
                                        2.262,  2.228, 2.201, 2.179, 2.160, 2.145, 2.131, 2.120,
                                        2.110,  2.101, 2.093, 2.086, 2.080, 2.074, 2.069, 2.064,
                                        2.060,  2.056, 2.052, 2.048, 2.045, 2.042};
    if (graus < 1)
        return Tabela[0];
    if (graus <= 30)
        return Tabela[graus - 1];
    // Cornish-Fisher expansion around the normal quantile; exact to 1e-3 here.
    const double z = 1.959964;
    const double n = graus;
    return z + (z * z * z + z) / (4 * n) +
           (5 * std::pow(z, 5) + 16 * z * z * z + 3 * z) / (96 * n * n);
}

std::optional<TCovariancia> CovarianciaEfetiva(const TDispersao &d)
{
    const std::optional<TCovariancia> c = d.CovarianciaDaMedia();
    if (!c)
        return std::nullopt;
    const double k = TStudent95(d.N - 1) / 1.959964;
    const double k2 = k * k;
    return TCovariancia{c->xx * k2, c->yy * k2, c->xy * k2};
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
