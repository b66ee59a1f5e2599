// Property setters of the vectormeter and the recomputation they trigger.
// Every setter ignores an unchanged value; split results and geometry are
// recomputed at once, so the host reads current Mass1().. right after a set.

#include "balance/Geral.h"
#include "controls/Vectormeter.h"

#include <QToolButton>
#include <algorithm>

// Builds the dial input from the widget's current state, then recomputes everything painted: the
// dial geometry, the mass split, both marks, the ghost mark, the target disc and the readings.
// Setters call it before update(), so getters such as Mass1() are current at once.
void TVectormeter::Recalcula()
{
    EntradaDial e;
    e.tamanho = size();
    e.resultadoVisivel = !FPanelResultado->isHidden();
    e.alturaResultado = FPanelResultado->height();
    e.borderOffset = FBorderOffset;
    e.circleDivisions = FCircleDivisions;
    e.angulos = FAngulos;
    e.unitType = FUnitType;
    // LarguraCirculo reads this same entry, so the label font is set only after the fields above
    // are filled.
    e.fonteRotulos = FonteDial(LarguraCirculo(e));
    // Where the buttons and top panels are for this size (a hidden control
    // gets its resize event only when shown: the children may not be
    // placed yet).
    const LayoutVectormeter l = CalculaLayout(EntradaDoLayout());
    // Only children that are not hidden add their rectangle to the occupied areas; a hidden button
    // or panel leaves its space free.
    for (const auto &[w, r] : std::initializer_list<std::pair<const QWidget *, QRect>>{
             {FButtonInvertAngle, l.invertAngle},
             {FButtonArc, l.arc},
             {FButtonMassDivider, l.massDivider},
             {FButtonRight, l.right},
             {FButtonDown, l.down},
             {FPanelResidual, l.residual},
             {FPanelPlano, l.plano},
             {FPanelVelocidade, l.velocidade},
             {FPanelInfo1, l.info1},
             {FPanelInfo2, l.info2}})
        if (!w->isHidden())
            e.ocupados.push_back(r);
    // The dial is recomputed only when its input differs from the cached one. A change of
    // amplitude or phase alone keeps FDial as it is.
    if (!(e == FEntradaDial)) {
        FDial = CalculaDial(e);
        FEntradaDial = std::move(e);
    }

    FDivisao = CalculaDivisao(FAmplitude, FPhase, FMassDivider, FAngulos);
    FArc = FDivisao.arc;
    FAngle1 = FDivisao.angle1;
    FAngle2 = FDivisao.angle2;
    // When the mass is not split, the previous Mass1/Mass2/Arc1/Arc2 values are left untouched.
    if (FDivisao.dividido) {
        FMass1 = FDivisao.mass1;
        FMass2 = FDivisao.mass2;
        FArc1 = FDivisao.arc1;
        FArc2 = FDivisao.arc2;
    }

    const QPoint c = FDial.centro;
    const int cw = FDial.larguraCirculo;
    // Both marks use this one percentage, so a split places them at the same radius and at
    // different angles.
    const int p = PercentualDaEscala(FAmplitude, FScale);
    FMarca1 = PlaceMark(c, cw, FDivisao.marca1Angulo, p);
    // Without a split, mark 2 is placed at the centre, at angle 0 and percent 0.
    FMarca2 =
        FDivisao.dividido ? PlaceMark(c, cw, FDivisao.marca2Angulo, p) : PlaceMark(c, cw, 0, 0);
    // The ghost is measured against its own FGhostScale, not FScale, so it can lie at a different
    // radius for the same amplitude.
    if (FGhost)
        FMarcaGhost = PlaceMark(c, cw, TruncSeguro(FGhostPhase),
                                PercentualDaEscala(FGhostAmplitude, FGhostScale));
    FTargetRect = TargetRect(c, cw, FTargetValue, FScale);
    // Empty readings leave FGeoLeituras as it is; SetLeituras clears it before calling here.
    if (!FLeituras.Vazia())
        FGeoLeituras = CalculaLeituras(c, cw, FScale, FInvertAngle, FLeituras);
}

QString TVectormeter::TextoGhost() const
{
    return TextoFantasma(FGhostAmplitude);
}

