#pragma once

#include "balance/Influencia.h"

#include <QString>
#include <array>
#include <optional>

// The uncertainty of a correction: the scatter of the measured vectors and
// the placement of the trial masses carried through the influence
// computation (linearised: the correction is a smooth function of them, and
// its first derivatives are exact), as a 95 % interval of the mass and of
// the angle per plane, and the residual to expect once the shown correction
// is in place.

// Coverage factor of the 95 % intervals.
inline constexpr double FatorCobertura = 1.959964;

struct TIncertezaPlano
{
    bool Conhecida = false; // false: "incerteza desconhecida"
    // Half-widths of the 95 % intervals: mass at the trial radius (field
    // unit) and angle in degrees (at most 180).
    float Gramas = 0.0f;
    float Graus = 0.0f;
    // The unbalance left after placing the shown correction, as a mass at
    // the trial radius: its expected size and its standard deviation.
    float Residuo = 0.0f;
    float DesvioResiduo = 0.0f;

    bool operator==(const TIncertezaPlano &) const = default;
};

using TIncertezaCorrecao = std::array<TIncertezaPlano, 2>; // [0] plane 1

// Where the vector of a correction came from.
struct TLeituraCorrigida
{
    // The correction is that of the calibration's own run without trial
    // mass (calibration finish, a one-plane change of correction radius).
    bool DaCalibracao = false;
    // Otherwise: the effective covariance of each plane's vector as it
    // entered the correction (none: typed or a single reading).
    std::optional<TCovariancia> Plano1, Plano2;
};

// The uncertainty of the published correction `resultado`, computed by the
// coefficients in `estado` (and the calibration they came from) with the
// trial masses and angles of `agora`. Planes without a published result,
// or with any input of unknown scatter, are not known.
TIncertezaCorrecao IncertezaCorrecao(const EstadoInfluencia &estado,
                                     const ResultadoCorrecao &resultado,
                                     const EntradasCalibracao &agora,
                                     const TLeituraCorrigida &leitura);

// Mean and standard deviation of the length of a two-dimensional normal
// vector of zero mean and covariance `c`.
struct TComprimento
{
    double Media = 0.0;
    double Desvio = 0.0;
};
TComprimento ComprimentoNormal(const TCovariancia &c);

// The lines under a plane's result. `escala` turns a mass at the trial
// radius into the mass shown (trial radius / correction radius), `limite`
// is the permissible residual at the trial radius:
//   "Incerteza: ± 0,05 g, ± 3°"
//   "Resíduo previsto: 0,12 g ± 0,05 g (limite 1,00 g)"
// or the single line "incerteza desconhecida".
QString TextoIncerteza(const TIncertezaPlano &incerteza, float escala, float limite,
                       bool miligramas);
