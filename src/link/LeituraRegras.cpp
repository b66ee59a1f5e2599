/*
 * Pure rules for the reading screens. It classifies a rotation against the reference within ±10%,
 * gives the text for each class, replaces that text with a hint when there is no reference, and
 * computes the squared speed ratio used as the compensation factor. It also builds the average and
 * missing-k0 texts, and ExplicacaoStatus recognises the latter by its prefix.
 */
#include "link/LeituraRegras.h"

#include <algorithm>
#include <cmath>
#include <limits>

FaixaRotacao ClassificaRotacao(float rotacao, float rpmRef)
{
    // Example with rpmRef 1000: Dentro for 900 ≤ v < 1100 and Abaixo below 900. Exactly 1100 fails
    // every test and gives Limite, as does a NaN.
    const long double v = rotacao;
    const long double r = rpmRef;
    const long double baixo = 0.9L * r;
    const long double alto = 1.1L * r;
    if (baixo <= v && v < alto)
        return FaixaRotacao::Dentro;
    if (v < baixo)
        return FaixaRotacao::Abaixo;
    if (v > alto)
        return FaixaRotacao::Acima;
    return FaixaRotacao::Limite;
}

QString TextoFaixaRotacao(FaixaRotacao faixa)
{
    switch (faixa) {
    case FaixaRotacao::Dentro:
        return QStringLiteral("Rotação OK");
    case FaixaRotacao::Abaixo:
        return QStringLiteral("Rotação abaixo da Referência");
    case FaixaRotacao::Acima:
        return QStringLiteral("Rotação acima da Referência");
    case FaixaRotacao::Limite:
        break;
    }
    // Limite has no text.
    return {};
}

QString StatusCalibracao(const QString &texto, float rpmRef, TPaginaCalibra paginaReferencia,
                         TPaginaCalibra pagina)
{
    // With rpmRef 0 any turning rotor reads as above the reference, so only that case gets the
    // hint; every other text passes unchanged.
    if (rpmRef > 0.0f || texto != TextoFaixaRotacao(FaixaRotacao::Acima))
        return texto;
    if (pagina == paginaReferencia)
        return QStringLiteral("Sem rotação de referência: a leitura desta página a define");
    return QStringLiteral("Sem rotação de referência: leia antes a página \"%1\"")
        .arg(paginaReferencia == TPaginaCalibra::ResidualInicial
                 ? QStringLiteral("Residual Inicial")
                 : QStringLiteral("Sem Massa"));
}

std::optional<long double> FatorCompensacao(float rpmRef, float rotacao)
{
    // A zero rotation gives no factor instead of a division by zero. Example: rpmRef 1200, rotacao
    // 600 gives (1200/600)² = 4.
    if (rotacao == 0.0f)
        return std::nullopt;
    const long double q = static_cast<long double>(rpmRef) / static_cast<long double>(rotacao);
    return q * q;
}

QString TextoMedia(int contagem, int medias)
{
    return QStringLiteral("Media %1/%2").arg(contagem).arg(medias);
}

namespace {
constexpr QLatin1String kPrefixoSemK0("Sem k0");
} // namespace

QString TextoSemK0(int n)
{
    // Example: TextoSemK0(3) gives "Sem k0 (3)".
    return QStringLiteral("%1 (%2)").arg(kPrefixoSemK0).arg(n);
}

QString ExplicacaoStatus(const QString &status)
{
    // Any status built by TextoSemK0 starts with this prefix, whatever its count.
    if (!status.startsWith(kPrefixoSemK0))
        return {};
    return QStringLiteral("A interface não mandou rotação nos últimos 4 segundos: rotor parado, "
                          "ou o sensor de referência sem sinal");
}

QString TextoMediaOciosa()
{
    return QStringLiteral("Média:");
}
