/*
 * Judges a calibration's trial runs and plane coupling. Ensaio compares each plane's vector with
 * and without its trial mass, flags a run that changed it little in both size and angle, and
 * suggests a larger mass from a conservative change. With two planes, AvaliaProva also tests the
 * influence matrix's condition number, and each finding adds one line to Avisos.
 */
#include "balance/QualidadeProva.h"

#include "common/LocaleNumerico.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>

namespace {

using Complexo = std::complex<double>;

Complexo Cartesiano(TVetor v)
{
    return std::polar(double(v.Amp), Radianos(v.Fase));
}

double VariacaoDeFase(Complexo o, Complexo t)
{
    // A zero vector has no angle, so the change is taken as 180 degrees and never counts as weak
    // by phase.
    if (std::abs(o) == 0.0 || std::abs(t) == 0.0)
        return 180.0;
    return std::fabs(Graus(std::arg(t / o)));
}

// The change |T - O| at its lower 95 % bound where the scatter of both
// vectors is known; never below half of the measured one.
double EfeitoConservador(Complexo efeito, const std::optional<TIncertezaVetor> &co,
                         const std::optional<TIncertezaVetor> &ct)
{
    const double medido = std::abs(efeito);
    if (!co || !ct)
        return medido;
    double variancia = 0.0, quartaSobreGraus = 0.0;
    // Variances of both vectors projected on the change's direction add up; only the reading parts
    // feed the degrees of freedom.
    for (const TIncertezaVetor *v : {&*co, &*ct}) {
        const double leituras =
            VarianciaAoLongo(v->CovarianciaLeituras(), efeito.real(), efeito.imag());
        variancia += leituras + VarianciaAoLongo(v->Fixa, efeito.real(), efeito.imag());
        if (std::isfinite(v->GrausLiberdade()))
            quartaSobreGraus += leituras * leituras / v->GrausLiberdade();
    }
    const double t = TStudent95(GrausWelchSatterthwaite(variancia, quartaSobreGraus));
    // The floor at half keeps a wide scatter from driving the suggestion up without bound: before
    // rounding, it is at most double the estimate from the measured change.
    return std::max(medido - t * std::sqrt(variancia), 0.5 * medido);
}

QString TextoMassa(double massa)
{
    int casas = 0;
    // Two significant decimals below 10: 0.023 gives ceil(1.64)+1 = 3 places, "0.023"; 5 gives 1
    // place, "5.0"; 23 gives none.
    if (massa > 0.0 && massa < 10.0)
        casas = static_cast<int>(std::ceil(-std::log10(massa))) + 1;
    QString t = QString::number(massa, 'f', std::clamp(casas, 0, 6));
    return t.replace(QLatin1Char('.'), SeparadorDecimal());
}

TEnsaioProva Ensaio(int plano, TVetor o, TVetor t, float peso, const EntradasCalibracao &e,
                    TIncertezasCalibracao::Vetor io, TIncertezasCalibracao::Vetor it)
{
    const Complexo co = Cartesiano(o);
    const Complexo ct = Cartesiano(t);
    const Complexo efeito = ct - co;
    TEnsaioProva r;
    r.Plano = plano;
    r.Variacao = std::abs(co) > 0.0 ? std::abs(efeito) / std::abs(co)
                                    : std::numeric_limits<double>::infinity();
    r.VariacaoFase = VariacaoDeFase(co, ct);
    // Weak only when both are small: a run that turned the vector by 30 degrees or more passes,
    // however little its size changed.
    r.Fraco = r.Variacao < VariacaoMinimaProva && r.VariacaoFase < FaseMinimaProva;
    if (r.Fraco) {
        const double efeitoBaixo =
            EfeitoConservador(efeito, e.Incertezas.Vetores[io], e.Incertezas.Vetores[it]);
        // The change is taken to grow in proportion to the mass: with |O| = 1, a 10 g mass whose
        // conservative change is 0.12 suggests 10 · 0.3 / 0.12 = 25 g.
        const double alvo = VariacaoMinimaProva * std::abs(co);
        if (efeitoBaixo > 0.0 && peso > 0.0f)
            r.PesoSugerido =
                static_cast<float>(ArredondaAcima2Significativos(peso * alvo / efeitoBaixo));
    }
    return r;
}

} // namespace

