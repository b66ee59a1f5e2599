#pragma once

#include "balance/IncertezaCorrecao.h"

#include <array>
#include <complex>
#include <optional>

// What the one- and two-plane uncertainty models (IncertezaUmPlano.h,
// IncertezaDoisPlanos.h) share: the measured vectors of a correction
// gathered as inputs, each with how a change of it moves each plane's W
// (the correction counted in units of that plane's trial mass), and their
// combination into one plane's figures, with the trial mass's placement and
// weight added there. Only those two models use it.
class TPropagacaoIncerteza
{
public:
    using Complexo = std::complex<double>;
    // How a change dz of one vector moves each plane's W: dW_i = coef[i]·dz.
    using TCoeficientes = std::array<Complexo, 2>; // [0] plane 1

    explicit TPropagacaoIncerteza(const TIncertezasCalibracao &incertezas);

    // The input of scatter `c`, a vector of value `z` (the between-run
    // repeatability is a share of its size); false, and nothing added, when
    // its scatter is unknown.
    bool Junta(const std::optional<TIncertezaVetor> &c, Complexo z, const TCoeficientes &coef);

    // Plane k's figures for the correction `massa` (a mass at its angle)
    // made with the trial mass `s` (at its angle): every input gathered, then
    // the trial mass off its angle and off its weight.
    TIncertezaPlano Plano(int k, Complexo s, Complexo massa) const;

    static Complexo Cartesiano(TVetor v);

private:
    struct TEntrada
    {
        TCovariancia Leituras; // covariance of the mean of its readings
        double Graus;          // and their degrees of freedom
        TCovariancia Fixa;     // what it carries without readings
        TCoeficientes Coeficiente;
    };

    std::array<TEntrada, 10> FEntradas;
    int FQuantas = 0;
    int FLeituras = 0; // fewest readings behind any input; 0: none counted
    double FRepetibilidade;
    double FDesvioAngulo; // radians
    double FDesvioPeso;   // share of the trial mass
};

// Plane k's published correction, as a mass at its angle and as W (that
// mass in units of the trial mass `s`); none when the result was not
// published, the plane has no published amplitude or is invalid, or the
// trial mass is zero.
struct TCorrecaoPublicada
{
    TPropagacaoIncerteza::Complexo Massa;
    TPropagacaoIncerteza::Complexo W;
};
std::optional<TCorrecaoPublicada> CorrecaoPublicada(const ResultadoCorrecao &resultado, int k,
                                                    TPropagacaoIncerteza::Complexo s);
