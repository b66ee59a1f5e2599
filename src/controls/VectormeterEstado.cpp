// The vectormeter's sub-controls as the host sees them: the operator's
// choices as state and signals, the panels' texts and looks, the scale bar
// and the typed vector.

#include "balance/NumIOParse.h"
#include "controls/NumIO.h"
#include "controls/Vectormeter.h"
#include "controlslogic/ContrasteCor.h"

#include <QLabel>
#include <QPalette>
#include <QSlider>
#include <QToolButton>

namespace {

std::optional<float> NumeroDigitado(const TNumIO &campo)
{
    // Reads the text with the edit's own format and separator; the result is empty when the text
    // holds no number.
    return NumeroDigitado(campo.text(), campo.InputFormat(), campo.DecPlaceSep());
}

QString DicaRemover(bool remover)
{
    return remover ? QStringLiteral("Remover massa") : QStringLiteral("Adicionar massa");
}

} // namespace

// Only clicked is used, and Qt emits it for a user's activation but not for setChecked. So
// SetRemover, SetArco and SetUsaPesoPadrao move a button without reaching the host's signals.
void TVectormeter::Conecta()
{
    connect(FButtonInvertAngle, &QToolButton::clicked, this, [this](bool remover) {
        // The hint and spoken name are updated before the host is told, so they already match when
        // its handler runs.
        MostraRemover(remover);
        emit RemoverMudou(remover);
    });
    connect(FButtonArc, &QToolButton::clicked, this, &TVectormeter::ArcoMudou);
    connect(FButtonMassDivider, &QToolButton::clicked, this, [this](bool ligado) {
        SetMassDivider(ligado);
        emit DivisorMassaMudou(ligado);
    });
    connect(FButtonDown, &QToolButton::clicked, this, &TVectormeter::PesoPadraoMudou);
    connect(FButtonRight, &QToolButton::clicked, this, [this] {
        emit RaioPedido();
        // Unchecked right after the emit, so the button never stays down between two requests.
        FButtonRight->setChecked(false);
    });
    // valueChanged also fires for SetIndiceEscala, but only when the value really changes. QSlider
    // first clamps an out-of-range index to the bar's range.
    connect(FTrackScale, &QSlider::valueChanged, this, &TVectormeter::EscalaEscolhida);
}

bool TVectormeter::Remover() const
{
    return FButtonInvertAngle->isChecked();
}

// The hint follows every change of the choice, the first one included.
void TVectormeter::SetRemover(bool b)
{
    // setChecked emits no clicked signal, so RemoverMudou is not sent. The hint is therefore set
    // here by hand.
    FButtonInvertAngle->setChecked(b);
    MostraRemover(b);
}

// A screen reader says what the button now does, as the hint shows it:
// "Adicionar Massa" while down would mean the opposite of the result.
void TVectormeter::MostraRemover(bool remover)
{
    FButtonInvertAngle->setToolTip(DicaRemover(remover));
    FButtonInvertAngle->setAccessibleName(DicaRemover(remover));
}

bool TVectormeter::Arco() const
{
    return FButtonArc->isChecked();
}

void TVectormeter::SetArco(bool b)
{
    FButtonArc->setChecked(b);
}

bool TVectormeter::UsaPesoPadrao() const
{
    return FButtonDown->isChecked();
}

void TVectormeter::SetUsaPesoPadrao(bool b)
{
    FButtonDown->setChecked(b);
}

void TVectormeter::MostraBotaoPesoPadrao(bool visivel)
{
    MostraSobreODial(FButtonDown, visivel);
}

void TVectormeter::MostraBarraEscala(bool visivel)
{
    // The label is toggled directly; the panel goes through MostraSobreODial so the dial makes
    // room for it.
    FLabelScale->setVisible(visivel);
    MostraSobreODial(FPanelPlano, visivel);
}

int TVectormeter::IndiceEscala() const
{
    return FTrackScale->value();
}

void TVectormeter::SetIndiceEscala(int indice)
{
    FTrackScale->setValue(indice);
}

void TVectormeter::MostraTextoEscala(const QString &texto)
{
    FLabelScale->setText(texto);
}

