#pragma once

#include "balance/IncertezaCorrecao.h"

// The uncertainty of a two-plane correction: W = −A⁻¹·V in units of each
// plane's trial mass at its angle, its error from the six calibration
// vectors, the later readings of both planes and the initial residual.
// Reached through IncertezaCorrecao.
TIncertezaCorrecao IncertezaDoisPlanos(const EstadoInfluencia &estado,
                                       const ResultadoCorrecao &resultado,
                                       const EntradasCalibracao &agora,
                                       const TLeituraCorrigida &leitura);
