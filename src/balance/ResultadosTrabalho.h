#pragma once

#include "balance/DetalhesCorrecao.h"
#include "balance/Geral.h"
#include "balance/IncertezaCorrecao.h"

#include <array>
#include <optional>

// A job's results as the main window shows them and as a balancing record
// keeps them: the four result records (initial, final and permissible value
// per plane), the uncertainty of each plane's correction and the static,
// couple and drilling details. The job, the record "Valor final" writes and
// the record the report reads share this one piece, so it is copied whole.
struct TResultadosTrabalho
{
    TValores Gramas;
    TValores Fase; // Ideal unused: an angle has no permissible value
    TValores gmm;
    TValores ISOG;
    // The uncertainty of the correction shown in each plane ([0] plane 1);
    // none before the first correction or when a record has none.
    std::array<std::optional<TIncertezaPlano>, 2> Incerteza;
    // Static and couple parts, holes of a removal, as the result shows them.
    TDetalhesCorrecao Detalhes;
};