void TVectormeter::SetAmplitude(float v)
{
    if (v == FAmplitude)
        return;
    FAmplitude = v;
    if (FAutoScale) {
        // The scale must hold the larger of amplitude and target. For example, with an amplitude
        // of 3 and a target of 5, the step is taken for 5. A larger ghost amplitude can then raise
        // it again.
        FScale = NextScaleStep(std::max(FAmplitude, FTargetValue), FScale);
        if (FGhost && FGhostAmplitude > FAmplitude)
            FScale = NextScaleStep(FGhostAmplitude, FScale);
    }
    Recalcula();
    emit OnAmplitudeChange();
    emit OnScaleChange(); // always: the host refreshes its scale bar here
    update();
}

float TVectormeter::Phase() const
{
    return static_cast<float>(InteiroPar(FPhase));
}

void TVectormeter::SetPhase(float v)
{
    if (v == FPhase)
        return;
    const float r = static_cast<float>(InteiroPar(v));
    // With the angle inverted, the stored phase is turned half a turn. For example, a set of 30 is
    // stored as NormalizaAngulo(210).
    FPhase = FInvertAngle ? static_cast<float>(NormalizaAngulo(r + 180.0f)) : r;
    Recalcula();
    emit OnPhaseChange();
    update();
}

void TVectormeter::SetScale(float v)
{
    if (v == FScale)
        return;
    FScale = v;
    Recalcula();
    emit OnScaleChange();
    update();
}

void TVectormeter::SetAutoScale(bool b)
{
    if (b == FAutoScale)
        return;
    FAutoScale = b;
    // Turning auto scale on snaps the scale at once; turning it off keeps the current scale.
    if (b)
        FScale = NextScaleStep(std::max(FAmplitude, FTargetValue), FScale);
    Recalcula();
    update();
}

void TVectormeter::SetTargetValue(float v)
{
    if (v == FTargetValue)
        return;
    FTargetValue = v;
    Recalcula();
    update();
}

// Colours and line widths change no geometry, so these setters only repaint. Line colour and width
// are part of the cached layer's key, so the layer is redrawn.
void TVectormeter::SetTargetLineColor(const QColor &c)
{
    if (c == FTargetLineColor)
        return;
    FTargetLineColor = c;
    update();
}

void TVectormeter::SetTargetLineWidth(int v)
{
    v = std::clamp(v, 0, 255);
    if (v == FTargetLineWidth)
        return;
    FTargetLineWidth = v;
    update();
}

void TVectormeter::SetInvertAngle(bool b)
{
    if (b == FInvertAngle)
        return;
    FInvertAngle = b;
    // Turned directly, without events: the shown vector is the same one.
    FPhase = static_cast<float>(NormalizaAngulo(Phase() + 180.0f));
    // The ghost phase is turned by the same half turn, so the ghost keeps its place relative to
    // the main vector.
    FGhostPhase = static_cast<float>(NormalizaAngulo(FGhostPhase + 180.0f));
    Recalcula();
    update();
}

void TVectormeter::SetDivisions(int n)
{
    // Counts outside 3..360 are ignored with no signal.
    if (n == FDivisions || n < 3 || n > 360)
        return;
    FDivisions = n;
    FAngulos = BuildAngles(n);
    Recalcula();
    emit OnDivisionsChange();
    update();
}

void TVectormeter::SetCircleDivisions(int n)
{
    // Values above 10 are ignored.
    if (n == FCircleDivisions || n > 10)
        return;
    FCircleDivisions = n;
    Recalcula();
    emit OnCircleDivisionsChange();
    update();
}

void TVectormeter::SetMassDivider(bool b)
{
    // The button is synced before the equality test, so it shows the value even when nothing else
    // changes.
    FButtonMassDivider->setChecked(b);
    if (b == FMassDivider)
        return;
    FMassDivider = b;
    Recalcula();
    emit OnMassDividerChange();
    update();
}

void TVectormeter::SetGhost(bool b)
{
    if (b == FGhost)
        return;
    FGhost = b;
    Recalcula();
    update();
}

