/*
 * Decides what a balancing record read back can conclude: a pass/fail verdict for each plane and
 * for the rotor, the rotor's ISO grade, the ISO class as a number, and warnings for the reader.
 * VereditoPlano is the base check. VereditoRotor and AvisosRegistro run it over each plane for
 * which PlanoEmUso holds, so any plane that blocks the rotor's verdict also appears among the
 * warnings with its reason.
 */
#include "reports/VereditoRegistro.h"

#include "balance/CompareNorma.h"
#include "balance/ISO1940.h"
#include "common/ArquivoTexto.h"
#include "reports/ArquivoDados.h"
#include "reports/TextoIni.h"
#include "reports/ValoresIniciaisFinais.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool Residuo(float x)
{
    // NaN and infinity fail the finite test, and a negative residual fails the second one.
    return std::isfinite(x) && x >= 0.0f;
}

// What the rotor's grade needs beside the residuals.
bool TemDadosDoRotor(const TRelatorio &r)
{
    return r.PesoRotor > 0.0f && r.RPMTrabalho > 0.0f;
}

// Mass and g·mm of a plane are written from one value each; their ratios to
// the limit differ only by the rounding of the written texts (three
// significant digits), never by more than a few percent.
bool Concordam(float razaoMassa, float razaoGmm)
{
    // Tolerance is 3% of the larger ratio plus 0.01. For example, 0.50 against 0.51 differs by
    // 0.01, within 0.0253, so they agree. But 0.50 against 0.60 differs by 0.10, over 0.028, so
    // they do not.
    return std::abs(razaoMassa - razaoGmm) <= 0.03f * std::max(razaoMassa, razaoGmm) + 0.01f;
}

} // namespace

TVereditoPlano VereditoPlano(const TRelatorio &r, int p)
{
    const float final = r.Gramas.Final[p], ideal = r.Gramas.Ideal[p];
    const float gmmFinal = r.gmm.Final[p], gmmIdeal = r.gmm.Ideal[p];
    // The checks run in order, so the reason given is the first failure: the result itself, then
    // the limit, then whether mass and g·mm agree. An infinite gmmFinal passes this check and is
    // caught by the third one.
    if (!Residuo(final) || std::isnan(gmmFinal) || gmmFinal < 0.0f)
        return {TVeredito::Nenhum, QStringLiteral("sem resultado válido")};
    if (!(ideal > 0.0f) || !std::isfinite(ideal) || std::isnan(gmmIdeal))
        return {TVeredito::Nenhum, QStringLiteral("sem residual permissível")};
    // When gmmIdeal is zero the ratio can't be formed, and the agreement test is skipped.
    if (!std::isfinite(gmmFinal) || !std::isfinite(gmmIdeal) ||
        (gmmIdeal > 0.0f && !Concordam(final / ideal, gmmFinal / gmmIdeal)))
        return {TVeredito::Nenhum, QStringLiteral("massa e g·mm do registro não concordam")};
    return {PlanoAprovado(final, ideal) ? TVeredito::Aprovado : TVeredito::Reprovado, {}};
}

TVeredito VereditoRotor(const TRelatorio &r)
{
    bool aprovado = true;
    for (int p = 1; p <= 2; ++p) {
        if (!PlanoEmUso(r, p))
            continue;
        // The rotor returns "no verdict" at the first plane in use without one. Otherwise a single
        // failing plane makes it Reprovado.
        const TVeredito v = VereditoPlano(r, p).Veredito;
        if (v == TVeredito::Nenhum)
            return v;
        aprovado = aprovado && v == TVeredito::Aprovado;
    }
    return aprovado ? TVeredito::Aprovado : TVeredito::Reprovado;
}

QString TextoVeredito(TVeredito v)
{
    switch (v) {
    case TVeredito::Aprovado:
        return QStringLiteral("Aprovado");
    case TVeredito::Reprovado:
        return QStringLiteral("Reprovado");
    case TVeredito::Nenhum:
        break;
    }
    // Nenhum, and any value the switch doesn't list, reads "—".
    return QStringLiteral("—");
}

float GrauRotor(const TRelatorio &r)
{
    const float nada = std::numeric_limits<float>::quiet_NaN();
    if (!TemDadosDoRotor(r))
        return nada;
    // A plane not in use contributes zero unbalance to the rotor calculation.
    float gmm[2] = {0.0f, 0.0f};
    for (int p = 1; p <= 2; ++p) {
        if (!PlanoEmUso(r, p))
            continue;
        if (!Residuo(r.gmm.Final[p]))
            return nada;
        gmm[p - 1] = r.gmm.Final[p];
    }
    TISO1940 iso;
    iso.setPeso(r.PesoRotor);
    iso.setRPM(r.RPMTrabalho);
    const float g = iso.CalcularISORotor(gmm[0], gmm[1]);
    // In a milligram record the grade from TISO1940 is divided by 1000.
    return r.Miligramas ? g / 1000.0f : g;
}

std::optional<float> ClasseISO(const TRelatorio &r)
{
    const auto g = LeNumeroFloat(r.ClasseISOG);
    // Infinity, NaN, zero and negatives all give no class, even when the text parses.
    if (!g || !std::isfinite(*g) || !(*g > 0.0f))
        return std::nullopt;
    return g;
}

QStringList AvisosRegistro(const TRelatorio &r)
{
    QStringList avisos;
    if (const QStringList sem = ValoresSemResultado(r); !sem.isEmpty())
        avisos.append(QStringLiteral("O registro tem valores sem resultado válido (%1): saem "
                                     "como \"—\".")
                          .arg(NomesResumidos(sem, 6)));
    for (int p = 1; p <= 2; ++p) {
        if (!PlanoEmUso(r, p))
            continue;
        const TVereditoPlano v = VereditoPlano(r, p);
        if (v.Veredito == TVeredito::Nenhum)
            avisos.append(QStringLiteral("Plano %1 sem veredito: %2.").arg(p).arg(v.Motivo));
    }
    if (!TemDadosDoRotor(r))
        avisos.append(QStringLiteral("O registro não tem peso do rotor e rotação de trabalho "
                                     "válidos: o grau ISO G do rotor sai como \"—\"."));
    // An empty class field is simply not set and gives no warning. The quoted text is cut to 40
    // characters so a long entry can't flood the warning.
    if (!r.ClasseISOG.isEmpty() && !ClasseISO(r))
        avisos.append(QStringLiteral("A classe ISO G \"%1\" do registro não é um número "
                                     "positivo: o objetivo sai como \"—\".")
                          .arg(r.ClasseISOG.left(40)));
    return avisos;
}
