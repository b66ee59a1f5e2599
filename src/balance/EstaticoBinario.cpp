/*
 * Splits a two-plane correction into a static part, half the sum of the planes' unbalances, and a
 * couple part, half their difference. Each plane's mass times radius at its angle becomes a
 * complex unbalance. Both parts are turned back into masses by dividing by each plane's own
 * radius. The text function turns angles half a turn for removal and merges equal mass texts into
 * one phrase.
 */
#include "balance/EstaticoBinario.h"

#include "balance/FormataValor.h"
#include "balance/Geral.h"

#include <cmath>
#include <complex>

namespace {

using Complexo = std::complex<double>;

bool Valida(const TCorrecaoPlano &p)
{
    // The radius divides both parts later, so it must be finite and above 0; NaN fails every test.
    return std::isfinite(p.Massa) && std::isfinite(p.Angulo) && std::isfinite(p.Raio) &&
           p.Raio > 0.0;
}

// Unbalance in g·mm (or mg·mm) as a complex number.
Complexo Desbalanceamento(const TCorrecaoPlano &p)
{
    return std::polar(p.Massa * p.Raio, Radianos(p.Angulo));
}

double AnguloDe(Complexo z)
{
    return AnguloEmUmaVolta(Graus(std::arg(z)));
}

QString Massa(double m, bool miligramas)
{
    return FormataValor(m) + (miligramas ? QStringLiteral(" mg") : QStringLiteral(" g"));
}

} // namespace

std::optional<TEstaticoBinario> DecompoeEstaticoBinario(const TCorrecaoPlano &plano1,
                                                        const TCorrecaoPlano &plano2)
{
    if (!Valida(plano1) || !Valida(plano2))
        return std::nullopt;
    const Complexo u1 = Desbalanceamento(plano1);
    const Complexo u2 = Desbalanceamento(plano2);
    // A part that is only rounding noise of the other (a pure static or a
    // pure couple) has no angle worth telling.
    const double escala = std::abs(u1) + std::abs(u2);
    // For example, 200 g·mm at 0° against 200 g·mm at 180° leaves a static sum that is only
    // rounding; it is cleared to zero, which gives it angle 0.
    auto limpa = [escala](Complexo z) { return std::abs(z) <= 1e-12 * escala ? Complexo{} : z; };
    // Example: 10 g at r = 100 at 0° in plane 1 and 10 g at r = 100 at 90° in plane 2 give u1 =
    // 1000 and u2 = 1000i. The static part is 500 + 500i, 707.1 g·mm at 45°, so 7.07 g per plane.
    // The couple is 500 − 500i, at 315° in plane 1 and 135° in plane 2.
    const Complexo s = limpa((u1 + u2) / 2.0);
    const Complexo c = limpa((u1 - u2) / 2.0);
    TEstaticoBinario d;
    // The same g·mm gives different masses in planes with different radii.
    d.Estatico[0] = std::abs(s) / plano1.Raio;
    d.Estatico[1] = std::abs(s) / plano2.Raio;
    d.AnguloEstatico = AnguloDe(s);
    d.Binario[0] = std::abs(c) / plano1.Raio;
    d.Binario[1] = std::abs(c) / plano2.Raio;
    d.AnguloBinario[0] = AnguloDe(c);
    // The couple acts in opposite directions in the two planes, so plane 2's angle is always half
    // a turn from plane 1's.
    d.AnguloBinario[1] = AnguloDe(-c);
    return d;
}

TTextoEstaticoBinario TextoEstaticoBinario(const TEstaticoBinario &d, bool miligramas, bool remover)
{
    // Removing mass means acting opposite to where it would be added, hence the extra 180°.
    const double giro = remover ? 180.0 : 0.0;
    const QString acao = remover ? QStringLiteral("remover ") : QString();
    const QString grausS = GrausInteiros(d.AnguloEstatico + giro);
    const QString grausC1 = GrausInteiros(d.AnguloBinario[0] + giro);
    const QString grausC2 = GrausInteiros(d.AnguloBinario[1] + giro);
    const QString s1 = Massa(d.Estatico[0], miligramas);
    const QString s2 = Massa(d.Estatico[1], miligramas);
    const QString c1 = Massa(d.Binario[0], miligramas);
    const QString c2 = Massa(d.Binario[1], miligramas);

    TTextoEstaticoBinario t;
    // Equal radii give one mass for both planes, said once.
    if (s1 == s2)
        t.Estatico =
            QStringLiteral("Estático: %1%2 a %3 graus (nos dois planos)").arg(acao, s1, grausS);
    else
        t.Estatico = QStringLiteral("Estático: %1%2 no plano 1 e %3 no plano 2, a %4 graus")
                         .arg(acao, s1, s2, grausS);
    if (c1 == c2)
        t.Binario = QStringLiteral("Binário: %1%2 a %3 graus no plano 1, a %4 graus no plano 2")
                        .arg(acao, c1, grausC1, grausC2);
    else
        t.Binario = QStringLiteral("Binário: %1%2 a %3 graus no plano 1, %4 a %5 graus no plano 2")
                        .arg(acao, c1, grausC1, c2, grausC2);
    return t;
}
