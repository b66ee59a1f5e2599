#pragma once

#include "balance/FormataValor.h"
#include "balance/Geral.h"
#include "calibration/RegistroCalibra.h"

#include <QString>
#include <utility>

class TISO1940;

// Widget-free rules of the calibration window: the permissible values from
// the quality criterion, the trial-weight suggestion, the milligram switch,
// the division fields and the speed gauge's range.

// The records whose `Ideal` pairs the quality data fills.
struct TRegistrosIdeais
{
    TValores &Gramas;
    TValores &Gmm;
    TValores &ISOG;
};

// Gives the calculator its inputs from the record and writes the Ideal
// values of the chosen criterion. The grade text is read with a comma or a
// point; a grade that is no number above 0 makes every permissible value 0.
void CalculaQualidade(const TRegistroCalibra &r, TISO1940 &iso, TRegistrosIdeais ideais);

// The grade typed in the grade box; 0 when it is not a number.
float GradeDoTexto(const QString &texto);

// "Peso Sugerido: " with the range 5 to 10 times the permissible residual,
// then the unit; without a trial radius or a permissible residual, what is
// still to be typed.
QString TextoPesoSugerido(float raio, float residualPermitido, bool miligramas);

// A mass field's text after the milligram box changed: values above 0 are
// multiplied (switched on) or divided (off) by 1000; others stay as they are.
QString ConverteMiligramas(const QString &texto, bool ligado);

// A division field left with a value below 3 gets "3"; otherwise the text stays.
QString DivisoesAoSair(const QString &texto);

// The speed gauge around a reference speed: 0.75 x R to R + 0.25 x R, each
// part rounded to the nearest whole number, halves to even.
std::pair<int, int> FaixaVelocimetro(float rpmRef);
