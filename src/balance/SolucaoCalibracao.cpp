#include "balance/SolucaoCalibracao.h"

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
    const double antes = Norma(o1, o2);
    if (SemEfeito(Norma(a11, a21), antes, Norma(r11, r21)))
        return TextoSemEfeito(1);
    if (SemEfeito(Norma(a12, a22), antes, Norma(r12, r22)))
        return TextoSemEfeito(2);
    if (!(IndependenciaColunas(a11, a12, a21, a22) >= IndependenciaMinima))
        return TextoMesmoEfeito;
    return std::nullopt;
}

} // namespace

std::optional<QString> MotivoSemSolucao(const EntradasCalibracao &entradas)
{
    return entradas.Modo == ModoPlanos::DoisPlanos ? MotivoDoisPlanos(entradas)
                                                   : MotivoUmPlano(entradas);
}
