#pragma once

#include "reportengine/ModeloRelatorio.h"
#include "reports/RelatorioVariaveis.h"

#include <QList>

// The report window's "MontaPreview" on a template: every variable removed,
// then the record's variables added in order (texts quoted, Booleans as
// True/False, headers as headers) and each additional field set by its
// caption, created when absent.
void PreencheVariaveis(TModeloRelatorio &modelo, const QList<TVariavelRelatorio> &variaveis);
