#pragma once
// What both balancing benchmarks compute with: a two-plane calibration and
// the readings fed into the running averages.

#include "balance/Geral.h"
#include "balance/Influencia.h"

#include <utility>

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

// Readings of a slowly turning phase fed into both planes' running averages,
// an averaging cycle restarting every 1,000 readings.
struct TMediasBench
{
    TVetorMedio M1, M2;
    int N = 0;
    float Fase = 0;

    // The two averages after the next reading.
    std::pair<TVetor, TVetor> Proxima()
    {
        if (N == 1000) {
            M1 = {};
            M2 = {};
            N = 0;
        }
        Fase = Fase > 359 ? 0 : Fase + 0.7f;
        M1.Vin = {5.0f, Fase};
        M2.Vin = {3.0f, 250.0f - Fase};
        ++N;
        return {AcumulaMedia(M1, N).value_or(TVetor{}), AcumulaMedia(M2, N).value_or(TVetor{})};
    }
};
