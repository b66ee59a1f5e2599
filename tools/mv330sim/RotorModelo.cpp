/*
 * Vibration at each plane is that plane's influence row times both total unbalances (fixed plus
 * added masses), scaled by the squared speed ratio. Angles enter and leave in degrees through
 * Polar and NormalizaGraus. Leitura adds Gaussian noise from the seeded generator, so the same
 * seed and the same calls repeat the same noise; LeituraSemRuido gives the pure value.
 */
#include "RotorModelo.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double GrausPorRadiano = 180.0 / std::numbers::pi;

} // namespace

double NormalizaGraus(double graus)
{
    // fmod keeps the sign, so -30 gives -30 and then 330; a tiny negative remainder can round to
    // 360.0 after the addition, which the last check maps to 0.
    double g = std::fmod(graus, 360.0);
    if (g < 0)
        g += 360.0;
    return g >= 360.0 ? 0.0 : g;
}

TRotorModelo::Complexo TRotorModelo::Polar(double modulo, double anguloGraus)
{
    return std::polar(modulo, anguloGraus / GrausPorRadiano);
}

TRotorModelo::Parametros TRotorModelo::ParametrosPadrao()
{
    Parametros p;
    p.Desbalanceamento[0] = Polar(5.0, 30.0);
    p.Desbalanceamento[1] = Polar(3.0, 200.0);
    // Each plane feels its own mass most, and the other's with a phase shift.
    p.Influencia[0][0] = Polar(2.0, 40.0);
    p.Influencia[0][1] = Polar(0.6, 100.0);
    p.Influencia[1][0] = Polar(0.5, 340.0);
    p.Influencia[1][1] = Polar(1.8, 60.0);
    return p;
}

TRotorModelo::TRotorModelo(const Parametros &p) : FParams(p), FGerador(p.Semente)
{
}

bool TRotorModelo::AdicionaMassa(int plano, double gramas, double anguloGraus)
{
    if (plano != 1 && plano != 2)
        return false;
    FAdicionado[plano - 1] += Polar(gramas, anguloGraus);
    return true;
}

void TRotorModelo::LimpaMassas()
{
    FAdicionado[0] = FAdicionado[1] = {};
}

TRotorModelo::Complexo TRotorModelo::DesbalanceamentoTotal(int plano) const
{
    return FParams.Desbalanceamento[plano - 1] + FAdicionado[plano - 1];
}

TRotorModelo::Complexo TRotorModelo::Vibracao(int plano, double rpm) const
{
    // Speed ratio squared: at 750 rpm with RpmNominal 1500 the vibration is 0.25 of the nominal
    // one, and a RpmNominal of 0 or less gives no vibration at all.
    const double escala =
        FParams.RpmNominal > 0 ? (rpm / FParams.RpmNominal) * (rpm / FParams.RpmNominal) : 0.0;
    const auto &h = FParams.Influencia[plano - 1];
    return escala * (h[0] * DesbalanceamentoTotal(1) + h[1] * DesbalanceamentoTotal(2));
}

TLeituraRotor TRotorModelo::LeituraSemRuido(double rpm) const
{
    const Complexo v1 = Vibracao(1, rpm);
    const Complexo v2 = Vibracao(2, rpm);
    return {std::abs(v1), NormalizaGraus(std::arg(v1) * GrausPorRadiano), std::abs(v2),
            NormalizaGraus(std::arg(v2) * GrausPorRadiano)};
}

TLeituraRotor TRotorModelo::Leitura(double rpm)
{
    Complexo v[2] = {Vibracao(1, rpm), Vibracao(2, rpm)};
    // Each real and imaginary part gets its own standard normal draw times Ruido.
    for (Complexo &x : v)
        x += Complexo(FNormal(FGerador), FNormal(FGerador)) * FParams.Ruido;
    return {std::abs(v[0]), NormalizaGraus(std::arg(v[0]) * GrausPorRadiano), std::abs(v[1]),
            NormalizaGraus(std::arg(v[1]) * GrausPorRadiano)};
}
