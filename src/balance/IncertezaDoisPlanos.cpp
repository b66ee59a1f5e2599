#include "balance/IncertezaDoisPlanos.h"

#include "balance/IncertezaPropagacao.h"

namespace {

using Complexo = TPropagacaoIncerteza::Complexo;

Complexo DoEstado(TComplexo c)
{
    return {c.Re, c.Im};
}

} // namespace

TIncertezaCorrecao IncertezaDoisPlanos(const EstadoInfluencia &estado,
                                       const ResultadoCorrecao &resultado,
                                       const EntradasCalibracao &agora,
                                       const TLeituraCorrigida &leitura)
{
    using V = TIncertezasCalibracao;
    TIncertezaCorrecao saida{};
    const EntradasCalibracao &cal = estado.Calibracao;
    const TIncertezasCalibracao &inc = cal.Incertezas;

    // s_k: the trial mass k at its angle, the unit W_k is counted in.
    const std::array<Complexo, 2> s = {std::polar(double(agora.Peso1), Radianos(agora.Angulo1)),
                                       std::polar(double(agora.Peso2), Radianos(agora.Angulo2))};
    std::array<TCorrecaoPublicada, 2> correcao;
    for (int k = 0; k < 2; ++k) {
        const std::optional<TCorrecaoPublicada> c = CorrecaoPublicada(resultado, k, s[k]);
        if (!c)
            return saida;
        correcao[k] = *c;
    }
    const std::array<Complexo, 2> w = {correcao[0].W, correcao[1].W};

    // dW = -B·(dA·W + dV): a measured vector moves W through the column(s)
    // of A it belongs to and, being the current reading too, through V. The
    // initial residual cancels in A's columns and enters through V alone,
    // once, however many vectors it was taken off.
    const Complexo b[2][2] = {{DoEstado(estado.B11), DoEstado(estado.B12)},
                              {DoEstado(estado.B21), DoEstado(estado.B22)}};
    const Complexo soma = w[0] + w[1];
    auto coluna = [&](int j, Complexo f) {
        return TPropagacaoIncerteza::TCoeficientes{b[0][j] * f, b[1][j] * f};
    };
    const auto cartesiano = &TPropagacaoIncerteza::Cartesiano;
    const double daCalibracao = leitura.DaCalibracao ? 1.0 : 0.0;
    TPropagacaoIncerteza entradas(inc);
    const auto &cov = inc.Vetores;
    const bool ok =
        entradas.Junta(cov[V::O1], cartesiano(cal.O1), coluna(0, soma - daCalibracao)) &&
        entradas.Junta(cov[V::O2], cartesiano(cal.O2), coluna(1, soma - daCalibracao)) &&
        entradas.Junta(cov[V::R11], cartesiano(cal.R11), coluna(0, -w[0])) &&
        entradas.Junta(cov[V::R21], cartesiano(cal.R21), coluna(1, -w[0])) &&
        entradas.Junta(cov[V::R12], cartesiano(cal.R12), coluna(0, -w[1])) &&
        entradas.Junta(cov[V::R22], cartesiano(cal.R22), coluna(1, -w[1]));
    if (!ok)
        return saida;
    // V = −(A·W): the vector each correction answers, for its repeatability.
    const Complexo v1 =
        -(b[1][1] * w[0] - b[0][1] * w[1]) / (b[0][0] * b[1][1] - b[0][1] * b[1][0]);
    const Complexo v2 =
        -(-b[1][0] * w[0] + b[0][0] * w[1]) / (b[0][0] * b[1][1] - b[0][1] * b[1][0]);
    if (!leitura.DaCalibracao && !(entradas.Junta(leitura.Plano1, v1, coluna(0, -1.0)) &&
                                   entradas.Junta(leitura.Plano2, v2, coluna(1, -1.0))))
        return saida;
    const auto &ri1 = leitura.DaCalibracao ? inc.ResidualInicial[0] : leitura.Residual1;
    const auto &ri2 = leitura.DaCalibracao ? inc.ResidualInicial[1] : leitura.Residual2;
    if (ri1)
        entradas.Junta(ri1, 0.0, coluna(0, 1.0));
    if (ri2)
        entradas.Junta(ri2, 0.0, coluna(1, 1.0));

    for (int k = 0; k < 2; ++k)
        saida[k] = entradas.Plano(k, s[k], correcao[k].Massa);
    return saida;
}
