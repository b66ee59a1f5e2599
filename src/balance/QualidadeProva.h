#pragma once

#include "balance/Influencia.h"

#include <QStringList>
#include <array>
#include <optional>

// How much a calibration can be trusted, judged from its own readings at
// "Finalizar": whether each trial mass moved its plane's vibration enough to
// be told from the noise, and whether two planes can be told apart. Advice
// only: the operator may finish all the same.

// A trial run is weak when it changed its plane's vector by less than this
// fraction of the vector without trial mass and turned it by less than
// FaseMinimaProva degrees.
inline constexpr double VariacaoMinimaProva = 0.30;
inline constexpr double FaseMinimaProva = 30.0;
// Above this condition number of the influence matrix (per unit of
// unbalance, m·r) the two planes are too coupled.
inline constexpr double CondicionamentoMaximo = 10.0;

// One trial run: the trial mass of plane `Plano`, seen in that plane.
struct TEnsaioProva
{
    int Plano = 1;
    double Variacao = 0.0;     // |T - O| / |O|; infinite when O is zero
    double VariacaoFase = 0.0; // degrees, 0 to 180
    bool Fraco = false;
    // Weak runs: the trial mass (field unit) that reaches VariacaoMinimaProva
    // by the measured influence, rounded up to two significant figures. Where
    // the scatter is known the influence is taken at its lower 95 % bound,
    // so the advice holds at a second calibration despite the noise.
    float PesoSugerido = 0.0f;
};

struct TQualidadeProva
{
    std::array<std::optional<TEnsaioProva>, 2> Ensaios; // [0] trial in plane 1
    std::optional<double> Condicionamento;              // two planes only
    bool Acoplado = false;
    // The advice, one line each: "Peso de prova fraco no plano 1: use pelo
    // menos 23 g", "Planos muito acoplados: a correção é sensível a ruído".
    QStringList Avisos;
};

// Judges the trial runs of the planes in use.
TQualidadeProva AvaliaProva(const EntradasCalibracao &entradas);

// Condition number (largest over smallest singular value) of the complex
// 2x2 matrix [[a11, a12], [a21, a22]]; infinite when it is singular.
double NumeroCondicao(TComplexo a11, TComplexo a12, TComplexo a21, TComplexo a22);

// `x` rounded up to two significant figures (0,0223 -> 0,023; 22,3 -> 23).
double ArredondaAcima2Significativos(double x);