void TVectormeter::MostraResidual(const QString &texto, const QColor &corFonte)
{
    FPanelResidual->SetCaption(texto);
    FPanelResidual->SetFontColor(corFonte);
}

void TVectormeter::MostraResultado(const QString &texto, const QColor &corFonte)
{
    FPanelResultado->SetFontColor(corFonte);
    FPanelResultado->SetCaption(texto);
}

void TVectormeter::MostraDivisor(const QString &texto, const QColor &corFonte)
{
    FPanelDivisor->SetFontColor(corFonte);
    FPanelDivisor->SetCaption(texto);
    // A new caption may empty or fill the panel, so the hint's visibility is refreshed to match.
    AtualizaAvisoDivisor();
}

void TVectormeter::AtualizaAvisoDivisor()
{
    FLblDivisorVazio->setVisible(FPanelDivisor->Caption().isEmpty());
    QPalette paleta = FLblDivisorVazio->palette();
    // Black or white, whichever reads better on the panel's fill.
    const auto [inicio, fim] = FPanelDivisor->ExtremosDoFundo();
    paleta.setColor(QPalette::WindowText, ExtremoLegivel(inicio, fim));
    FLblDivisorVazio->setPalette(paleta);
}

void TVectormeter::MostraInfo(const QString &texto)
{
    FPanelInfo1->SetCaption(texto);
}

void TVectormeter::MostraInfo(const QString &texto, const QColor &fundo, TVisualStyle estilo)
{
    FPanelInfo1->SetCaption(texto);
    FPanelInfo1->SetColor(fundo);
    FPanelInfo1->SetVisualStyle(estilo);
}

void TVectormeter::MostraEntradaManual(bool visivel)
{
    MostraSobreODial(FPanelInfo2, visivel);
}

// What lies over the dial changed: its labels make room again.
void TVectormeter::OcupacaoMudou()
{
    Recalcula();
    update();
}

void TVectormeter::MostraSobreODial(QWidget *controle, bool visivel)
{
    // Nothing changes when the hidden flag already matches the request. Showing a shown panel
    // gives isHidden false against visivel true, so it returns without a recalculation or repaint.
    if (controle->isHidden() != visivel)
        return;
    controle->setVisible(visivel);
    OcupacaoMudou();
}

std::optional<TVetor> TVectormeter::VetorManual() const
{
    // Both fields must hold a number. If either is empty or unreadable, no vector is returned,
    // never a half-read one.
    const std::optional<float> amplitude = NumeroDigitado(*FEditAmplitude);
    const std::optional<float> fase = NumeroDigitado(*FEditFase);
    if (!amplitude || !fase)
        return std::nullopt;
    return TVetor{*amplitude, *fase};
}

TPainelEstilo *TVectormeter::PainelDe(Painel painel) const
{
    // Resultado breaks to the return after the switch, and so does any value outside the enum.
    switch (painel) {
    case Painel::Residual:
        return FPanelResidual;
    case Painel::Divisor:
        return FPanelDivisor;
    case Painel::Resultado:
        break;
    }
    return FPanelResultado;
}

void TVectormeter::SetEstiloPainel(Painel painel, TVisualStyle estilo)
{
    PainelDe(painel)->SetVisualStyle(estilo);
    // The hint's colour depends on the split panel's fill, so it is recomputed after any panel's
    // look changes. For the other two panels this gives the same colour again.
    AtualizaAvisoDivisor();
}

void TVectormeter::SetCorPainel(Painel painel, const QColor &cor)
{
    PainelDe(painel)->SetColor(cor);
    PainelDe(painel)->SetGradientColorStart(cor);
    AtualizaAvisoDivisor();
}

void TVectormeter::SetCorFinalPainel(Painel painel, const QColor &cor)
{
    PainelDe(painel)->SetGradientColorStop(cor);
    AtualizaAvisoDivisor();
}

void TVectormeter::SetCorFundo(const QColor &cor)
{
    // The control itself comes first, then the three panels without a look of their own. The
    // result, residual and split panels keep their colours.
    SetColor(cor);
    for (TPainelEstilo *p : {FPanelInfo1, FPanelInfo2, FPanelPlano})
        p->SetColor(cor);
}