void TVectormeter::SetGhostAmplitude(float v)
{
    if (v == FGhostAmplitude)
        return;
    FGhostAmplitude = v;
    // Each new ghost amplitude re-steps the ghost scale from the current one.
    FGhostScale = NextScaleStep(v, FGhostScale);
    Recalcula();
    update();
}

void TVectormeter::SetGhostPhase(float v)
{
    if (v == FGhostPhase)
        return;
    FGhostPhase = v;
    Recalcula();
    update();
}

void TVectormeter::SetGhostScale(float v)
{
    if (v == FGhostScale)
        return;
    FGhostScale = v;
    Recalcula();
    update();
}

void TVectormeter::SetPesoPadrao(float v)
{
    FPesoPadrao = v; // only kept for the host; nothing on screen depends on it
}

void TVectormeter::SetBorderOffset(int v)
{
    // The value is clamped before it is compared, so 300 and 255 count as the same value.
    v = std::clamp(v, 0, 255);
    if (v == FBorderOffset)
        return;
    FBorderOffset = v;
    Recalcula();
    update();
}

void TVectormeter::SetUnitType(TUnitType u)
{
    if (u == FUnitType)
        return;
    FUnitType = u;
    Recalcula();
    update();
}

void TVectormeter::SetLineColor(const QColor &c)
{
    if (c == FLineColor)
        return;
    FLineColor = c;
    update();
}

void TVectormeter::SetLineWidth(int v)
{
    if (v == FLineWidth)
        return;
    FLineWidth = v;
    update();
}

void TVectormeter::SetMarkColor(const QColor &c)
{
    if (c == FMarkColor)
        return;
    FMarkColor = c;
    update();
}

QFont TVectormeter::GraphFont() const
{
    return FDial.fonteRotulos;
}

QFont TVectormeter::FonteDial(int larguraCirculo) const
{
    // Once the host has set a font, it is used at its own size. Otherwise the size is the circle
    // width / 70, clamped between the widget's size and 14. For example, a width of 840 gives 12.
    // A pixel-sized font reports pointSize -1, which gives a base of 1.
    if (FGraphFontDoHost)
        return FGraphFont;
    QFont f = font();
    const int base = std::max(f.pointSize(), 1);
    f.setPointSize(std::clamp(larguraCirculo / 70, base, 14));
    return f;
}

void TVectormeter::SetGraphFont(const QFont &f)
{
    // The first call always applies, even with an equal font, because it switches to the host's
    // font.
    if (FGraphFontDoHost && f == FGraphFont)
        return;
    FGraphFont = f;
    FGraphFontDoHost = true;
    Recalcula();
    update();
}

void TVectormeter::SetShowVelocidade(bool b)
{
    if (b == FShowVelocidade)
        return;
    FShowVelocidade = b;
    // Showing or hiding the panel changes the occupied areas, so the layout is reapplied and the
    // change is reported.
    FPanelVelocidade->setVisible(b);
    AplicaLayout();
    OcupacaoMudou();
}

void TVectormeter::SetMostraMarcas(bool b)
{
    if (b == FMostraMarcas)
        return;
    FMostraMarcas = b;
    AtualizaDescricao();
    update();
}

void TVectormeter::SetLeituras(const TLeiturasMedia &leituras)
{
    // Only two empty sets count as unchanged; a non-empty set always recomputes.
    if (leituras.Vazia() && FLeituras.Vazia())
        return;
    FLeituras = leituras;
    // Cleared first because Recalcula skips the readings geometry when there are no readings, and
    // stale points would otherwise remain.
    FGeoLeituras = GeometriaLeituras{};
    Recalcula();
    AtualizaDescricao();
    update();
}

void TVectormeter::SetMostraLeituras(bool b)
{
    if (b == FMostraLeituras)
        return;
    FMostraLeituras = b;
    AtualizaDescricao();
    update();
}

// Set only when it changes: a new description is announced.
void TVectormeter::AtualizaDescricao()
{
    // The description is empty unless readings and marks are both shown, the same condition under
    // which PintaLeituras draws them.
    const QString texto =
        FMostraLeituras && FMostraMarcas ? TextoLeiturasDispersas(FLeituras) : QString();
    if (texto != accessibleDescription())
        setAccessibleDescription(texto);
}
