#include "balance/SolucaoCalibracao.h"

#include <cmath>
#include <complex>

namespace {

using Complexo = std::complex<double>;

Complexo Cartesiano(TVetor v)
{
    return std::polar(double(v.Amp), Radianos(v.Fase));
}

TComplexo Para(Complexo c)
{
    return {c.real(), c.imag()};
}

Complexo De(TComplexo c)
{
    return {c.Re, c.Im};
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
    const auto norma = [](Complexo x, Complexo y) { return std::hypot(std::abs(x), std::abs(y)); };
    const double antes = norma(o1, o2);
    if (SemEfeito(norma(a11, a21), antes, norma(r11, r21)))
        return TextoSemEfeito(1);
    if (SemEfeito(norma(a12, a22), antes, norma(r12, r22)))
        return TextoSemEfeito(2);
    if (!(IndependenciaColunas(Para(a11), Para(a12), Para(a21), Para(a22)) >= IndependenciaMinima))
        return TextoMesmoEfeito;
    return std::nullopt;
}

} // namespace

double IndependenciaColunas(TComplexo a11, TComplexo a12, TComplexo a21, TComplexo a22)
{
    const Complexo m11 = De(a11), m12 = De(a12), m21 = De(a21), m22 = De(a22);
    const double colunas =
        std::hypot(std::abs(m11), std::abs(m21)) * std::hypot(std::abs(m12), std::abs(m22));
    if (!(colunas > 0.0))
        return 0.0;
    return std::abs(m11 * m22 - m12 * m21) / colunas;
}

std::optional<QString> MotivoSemSolucao(const EntradasCalibracao &entradas)
{
    return entradas.Modo == ModoPlanos::DoisPlanos ? MotivoDoisPlanos(entradas)
                                                   : MotivoUmPlano(entradas);
}
