/*
 * Computes ISO 1940 permissible unbalances. CalcularQualidade runs CalcularResidual, which fills
 * FE, FOmega and FGramaMM, before the plane masses. ResidualPlano1 and ResidualPlano2 divide the
 * FGramaMM stored last by the radius, so they are only current after CalcularQualidade.
 */
#include "balance/ISO1940.h"

namespace {

constexpr long double DoisPiEstendido = 6.283185307179586476925286766559005768L;

// G = e·ω/1000 with ω = 2π·n/60 ≈ n/9.549; the rounded constant is the
// one the grade has always been computed with.
constexpr long double ConstanteISO = 9549.0L;

void Guarda(float &campo, float valor)
{
    if (campo != valor)
        campo = valor;
}

} // namespace

void TISO1940::setISOG(float valor)
{
    Guarda(FISOG, valor);
}
void TISO1940::setPeso(float valor)
{
    Guarda(FPeso, valor);
}
void TISO1940::setRPM(float valor)
{
    Guarda(FRPM, valor);
}
void TISO1940::setRaio1(float valor)
{
    Guarda(FRaio1, valor);
}
void TISO1940::setRaio2(float valor)
{
    Guarda(FRaio2, valor);
}

float TISO1940::CalcularResidual(float g, float m, float n)
{
    FOmega = static_cast<float>(DoisPiEstendido * n / 60.0L);
    // FE is in g·mm/kg. For G 6.3 at 3000 RPM, ω = 314.16 and e ≈ 20.05, so a 10 kg rotor has
    // 200.5 g·mm, or 100.3 g·mm per plane in two planes.
    FE = g * 1000.0f / FOmega;
    FResidualRotorGmmKg = FE;
    FGramaMM = FE * m;
    FResidualRotorGmm = FGramaMM;
    if (!FUmPlano)
        FGramaMM = FGramaMM / 2.0f; // the two planes share the rotor's allowance
    FResidualPorPlanoGmm = FGramaMM;
    return FGramaMM;
}

float TISO1940::MassaNoRaio(float r)
{
    if (!(r > 0.0f))
        return 0.0f;
    FMassa = FGramaMM / r;
    return FMassa;
}

void TISO1940::CalcularQualidade()
{
    if (!(FISOG > 0.0f && FPeso > 0.0f && FRPM > 0.0f))
        return;
    CalcularResidual(FISOG, FPeso, FRPM);
    if (FRaio1 > 0.0f)
        ResidualPlano1();
    if (FRaio2 > 0.0f)
        ResidualPlano2();
}

float TISO1940::CalcularISO(float gramas, float raio) const
{
    if (!(FPeso > 0.0f && FRPM > 0.0f))
        return 0.0f;
    // G = U·n / (m·9549), the inverse of CalcularResidual's e·ω/1000.
    const long double g = static_cast<long double>(gramas) * raio * FRPM / (FPeso * ConstanteISO);
    return static_cast<float>(g);
}

float TISO1940::CalcularISOPlano(float gramas, float raio, bool umPlano) const
{
    const float g = CalcularISO(gramas, raio);
    // Doubling judges the plane's residual against half the rotor's mass, matching the halved
    // allowance.
    return umPlano ? g : 2.0f * g;
}

float TISO1940::CalcularISORotor(float gmm1, float gmm2) const
{
    return CalcularISO(gmm1 + gmm2, 1.0f);
}

float TISO1940::ResidualPlano1()
{
    FResidualPlano1 = MassaNoRaio(FRaio1);
    return EmMassa(FResidualPlano1);
}

float TISO1940::ResidualPlano2()
{
    FResidualPlano2 = MassaNoRaio(FRaio2);
    return EmMassa(FResidualPlano2);
}
