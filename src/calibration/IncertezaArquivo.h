#pragma once

#include "calibration/RegistroCalibra.h"

class TIniFile;

// The calibration file's section "Incerteza": the scatter of each measured
// vector, so that a calibration opened again keeps the uncertainty of its
// corrections, and, for whoever reads the file, the uncertainty of the
// correction the calibration gives for its run without trial mass. Readers
// that do not know the section keep it when they save.
//
//   O1=<amplitude text>;<phase text>;<xx>;<yy>;<xy>   (likewise O2, R11, R21, R12, R22)
//   DesvioAnguloProva=1
//   Peso1=0,05  Angulo1=3  Residuo1=0,12  DesvioResiduo1=0,05   (and plane 2)
//
// A vector's scatter is taken only while its fields still hold the texts it
// was stored with: a vector changed by another program since reads as typed.
// Keys of unknown values are written empty, never left from an older save;
// a calibration without any measured vector adds no section.

inline const QString kSecaoIncerteza = QStringLiteral("Incerteza");

TIncertezasCalibracao LeIncertezasCalibracao(const TIniFile &ini, const TRegistroCalibra &r);
void GravaIncertezasCalibracao(TIniFile &ini, const TRegistroCalibra &r);
