#pragma once

#include <optional>

struct TVetor;

// The scatter of a plane's readings around their vector mean, kept beside
// the running average so that every averaged vector carries what an honest
// interval needs: the number of readings, their scatter and how much each
// reading resembles the one before. Everything is in the Cartesian parts
// x = Amp·cos(Fase), y = Amp·sin(Fase), in squared reading units.

// Covariance of a vector's Cartesian parts.
struct TCovariancia
{
    double xx = 0.0;
    double yy = 0.0;
    double xy = 0.0;

    bool operator==(const TCovariancia &) const = default;
};

// Independent vectors add their covariances (a difference too).
TCovariancia operator+(const TCovariancia &a, const TCovariancia &b);
TCovariancia operator*(double k, const TCovariancia &c);
// The between-run repeatability of a vector of size `modulo`: the same
// standard deviation, `relativa` of the size, in each Cartesian part.
TCovariancia CovarianciaRepetibilidade(double relativa, double modulo);

// Below this many readings the lag-1 autocorrelation is not estimated (the
// readings count as independent): a handful of readings cannot tell drift
// from noise.
inline constexpr int LeiturasMinimasAutocorrelacao = 10;
// The estimate is held below this: past it a mean of 100 readings is worth
// less than two, and the estimate itself is noise.
inline constexpr double AutocorrelacaoMaxima = 0.9;

// What the uncertainty of one measured vector rests on: its readings'
// statistics (kept as the file stores them, so a later reader can recompute)
// and what is known without readings.
struct TIncertezaVetor
{
    int N = 0; // readings averaged; 0: only Fixa is known
    // Welford's sums of squared deviations of the readings (not of the mean).
    double M2xx = 0.0, M2yy = 0.0, M2xy = 0.0;
    // Lag-1 autocorrelation of the readings, both parts pooled, as measured.
    double Autocorrelacao = 0.0;
    // Known without readings, with no degrees of freedom of its own: the
    // field's rounding, or an older file's figure.
    TCovariancia Fixa;

    // The autocorrelation the interval uses: corrected for the bias of a
    // short series, between 0 and AutocorrelacaoMaxima; 0 below
    // LeiturasMinimasAutocorrelacao readings.
    double AutocorrelacaoUsada() const;
    // Covariance of the mean of the readings, widened for their
    // autocorrelation (nothing added for Fixa), and its degrees of freedom:
    // N − 1 for independent readings, fewer as they correlate (effective
    // number of readings − 1); infinite without readings.
    struct TMedia
    {
        TCovariancia Covariancia;
        double GrausLiberdade;
    };
    TMedia MediaLeituras() const;
    TCovariancia CovarianciaLeituras() const { return MediaLeituras().Covariancia; }
    double GrausLiberdade() const { return MediaLeituras().GrausLiberdade; }
    // The whole covariance: readings and Fixa.
    TCovariancia Covariancia() const;

    bool operator==(const TIncertezaVetor &) const = default;
};

// A vector's uncertainty known only as a covariance (an older file, a test).
TIncertezaVetor IncertezaFixa(const TCovariancia &c);

// Welford's running mean and sums of squared deviations (one pass, no
// cancellation however large the mean is against the scatter), and the
// lag-1 sums, taken about the first reading for the same reason.
struct TDispersao
{
    int N = 0;
    double MediaX = 0.0, MediaY = 0.0;
    double M2xx = 0.0, M2yy = 0.0, M2xy = 0.0;
    double X0 = 0.0, Y0 = 0.0;         // first reading
    double SomaDx = 0.0, SomaDy = 0.0; // readings less the first
    double UltimoDx = 0.0, UltimoDy = 0.0;
    double SomaLag = 0.0; // Σ d_i·d_(i−1) over both parts

    void Acumula(double x, double y);
    // Covariance of the mean (the squared standard error) for independent
    // readings; none below two readings.
    std::optional<TCovariancia> CovarianciaDaMedia() const;
    // Lag-1 autocorrelation of the readings about their mean, both parts
    // pooled; 0 below three readings or without scatter.
    double Autocorrelacao() const;
};

// What an average's uncertainty rests on; none below two readings.
std::optional<TIncertezaVetor> IncertezaDaMedia(const TDispersao &d);

// Student's t for a two-sided 95 % interval with `graus` degrees of
// freedom, not necessarily whole (Welch–Satterthwaite); at least 1.
double TStudent95(double graus);

// Effective degrees of freedom of a sum of variances (Welch–Satterthwaite),
// given Σu² and Σu⁴/ν over its terms; infinite when no term was estimated.
double GrausWelchSatterthwaite(double somaVariancias, double somaQuartaSobreGraus);

// What a field's rounding adds to a vector written as text: the amplitude
// with FormataValor's decimals, the phase in whole degrees (uniform
// rounding error, variance step²/12, along and across the vector).
TCovariancia CovarianciaArredondamento(TVetor v);

// Variance of the projection on the direction (x, y); 0 for the zero vector.
double VarianciaAoLongo(const TCovariancia &c, double x, double y);
