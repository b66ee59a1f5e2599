#pragma once

#include "balance/ResultadosTrabalho.h"
#include "reports/RegistroCertificado.h"

// The balancing record as the report window holds it: read from a
// ".BalDados" file by CarregaDados, which starts every record from these
// defaults so that no value of the record read before can stay. The
// results (sections "Gramas", "Fase", "gmm", "ISOG", "Incerteza", "Detalhes
// Correcao") are the job's, as "Valor final" wrote them.
struct TRelatorio : TResultadosTrabalho
{
    float RPMBalanceamento = 0.0f;
    float PesoRotor = 0.0f;
    float Raio1 = 0.0f;
    float Raio2 = 0.0f;
    float ResidualporPlano = 0.0f;
    float ResidualRotorKg = 0.0f;
    float RPMTrabalho = 0.0f;
    bool Miligramas = false;
    bool UmPlano = false; // "UmPlano": one-plane job
    bool Mancal1 = false; // "PlanoUsado": the one plane was plane 1
    QString ClasseISOG;   // "ClasseISOG" as typed ("6,3")
    // Sections "Identificacao", "Vibracao", "Prova".
    TCertificado Certificado;
};

// How result values (mass, angle, g·mm, grade) are written: by FormataValor,
// or with four decimals when the options window's "Resultado com 4 casas
// decimais" is checked.
enum class TCasasResultado
{
    FormataValor,
    Quatro
};
