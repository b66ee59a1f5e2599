#pragma once

#include "balance/DetalhesCorrecao.h"
#include "balance/Geral.h"
#include "balance/IncertezaCorrecao.h"
#include "reports/RegistroCertificado.h"

#include <array>
#include <optional>

// The balancing record as the report window holds it: read from a
// ".BalDados" file by CarregaDados, which starts every record from these
// defaults so that no value of the record read before can stay.
struct TRelatorio
{
    float RPMBalanceamento = 0.0f;
    float PesoRotor = 0.0f;
    float Raio1 = 0.0f;
    float Raio2 = 0.0f;
    float ResidualporPlano = 0.0f;
    float ResidualRotorKg = 0.0f;
    float RPMTrabalho = 0.0f;
    TValores gmm;
    TValores ISOG;
    TValores Gramas;
    TValores Fase; // Ideal unused: an angle has no permissible value
    bool Miligramas = false;
    bool UmPlano = false; // "UmPlano": one-plane job
    bool Mancal1 = false; // "PlanoUsado": the one plane was plane 1
    // Section "Incerteza": the uncertainty of each plane's final correction;
    // none when the record has no such section (or no entry for the plane).
    std::array<std::optional<TIncertezaPlano>, 2> Incerteza;
    // Section "Detalhes Correcao": static and couple parts, holes drilled.
    TDetalhesCorrecao Detalhes;
    QString ClasseISOG; // "ClasseISOG" as typed ("6,3")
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
