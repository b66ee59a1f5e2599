#pragma once

#include "reportengine/ModeloRelatorio.h"

// The report window's built-in template: one A4 page titled "Relatório de
// Balanceamento" with every report variable, read from the program's
// resources by the same reader as any template file.
TModeloRelatorio ModeloPadrao();

// The resource's bytes, as stored.
QByteArray BytesModeloPadrao();
