#pragma once

#include "balance/Influencia.h"
#include "balance/LeiturasMedia.h"
#include "job/DadosCorrecao.h"

#include <QString>

// The pipeline's counters and flags. Start values are those of a fresh
// program: no cycle running, so readings are neither averaged nor acted on
// until the first ZeraMedia.
struct TEstadoLeitura
{
    float Rotacao = 0.0f; // speed of the last "E" or "G" line, RPM
    bool EstabOk = false; // an "E" line has come since the last silence
    int Medias = 1;       // readings per average, 1 to 100
    bool PrimeiraMedida = true;
    bool GhostFilled = false;
    TVetorMedio VetorMedioP1;
    TVetorMedio VetorMedioP2;
    int ContagemMedia = 2; // readings in the current average (Medias + 1: idle)
    bool ResultadoEnviado = true;
    // No cycle running (start, calibration finish): the count does not
    // describe the sums, so readings wait for ZeraMedia.
    bool Ocioso = true;
    int ContaSemRotacao = 0;  // silence-timer ticks since the last "E"/"G"
    int SegundosSemLinha = 0; // the same, not reset by the four-second restart
    float RPMRef = 0.0f;      // reference speed, RPM
    QString TextoRotacao = QStringLiteral("0 RPM"); // LabelRotacaoMain
    QString TextoStatus;                            // StatusPaneMess
    // The readings of the average in progress of each plane shown, as the
    // dial draws them ([0] plane 1).
    std::array<TLeiturasMedia, 2> Leituras;
};
