#pragma once

#include "balance/Geral.h"

#include <QString>

// The decision part of grading one plane against its ISO 1940 limit: the
// limit and current texts, the target disc value and the verdict. The caller
// puts them on the plane's vectormeter.

// "Valores em:" of the options window, in the order of its items.
enum class UnidadeResultado
{
    Gramas = 0,
    ISOG = 1,
    Gmm = 2
};

struct EntradasNorma
{
    int Plano = 1; // 1 or 2
    UnidadeResultado Unidade = UnidadeResultado::Gramas;
    bool Miligramas = false;   // "mili gramas" of the calibration window
    float RaioProva = 0.0f;    // trial radius of the plane (mm)
    float RaioCorrecao = 0.0f; // the plane's correction radius (mm)
};

struct ResultadoNorma
{
    // False while the correction radius is not above 0: the vectormeter
    // keeps all its old texts and colours, and the fields below are empty.
    bool Atualiza = false;
    QString Limite;           // limit text, empty when the limit is not above 0
    QString Atual;            // current text, empty when the value is not above 0
    QString Unidade;          // "g", "mg", "G", "g.mm" or "mg.mm"
    float TargetValue = 0.0f; // permissible mass at the correction radius
    // "Limite: L U" and "Atual: A U" on two lines, or "Faltam dados!".
    QString PanelResidual;
    // Approved: PanelResidual in green (32768 = #008000), the target line
    // and PanelInfo1 in the options' "above quality" colour, PanelInfo1 in
    // plain style. Otherwise red (#FF0000), the "below quality" colour, the
    // button face and the gradient style.
    bool Aprovado = false;
    QString PanelInfo1; // "Plano P" and, when approved, "Aprovado" below it
};

// The one rule behind the green "Aprovado" and the relay: the plane's final
// mass below its permissible one. A permissible value that is no finite
// number (a rotor mass typed with dozens of digits overflows it) approves
// nothing: it is missing data, not an infinite allowance.
bool PlanoAprovado(float final, float ideal);

// Masses are shown at the correction radius; the verdict always compares the
// masses at the trial radius (Final below Ideal approves).
ResultadoNorma CompareNorma(const EntradasNorma &entradas, const TValores &gramas,
                            const TValores &isog, const TValores &gmm);
