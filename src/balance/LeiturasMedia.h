#pragma once

#include "balance/Geral.h"

#include <QString>
#include <array>

// The readings of one plane's average in progress as the dial shows them:
// each reading as the correction it alone would give (mass and angle), so
// they lie around the average's correction, and their scatter, the same
// running sums the uncertainty rests on. A plain value of fixed size: handed
// on and copied at every reading without allocating.

// The most readings kept: an average takes at most 100.
inline constexpr int MaximoLeiturasMedia = 100;

struct TLeiturasMedia
{
    // The readings kept, in no particular order; past MaximoLeiturasMedia
    // the oldest gives way to the newest.
    std::array<TVetor, MaximoLeiturasMedia> Pontos{};
    int Quantas = 0;
    int Proxima = 0; // where the next one goes
    // Scatter of every reading joined, in the Cartesian parts of TDispersao.
    TDispersao Dispersao;

    void Junta(TVetor ponto);
    bool Vazia() const { return Quantas == 0; }
    // The same readings with every mass times `fator` (another radius):
    // the angles and the readings' likeness to each other stay.
    TLeiturasMedia EmEscala(double fator) const;
};

// The scatter in words for a screen reader: where 95 % of the readings lie
// around their mean, along it as a share of its size and across it as an
// angle, "leituras dispersas: ± 3 % na amplitude, ± 4 graus"; whole numbers,
// one decimal below 1. Empty below two readings or around a zero mean.
QString TextoLeiturasDispersas(const TLeiturasMedia &leituras);
