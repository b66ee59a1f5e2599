/*
 * Builds the fixed two-plane calibration shared by the balancing benchmarks: six vector readings,
 * trial masses 1 and 1.5, radii 100 and correction radii 120.
 */
#pragma once
// The two-plane calibration both balancing benchmarks compute with.

#include "balance/Influencia.h"

inline EntradasCalibracao CalibracaoBench()
{
    EntradasCalibracao e;
    e.O1 = {5.1f, 40};
    e.O2 = {3.2f, 250};
    e.R11 = {8.4f, 61};
    e.R21 = {3.9f, 230};
    e.R12 = {5.6f, 20};
    e.R22 = {6.1f, 300};
    e.Peso1 = 1;
    e.Peso2 = 1.5f;
    e.Raio1 = e.Raio2 = 100;
    e.RaioCorrecao1 = e.RaioCorrecao2 = 120;
    return e;
}
