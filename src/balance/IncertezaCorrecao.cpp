#include "balance/IncertezaCorrecao.h"

#include "balance/FormataValor.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace {

using Complexo = std::complex<double>;
using V = TIncertezasCalibracao;

Complexo Cartesiano(TVetor v)
{
    return std::polar(double(v.Amp), Radianos(v.Fase));
}

Complexo DoEstado(TComplexo c)
{
    return {c.Re, c.Im};
}

// Covariance of c·z for a complex-linear change z of covariance `s`:
// R·S·Rᵀ with R = [[a, -b], [b, a]], c = a + ib.
TCovariancia Transforma(Complexo c, const TCovariancia &s)
{
    const double a = c.real();
    const double b = c.imag();
    return {a * a * s.xx - 2 * a * b * s.xy + b * b * s.yy,
            b * b * s.xx + 2 * a * b * s.xy + a * a * s.yy,
            a * b * (s.xx - s.yy) + (a * a - b * b) * s.xy};
}

// One input vector of the correction: its covariance and, per plane of the
// result, how a change of it moves that plane's W (dW_i = coef[i]·dz).
struct Entrada
{
    TCovariancia Covariancia;
    std::array<Complexo, 2> Coeficiente;
};

TIncertezaPlano Plano(Complexo massa, const TCovariancia &c)
{
    TIncertezaPlano p;
    p.Conhecida = true;
    const double modulo = std::abs(massa);
    const double ao = std::sqrt(VarianciaAoLongo(c, massa.real(), massa.imag()));
    const double atraves = std::sqrt(VarianciaAoLongo(c, -massa.imag(), massa.real()));
    p.Gramas = static_cast<float>(FatorCobertura * ao);
    const double graus = modulo > 0.0 ? Graus(FatorCobertura * atraves / modulo) : 180.0;
    p.Graus = static_cast<float>(std::min(graus, 180.0));
    const TComprimento residuo = ComprimentoNormal(c);
    p.Residuo = static_cast<float>(residuo.Media);
    p.DesvioResiduo = static_cast<float>(residuo.Desvio);
    if (!std::isfinite(p.Gramas) || !std::isfinite(p.Graus) || !std::isfinite(p.Residuo) ||
        !std::isfinite(p.DesvioResiduo))
        return {};
    return p;
}

} // namespace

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
    return {media, std::sqrt(std::max(0.0, l1 + l2 - media * media))};
}

