#pragma once

#include "balance/CaminhoCorrecao.h"
#include "balance/DetalhesCorrecao.h"
#include "balance/Geral.h"
#include "balance/IncertezaCorrecao.h"
#include "balance/Influencia.h"

#include <QString>

// The result records and the vectors of the correction path. The main window
// owns one and hands it to the pipeline, which writes the Final pairs of the
// records after every reading and VetorRI1/VetorRi2 on the "Residual
// Inicial" page; the calibration and result windows read them.
// RaioCorrecao is set by the calibration window (it follows the trial radius)
// and by the operator's "Raio de Correção"; the result display reads it.
struct TDadosCorrecao
{
    EstadoInfluencia Influencia;
    VetoresReferencia Referencia; // VetorAjuste1/2, VetorRI1, VetorRi2
    TValores Gramas;
    TValores Fase;
    TValores gmm;
    TValores ISOG;
    TParPlanos RaioCorrecao; // correction radius of each plane, mm; 0: not set
    // Uncertainty of the correction shown in each plane ([0] plane 1), set
    // with it by every correction path; none before the first.
    std::array<std::optional<TIncertezaPlano>, 2> Incerteza;
    // Static and couple parts, holes of a removal, as the result shows them.
    TDetalhesCorrecao Detalhes;
};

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
};
