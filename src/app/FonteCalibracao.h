#pragma once

#include "balance/Influencia.h"
#include "calibration/RegistroCalibra.h"

#include <QString>

class TISO1940;

// What the main window reads from the calibration record at every
// computation: the calibration window's fields as they stand now.
class IFonteCalibracao
{
public:
    virtual ~IFonteCalibracao() = default;

    // Trial runs, masses, angles, radii, mode and bearing, "mili gramas".
    // The correction radii are the vectormeters' own and are filled by the caller.
    virtual EntradasCalibracao Entradas() const = 0;
    virtual const TISO1940 &Iso() const = 0;
    // The standard weight and the trial radii proposed as correction radius.
    virtual TDadosCorrecaoCalibra DadosCorrecao() const = 0;
};
