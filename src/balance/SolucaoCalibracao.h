#pragma once

#include "balance/Influencia.h"

#include <QString>
#include <optional>

// Whether a calibration's trial runs can give a correction at all: each trial
// run must have changed the vibration, and in two planes the two runs must
// have changed it in different ways. One rule for both modes, checked at
// "Finalizar" before anything is computed; a refused calibration computes
// nothing and keeps no earlier coefficient.

// A trial run changed nothing when the change it made, over both planes in
// use, is below this fraction of the readings it came from: far below any
// interface's resolution, so the correction would be the noise magnified.
inline constexpr double EfeitoMinimoRelativo = 1e-3;
// Two trial runs changed the vibration in the same way when the influence
// matrix's determinant is below this fraction of the product of its columns'
// sizes (the sine of the angle between the two changes). At 0,005 the
// condition number is about 400: a 0,25 % reading error, less than half a
// degree of phase, moves the correction by its own size, so no correction
// means anything. Milder coupling only earns the advice of
// CondicionamentoMaximo.
inline constexpr double IndependenciaMinima = 0.005;
// With measured runs, the reading error sets the bar too: two trial runs
// whose changes differ by less than twice what that error alone would make
// (about 95 %) are the same run as far as the readings can tell, for
// instance the trial mass left in plane 1, its whole-degree phase one degree
// off. Their correction would be the readings' noise, hundreds of grams of
// it.
inline constexpr double FatorRuidoIndependencia = 2.0;
// ... for changes at least four times their own reading error; a weaker one
// is a trial mass too light, and gets that advice instead.
inline constexpr double ErroRelativoMaximoColuna = 0.25;
// With measured runs, a trial run changed nothing when its change is under
// this many times the error of the vectors it is the difference of (their
// readings and the between-run repeatability): a change that size comes of
// noise alone in over 95 % of runs, so the trial mass was not in that plane
// or far too light, and its correction would be the noise magnified.
inline constexpr double FatorRuidoEfeito = 2.0;

// Why the calibration cannot be solved, in the operator's words; nothing when
// it can.
std::optional<QString> MotivoSemSolucao(const EntradasCalibracao &entradas);
