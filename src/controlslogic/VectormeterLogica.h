#pragma once

// Numbers of the vectormeter that do not depend on pixels: rounding,
// angle table, scale steps, mark texts and the split of a correction over
// the two weight positions that enclose its angle.

#include <QColor>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

enum class TUnitType
{
    utAngle,
    utArc
};

// The 26 full-scale amplitudes the scale moves through; TrackScale has one
// position per step.
inline constexpr std::array<float, 26> EscalasVectormeter = {
    0.005f, 0.01f,   0.02f,   0.05f,   0.1f,     0.2f,     0.5f,     1.f,      2.f,
    5.f,    10.f,    20.f,    50.f,    100.f,    200.f,    500.f,    1000.f,   2000.f,
    5000.f, 10000.f, 20000.f, 50000.f, 100000.f, 200000.f, 500000.f, 1000000.f};

// Smallest step strictly above x; x of 1000000 or more keeps `atual`.
float NextScaleStep(float x, float atual);

// Index of the step equal to `escala`, or -1 when it is not a step.
int IndiceDaEscala(float escala);

// Truncation toward zero that stays defined for NaN and huge values.
int TruncSeguro(double x);

// Angle of each weight position: i x (360 / divisions) truncated.
std::vector<int> BuildAngles(int divisions);

// Position of an angle along the circle in position units.
float ArcOf(float phase, int divisions);

// Adaptive text of a mark value: one decimal for exactly 0, four up to
// 0.001, three up to 0.01, two up to 100, none above; locale separator.
QString TextoMarca(double x);

// Ghost label: one decimal, locale separator.
QString TextoFantasma(float x);

// Where the marks go and what the host reads back.
struct DivisaoMassa
{
    bool dividido = false; // two marks shown
    float mass1 = 0, mass2 = 0;
    float angle1 = 0, angle2 = 0; // whole degrees
    float arc = 0;
    int arc1 = 0, arc2 = 0;
    int marca1Angulo = 0, marca2Angulo = 0; // angles the marks are placed at
    QString texto1, texto2;
};

// Splits Amplitude at Phase over the two table angles that enclose it
// (when `massDivider` is on and there are more than two positions).
DivisaoMassa CalculaDivisao(float amplitude, float phase, bool massDivider,
                            const std::vector<int> &angulos);

// Colours are kept by the host's files as blue-green-red integers.
QColor CorDeTColor(std::uint32_t bgr);
std::uint32_t TColorDeCor(const QColor &cor);
