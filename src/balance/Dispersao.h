#pragma once

#include <optional>

struct TVetor;

// The scatter of a plane's readings around their vector mean, kept beside
// the running average so that every averaged vector carries its standard
// error. Everything is in the Cartesian parts x = Amp·cos(Fase),
// y = Amp·sin(Fase), in squared reading units.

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
// The same where either may be unknown: unknown then.
std::optional<TCovariancia> SomaIncerteza(const std::optional<TCovariancia> &a,
                                          const std::optional<TCovariancia> &b);

// Welford's running mean and sums of squared deviations: one pass, no
// cancellation however large the mean is against the scatter.
struct TDispersao
{
    int N = 0;
    double MediaX = 0.0, MediaY = 0.0;
    double M2xx = 0.0, M2yy = 0.0, M2xy = 0.0;

    void Acumula(double x, double y);
    // Covariance of the mean (the squared standard error); none below two readings.
    std::optional<TCovariancia> CovarianciaDaMedia() const;
};

// The covariance that, taken as a normal one, gives a 95 % interval with
// the factor 1.96: the covariance of the mean widened by Student's t for
// the few readings it was estimated from. None below two readings.
std::optional<TCovariancia> CovarianciaEfetiva(const TDispersao &d);

// Student's t for a two-sided 95 % interval with `graus` degrees of freedom.
double TStudent95(int graus);

// What a field's rounding adds to a vector written as text: the amplitude
// with FormataValor's decimals, the phase in whole degrees (uniform
// rounding error, variance step²/12, along and across the vector).
TCovariancia CovarianciaArredondamento(TVetor v);

// Variance of the projection on the direction (x, y); 0 for the zero vector.
double VarianciaAoLongo(const TCovariancia &c, double x, double y);
