#pragma once
// Simulated balancing jobs for the statistical tests: the rotor model of
// RotorInfluencia.h read through noise, each vector averaged as the reading
// pipeline does (with its scatter) and, for the calibration pages, rounded
// as the page fields write it.
#include "RotorInfluencia.h"
#include "balance/Dispersao.h"
#include "balance/IncertezaCorrecao.h"

#include <cmath>
#include <random>

namespace TrabalhoSimulado {

struct Medido
{
    TVetor Vetor;
    TCovariancia Covariancia;
};

// `leituras` readings of the true vector with normal noise of deviation
// `ruido` on each Cartesian part, averaged by AcumulaMedia.
inline Medido Mede(Complexo verdadeiro, std::mt19937 &gerador, int leituras, double ruido,
                   bool comoCampo)
{
    std::normal_distribution<double> normal(0.0, ruido);
    TVetorMedio m;
    TVetor media;
    for (int n = 1; n <= leituras; ++n) {
        const Complexo v = verdadeiro + Complexo(normal(gerador), normal(gerador));
        m.Vin = Leitura(v);
        media = *AcumulaMedia(m, n);
    }
    Medido r{media, *CovarianciaEfetiva(m.Dispersao)};
    if (comoCampo) {
        // The page's fields: amplitude with FormataValor's decimals, whole degrees.
        const double amp = media.Amp;
        const double passo = amp > 100 ? 1.0 : amp > 0.01 ? 0.01 : amp > 0.001 ? 0.001 : 1e-4;
        r.Vetor.Amp = static_cast<float>(std::round(amp / passo) * passo);
        r.Vetor.Fase = static_cast<float>(std::round(media.Fase));
        r.Covariancia = r.Covariancia + CovarianciaArredondamento(r.Vetor);
    }
    return r;
}

struct Trabalho
{
    EntradasCalibracao Calibracao;
    Complexo Correcao1, Correcao2; // the true correction of each plane (−U)
};

// A two-plane calibration of `rotor` (one plane, bearing 1, when `umPlano`):
// every vector measured with noise, the trial masses placed off their
// angles by a normal error of one degree.
inline Trabalho Calibra(const Rotor &rotor, std::mt19937 &gerador, int leituras, double ruido,
                        bool umPlano = false)
{
    std::normal_distribution<double> erroAngulo(0.0, 1.0);
    const Complexo t1 = Polar(rotor.m1, rotor.th1 + erroAngulo(gerador));
    const Complexo t2 = Polar(rotor.m2, rotor.th2 + erroAngulo(gerador));
    using V = TIncertezasCalibracao;
    EntradasCalibracao e;
    auto mede = [&](Complexo verdadeiro, TVetor &vetor, V::Vetor qual) {
        const Medido m = Mede(verdadeiro, gerador, leituras, ruido, true);
        vetor = m.Vetor;
        e.Incertezas.Vetores[qual] = m.Covariancia;
    };
    mede(Plano1(rotor, rotor.u1, rotor.u2), e.O1, V::O1);
    mede(Plano2(rotor, rotor.u1, rotor.u2), e.O2, V::O2);
    mede(Plano1(rotor, rotor.u1 + t1, rotor.u2), e.R11, V::R11);
    mede(Plano2(rotor, rotor.u1 + t1, rotor.u2), e.R21, V::R21);
    mede(Plano1(rotor, rotor.u1, rotor.u2 + t2), e.R12, V::R12);
    mede(Plano2(rotor, rotor.u1, rotor.u2 + t2), e.R22, V::R22);
    e.Peso1 = rotor.m1;
    e.Angulo1 = rotor.th1;
    e.Peso2 = rotor.m2;
    e.Angulo2 = rotor.th2;
    e.Raio1 = e.Raio2 = 100;
    e.Modo = umPlano ? ModoPlanos::UmPlano : ModoPlanos::DoisPlanos;
    return {e, -rotor.u1, -rotor.u2};
}

// Whether the true correction lies inside the shown interval: mass and angle.
struct Cobertura
{
    bool Massa = false;
    bool Angulo = false;
};

inline Cobertura Cobre(const PublicacaoPlano &p, const TIncertezaPlano &i, Complexo verdadeira)
{
    const double fase = std::arg(verdadeira) * 180.0 / std::numbers::pi;
    const double d = std::fmod(std::fabs(p.Angulo - fase), 360.0);
    const double distancia = d > 180.0 ? 360.0 - d : d;
    return {std::fabs(p.Gramas - std::abs(verdadeira)) <= i.Gramas, distancia <= i.Graus};
}

} // namespace TrabalhoSimulado
