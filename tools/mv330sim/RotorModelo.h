#pragma once

#include <complex>
#include <random>
#include <vector>

// One measurement of both planes: amplitude (interface units) and phase (degrees, 0 to 360).
struct TLeituraRotor
{
    double Amp1 = 0;
    double Fase1 = 0;
    double Amp2 = 0;
    double Fase2 = 0;
};

// A rigid rotor on two bearings: an unbalance in each correction plane and a
// complex influence matrix that turns the planes' unbalances into the
// vibration measured at each plane. A mass placed in either plane changes
// both vectors, and the vibration grows with the square of the speed.
class TRotorModelo
{
public:
    using Complexo = std::complex<double>;

    struct Parametros
    {
        Complexo Desbalanceamento[2]; // grams at the trial radius, as mass at angle
        Complexo Influencia[2]
                           [2]; // [measured plane][correction plane]: units per gram at RpmNominal
        double RpmNominal = 1500;
        double Ruido = 0.02; // standard deviation of each vector component, units
        unsigned Semente = 1;
    };

    static Parametros ParametrosPadrao();
    static Complexo Polar(double modulo, double anguloGraus);

    explicit TRotorModelo(const Parametros &p = ParametrosPadrao());

    // plano 1 or 2; negative grams take mass away. Returns false for another plane.
    bool AdicionaMassa(int plano, double gramas, double anguloGraus);
    void LimpaMassas();
    Complexo DesbalanceamentoTotal(int plano) const;
    const Parametros &Params() const { return FParams; }

    TLeituraRotor LeituraSemRuido(double rpm) const;
    TLeituraRotor Leitura(double rpm); // with noise from the seeded generator

private:
    Complexo Vibracao(int plano, double rpm) const;

    Parametros FParams;
    Complexo FAdicionado[2];
    std::mt19937 FGerador;
    std::normal_distribution<double> FNormal{0.0, 1.0};
};

double NormalizaGraus(double graus);
