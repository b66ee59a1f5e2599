#pragma once

#include "balance/Influencia.h"

#include <QString>
#include <array>
#include <optional>

// The uncertainty of a correction: the scatter of the measured vectors (each
// as a covariance of its mean, widened for the readings' autocorrelation),
// a between-run repeatability, the rounding of the fields, and the
// placement and weight of the trial masses, carried through the influence
// computation (linearised: the correction is a smooth function of them, and
// its first derivatives are exact) and combined before anything is widened:
// one Student factor per figure, with the Welch–Satterthwaite degrees of
// freedom of the combination. Given as a 95 % interval of the mass and of
// the angle per plane, and the residual to expect once the shown correction
// is in place.

// Coverage factor of a normal 95 % interval.
inline constexpr double FatorCobertura = 1.959964;
// Fewer readings per average than this leave the interval wide; the advice
// under a wide one names it.
inline constexpr int LeiturasRecomendadas = 8;

struct TIncertezaPlano
{
    bool Conhecida = false; // false: "incerteza desconhecida"
    // Half-widths of the 95 % intervals: mass at the trial radius (field
    // unit) and angle in degrees (at most 180).
    float Gramas = 0.0f;
    float Graus = 0.0f;
    // The unbalance left after placing the shown correction, as a mass at
    // the trial radius: its expected size and standard deviation (the best
    // estimate, not widened), and the size it stays below with 95 %.
    float Residuo = 0.0f;
    float DesvioResiduo = 0.0f;
    float ResiduoMaximo = 0.0f;
    // The interval is too wide to tell much: the mass's half-width above
    // half the mass, or the angle's above 30°.
    bool Larga = false;
    // Fewest readings behind any measured vector of the correction.
    int Leituras = 0;

    bool operator==(const TIncertezaPlano &) const = default;
};

using TIncertezaCorrecao = std::array<TIncertezaPlano, 2>; // [0] plane 1

// Where the vector of a correction came from.
struct TLeituraCorrigida
{
    // The correction is that of the calibration's own run without trial
    // mass (calibration finish, a one-plane change of correction radius).
    bool DaCalibracao = false;
    // Otherwise: each plane's averaged vector (none: typed or a single
    // reading) and, when the initial residual was taken off it, the
    // residual's own (the same error as the calibration's, not a new one).
    std::optional<TIncertezaVetor> Plano1, Plano2;
    std::optional<TIncertezaVetor> Residual1, Residual2;
};

// The calibration's own correction, at its finish.
inline const TLeituraCorrigida LeituraDaCalibracao{true, {}, {}, {}, {}};

// The uncertainty of the published correction `resultado`, computed by the
// coefficients in `estado` (and the calibration they came from) with the
// trial masses and angles of `agora`: the one- or two-plane model
// (IncertezaUmPlano.h, IncertezaDoisPlanos.h) as `agora.Modo` says. Planes
// without a published result, or with any input of unknown scatter, are not
// known.
TIncertezaCorrecao IncertezaCorrecao(const EstadoInfluencia &estado,
                                     const ResultadoCorrecao &resultado,
                                     const EntradasCalibracao &agora,
                                     const TLeituraCorrigida &leitura);

// Mean, standard deviation and 95 % quantile of the length of a
// two-dimensional normal vector of zero mean and covariance `c`.
struct TComprimento
{
    double Media = 0.0;
    double Desvio = 0.0;
    double Quantil95 = 0.0;
};
TComprimento ComprimentoNormal(const TCovariancia &c);

// The angle's half-width as it is shown: whole degrees, rounded up, at
// least 1 (a "± 0°" would claim an exactness no reading has).
int GrausIncerteza(const TIncertezaPlano &incerteza);

// The lines under a plane's result. `escala` turns a mass at the trial
// radius into the mass shown (trial radius / correction radius), `limite`
// is the permissible residual at the trial radius:
//   "Incerteza: ± 0,05 g, ± 3°"
//   "Resíduo previsto: 0,12 g; 95 % até 0,25 g (limite 1,00 g)"
// a third line when the interval is too wide to tell whether the plane
// will pass ("Incerteza grande: use 8 ou mais leituras por média"), or the
// single line "incerteza desconhecida". Without the 95 % bound (a record
// kept before it existed) the residual reads "0,12 g ± 0,05 g", its mean and
// deviation.
QString TextoIncerteza(const TIncertezaPlano &incerteza, float escala, float limite,
                       bool miligramas);
