#pragma once

#include "reportengine/ModeloRelatorio.h"
#include "reports/RespostasWizard.h"

// The fresh template the wizard hands to the designer: the report variables
// the operator chose, each with the value ' ' until a report fills it, in
// the categories "Dados Adicionais" and "Balanceamento"; the logo and the
// part drawing as picture objects "Logotipo" (top 250, left 10) and
// "Desenho" (top 350, left 10), in report units of 1/96 inch, when their
// files can be read; and a labelled layout of every chosen variable, so the
// template prints a useful report before any editing. The other objects are
// named after what they show ("TituloRelatorio", "RotuloCliente" and
// "ValorCliente", "ValorPesoInicial1", "DiagramaPlano1"): plain identifiers,
// unique in the template.
// `conteudos`, beside the field names, are what each additional field holds
// until the report window's field is typed ("Conteúdo" in the wizard).
TModeloRelatorio CreateFields(const TRespostasWizard &respostas, const QStringList &conteudos = {});
