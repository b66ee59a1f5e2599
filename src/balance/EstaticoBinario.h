#pragma once

#include <QString>
#include <optional>

// A two-plane correction W1, W2 seen as a static part S = (W1 + W2) / 2,
// placed in both planes at the same angle, and a couple part
// C = (W1 − W2) / 2, placed +C in plane 1 and −C in plane 2. Narrow rotors,
// fans and rotors with one plane hard to reach are often corrected static
// first. The halves are taken of the unbalances (g·mm), so planes with
// different correction radii get each its own mass at its own radius.

// One plane's correction: mass at its radius (g or mg), angle in degrees,
// radius in mm.
struct TCorrecaoPlano
{
    double Massa = 0.0;
    double Angulo = 0.0;
    double Raio = 0.0;
};

struct TEstaticoBinario
{
    // Masses in the unit of the corrections, each at its plane's radius
    // ([0] plane 1); angles in degrees, 0 to below 360.
    double Estatico[2] = {0.0, 0.0};
    double AnguloEstatico = 0.0;
    double Binario[2] = {0.0, 0.0};
    double AnguloBinario[2] = {0.0, 0.0}; // plane 2 is plane 1 turned by 180
};

// Nothing when a mass, angle or radius is no finite number or a radius is
// not above 0: there is no valid two-plane result to split.
std::optional<TEstaticoBinario> DecompoeEstaticoBinario(const TCorrecaoPlano &plano1,
                                                        const TCorrecaoPlano &plano2);

// The two lines under the two-plane results, like
//   Estático: 1,58 g a 18 graus (nos dois planos)
//   Binário: 1,58 g a 342 graus no plano 1, a 162 graus no plano 2
// Masses by FormataValor, "mg" for milligrams, whole degrees (halves to
// even). `remover`: the weights are taken off, so each part is removed
// opposite to where it would be added.
struct TTextoEstaticoBinario
{
    QString Estatico;
    QString Binario;
};
TTextoEstaticoBinario TextoEstaticoBinario(const TEstaticoBinario &d, bool miligramas,
                                           bool remover);
