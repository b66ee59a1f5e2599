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

// The balancing record "Valor final" writes, taken from the job as it
// stands: the calibration's rotor data as typed, the ISO 1940 calculator's
// permissible residuals, the results as the main window shows them, and what
// the certificate needs (the calibration's "Cliente" page, when "Valor
// Inicial" and "Valor final" were taken and the vibration then, the trial
// runs).
TDadosBalanceamento DadosValorFinal(const TTrabalho &trabalho, const TMomentoFinal &agora);
