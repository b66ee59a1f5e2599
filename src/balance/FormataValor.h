#pragma once

#include <QString>

// The text of every shown or stored measured value: the number of decimals
// follows the magnitude (one for exactly 0, four up to 0.001, three up to
// 0.01, two up to 100, none above), with the system's decimal separator and
// no thousands separator. A value that is no finite number has no text.
QString FormataValor(double x);

// Whole degrees of a phase, halves away from zero, never "-0"; what the
// calibration pages show of a measured phase.
QString TextoFase(float fase);

// Whole degrees 0..359 of an angle, halves to even (the program's rounding),
// as the operator marks it on the rotor and as the result panels show it. An
// angle that is no finite number has no text.
QString GrausInteiros(double angulo);
