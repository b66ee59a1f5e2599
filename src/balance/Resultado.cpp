/*
 * Builds the result panel's texts from one set of inputs. These are the add-or-remove line with
 * amount, angle or arc, and radius, the optional split into two masses, and the flags for marks
 * and a missing standard weight.
 */
#include "balance/Resultado.h"

#include "balance/FormataValor.h"

#include <cmath>

namespace {

const QString QuebraLinha = QStringLiteral("\n");

bool PesoValido(const EntradasResultado &e)
{
    return e.ValorPesoPadrao > 0.0f;
}

// The amount of a mass: in standard weights when chosen (left out while the
// weight's mass is not set), else the mass itself.
QString Quantidade(const EntradasResultado &e, float massa)
{
    if (!e.PesoPadrao)
        return FormataValor(massa);
    // In standard weights the amount is the mass divided by one weight's mass, and it stays empty
    // while that mass is not positive.
    return PesoValido(e) ? FormataValor(massa / e.ValorPesoPadrao) : QString();
}

QString Milis(const EntradasResultado &e)
{
    // The "m" goes in front of the unit, making "mg"; it never appears with standard weights,
    // which have no mass unit.
    return e.Miligramas && !e.PesoPadrao ? QStringLiteral("m") : QString();
}

QString LinhaDivisor(const EntradasResultado &e, const QString &unidade, float massa, float angulo,
                     int posicao)
{
    QString linha = Quantidade(e, massa) + Milis(e) +
                    (e.PesoPadrao ? QStringLiteral("unidades ") : QStringLiteral("g "));
    if (e.Arco)
        linha += QStringLiteral(" no arco ") + QString::number(posicao);
    else
        linha += QStringLiteral("a ") + GrausInteiros(angulo) + unidade;
    return linha;
}

} // namespace

TextosResultado MontaTextosResultado(const EntradasResultado &e)
{
    TextosResultado t;
    t.InvertAngle = e.Remover;
    t.MarkColor = e.Remover ? CorVermelha : CorPreta;
    t.UnitType = e.Arco ? TipoUnidade::Arco : TipoUnidade::Angulo;
    t.FUnit = e.Arco ? QStringLiteral(" arco") : QStringLiteral(" graus");

    // No mass of an invalid result is worth showing, nor one that is no number.
    if (e.Invalido || !std::isfinite(e.Amplitude)) {
        // Invalid results leave the divider text and PedePesoPadrao at their defaults, while the
        // angle inversion and mark colour are already set.
        t.PanelResultado = TextoResultadoInvalido;
        t.MostraMarcas = false;
        return t;
    }

    if (e.DivisaoMassa)
        t.PanelDivisor = LinhaDivisor(e, t.FUnit, e.Mass1, e.Angle1, e.Arc1) + QuebraLinha +
                         LinhaDivisor(e, t.FUnit, e.Mass2, e.Angle2, e.Arc2);

    // Asks for the standard weight's mass when weights are chosen but none is set; the amounts in
    // the lines are then empty.
    t.PedePesoPadrao = e.PesoPadrao && !PesoValido(e);
    QString r = e.Remover ? QStringLiteral("Remover ") : QStringLiteral("Adicionar ");
    r += Quantidade(e, e.Amplitude) + Milis(e);
    r += e.PesoPadrao ? QStringLiteral(" unidades") : QStringLiteral("g");
    r += QuebraLinha;
    if (e.Arco)
        r += QStringLiteral("no arco ") + FormataValor(e.Arc);
    else
        r += QStringLiteral("a ") + GrausInteiros(e.Phase) + t.FUnit;
    r += QuebraLinha + QStringLiteral(" no raio ") + FormataValor(e.RaioC) + QStringLiteral(" mm");
    t.PanelResultado = r;
    return t;
}
