#include "balance/SolucaoCalibracao.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace {

using Complexo = std::complex<double>;

Complexo Cartesiano(TVetor v)
{
    return std::polar(double(v.Amp), Radianos(v.Fase));
}

bool Finitos(std::initializer_list<TVetor> vetores)
{
    for (const TVetor &v : vetores)
        if (!std::isfinite(v.Amp) || !std::isfinite(v.Fase))
            return false;
    return true;
}

// The change a trial run made (over the planes in use) against the size of
// the readings it came from.
bool SemEfeito(double efeito, double antes, double depois)
{
    return !(efeito > EfeitoMinimoRelativo * std::max(antes, depois));
}

QString TextoEfeitoNoErro(int plano)
{
    return QStringLiteral(
               "A corrida com peso de prova no plano %1 não mudou a vibração mais do que "
               "o erro das leituras: não é possível calcular a correção.\n"
               "Confira se o peso de prova estava no plano %1; se estava, use um peso "
               "de prova maior. Meça essa corrida de novo.")
        .arg(plano);
}

QString TextoSemEfeito(int plano)
{
    return QStringLiteral("A corrida com peso de prova no plano %1 não mudou a vibração: "
                          "não é possível calcular a correção.\n"
                          "Confira se o peso de prova estava no plano %1 e meça essa corrida "
                          "de novo.")
        .arg(plano);
}

const QString TextoMesmoEfeito =
    QStringLiteral("As duas corridas com peso de prova mudaram a vibração do mesmo modo: "
                   "não é possível calcular a correção.\n"
                   "Confira se o peso de prova foi retirado do plano 1 e colocado no plano 2 "
                   "e meça de novo a corrida com peso de prova no plano 2.");

const QString TextoNaoNumerico =
    QStringLiteral("Verifique se os valores dos vetores estão coerentes!\n"
                   "Uma leitura da calibração não é um número: não é possível calcular a "
                   "correção.");

// Size of a vector of two complex parts (a column of the influence matrix).
double Norma(Complexo x, Complexo y)
{
    return std::hypot(std::abs(x), std::abs(y));
}

// The relative size of the influence matrix's determinant, |det A| /
// (|a1|·|a2|): 0 when singular, 1 when its columns are orthogonal.
double IndependenciaColunas(Complexo a11, Complexo a12, Complexo a21, Complexo a22)
{
    const double colunas = Norma(a11, a21) * Norma(a12, a22);
    if (!(colunas > 0.0))
        return 0.0;
    return std::abs(a11 * a22 - a12 * a21) / colunas;
}

// Variance (both Cartesian parts) of a measured vector by the uncertainty
// model: the mean of its readings, what is known without them, and the
// between-run repeatability; none when it was typed or its file kept none.
std::optional<double> Variancia(const std::optional<TIncertezaVetor> &c, Complexo z,
                                double repetibilidade)
{
    if (!c)
        return std::nullopt;
    const TCovariancia m =
        c->Covariancia() + CovarianciaRepetibilidade(repetibilidade, std::abs(z));
    return m.xx + m.yy;
}

// One plane's part of a run's change: its size and the variances of the two
// vectors it is the difference of.
struct TParteEfeito
{
    double Efeito;
    std::optional<double> Antes, Depois;
};

// Whether a run's change stays within FatorRuidoEfeito times its error, each
// plane's part weighed by its own error (a small plane's change well above
// its small error counts, however large the other plane's error): the sum of
// the squared parts over their variances under the factor's square. Never
// when a vector has no uncertainty to go on.
bool EfeitoNoErro(std::initializer_list<TParteEfeito> partes)
{
    double soma = 0.0;
    for (const TParteEfeito &p : partes) {
        if (!p.Antes || !p.Depois)
            return false;
        const double variancia = *p.Antes + *p.Depois;
        if (!(variancia > 0.0))
            return false;
        soma += p.Efeito * p.Efeito / variancia;
    }
    return soma < FatorRuidoEfeito * FatorRuidoEfeito;
}

// The variance of the measured vector `k` of the calibration (`vetor`) by the
// uncertainty model; none when it was typed or its file kept none.
std::optional<double> VarianciaDe(const EntradasCalibracao &e, TIncertezasCalibracao::Vetor k,
                                  TVetor vetor)
{
    return Variancia(e.Incertezas.Vetores[k], Cartesiano(vetor),
                     e.Incertezas.Repetibilidade / 100.0);
}

