#pragma once

#include "balance/Dispersao.h"

#include <cmath>
#include <optional>

// Vector arithmetic of the balancing: the vector of one plane, its running
// vector average, the per-plane result records and the two angle routines.
// Angles are degrees in the data; radians appear only inside the trig steps.

// One plane's vector: Amp·(cos Fase + i·sin Fase). Amp is in interface units
// for readings, grams (or milligrams) for correction masses.
struct TVetor
{
    float Amp = 0.0f;
    float Fase = 0.0f; // degrees
};

// A vibration worth showing and keeping: both numbers finite and some
// amplitude (an average not yet filled is all zeros).
inline bool VibracaoPresente(const TVetor &v)
{
    return std::isfinite(v.Amp) && std::isfinite(v.Fase) && v.Amp > 0.0f;
}

// Running vector average of one plane. The reading pipeline zeroes it at the
// start of every averaging cycle and fills Vin before each AcumulaMedia.
struct TVetorMedio
{
    TVetor Vin;
    TVetor Media;
    float SomaCos = 0.0f;
    float SomaSen = 0.0f;
    float AmpCos = 0.0f; // kept for the record's layout; unused
    float AmpSen = 0.0f; // kept for the record's layout; unused
    float MediaCos = 0.0f;
    float MediaSen = 0.0f;
    // Scatter of the readings averaged since the last reset (standard error).
    TDispersao Dispersao;
};

// A value per plane; index 0 is plane 1, index 1 is plane 2.
struct TParPlanos
{
    float Plano[2] = {0.0f, 0.0f};

    float &operator[](int plano) { return Plano[plano - 1]; }
    float operator[](int plano) const { return Plano[plano - 1]; }
};

// One result quantity (Gramas, Fase, gmm or ISOG) of both planes. Indexed by
// plane number 1 or 2: Gramas.Final[1].
struct TValores
{
    TParPlanos Inicial;
    TParPlanos Final;
    TParPlanos Ideal;
};

// Degrees <-> radians with pi at extended precision.
double Radianos(double graus);
double Graus(double radianos);

// The one angle wrap of the program, one step: -360..720 lands in 0..360
// (360 stays 360); anything further out stays out of range. Exact for float
// angles too: a float plus or minus 360 is exact in double.
double NormalizaAngulo(double x);
// Any number of turns brought into 0 <= a < 360: where a mark goes on the
// rotor.
double AnguloEmUmaVolta(double graus);

// Angle of (x, y) in degrees, between -90 and 270; the zero vector gives 90.
double AnguloVetor(double x, double y);

// A - B in 32-bit floats; the angle is wrapped into 0..360.
TVetor SubtraiVetor(TVetor a, TVetor b);

// Adds m.Vin to the running average of n readings (n counts this one) and
// returns the new vector mean, also stored in m.Media. Returns nothing when
// n < 1 or the sums overflow; the caller then zeroes the record.
std::optional<TVetor> AcumulaMedia(TVetorMedio &m, int n);

// The one rounding rule of the program: nearest whole number, halves to even.
// Values beyond int stay as they are (as real numbers).
double InteiroPar(double x);

// InteiroPar as an int: out-of-range values are clamped to int and NaN gives
// 0, so a wild speed never overflows a gauge.
int ArredondaPar(double x);

// Range of the speed gauges around the reference speed: 0.75·R to R + 0.25·R,
// each rounded halves to even (clamped to int).
struct LimitesMedidor
{
    int Minimo = 0;
    int Maximo = 0;
};
LimitesMedidor FaixaReferencia(float rpmRef);
