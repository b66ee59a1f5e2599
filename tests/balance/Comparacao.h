#pragma once

#include <cmath>

// Distance between two angles in degrees, ignoring whole turns.
inline double DistanciaAngular(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

inline bool Perto(double a, double b, double tolerancia)
{
    return std::fabs(a - b) <= tolerancia;
}