// How far apart two trial runs must be to tell apart: the independence the
// reading error alone gives, from the trial runs' own vectors (the run
// without trial mass is subtracted from both and cancels in their
// difference). Nothing when a vector has no uncertainty to go on.
std::optional<double> IndependenciaDoRuido(const EntradasCalibracao &e, Complexo a1, Complexo a2,
                                           Complexo b1, Complexo b2)
{
    using V = TIncertezasCalibracao;
    const auto r11 = VarianciaDe(e, V::R11, e.R11);
    const auto r21 = VarianciaDe(e, V::R21, e.R21);
    const auto r12 = VarianciaDe(e, V::R12, e.R12);
    const auto r22 = VarianciaDe(e, V::R22, e.R22);
    if (!r11 || !r21 || !r12 || !r22)
        return std::nullopt;
    const double coluna1 = Norma(a1, b1), coluna2 = Norma(a2, b2);
    if (!(coluna1 > 0.0) || !(coluna2 > 0.0))
        return std::nullopt;
    const double e1 = (*r11 + *r21) / (coluna1 * coluna1);
    const double e2 = (*r12 + *r22) / (coluna2 * coluna2);
    // A change hardly above its own error is a weak trial mass, which the
    // trial-mass advice speaks of; the bar is for changes well measured.
    if (!(std::sqrt(std::max(e1, e2)) < ErroRelativoMaximoColuna))
        return std::nullopt;
    // Of an error in the four real parts of a column, half lies across the
    // other column's complex direction, where it moves the independence.
    return std::sqrt((e1 + e2) / 2.0);
}

std::optional<QString> MotivoUmPlano(const EntradasCalibracao &e)
{
    const int plano = e.Mancal == 2 ? 2 : 1;
    const TVetor o = plano == 2 ? e.O2 : e.O1;
    const TVetor t = plano == 2 ? e.R22 : e.R11;
    if (!Finitos({o, t}))
        return TextoNaoNumerico;
    const Complexo co = Cartesiano(o), ct = Cartesiano(t);
    if (SemEfeito(std::abs(ct - co), std::abs(co), std::abs(ct)))
        return TextoSemEfeito(plano);
    using V = TIncertezasCalibracao;
    if (EfeitoNoErro({{std::abs(ct - co), VarianciaDe(e, plano == 2 ? V::O2 : V::O1, o),
                       VarianciaDe(e, plano == 2 ? V::R22 : V::R11, t)}}))
        return TextoEfeitoNoErro(plano);
    return std::nullopt;
}

std::optional<QString> MotivoDoisPlanos(const EntradasCalibracao &e)
{
    if (!Finitos({e.O1, e.O2, e.R11, e.R21, e.R12, e.R22}))
        return TextoNaoNumerico;
    const Complexo o1 = Cartesiano(e.O1), o2 = Cartesiano(e.O2);
    const Complexo r11 = Cartesiano(e.R11), r21 = Cartesiano(e.R21);
    const Complexo r12 = Cartesiano(e.R12), r22 = Cartesiano(e.R22);
    const Complexo a11 = r11 - o1, a21 = r21 - o2, a12 = r12 - o1, a22 = r22 - o2;
    const double antes = Norma(o1, o2);
    if (SemEfeito(Norma(a11, a21), antes, Norma(r11, r21)))
        return TextoSemEfeito(1);
    if (SemEfeito(Norma(a12, a22), antes, Norma(r12, r22)))
        return TextoSemEfeito(2);
    using V = TIncertezasCalibracao;
    const auto vo1 = VarianciaDe(e, V::O1, e.O1), vo2 = VarianciaDe(e, V::O2, e.O2);
    if (EfeitoNoErro({{std::abs(a11), vo1, VarianciaDe(e, V::R11, e.R11)},
                      {std::abs(a21), vo2, VarianciaDe(e, V::R21, e.R21)}}))
        return TextoEfeitoNoErro(1);
    if (EfeitoNoErro({{std::abs(a12), vo1, VarianciaDe(e, V::R12, e.R12)},
                      {std::abs(a22), vo2, VarianciaDe(e, V::R22, e.R22)}}))
        return TextoEfeitoNoErro(2);
    const double independencia = IndependenciaColunas(a11, a12, a21, a22);
    if (!(independencia >= IndependenciaMinima))
        return TextoMesmoEfeito;
    // Measured runs: their difference must stand out of the reading error.
    if (const auto ruido = IndependenciaDoRuido(e, a11, a12, a21, a22);
        ruido && independencia < FatorRuidoIndependencia * *ruido)
        return TextoMesmoEfeito;
    return std::nullopt;
}

} // namespace

std::optional<QString> MotivoSemSolucao(const EntradasCalibracao &entradas)
{
    return entradas.Modo == ModoPlanos::DoisPlanos ? MotivoDoisPlanos(entradas)
                                                   : MotivoUmPlano(entradas);
}
