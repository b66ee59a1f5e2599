#pragma once

#include "calibration/RegistroCalibra.h"

class TIniFile;

// The calibration file's section "Incerteza": what the uncertainty of each
// measured vector rests on, so that a calibration opened again keeps the
// uncertainty of its corrections and a later reader can recompute it, the
// model of the errors no scatter shows, and, for whoever reads the file,
// the uncertainty of the correction the calibration gives for its run
// without trial mass. Readers that do not know the section keep it when
// they save.
//
//   O1=<amplitude text>;<phase text>;<N>;<M2xx>;<M2yy>;<M2xy>;<lag-1
//   autocorrelation>;<xx>;<yy>;<xy>
//     (likewise O2, R11, R21, R12, R22, and RI1, RI2 for the initial
//     residual): N readings, Welford's sums of squared deviations of the
//     readings, their lag-1 autocorrelation, and the covariance known
//     without readings (the field's rounding)
//   DesvioAnguloProva=1  DesvioPesoProva=1  Repetibilidade=1   (degrees, %, %)
//   Peso1=0,05  Angulo1=3  Residuo1=0,12  DesvioResiduo1=0,05  ResiduoMaximo1=0,25   (and plane 2)
//
// Older files hold O1=<amplitude>;<phase>;<xx>;<yy>;<xy>, a covariance
// already widened for its few readings: read as a covariance known as it is.
// A vector's data is taken only while its fields still hold the texts it
// was stored with: a vector changed by another program since reads as typed.
// Keys of unknown values are written empty, never left from an older save;
// a calibration without any measured vector adds no section.

inline const QString kSecaoIncerteza = QStringLiteral("Incerteza");

TIncertezasCalibracao LeIncertezasCalibracao(const TIniFile &ini, const TRegistroCalibra &r);
void GravaIncertezasCalibracao(TIniFile &ini, const TRegistroCalibra &r);
