#include "balance/IncertezaCorrecao.h"

#include "balance/FormataValor.h"
#include "balance/IncertezaDoisPlanos.h"
#include "balance/IncertezaUmPlano.h"

#include <algorithm>
#include <cmath>
#include <numbers>

TComprimento ComprimentoNormal(const TCovariancia &c)
{
    const double meio = (c.xx + c.yy) / 2.0;
    const double raio = std::sqrt((c.xx - c.yy) * (c.xx - c.yy) / 4.0 + c.xy * c.xy);
    const double l1 = meio + raio;
    const double l2 = std::max(meio - raio, 0.0);
    if (!(l1 > 0.0))
        return {};
    // E|v| = sqrt(2·l1/pi)·E(k), k² = 1 - l2/l1 (complete elliptic integral
    // of the second kind); isotropic: sqrt(pi·l/2), one axis: sqrt(2·l1/pi).
    const double k = std::sqrt(std::clamp(1.0 - l2 / l1, 0.0, 1.0));
    const double media = std::sqrt(2.0 * l1 / std::numbers::pi) * std::comp_ellint_2(k);
    // |v|² = l1·z1² + l2·z2² as g·χ²(h) with the same mean and variance;
    // h runs from 1 (one axis) to 2 (isotropic), and the χ² quantile is
    // taken linearly between its values there (3,841 and 5,991): within
    // 1 % of the exact quantile.
    const double soma2 = l1 * l1 + l2 * l2;
    const double g = soma2 / (l1 + l2);
    const double h = (l1 + l2) * (l1 + l2) / soma2;
    const double quantil = std::sqrt(g * (3.841 + (h - 1.0) * (5.991 - 3.841)));
    return {media, std::sqrt(std::max(0.0, l1 + l2 - media * media)), quantil};
}

TIncertezaCorrecao IncertezaCorrecao(const EstadoInfluencia &estado,
                                     const ResultadoCorrecao &resultado,
                                     const EntradasCalibracao &agora,
                                     const TLeituraCorrigida &leitura)
{
    return agora.Modo == ModoPlanos::DoisPlanos
               ? IncertezaDoisPlanos(estado, resultado, agora, leitura)
               : IncertezaUmPlano(estado, resultado, agora, leitura);
}

int GrausIncerteza(const TIncertezaPlano &incerteza)
{
    const double graus = std::ceil(double(incerteza.Graus) - 1e-6);
    return std::isfinite(graus) ? int(std::clamp(graus, 1.0, 180.0)) : 180;
}

QString TextoIncerteza(const TIncertezaPlano &incerteza, float escala, float limite,
                       bool miligramas)
{
    if (!incerteza.Conhecida)
        return QStringLiteral("incerteza desconhecida");
    const QString unidade = miligramas ? QStringLiteral("mg") : QStringLiteral("g");
    const int graus = GrausIncerteza(incerteza);
    // The limit beside the residual only when there is one to compare with.
    const float limiteMostrado = limite * escala;
    const QString comLimite =
        std::isfinite(limiteMostrado) && limiteMostrado > 0.0f
            ? QStringLiteral(" (limite %1 %2)").arg(FormataValor(limiteMostrado), unidade)
            : QString();
    const QString primeira = QStringLiteral("Incerteza: ± %1 %2, ± %3°\n")
                                 .arg(FormataValor(incerteza.Gramas * escala), unidade)
                                 .arg(graus);
    // A record kept without the 95 % bound (an older balancing record) gives
    // the expected residual and its deviation, as it was shown then.
    if (!(incerteza.ResiduoMaximo > 0.0f) && incerteza.DesvioResiduo > 0.0f)
        return primeira +
               QStringLiteral("Resíduo previsto: %1 %2 ± %3 %2")
                   .arg(FormataValor(incerteza.Residuo * escala), unidade,
                        FormataValor(incerteza.DesvioResiduo * escala)) +
               comLimite;
    QString texto = primeira +
                    QStringLiteral("Resíduo previsto: %1 %2; 95 % até %3 %2")
                        .arg(FormataValor(incerteza.Residuo * escala), unidade,
                             FormataValor(incerteza.ResiduoMaximo * escala)) +
                    comLimite;
    // Wide only matters when it hides whether the plane will pass.
    if (incerteza.Larga && incerteza.ResiduoMaximo > limite) {
        if (incerteza.Leituras > 0 && incerteza.Leituras < LeiturasRecomendadas)
            texto += QStringLiteral("\nIncerteza grande: use %1 ou mais leituras por média")
                         .arg(LeiturasRecomendadas);
        else
            texto += QStringLiteral(
                "\nIncerteza grande: use mais leituras por média ou um peso de prova maior");
    }
    return texto;
}
