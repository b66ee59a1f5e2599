#pragma once

#include "reportengine/ModeloRelatorio.h"
#include "reports/RelatorioVariaveis.h"

#include <QList>

// The report window's "MontaPreview" on a template: every variable removed,
// then the record's variables added in order (texts quoted, Booleans as
// True/False, headers as headers) and each additional field set by its
// caption, created when absent.
void PreencheVariaveis(TModeloRelatorio &modelo, const QList<TVariavelRelatorio> &variaveis);

// The designer's "add the balancing variables": the names the report window
// fills from a record (category " Balanceamento", as `VariaveisRelatorio`
// lists them), each added with the value ' ' when the template lacks it.
// Those it has keep their place and value. The category's header is added
// when missing; returns how many variables were added.
int AdicionaVariaveisBalanceamento(TModeloRelatorio &modelo);
