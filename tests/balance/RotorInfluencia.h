#pragma once
// A rotor model built apart from the code under test and the calibrations
// it gives, shared by the tests of the influence coefficients and corrections.
#include "balance/CaminhoCorrecao.h"
#include "balance/ISO1940.h"
#include "balance/Influencia.h"

#include <QMetaType>
#include <complex>
#include <numbers>

namespace BancoInfluencia {

using Complexo = std::complex<double>;

// A rotor model built independently of the code under test: the vibration
// of each plane is A·U, A the complex influence matrix (per gram at 0°),
// U the unbalance of each correction plane as a complex mass.
struct Rotor
{
    Complexo a11, a12, a21, a22;
    Complexo u1, u2;
    float m1, th1, m2, th2; // trial masses and angles
};

inline Complexo Polar(double amp, double graus)
{
    return std::polar(amp, graus * std::numbers::pi / 180.0);
}

inline TVetor Leitura(Complexo v)
{
    double fase = std::arg(v) * 180.0 / std::numbers::pi;
    if (fase < 0.0)
        fase += 360.0;
    return {static_cast<float>(std::abs(v)), static_cast<float>(fase)};
}

inline Complexo Plano1(const Rotor &r, Complexo u1, Complexo u2)
{
    return r.a11 * u1 + r.a12 * u2;
}
inline Complexo Plano2(const Rotor &r, Complexo u1, Complexo u2)
{
    return r.a21 * u1 + r.a22 * u2;
}

// The three calibration runs: without trial mass, trial in plane 1, in plane 2.
inline EntradasCalibracao Calibracao(const Rotor &r)
{
    const Complexo t1 = Polar(r.m1, r.th1);
    const Complexo t2 = Polar(r.m2, r.th2);
    EntradasCalibracao e;
    e.O1 = Leitura(Plano1(r, r.u1, r.u2));
    e.O2 = Leitura(Plano2(r, r.u1, r.u2));
    e.R11 = Leitura(Plano1(r, r.u1 + t1, r.u2));
    e.R21 = Leitura(Plano2(r, r.u1 + t1, r.u2));
    e.R12 = Leitura(Plano1(r, r.u1, r.u2 + t2));
    e.R22 = Leitura(Plano2(r, r.u1, r.u2 + t2));
    e.Peso1 = r.m1;
    e.Angulo1 = r.th1;
    e.Raio1 = 100;
    e.Peso2 = r.m2;
    e.Angulo2 = r.th2;
    e.Raio2 = 80;
    e.Modo = ModoPlanos::DoisPlanos;
    return e;
}

inline Complexo Correcao(const PublicacaoPlano &p)
{
    return Polar(p.Gramas, p.Angulo);
}

inline TISO1940 Rotor10kg3000rpm()
{
    TISO1940 iso;
    iso.setPeso(10);
    iso.setRPM(3000);
    return iso;
}

// One-plane calibration of the bearing's plane; the other plane's fields
// hold different numbers, so reading the wrong field shows.
inline EntradasCalibracao UmPlano(int mancal, TVetor o, TVetor t, float peso, float angulo)
{
    EntradasCalibracao e;
    e.Modo = ModoPlanos::UmPlano;
    e.Mancal = mancal;
    e.O1 = {7, 45};
    e.O2 = {7, 45};
    e.R11 = {99, 99};
    e.R21 = {98, 12};
    e.R12 = {97, 200};
    e.R22 = {99, 99};
    e.Peso1 = e.Peso2 = 3;
    e.Angulo1 = e.Angulo2 = 90;
    e.Raio1 = e.Raio2 = 50;
    if (mancal == 1) {
        e.O1 = o;
        e.R11 = t;
        e.Peso1 = peso;
        e.Angulo1 = angulo;
        e.Raio1 = 100;
    } else {
        e.O2 = o;
        e.R22 = t;
        e.Peso2 = peso;
        e.Angulo2 = angulo;
        e.Raio2 = 100;
    }
    return e;
}

inline EntradasCalibracao ExemploUmPlano(int mancal = 1, float angulo = 0)
{
    return UmPlano(mancal, {10, 0}, {20, 0}, 5, angulo);
}

const Rotor RotorAcoplado{{2.0, 0.5},    {0.3, -0.2}, {0.4, 0.1}, {1.5, -0.7}, Polar(3, 40),
                          Polar(2, 250), 1.0f,        0.0f,       1.5f,        0.0f};

inline bool NadaPublicado(const ResultadoCorrecao &r)
{
    for (const PublicacaoPlano &p : r.Planos)
        if (p.FasePublicada || p.AmplitudePublicada)
            return false;
    return true;
}

} // namespace BancoInfluencia

using namespace BancoInfluencia;

Q_DECLARE_METATYPE(BancoInfluencia::Rotor)
Q_DECLARE_METATYPE(TVetor)
Q_DECLARE_METATYPE(Desfecho)
Q_DECLARE_METATYPE(ModoPlanos)
