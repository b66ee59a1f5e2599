#pragma once

#include "balance/CaminhoCorrecao.h"
#include "balance/DetalhesCorrecao.h"
#include "balance/Geral.h"
#include "balance/IncertezaCorrecao.h"
#include "balance/Influencia.h"

#include <array>
#include <optional>

// The result records and the vectors of the correction path, part of the
// job. The pipeline writes the Final pairs of the records after every
// reading and VetorRI1/VetorRi2 on the "Residual Inicial" page; the
// calibration finish writes the influence and the Inicial pairs; the
// windows and the record writer read them.
// RaioCorrecao follows the trial radius until the operator picks another
// ("Raio de Correção"); the result display reads it.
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
