#pragma once

#include "balance/Influencia.h"

class IVistaLeitura;
struct TDadosCorrecao;

// The plane a one-plane job balances (its bearing); plane 1 in two-plane jobs.
int PlanoDoMancal(const EntradasCalibracao &entradas);

// Publishes a computed correction: the four result records, then the phase
// of each plane in use, the incoherence warning when there is one, and the
// amplitudes. A zero trial effect is reported as an error and publishes
// nothing. The caller refreshes the texts and verdicts in its own order;
// for Ignorado and EfeitoNulo it shows nothing more.
Desfecho PublicaCorrecao(IVistaLeitura &vista, TDadosCorrecao &dados,
                         const ResultadoCorrecao &resultado, const EntradasCalibracao &entradas);
