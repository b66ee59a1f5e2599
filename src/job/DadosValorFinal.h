#pragma once

#include "balance/Geral.h"
#include "reports/ArquivoDados.h"

#include <QDateTime>
#include <array>
#include <optional>

class TTrabalho;

// What the job was like at "Valor final": the moment and the averaged
// vibration of each measuring plane (none before a reading came).
struct TMomentoFinal
{
    QDateTime Data;
    std::array<std::optional<TVetor>, 2> Vibracao;
    float RPMRef = 0.0f; // the reference speed the readings were checked against
};

// The vibration "before" when "Valor Inicial" is taken: what each measuring
// plane measured then; at the calibration's finish (the average then holds
// the last trial run) or for a plane in use without a reading, the
// calibration's run without trial mass, which the correction shown comes from.
std::array<std::optional<TVetor>, 2>
VibracaoValorInicial(const TTrabalho &trabalho, const std::array<std::optional<TVetor>, 2> &medida);

// The balancing record "Valor final" writes, taken from the job as it
// stands: the calibration's rotor data as typed, the ISO 1940 calculator's
// permissible residuals, the results as the main window shows them, and what
// the certificate needs (the calibration's "Cliente" page, when "Valor
// Inicial" and "Valor final" were taken and the vibration then, the trial
// runs).
TDadosBalanceamento DadosValorFinal(const TTrabalho &trabalho, const TMomentoFinal &agora);
