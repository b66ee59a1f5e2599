#include "balance/IncertezaUmPlano.h"

#include "balance/IncertezaPropagacao.h"

TIncertezaCorrecao IncertezaUmPlano(const EstadoInfluencia &estado,
                                    const ResultadoCorrecao &resultado,
                                    const EntradasCalibracao &agora,
                                    const TLeituraCorrigida &leitura)
{
    using Complexo = TPropagacaoIncerteza::Complexo;
    using V = TIncertezasCalibracao;
    TIncertezaCorrecao saida{};
    const EntradasCalibracao &cal = estado.Calibracao;
    const TIncertezasCalibracao &inc = cal.Incertezas;

    // s: the trial mass at the calibration's trial angle, the unit W is counted in.
    const int p = agora.Mancal == 2 ? 1 : 0;
    const bool um = p == 0;
    const float peso = um ? agora.Peso1 : agora.Peso2;
    const Complexo s = std::polar(double(peso), Radianos(estado.AnguloProva));
    const std::optional<TCorrecaoPublicada> correcao = CorrecaoPublicada(resultado, p, s);
    if (!correcao)
        return saida;
    const Complexo w = correcao->W;

    // dW = −B·(dV + W·dA) with A = R − O, B = 1/A: O moves W through A and,
    // at calibration finish (V is then O), through V too.
    const Complexo o = TPropagacaoIncerteza::Cartesiano(um ? cal.O1 : cal.O2);
    const Complexo a = TPropagacaoIncerteza::Cartesiano(um ? cal.R11 : cal.R22) - o;
    if (std::abs(a) == 0.0)
        return saida;
    const Complexo b = 1.0 / a;
    auto so = [&](Complexo c) {
        TPropagacaoIncerteza::TCoeficientes r{};
        r[p] = c;
        return r;
    };
    const double daCalibracao = leitura.DaCalibracao ? 1.0 : 0.0;
    TPropagacaoIncerteza entradas(inc);
    const std::optional<TIncertezaVetor> &leituraP = um ? leitura.Plano1 : leitura.Plano2;
    const bool ok =
        entradas.Junta(inc.Vetores[um ? V::O1 : V::O2], o, so(b * (w - daCalibracao))) &&
        entradas.Junta(inc.Vetores[um ? V::R11 : V::R22], a + o, so(-b * w)) &&
        (leitura.DaCalibracao || entradas.Junta(leituraP, -a * w, so(-b)));
    if (!ok)
        return saida;
    // The initial residual cancels in A and enters through V once.
    const auto &ri = leitura.DaCalibracao ? inc.ResidualInicial[p]
                     : um                 ? leitura.Residual1
                                          : leitura.Residual2;
    if (ri)
        entradas.Junta(ri, 0.0, so(b));

    saida[p] = entradas.Plano(p, s, correcao->Massa);
    return saida;
}