double ArredondaAcima2Significativos(double x)
{
    if (!(x > 0.0) || !std::isfinite(x))
        return x;
    // For 22.3, floor(log10) is 1 and the step is 1, so ceil gives 23. For 0.0223 the step is
    // 0.001, so 22.3 steps round up to 23, giving 0.023.
    const double passo = std::pow(10.0, std::floor(std::log10(x)) - 1.0);
    // A hair below the next step is the step itself (3.0000001 stays 3.0).
    return std::ceil(x / passo * (1.0 - 1e-9)) * passo;
}

double NumeroCondicao(TComplexo a11, TComplexo a12, TComplexo a21, TComplexo a22)
{
    const Complexo m11{a11.Re, a11.Im}, m12{a12.Re, a12.Im};
    const Complexo m21{a21.Re, a21.Im}, m22{a22.Re, a22.Im};
    // Singular values are the roots of the eigenvalues of A^H·A.
    const double f2 = std::norm(m11) + std::norm(m12) + std::norm(m21) + std::norm(m22);
    // |det A|² equals det(A^H·A), and f2, the sum of squared moduli, is its trace; the larger
    // eigenvalue follows from the quadratic formula.
    const double det = std::norm(m11 * m22 - m12 * m21);
    const double disc = std::sqrt(std::max(0.0, f2 * f2 - 4.0 * det));
    const double maior = (f2 + disc) / 2.0;
    // A quotient avoids the cancellation in (f2 - disc)/2; an all-zero matrix makes it 0/0, which
    // the test below turns into infinity.
    const double menor = det / maior; // product of the eigenvalues is det
    if (!(menor > 0.0))
        return std::numeric_limits<double>::infinity();
    return std::sqrt(maior / menor);
}

TQualidadeProva AvaliaProva(const EntradasCalibracao &e)
{
    using V = TIncertezasCalibracao;
    TQualidadeProva q;
    const bool dois = e.Modo == ModoPlanos::DoisPlanos;
    const QString unidade = e.Miligramas ? QStringLiteral("mg") : QStringLiteral("g");
    // With two planes both runs are judged; otherwise plane 2 is judged only when Mancal is 2, and
    // plane 1 in every other case.
    if (dois || e.Mancal != 2)
        q.Ensaios[0] = Ensaio(1, e.O1, e.R11, e.Peso1, e, V::O1, V::R11);
    if (dois || e.Mancal == 2)
        q.Ensaios[1] = Ensaio(2, e.O2, e.R22, e.Peso2, e, V::O2, V::R22);
    for (const std::optional<TEnsaioProva> &ensaio : q.Ensaios) {
        if (!ensaio || !ensaio->Fraco)
            continue;
        QString aviso = QStringLiteral("Peso de prova fraco no plano %1").arg(ensaio->Plano);
        if (ensaio->PesoSugerido > 0.0f)
            aviso += QStringLiteral(": use pelo menos %1 %2")
                         .arg(TextoMassa(ensaio->PesoSugerido), unidade);
        q.Avisos.append(aviso);
    }
    if (dois) {
        // Per unit of unbalance (trial mass times radius), so that trial
        // masses of different size do not pass for coupling.
        const double u1 = double(e.Peso1) * e.Raio1;
        const double u2 = double(e.Peso2) * e.Raio2;
        if (u1 > 0.0 && u2 > 0.0) {
            const Complexo a11 = (Cartesiano(e.R11) - Cartesiano(e.O1)) / u1;
            const Complexo a21 = (Cartesiano(e.R21) - Cartesiano(e.O2)) / u1;
            const Complexo a12 = (Cartesiano(e.R12) - Cartesiano(e.O1)) / u2;
            const Complexo a22 = (Cartesiano(e.R22) - Cartesiano(e.O2)) / u2;
            q.Condicionamento = NumeroCondicao({a11.real(), a11.imag()}, {a12.real(), a12.imag()},
                                               {a21.real(), a21.imag()}, {a22.real(), a22.imag()});
            q.Acoplado = !(*q.Condicionamento <= CondicionamentoMaximo);
            if (q.Acoplado)
                q.Avisos.append(
                    QStringLiteral("Planos muito acoplados: a correção é sensível a ruído"));
        }
    }
    return q;
}
