#pragma once

// The readings of an average on the dial: each reading's point and the 95 %
// region of their mean, as pure functions over plain values. The widget
// keeps the result and paints from it.

#include "balance/LeiturasMedia.h"

#include <QPoint>
#include <QPointF>
#include <array>
#include <optional>

// k² of the 95 % region of a two-dimensional mean whose covariance was
// estimated with `graus` degrees of freedom: the region is
// (x − m)ᵀ C⁻¹ (x − m) ≤ k² (Hotelling: k² = 2ν/(ν − 1)·F(2, ν − 1), which
// is ν·(20^(2/(ν − 1)) − 1)), χ²₂ = 2·ln 20 when ν is infinite. None for
// ν ≤ 1: two readings bound nothing.
std::optional<double> FatorElipse95(double graus);

// An ellipse by its semi-axes and the direction of the longer one, an angle
// from the x part toward the y part in degrees (0 to 180), in the units of
// the covariance's square root.
struct Elipse
{
    double semiMaior = 0.0;
    double semiMenor = 0.0;
    double direcao = 0.0;
};

// The 95 % region of a mean with covariance `c` (of the mean) and `graus`
// degrees of freedom; none when it bounds nothing or has no size.
std::optional<Elipse> ElipseConfianca95(const TCovariancia &c, double graus);

// The pixel of a mass `v.Amp` at angle `v.Fase` on a dial of `larguraCirculo`
// whose rim is `escala`, turned half a circle when the dial shows removal;
// the mark's own transform (PontoDial), unrounded.
QPointF PontoLeitura(QPoint centro, int larguraCirculo, float escala, bool inverte, TVetor v);

// The region on screen: centre, semi-axes in pixels, and the turn to give
// an upright ellipse (QPainter::rotate, degrees, clockwise on screen).
struct ElipseDial
{
    QPointF centro;
    double semiMaior = 0.0;
    double semiMenor = 0.0;
    double rotacao = 0.0;
};

struct GeometriaLeituras
{
    std::array<QPointF, MaximoLeiturasMedia> pontos{};
    int quantos = 0;
    std::optional<ElipseDial> elipse;
};

// Every reading kept and the region of their mean (widened for the
// readings' likeness to each other, as the uncertainty is) on the dial.
// Nothing on a scale that holds nothing; points and a region far beyond the
// dial (beyond ten times its size) are left out.
GeometriaLeituras CalculaLeituras(QPoint centro, int larguraCirculo, float escala, bool inverte,
                                  const TLeiturasMedia &leituras);
