#include "balance/IncertezaCorrecao.h"

#include "balance/FormataValor.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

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

TCovariancia Isotropica(double variancia)
{
    return {variancia, variancia, 0.0};
}

// One input vector of the correction: its readings' covariance of the mean
// and their degrees of freedom, what it carries without readings, and, per
// plane of the result, how a change of it moves that plane's W
// (dW_i = coef[i]·dz).
struct Entrada
{
    TCovariancia Leituras;
    double Graus;
    TCovariancia Fixa;
    std::array<Complexo, 2> Coeficiente;
};

// Σu² and Σu⁴/ν of one figure, for Welch–Satterthwaite.
struct Soma
{
    double Variancia = 0.0;
    double QuartaSobreGraus = 0.0;

    void Junta(double u2, double graus)
    {
        Variancia += u2;
        if (std::isfinite(graus))
            QuartaSobreGraus += u2 * u2 / graus;
    }
    void JuntaFixa(double u2) { Variancia += u2; }
    double Expandida() const
    {
        const double graus = GrausWelchSatterthwaite(Variancia, QuartaSobreGraus);
        return TStudent95(graus) * std::sqrt(Variancia);
    }
    double Fator() const
    {
        return TStudent95(GrausWelchSatterthwaite(Variancia, QuartaSobreGraus)) / FatorCobertura;
    }
};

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
    TIncertezaCorrecao saida{};
    if (resultado.Tipo != Desfecho::Publicado)
        return saida;
    const EntradasCalibracao &cal = estado.Calibracao;
    const TIncertezasCalibracao &inc = cal.Incertezas;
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
    // of A it belongs to and, being the current reading too, through V. The
    // initial residual cancels in A's columns and enters through V alone,
    // once, however many vectors it was taken off.
    std::array<Entrada, 10> entradas;
    int n = 0;
    int leituras = 0;
    const double repetibilidade = inc.Repetibilidade / 100.0;
    auto junta = [&](const std::optional<TIncertezaVetor> &c, Complexo z,
                     std::array<Complexo, 2> coef) {
        if (!c)
            return false;
        const double r = repetibilidade * std::abs(z);
        const TIncertezaVetor::TMedia media = c->MediaLeituras();
        entradas[n++] = {media.Covariancia, media.GrausLiberdade, c->Fixa + Isotropica(r * r),
                         coef};
        if (c->N > 0)
            leituras = leituras == 0 ? c->N : std::min(leituras, c->N);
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
        const auto &cov = inc.Vetores;
        const bool ok = junta(cov[V::O1], Cartesiano(cal.O1), coluna(0, soma - daCalibracao)) &&
                        junta(cov[V::O2], Cartesiano(cal.O2), coluna(1, soma - daCalibracao)) &&
                        junta(cov[V::R11], Cartesiano(cal.R11), coluna(0, -w[0])) &&
                        junta(cov[V::R21], Cartesiano(cal.R21), coluna(1, -w[0])) &&
                        junta(cov[V::R12], Cartesiano(cal.R12), coluna(0, -w[1])) &&
                        junta(cov[V::R22], Cartesiano(cal.R22), coluna(1, -w[1]));
        if (!ok)
            return saida;
        // V = −(A·W): the vector each correction answers, for its repeatability.
        const Complexo v1 =
            -(b[1][1] * w[0] - b[0][1] * w[1]) / (b[0][0] * b[1][1] - b[0][1] * b[1][0]);
        const Complexo v2 =
            -(-b[1][0] * w[0] + b[0][0] * w[1]) / (b[0][0] * b[1][1] - b[0][1] * b[1][0]);
        if (!leitura.DaCalibracao && !(junta(leitura.Plano1, v1, coluna(0, -1.0)) &&
                                       junta(leitura.Plano2, v2, coluna(1, -1.0))))
            return saida;
        const auto &ri1 = leitura.DaCalibracao ? inc.ResidualInicial[0] : leitura.Residual1;
        const auto &ri2 = leitura.DaCalibracao ? inc.ResidualInicial[1] : leitura.Residual2;
        if (ri1)
            junta(ri1, 0.0, coluna(0, 1.0));
        if (ri2)
            junta(ri2, 0.0, coluna(1, 1.0));
    } else {
        const int p = planos[0];
        const bool um = p == 0;
        const Complexo o = Cartesiano(um ? cal.O1 : cal.O2);
        const Complexo a = Cartesiano(um ? cal.R11 : cal.R22) - o;
        if (std::abs(a) == 0.0)
            return saida;
        const Complexo b = 1.0 / a;
        auto so = [&](Complexo c) {
            std::array<Complexo, 2> r{};
            r[p] = c;
            return r;
        };
        const std::optional<TIncertezaVetor> &leituraP = um ? leitura.Plano1 : leitura.Plano2;
        const bool ok = junta(inc.Vetores[um ? V::O1 : V::O2], o, so(b * (w[p] - daCalibracao))) &&
                        junta(inc.Vetores[um ? V::R11 : V::R22], a + o, so(-b * w[p])) &&
                        (leitura.DaCalibracao || junta(leituraP, -a * w[p], so(-b)));
        if (!ok)
            return saida;
        const auto &ri = leitura.DaCalibracao ? inc.ResidualInicial[p]
                         : um                 ? leitura.Residual1
                                              : leitura.Residual2;
        if (ri)
            junta(ri, 0.0, so(b));
    }

    const double desvioAngulo = Radianos(inc.DesvioAnguloProva);
    const double desvioPeso = inc.DesvioPesoProva / 100.0;
    for (int i = 0; i < quantos; ++i) {
        const int k = planos[i];
        const Complexo m = massa[k];
        const Complexo atraves = Complexo(0.0, 1.0) * m;
        TCovariancia c;
        Soma aoLongo, transversal, total;
        for (int j = 0; j < n; ++j) {
            const Entrada &e = entradas[j];
            const Complexo f = s[k] * e.Coeficiente[k];
            const TCovariancia l = Transforma(f, e.Leituras);
            const TCovariancia x = Transforma(f, e.Fixa);
            c = c + l + x;
            aoLongo.Junta(VarianciaAoLongo(l, m.real(), m.imag()), e.Graus);
            aoLongo.JuntaFixa(VarianciaAoLongo(x, m.real(), m.imag()));
            transversal.Junta(VarianciaAoLongo(l, atraves.real(), atraves.imag()), e.Graus);
            transversal.JuntaFixa(VarianciaAoLongo(x, atraves.real(), atraves.imag()));
            total.Junta(l.xx + l.yy, e.Graus);
            total.JuntaFixa(x.xx + x.yy);
        }
        // The trial mass off its angle turns the whole correction; off its
        // weight, it scales it.
        const double modulo = std::abs(m);
        const double giro = modulo * desvioAngulo;
        const double escala = modulo * desvioPeso;
        transversal.JuntaFixa(giro * giro);
        aoLongo.JuntaFixa(escala * escala);
        total.JuntaFixa(giro * giro + escala * escala);
        if (modulo > 0.0) {
            const Complexo u = m / modulo;
            const TCovariancia ao{u.real() * u.real(), u.imag() * u.imag(), u.real() * u.imag()};
            const TCovariancia cruz{u.imag() * u.imag(), u.real() * u.real(), -u.real() * u.imag()};
            c = c + (escala * escala) * ao + (giro * giro) * cruz;
        }

        TIncertezaPlano p;
        p.Conhecida = true;
        p.Leituras = leituras;
        p.Gramas = static_cast<float>(aoLongo.Expandida());
        const double graus = modulo > 0.0 ? Graus(transversal.Expandida() / modulo) : 180.0;
        p.Graus = static_cast<float>(std::min(graus, 180.0));
        const TComprimento residuo = ComprimentoNormal(c);
        p.Residuo = static_cast<float>(residuo.Media);
        p.DesvioResiduo = static_cast<float>(residuo.Desvio);
        p.ResiduoMaximo = static_cast<float>(residuo.Quantil95 * total.Fator());
        p.Larga = p.Gramas > 0.5f * static_cast<float>(modulo) || p.Graus > 30.0f;
        if (!std::isfinite(p.Gramas) || !std::isfinite(p.Graus) || !std::isfinite(p.Residuo) ||
            !std::isfinite(p.DesvioResiduo) || !std::isfinite(p.ResiduoMaximo))
            p = {};
        saida[k] = p;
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
    // A record kept without the 95 % bound (an older balancing record) gives
    // the expected residual and its deviation, as it was shown then.
    if (!(incerteza.ResiduoMaximo > 0.0f) && incerteza.DesvioResiduo > 0.0f)
        return QStringLiteral(
                   "Incerteza: ± %1 %2, ± %3°\nResíduo previsto: %4 %2 ± %5 %2 (limite %6 %2)")
            .arg(FormataValor(incerteza.Gramas * escala), unidade, QString::number(graus, 'f', 0),
                 FormataValor(incerteza.Residuo * escala),
                 FormataValor(incerteza.DesvioResiduo * escala), FormataValor(limite * escala));
    QString texto =
        QStringLiteral(
            "Incerteza: ± %1 %2, ± %3°\nResíduo previsto: %4 %2; 95 % até %5 %2 (limite %6 %2)")
            .arg(FormataValor(incerteza.Gramas * escala), unidade, QString::number(graus, 'f', 0),
                 FormataValor(incerteza.Residuo * escala),
                 FormataValor(incerteza.ResiduoMaximo * escala), FormataValor(limite * escala));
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
