/*
 * Grades one plane against its limit. It takes the limit and current values from the table of the
 * chosen unit and scales the mass units from trial to correction radius. It then builds the panel
 * texts and decides approval from the gram table at trial radius. The verdict therefore does not
 * depend on the unit shown.
 */
#include "balance/CompareNorma.h"

#include "balance/FormataValor.h"
#include "common/LocaleNumerico.h"

#include <cmath>

namespace {

const QString QuebraLinha = QStringLiteral("\n");

// A value that is no number, or too large for one, is as good as missing.
QString TextoSePositivo(float valor)
{
    return valor > 0.0f && std::isfinite(valor) ? FormataValor(valor) : QString();
}

// The panel shows both values only when both texts read as numbers above 0;
// a tiny value formatted as "0,0000" therefore also counts as missing.
bool LePositivo(const QString &texto)
{
    QString t = texto;
    t.replace(SeparadorDecimal(), u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && v > 0.0;
}

QString Unidade(UnidadeResultado unidade, bool miligramas)
{
    switch (unidade) {
    case UnidadeResultado::Gramas:
        return miligramas ? QStringLiteral("mg") : QStringLiteral("g");
    case UnidadeResultado::ISOG:
        return QStringLiteral("G");
    case UnidadeResultado::Gmm:
        // Gmm falls through to the shared return, which also covers any value outside the enum.
        break;
    }
    return miligramas ? QStringLiteral("mg.mm") : QStringLiteral("g.mm");
}

} // namespace

bool PlanoAprovado(float final, float ideal)
{
    // A NaN final compares false and is not approved; a final equal to the limit is not approved
    // either.
    return std::isfinite(ideal) && final < ideal;
}

ResultadoNorma CompareNorma(const EntradasNorma &e, const TValores &gramas, const TValores &isog,
                            const TValores &gmm)
{
    ResultadoNorma r;
    // A radius that is zero, negative or NaN, or a plane other than 1 or 2, returns the default
    // result with Atualiza false.
    if (!(e.RaioCorrecao > 0.0f) || (e.Plano != 1 && e.Plano != 2))
        return r;
    r.Atualiza = true;

    const int p = e.Plano;
    // Mass varies inversely with radius for equal unbalance. With trial 100 mm and correction 50
    // mm, c = 2, so 1.5 g at the trial radius shows as 3 g. A trial radius of 0 makes every scaled
    // text empty.
    const float c = e.RaioProva / e.RaioCorrecao;
    switch (e.Unidade) {
    case UnidadeResultado::Gramas:
        r.Limite = TextoSePositivo(gramas.Ideal[p] * c);
        r.Atual = TextoSePositivo(gramas.Final[p] * c);
        break;
    case UnidadeResultado::ISOG:
        // The ISO G grade does not depend on the radius, so it is not scaled.
        r.Limite = TextoSePositivo(isog.Ideal[p]);
        r.Atual = TextoSePositivo(isog.Final[p]);
        break;
    case UnidadeResultado::Gmm:
        r.Limite = TextoSePositivo(gmm.Ideal[p] * c);
        r.Atual = TextoSePositivo(gmm.Final[p] * c);
        break;
    }
    r.Unidade = Unidade(e.Unidade, e.Miligramas);
    // The target is always taken from the gram table, whatever unit the texts use.
    r.TargetValue = gramas.Ideal[p] * c;

    if (LePositivo(r.Limite) && LePositivo(r.Atual))
        r.PanelResidual = QStringLiteral("Limite: ") + r.Limite + r.Unidade + QuebraLinha +
                          QStringLiteral("Atual: ") + r.Atual + r.Unidade;
    else
        r.PanelResidual = QStringLiteral("Faltam dados!");

    r.Aprovado = PlanoAprovado(gramas.Final[p], gramas.Ideal[p]);
    r.PanelInfo1 = QStringLiteral("Plano ") + QString::number(p);
    if (r.Aprovado)
        r.PanelInfo1 += QuebraLinha + QStringLiteral("Aprovado");
    return r;
}
