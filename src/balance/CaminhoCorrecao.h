#pragma once

#include "balance/Geral.h"
#include "balance/Influencia.h"

#include <QString>
#include <optional>

class TISO1940;

// The correction path of a finished reading: the plane averages, less the
// adjustment vectors and (optionally) the initial-residual vectors, turned
// into corrections by the influence coefficients.

// Vectors the main window keeps between readings.
struct VetoresReferencia
{
    TVetor VetorAjuste1, VetorAjuste2; // last adjustment used
    TVetor VetorRI1, VetorRi2;         // initial residual of each plane
    // What each initial residual's uncertainty rests on (none: not measured).
    std::optional<TIncertezaVetor> IncertezaRI1, IncertezaRi2;
};

// The options that shape the path, gathered at every reading.
struct OpcoesCorrecao
{
    // Adjustment vector of a plane, present when both of its option fields
    // (amplitude and phase) hold text; "0" still counts as text.
    std::optional<TVetor> Ajuste1, Ajuste2;
    bool UsarResidualInicial = false; // "Usar residual inicial"
};

// P less the adjustment vector, when there is one. Manual entry uses this
// alone (it neither keeps the adjustment nor subtracts the residual).
TVetor SubtraiAjuste(TVetor p, const std::optional<TVetor> &ajuste);

// The texts "Ajuste" writes into one plane's adjustment pair: the plane's
// current average, amplitude with two decimals and phase as a plain number;
// while the plane has had no reading (latest amplitude 0), its "Sem Massa"
// vector texts as they stand.
struct TextosAjuste
{
    QString Amplitude;
    QString Fase;
};
TextosAjuste CapturaAjuste(TVetor media, float ultimaAmplitude, const QString &amplitudeSemMassa,
                           const QString &faseSemMassa);

// The whole path for the averages P1 and P2: adjustment (kept in the
// reference vectors), initial residual of the planes in use, then the one-
// or two-plane correction. After it the caller grades and shows the planes
// in use: two planes: CompareNorma 1, 2, then MostraResultado 1, 2; one
// plane: MostraResultado, then CompareNorma of the bearing's plane.
ResultadoCorrecao CorrigeLeitura(EstadoInfluencia &estado, VetoresReferencia &referencia,
                                 const OpcoesCorrecao &opcoes, TVetor p1, TVetor p2,
                                 const EntradasCalibracao &entradas, const TISO1940 &iso);

// The same path for one reading pair alone, keeping nothing: the correction
// that reading would give, for the dial's scatter of an average's readings.
ResultadoCorrecao CorrecaoDaLeitura(EstadoInfluencia estado, VetoresReferencia referencia,
                                    const OpcoesCorrecao &opcoes, TVetor p1, TVetor p2,
                                    const EntradasCalibracao &entradas, const TISO1940 &iso);