TIncertezaCorrecao IncertezaCorrecao(const EstadoInfluencia &estado,
                                     const ResultadoCorrecao &resultado,
                                     const EntradasCalibracao &agora,
                                     const TLeituraCorrigida &leitura)
{
    TIncertezaCorrecao saida{};
    if (resultado.Tipo != Desfecho::Publicado)
        return saida;
    const EntradasCalibracao &cal = estado.Calibracao;
    const auto &cov = cal.Incertezas.Vetores;
    const bool dois = agora.Modo == ModoPlanos::DoisPlanos;

    // s_k: the trial mass k at its angle, the unit W_k is counted in.
    std::array<Complexo, 2> s;
    std::array<int, 2> planos{};
    int quantos = 0;
    if (dois) {
        s = {std::polar(double(agora.Peso1), Radianos(agora.Angulo1)),
             std::polar(double(agora.Peso2), Radianos(agora.Angulo2))};
        planos = {0, 1};
        quantos = 2;
    } else {
        const int p = agora.Mancal == 2 ? 1 : 0;
        const float peso = p == 0 ? agora.Peso1 : agora.Peso2;
        s[p] = std::polar(double(peso), Radianos(estado.AnguloProva));
        planos[0] = p;
        quantos = 1;
    }
    std::array<Complexo, 2> massa{}, w{};
    for (int i = 0; i < quantos; ++i) {
        const int k = planos[i];
        const PublicacaoPlano &pub = resultado.Planos[k];
        if (!pub.AmplitudePublicada || pub.Invalido || std::abs(s[k]) == 0.0)
            return saida;
        massa[k] = std::polar(double(pub.Gramas), Radianos(pub.Angulo));
        w[k] = massa[k] / s[k];
    }

    // dW = -B·(dA·W + dV): a measured vector moves W through the column(s)
    // of A it belongs to and, being the current reading too, through V.
    std::vector<Entrada> entradas;
    auto junta = [&](const std::optional<TCovariancia> &c, std::array<Complexo, 2> coef) {
        if (!c)
            return false;
        entradas.push_back({*c, coef});
        return true;
    };
    const double daCalibracao = leitura.DaCalibracao ? 1.0 : 0.0;
    if (dois) {
        const Complexo b[2][2] = {{DoEstado(estado.B11), DoEstado(estado.B12)},
                                  {DoEstado(estado.B21), DoEstado(estado.B22)}};
        const Complexo soma = w[0] + w[1];
        auto coluna = [&](int j, Complexo f) {
            return std::array<Complexo, 2>{b[0][j] * f, b[1][j] * f};
        };
        const bool ok =
            junta(cov[V::O1], coluna(0, soma - daCalibracao)) &&
            junta(cov[V::O2], coluna(1, soma - daCalibracao)) &&
            junta(cov[V::R11], coluna(0, -w[0])) && junta(cov[V::R21], coluna(1, -w[0])) &&
            junta(cov[V::R12], coluna(0, -w[1])) && junta(cov[V::R22], coluna(1, -w[1])) &&
            (leitura.DaCalibracao ||
             (junta(leitura.Plano1, coluna(0, -1.0)) && junta(leitura.Plano2, coluna(1, -1.0))));
        if (!ok)
            return saida;
    } else {
        const int p = planos[0];
        const bool um = p == 0;
        const Complexo a = Cartesiano(um ? cal.R11 : cal.R22) - Cartesiano(um ? cal.O1 : cal.O2);
        if (std::abs(a) == 0.0)
            return saida;
        const Complexo b = 1.0 / a;
        auto so = [&](Complexo c) {
            std::array<Complexo, 2> r{};
            r[p] = c;
            return r;
        };
        const std::optional<TCovariancia> &leituraP = um ? leitura.Plano1 : leitura.Plano2;
        const bool ok = junta(cov[um ? V::O1 : V::O2], so(b * (w[p] - daCalibracao))) &&
                        junta(cov[um ? V::R11 : V::R22], so(-b * w[p])) &&
                        (leitura.DaCalibracao || junta(leituraP, so(-b)));
        if (!ok)
            return saida;
    }

    const double desvioAngulo = Radianos(cal.Incertezas.DesvioAnguloProva);
    for (int i = 0; i < quantos; ++i) {
        const int k = planos[i];
        TCovariancia c;
        for (const Entrada &e : entradas)
            c = c + Transforma(s[k] * e.Coeficiente[k], e.Covariancia);
        // The trial mass placed off its angle turns the whole correction.
        const Complexo giro = Complexo(0.0, 1.0) * massa[k] * desvioAngulo;
        c = c + TCovariancia{giro.real() * giro.real(), giro.imag() * giro.imag(),
                             giro.real() * giro.imag()};
        saida[k] = Plano(massa[k], c);
    }
    return saida;
}

QString TextoIncerteza(const TIncertezaPlano &incerteza, float escala, float limite,
                       bool miligramas)
{
    if (!incerteza.Conhecida)
        return QStringLiteral("incerteza desconhecida");
    const QString unidade = miligramas ? QStringLiteral("mg") : QStringLiteral("g");
    const double graus = std::max(1.0, std::ceil(double(incerteza.Graus) - 1e-6));
    return QStringLiteral(
               "Incerteza: ± %1 %2, ± %3°\nResíduo previsto: %4 %2 ± %5 %2 (limite %6 %2)")
        .arg(FormataValor(incerteza.Gramas * escala), unidade, QString::number(graus, 'f', 0),
             FormataValor(incerteza.Residuo * escala),
             FormataValor(incerteza.DesvioResiduo * escala), FormataValor(limite * escala));
}
