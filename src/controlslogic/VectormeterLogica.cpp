/*
 * Pixel-free vectormeter helpers: stepping through the fixed scale table, a truncation that stays
 * defined for NaN and huge values, the angle table and arc position, mark and ghost texts, and the
 * split of a vector over the two table directions that enclose its phase. CalculaDivisao relies on
 * the table from BuildAngles being ascending to find that pair. The colour functions convert
 * between blue-green-red integers and QColor.
 */
#include "controlslogic/VectormeterLogica.h"

#include "balance/FormataValor.h"
#include "balance/Geral.h"
#include "common/LocaleNumerico.h"

#include <cmath>
#include <limits>

float NextScaleStep(float x, float atual)
{
    // The table ascends, so the first step above x is the smallest; a NaN x matches none and keeps
    // atual.
    for (float passo : EscalasVectormeter)
        if (passo > x)
            return passo;
    return atual;
}

int IndiceDaEscala(float escala)
{
    // Exact float equality: only values taken from the table match.
    for (std::size_t i = 0; i < EscalasVectormeter.size(); ++i)
        if (EscalasVectormeter[i] == escala)
            return static_cast<int>(i);
    return -1;
}

int TruncSeguro(double x)
{
    if (std::isnan(x))
        return 0;
    constexpr double limite = 1e8; // far beyond any pixel the dial uses
    if (x > limite)
        return static_cast<int>(limite);
    if (x < -limite)
        return static_cast<int>(-limite);
    return static_cast<int>(x);
}

std::vector<int> BuildAngles(int divisions)
{
    std::vector<int> angulos;
    if (divisions <= 0)
        return angulos;
    // E.g. 7 divisions: step 51.43, angles 0, 51, 102, 154, 205, 257, 308.
    const float passo = 360.0f / static_cast<float>(divisions);
    angulos.reserve(static_cast<std::size_t>(divisions));
    for (int i = 0; i < divisions; ++i)
        angulos.push_back(static_cast<int>(static_cast<float>(i) * passo));
    return angulos;
}

float ArcOf(float phase, int divisions)
{
    // E.g. phase 90 with 8 divisions gives 2.0.
    return phase * static_cast<float>(divisions) / 360.0f;
}

namespace {

QString ComSeparador(QString s)
{
    return s.replace(u'.', SeparadorDecimal());
}

} // namespace

QString TextoMarca(double x)
{
    return FormataValor(x);
}

QString TextoFantasma(float x)
{
    // NaN and infinities give an empty text, not "nan" or "inf".
    if (!std::isfinite(x))
        return QString();
    return ComSeparador(QString::asprintf("%0.1f", static_cast<double>(x)));
}

DivisaoMassa CalculaDivisao(float amplitude, float phase, bool massDivider,
                            const std::vector<int> &angulos)
{
    DivisaoMassa d;
    const int n = static_cast<int>(angulos.size());
    d.arc = ArcOf(phase, n);
    // One mark carrying the whole amplitude at the phase.
    if (n <= 2 || !massDivider) {
        d.texto1 = TextoMarca(amplitude);
        d.marca1Angulo = TruncSeguro(phase);
        d.angle1 = d.angle2 = static_cast<float>(InteiroPar(phase));
        return d;
    }

    d.dividido = true;
    int k = 0;
    // Finds the first angle at or above phase; i1 is the one before it. A phase below every angle
    // gives i1 0; above every angle gives i1 n − 1, and the pair wraps to the first angle.
    while (k < n && !(static_cast<float>(angulos[k]) >= phase))
        ++k;
    const int i1 = k > 0 ? k - 1 : 0;
    const bool volta = i1 + 1 == n;
    const float a1 = static_cast<float>(angulos[i1]);
    const float a2 = static_cast<float>(volta ? angulos[0] : angulos[i1 + 1]);

    // Solves m1·(c1, s1) + m2·(c2, s2) = (x, y) by Cramer's rule: with angles 0, 90, 180, 270,
    // amplitude 10 at 45 gives m1 = m2 ≈ 7.07.
    const float x = amplitude * std::cos(Radianos(phase));
    const float y = amplitude * std::sin(Radianos(phase));
    const float c1 = std::cos(Radianos(a1)), s1 = std::sin(Radianos(a1));
    const float c2 = std::cos(Radianos(a2)), s2 = std::sin(Radianos(a2));
    const float det = c1 * s2 - s1 * c2;
    float m1 = 0.0f, m2 = 0.0f;
    // A zero determinant leaves both masses 0 instead of dividing by it.
    if (det != 0.0f) {
        m1 = (s2 * x - c2 * y) / det;
        m2 = (c1 * y - s1 * x) / det;
    }

    d.mass1 = m1;
    d.mass2 = m2;
    d.angle1 = static_cast<float>(InteiroPar(a1));
    d.angle2 = static_cast<float>(InteiroPar(a2));
    d.arc1 = i1;
    // When the pair wraps, arc2 wraps to 0 with its angle.
    d.arc2 = volta ? 0 : i1 + 1;
    d.marca1Angulo = static_cast<int>(a1);
    d.marca2Angulo = static_cast<int>(a2);
    d.texto1 = TextoMarca(m1);
    d.texto2 = TextoMarca(m2);
    return d;
}

QColor CorDeTColor(std::uint32_t bgr)
{
    // The low byte is red: 0x0000FF is pure red. Alpha is not kept either way.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

std::uint32_t TColorDeCor(const QColor &cor)
{
    return static_cast<std::uint32_t>(cor.red()) | (static_cast<std::uint32_t>(cor.green()) << 8) |
           (static_cast<std::uint32_t>(cor.blue()) << 16);
}
