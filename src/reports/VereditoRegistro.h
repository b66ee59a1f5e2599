#pragma once

#include "reports/Relatorio.h"

#include <QString>
#include <QStringList>
#include <optional>

// What a balancing record read back lets a report conclude. A verdict is
// printed only where the record supports it: a plane's residual must be a
// valid, non-negative result below a real limit, and its mass and its g·mm
// must say the same (they are one quantity at the plane's radius; a record
// where they disagree was damaged or edited by hand).

enum class TVeredito
{
    Aprovado,
    Reprovado,
    Nenhum // "—": the record cannot support either
};

struct TVereditoPlano
{
    TVeredito Veredito = TVeredito::Nenhum;
    QString Motivo; // why there is none; empty when there is one
};

TVereditoPlano VereditoPlano(const TRelatorio &relatorio, int plano);

// The rotor passes when every plane in use does; a plane with no verdict
// leaves the rotor with none.
TVeredito VereditoRotor(const TRelatorio &relatorio);

// "Aprovado", "Reprovado" or "—".
QString TextoVeredito(TVeredito veredito);

// The rotor's grade from the residual unbalances of the planes in use,
// against the whole rotor's mass at the service speed (mm/s); not a number
// when the record lacks a positive rotor mass or speed, or a valid residual.
float GrauRotor(const TRelatorio &relatorio);

// The ISO G class of the record as a number, or none when "ClasseISOG" is
// empty or not a positive number.
std::optional<float> ClasseISO(const TRelatorio &relatorio);

// What a reader of the report should know about the record, one sentence
// each: values with no valid result, planes left without a verdict and why,
// rotor data or an ISO class that cannot be used.
QStringList AvisosRegistro(const TRelatorio &relatorio);
