#pragma once
// Simulated balancing jobs for the statistical tests: the rotor model of
// RotorInfluencia.h read through the faults of a real machine, each vector
// averaged as the reading pipeline does (with its scatter) and, for the
// calibration pages, rounded as the page fields write it.
#include "RotorInfluencia.h"
#include "balance/Dispersao.h"
#include "balance/IncertezaCorrecao.h"

#include <cmath>
#include <random>

namespace TrabalhoSimulado {

// What the simulated machine does wrong. The defaults are the model's: a
// between-run error of 1 %, the trial masses 1° off their angle and 1 % off
// their weight (standard deviations).
struct Falhas
{
    int Leituras = 20;
    double Ruido = 0.03;          // each reading, per Cartesian part, × |vector|
    double Autocorrelacao = 0.0;  // AR(1) of the reading noise
    double Repetibilidade = 0.01; // constant through a run, per part, × |vector|
    double DesvioAngulo = 1.0;    // degrees
    double DesvioPeso = 0.01;     // fraction of the trial mass
};

struct Medido
{
    TVetor Vetor;
    TIncertezaVetor Incerteza;
};

// The readings of one run of the true vector, averaged by AcumulaMedia.
inline Medido Mede(Complexo verdadeiro, std::mt19937 &gerador, const Falhas &f, bool comoCampo,
                   Complexo descontado = {})
{
    std::normal_distribution<double> normal(0.0, 1.0);
    const double escala = std::abs(verdadeiro);
    const Complexo daCorrida =
        f.Repetibilidade * escala * Complexo(normal(gerador), normal(gerador));
    const double rho = f.Autocorrelacao;
    const double inovacao = std::sqrt(1.0 - rho * rho);
    Complexo ruido(normal(gerador), normal(gerador)); // stationary from the start
    TVetorMedio m;
    TVetor media;
    for (int n = 1; n <= f.Leituras; ++n) {
        if (n > 1)
            ruido = rho * ruido + inovacao * Complexo(normal(gerador), normal(gerador));
        m.Vin = Leitura(verdadeiro + daCorrida + f.Ruido * escala * ruido);
        media = *AcumulaMedia(m, n);
    }
    Medido r{media, *IncertezaDaMedia(m.Dispersao)};
    if (std::abs(descontado) > 0.0) // the initial residual taken off, as the pipeline does
        r.Vetor = Leitura(Polar(media.Amp, media.Fase) - descontado);
    if (comoCampo) {
        // The page's fields: amplitude with FormataValor's decimals, whole degrees.
        const double amp = r.Vetor.Amp;
        const double passo = amp > 100 ? 1.0 : amp > 0.01 ? 0.01 : amp > 0.001 ? 0.001 : 1e-4;
        r.Vetor.Amp = static_cast<float>(std::round(amp / passo) * passo);
        r.Vetor.Fase = static_cast<float>(std::round(r.Vetor.Fase));
        r.Incerteza.Fixa = CovarianciaArredondamento(r.Vetor);
    }
    return r;
}

struct Trabalho
{
    EntradasCalibracao Calibracao;
    Complexo Correcao1, Correcao2; // the true correction of each plane (−U)
    Complexo Residual1, Residual2; // the initial residual as measured (0: not used)
    std::optional<TIncertezaVetor> IncertezaResidual1, IncertezaResidual2;
};

// A two-plane calibration of `rotor` (one plane, bearing 1, when `umPlano`):
// every vector measured with the machine's faults, the trial masses placed
// off their angles and weights. With `residual` every vector carries that
// vibration besides the rotor's, measured first and taken off the others.
inline Trabalho Calibra(const Rotor &rotor, std::mt19937 &gerador, const Falhas &f,
                        bool umPlano = false, Complexo residual1 = {}, Complexo residual2 = {})
{
    std::normal_distribution<double> normal(0.0, 1.0);
    auto prova = [&](double m, double th) {
        return Polar(m * (1.0 + f.DesvioPeso * normal(gerador)),
                     th + f.DesvioAngulo * normal(gerador));
    };
    const Complexo t1 = prova(rotor.m1, rotor.th1);
    const Complexo t2 = prova(rotor.m2, rotor.th2);
    using V = TIncertezasCalibracao;
    Trabalho t{{}, -rotor.u1, -rotor.u2, {}, {}, {}, {}};
    EntradasCalibracao &e = t.Calibracao;
    if (std::abs(residual1) + std::abs(residual2) > 0.0) {
        const Medido r1 = Mede(residual1, gerador, f, false);
        const Medido r2 = Mede(residual2, gerador, f, false);
        t.Residual1 = Polar(r1.Vetor.Amp, r1.Vetor.Fase);
        t.Residual2 = Polar(r2.Vetor.Amp, r2.Vetor.Fase);
        e.Incertezas.ResidualInicial = {r1.Incerteza, r2.Incerteza};
        t.IncertezaResidual1 = r1.Incerteza;
        t.IncertezaResidual2 = r2.Incerteza;
    }
    auto mede = [&](Complexo verdadeiro, int plano, TVetor &vetor, V::Vetor qual) {
        const Medido m = Mede(verdadeiro + (plano == 1 ? residual1 : residual2), gerador, f, true,
                              plano == 1 ? t.Residual1 : t.Residual2);
        vetor = m.Vetor;
        e.Incertezas.Vetores[qual] = m.Incerteza;
    };
    mede(Plano1(rotor, rotor.u1, rotor.u2), 1, e.O1, V::O1);
    mede(Plano2(rotor, rotor.u1, rotor.u2), 2, e.O2, V::O2);
    mede(Plano1(rotor, rotor.u1 + t1, rotor.u2), 1, e.R11, V::R11);
    mede(Plano2(rotor, rotor.u1 + t1, rotor.u2), 2, e.R21, V::R21);
    mede(Plano1(rotor, rotor.u1, rotor.u2 + t2), 1, e.R12, V::R12);
    mede(Plano2(rotor, rotor.u1, rotor.u2 + t2), 2, e.R22, V::R22);
    e.Peso1 = rotor.m1;
    e.Angulo1 = rotor.th1;
    e.Peso2 = rotor.m2;
    e.Angulo2 = rotor.th2;
    e.Raio1 = e.Raio2 = 100;
    e.Modo = umPlano ? ModoPlanos::UmPlano : ModoPlanos::DoisPlanos;
    return t;
}

// Whether the true correction lies inside the shown interval: mass, angle,
// and the residual left by the shown correction below its 95 % bound.
struct Cobertura
{
    bool Massa = false;
    bool Angulo = false;
    bool Residuo = false;
    double ResiduoReal = 0.0;
};

inline Cobertura Cobre(const PublicacaoPlano &p, const TIncertezaPlano &i, Complexo verdadeira)
{
    const double fase = std::arg(verdadeira) * 180.0 / std::numbers::pi;
    const double d = std::fmod(std::fabs(p.Angulo - fase), 360.0);
    const double distancia = d > 180.0 ? 360.0 - d : d;
    const double residuo = std::abs(Polar(p.Gramas, p.Angulo) - verdadeira);
    return {std::fabs(p.Gramas - std::abs(verdadeira)) <= i.Gramas, distancia <= i.Graus,
            residuo <= i.ResiduoMaximo, residuo};
}

} // namespace TrabalhoSimulado
