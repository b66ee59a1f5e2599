#pragma once

#include "reportengine/ModeloRelatorio.h"

// The report window's built-in template: one A4 page titled "Relatório de
// Balanceamento" with every report variable, read from the program's
// resources by the same reader as any template file.
TModeloRelatorio ModeloPadrao();

// The resource's bytes, as stored.
QByteArray BytesModeloPadrao();

// The file name the built-in template is offered under.
inline const QString kNomeModeloPadrao = QStringLiteral("Relatório de Balanceamento.fr3");

// A template folder with no template in it gets the built-in one as
// "Relatório de Balanceamento.fr3", so an operator's first report needs no
// wizard; a folder that already holds a template is left alone. Creates the
// folder when it is missing. Returns the file written, or empty when nothing
// was written (a template was there, or the folder cannot be written).
QString OfereceModeloPadrao(const QString &pasta);
