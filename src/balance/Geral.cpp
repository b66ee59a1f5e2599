/*
 * Degree and radian conversion, angle wrapping, vector subtraction and running vector averages on
 * float TVetor values, plus the single halves-to-even rounding. The trigonometric steps work in
 * radians, and every result goes back to degrees through AnguloVetor and NormalizaAngulo or
 * AnguloEmUmaVolta.
 */
#include "balance/Geral.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr long double PiEstendido = std::numbers::pi_v<long double>;

// Squares taken wider than float, so a large but valid component does not
// overflow on its way to the magnitude.
float Modulo(float x, float y)
{
    const double dx = x;
    const double dy = y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

} // namespace

double Radianos(double graus)
{
    // The product is taken in long double before it is narrowed back to double.
    return static_cast<double>(graus * PiEstendido / 180.0L);
}

double Graus(double radianos)
{
    return static_cast<double>(radianos * 180.0L / PiEstendido);
}

double NormalizaAngulo(double x)
{
    if (x > 360.0)
        x -= 360.0;
    if (x < 0.0)
        x += 360.0;
    return x;
}

double AnguloEmUmaVolta(double graus)
{
    double a = std::fmod(graus, 360.0);
    if (a < 0.0)
        a += 360.0;
    // A tiny negative remainder plus 360 can round to exactly 360.0, so it is taken back to 0.
    return a >= 360.0 ? a - 360.0 : a;
}

double AnguloVetor(double x, double y)
{
    if (x != 0.0) {
        // atan gives -90..90. Adding 180 for negative x puts those angles in 90..270.
        double angulo = Graus(std::atan(y / x));
        if (x < 0.0)
            angulo += 180.0;
        return angulo;
    }
    return y >= 0.0 ? 90.0 : -90.0;
}

TVetor SubtraiVetor(TVetor a, TVetor b)
{
    const double ra = Radianos(a.Fase);
    const double rb = Radianos(b.Fase);
    const float xa = a.Amp * static_cast<float>(std::cos(ra));
    const float ya = a.Amp * static_cast<float>(std::sin(ra));
    const float xb = b.Amp * static_cast<float>(std::cos(rb));
    const float yb = b.Amp * static_cast<float>(std::sin(rb));
    const float dx = xa - xb;
    const float dy = ya - yb;
    TVetor r;
    r.Amp = Modulo(dx, dy);
    // AnguloVetor's -90..270 is always brought into 0..360 by the one step of NormalizaAngulo.
    r.Fase = static_cast<float>(NormalizaAngulo(AnguloVetor(dx, dy)));
    return r;
}

std::optional<TVetor> AcumulaMedia(TVetorMedio &m, int n)
{
    if (n < 1)
        return std::nullopt;
    const double rad = Radianos(m.Vin.Fase);
    const float x = m.Vin.Amp * static_cast<float>(std::cos(rad));
    const float y = m.Vin.Amp * static_cast<float>(std::sin(rad));
    m.SomaCos += x;
    m.SomaSen += y;
    m.Dispersao.Acumula(x, y);
    // The sums are floats. An overflow gives an infinite amplitude, and the function returns
    // nothing.
    m.MediaCos = m.SomaCos / static_cast<float>(n);
    m.MediaSen = m.SomaSen / static_cast<float>(n);
    const float amp = Modulo(m.MediaCos, m.MediaSen);
    if (!std::isfinite(amp))
        return std::nullopt;
    double fase = AnguloVetor(m.MediaCos, m.MediaSen);
    if (fase < 0.0)
        fase += 360.0;
    m.Media.Amp = amp;
    m.Media.Fase = static_cast<float>(fase);
    return m.Media;
}

double InteiroPar(double x)
{
    // std::nearbyint follows the default rounding mode, ties to even.
    return std::nearbyint(x);
}

int ArredondaPar(double x)
{
    if (std::isnan(x))
        return 0;
    constexpr double minimo = std::numeric_limits<int>::min();
    constexpr double maximo = std::numeric_limits<int>::max();
    const double r = InteiroPar(x);
    if (r <= minimo)
        return std::numeric_limits<int>::min();
    if (r >= maximo)
        return std::numeric_limits<int>::max();
    return static_cast<int>(r);
}

LimitesMedidor FaixaReferencia(float rpmRef)
{
    const double r = rpmRef;
    // The sum is taken in long long because both terms may already be clamped near INT_MAX. For R
    // = 1000 the range is 750..1250.
    const long long maximo = static_cast<long long>(ArredondaPar(r)) + ArredondaPar(0.25 * r);
    return {ArredondaPar(0.75 * r),
            static_cast<int>(std::clamp<long long>(maximo, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()))};
}
