#pragma once

#include "balance/CaminhoCorrecao.h"
#include "balance/Influencia.h"
#include "balance/ResultadosTrabalho.h"

// The result records and the vectors of the correction path, part of the
// job. The pipeline writes the Final pairs of the records after every
// reading and VetorRI1/VetorRi2 on the "Residual Inicial" page; the
// calibration finish writes the influence and the Inicial pairs; the
// windows and the record writer read them.
// RaioCorrecao follows the trial radius until the operator picks another
// ("Raio de Correção"); the result display reads it.
// The uncertainty is set with the correction by every correction path.
struct TDadosCorrecao : TResultadosTrabalho
{
    EstadoInfluencia Influencia;
    VetoresReferencia Referencia; // VetorAjuste1/2, VetorRI1, VetorRi2
    TParPlanos RaioCorrecao;      // correction radius of each plane, mm; 0: not set
};
