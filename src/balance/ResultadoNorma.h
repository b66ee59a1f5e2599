#pragma once

#include "balance/CompareNorma.h"
#include "balance/Resultado.h"

#include <optional>

// The display side of CompareNorma for one plane: what the vectormeter shows
// of the plane's limit, current value and verdict. The decisions come from
// balance/CompareNorma.h; this adds the colours and panel styles.

inline constexpr quint32 CorVerde = 0x008000;

// "Cor acima da qualidade" / "Cor abaixo da qualidade" of the options window.
struct CoresNorma
{
    quint32 AcimaQuali = 0x008000;
    quint32 AbaixoQuali = 0xFF0000;
};

enum class EstiloPainel
{
    Classico,  // vsClassic: plain
    Gradiente, // vsGradient
};

// Applied to the plane's vectormeter when Atualiza is true (otherwise it
// keeps every old text and colour): TargetValue, PanelResidual with its font
// colour, TargetLineColor, then PanelInfo1's text, colour and style.
struct ExibicaoNorma
{
    bool Atualiza = false;
    float TargetValue = 0.0f;
    QString PanelResidual;
    quint32 CorPanelResidual = CorVermelha;
    quint32 TargetLineColor = 0;
    QString PanelInfo1;
    // Nothing: the standard button face of the palette.
    std::optional<quint32> CorPanelInfo1;
    EstiloPainel EstiloPanelInfo1 = EstiloPainel::Gradiente;
    bool Aprovado = false;
};

ExibicaoNorma ExibeNorma(const EntradasNorma &entradas, const TValores &gramas,
                         const TValores &isog, const TValores &gmm, const CoresNorma &cores);
