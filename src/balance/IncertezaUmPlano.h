#pragma once

#include "balance/IncertezaCorrecao.h"

// The uncertainty of a one-plane correction (the plane of `agora.Mancal`):
// W = −V/(R − O) in units of the trial mass at the calibration's trial
// angle, its error from O, R, the later reading and the initial residual.
// The other plane is not known. Reached through IncertezaCorrecao.
TIncertezaCorrecao IncertezaUmPlano(const EstadoInfluencia &estado,
                                    const ResultadoCorrecao &resultado,
                                    const EntradasCalibracao &agora,
                                    const TLeituraCorrigida &leitura);
