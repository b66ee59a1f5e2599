#pragma once

#include "balance/CompareNorma.h"
#include "calibration/CamposCalibra.h"

#include <QString>
#include <optional>

// The check of the calibration data before finishing, saving or closing:
// the first required value that is missing or out of range.

struct TFaltaDados
{
    TCampoCalibra Campo = TCampoCalibra::ClasseISO;
    TPaginaCalibra Pagina = TPaginaCalibra::ISO;
    QString Mensagem; // the whole text, "Informe ..."
    // The empty grade is told whether or not the caller shows messages.
    bool SempreMostra = false;
};

// `unidade` is the options' "Valores em:" choice; "ISO G" there also
// demands the grade and the rotor data. Nothing missing gives no value.
std::optional<TFaltaDados> ConfereDadosPlanos(const TRegistroCalibra &r, UnidadeResultado unidade);

// One required field: a phase fails outside -360..360, anything else at 0
// or below; an empty text always fails.
bool FaltaDados(const QString &texto, bool fase);
