// Construction, sub-controls and the layout pass of the vectormeter.

#include "controls/Vectormeter.h"

#include "controls/NumIO.h"
#include "controls/PinturaBotao.h"
#include "controlslogic/IconesVectormeter.h"
#include "ui/BotaoAcessivel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Sets only what differs, so an unchanged sub-control is never invalidated
// and the paint pass settles.
void Coloca(QWidget *w, const QRect &r)
{
    if (w->geometry() != r)
        w->setGeometry(r);
}

// Only the point size changes; family, weight and the rest of the widget's font stay. Returning
// early on an equal size spares a setFont call and the FontChange event it would send.
void TamanhoFonte(QWidget *w, int pontos)
{
    if (w->font().pointSize() == pontos)
        return;
    QFont f = w->font();
    f.setPointSize(pontos);
    w->setFont(f);
}

// An edit's label sits right above it; on narrow panels its font shrinks
// so the two labels never run into each other.
void ColocaRotulo(QLabel *label, const QRect &edit)
{
    // Starts from the panel's font and drops one point at a time, never below 6, until the text is
    // at most 2 pixels wider than the edit. For example, at 10 pt a label 60 px wide over a 50 px
    // edit goes to 9, then 8, and so on, until its advance is 52 px or less.
    const QFont doPainel = label->parentWidget()->font();
    QFont f = doPainel;
    while (f.pointSize() > 6 && QFontMetrics(f).horizontalAdvance(label->text()) > edit.width() + 2)
        f.setPointSize(f.pointSize() - 1);
    // The font is set only when the size differs, so a label that already fits is not re-laid out
    // on every pass.
    if (label->font().pointSize() != f.pointSize()) {
        if (f.pointSize() == doPainel.pointSize())
            label->setFont(QFont()); // follow the panel again
        else
            label->setFont(f);
    }
    // The height comes from the size hint under the font just chosen. The label sits flush on the
    // edit's top edge and is 4 pixels wider than the edit, which leaves room for the 2-pixel
    // overhang the loop allows.
    const QSize s = label->sizeHint();
    Coloca(label, QRect(edit.left(), edit.top() - s.height(), edit.width() + 4, s.height()));
}

// An icon-only button: a screen reader says `falado`, what the button does.
QToolButton *NovoBotao(QWidget *pai, TPinturaBotao &pintura, const char *nome,
                       const QString &falado, TIconeVectormeter icone, bool alternar, bool plano)
{
    // A button that stays down reacts to a screen reader's toggle as to a click.
    QToolButton *b = alternar ? new TBotaoAlternavel(pai) : new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    // The spoken name doubles as the tooltip, so the hover text and the screen reader say the same
    // words.
    b->setAccessibleName(falado);
    b->setToolTip(falado);
    b->setCheckable(alternar);
    b->setAutoRaise(plano);
    b->setIcon(IconeVectormeter(icone));
    b->setIconSize(QSize(40, 40));
    // Qt::TabFocus lets Tab reach the button, but a mouse click does not take focus from the
    // edits.
    b->setFocusPolicy(Qt::TabFocus);
    pintura.Aplica(b);
    // Starts at 48×48, a 4-pixel border round the 40-pixel icon. AplicaLayout moves it afterwards
    // and may resize it.
    b->resize(48, 48);
    return b;
}

// This text is shown while the split panel has no caption. AjustaFonteAvisoDivisor measures this
// same string when it fits the hint's font.
const QString TextoDivisorVazio = QStringLiteral(
    "Divisão de Massa: a correção dividida entre as duas posições de peso vizinhas aparece aqui");

// Every panel starts with the gradient look; SetEstiloPainel can change the look of the result,
// residual and split panels later.
TPainelEstilo *NovoPainel(QWidget *pai, const char *nome)
{
    auto *p = new TPainelEstilo(pai);
    p->setObjectName(QString::fromLatin1(nome));
    p->SetVisualStyle(TVisualStyle::vsGradient);
    return p;
}

} // namespace

// Order matters here. FAngulos is built from the default 8 divisions first. Buttons, panels and
// edits must exist before Conecta wires them and AplicaLayout places them. Recalcula runs last, on
// the placed panels. FGraphFont starts as a copy of the control's own font.
TVectormeter::TVectormeter(QWidget *parent) : TPainelEstilo(parent), FGraphFont(font())
{
    setObjectName(QStringLiteral("Vectormeter"));
    SetArredondado(false);
    resize(300, 300);
    FAngulos = BuildAngles(FDivisions);
    CriaBotoes();
    CriaPaineis();
    CriaEdits();
    Conecta();
    AplicaLayout();
    Recalcula();
}

void TVectormeter::CriaBotoes()
{
    // One painter, created with the control as its parent, is applied to all five buttons.
    auto *pintura = new TPinturaBotao(this);
    FButtonInvertAngle = NovoBotao(this, *pintura, "InvertAngle", QStringLiteral("Adicionar Massa"),
                                   TIconeVectormeter::InvertAngle, true, false);
    FButtonArc = NovoBotao(this, *pintura, "Arc", QStringLiteral("Arco / Graus"),
                           TIconeVectormeter::Arc, true, false);
    FButtonMassDivider =
        NovoBotao(this, *pintura, "MassDivider", QStringLiteral("Divisão de Massa"),
                  TIconeVectormeter::MassDivider, true, false);
    // Only this button is auto-raised (flat). It is checkable, but Conecta unchecks it after each
    // click, so it works as a one-shot request.
    FButtonRight = NovoBotao(this, *pintura, "ButtonRight", QStringLiteral("Raio de Correção"),
                             TIconeVectormeter::Raio, true, true);
    FButtonDown = NovoBotao(this, *pintura, "ButtonDown", QStringLiteral("Peso padrão"),
                            TIconeVectormeter::PesoPadrao, true, false);
}

void TVectormeter::CriaPaineis()
{
    FPanelResidual = NovoPainel(this, "PanelResidual");
    QFont negrito = FPanelResidual->font();
    negrito.setBold(true);
    FPanelResidual->setFont(negrito);
    FPanelResultado = NovoPainel(this, "PanelResultado");
    // Only the height is set here. EntradaDoLayout passes the panels' current geometry to
    // CalculaLayout, so the first pass works from this 160.
    FPanelResultado->resize(FPanelResultado->width(), 160);
    FPanelDivisor = NovoPainel(this, "PanelDivisor");
    // Empty, the panel would read as a broken grey block: it says what it is for.
    FLblDivisorVazio = new QLabel(TextoDivisorVazio, FPanelDivisor);
    FLblDivisorVazio->setObjectName(QStringLiteral("LblDivisorVazio"));
    FLblDivisorVazio->setAlignment(Qt::AlignCenter);
    FLblDivisorVazio->setWordWrap(true);
    // The layout places it; a size of its own spares Qt fitting the wrapped
    // text to a size of its choosing when it is first shown (a costly search
    // on every start).
    FLblDivisorVazio->resize(FPanelDivisor->size());
    // The panel starts with no caption, so the hint is made visible and given its contrasting
    // colour now.
    AtualizaAvisoDivisor();
    FPanelPlano = NovoPainel(this, "PanelPlano");
    FPanelVelocidade = NovoPainel(this, "PanelVelocidade");
    FPanelVelocidade->setVisible(FShowVelocidade);
    FPanelInfo1 = NovoPainel(this, "PanelInfo1");
    FPanelInfo2 = NovoPainel(this, "PanelInfo2");

    FLabelScale = new QLabel(QStringLiteral("Escala: "), FPanelPlano);
    FLabelScale->setObjectName(QStringLiteral("LabelScale"));
    FLabelScale->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FTrackScale = new QSlider(Qt::Horizontal, FPanelPlano);
    FTrackScale->setObjectName(QStringLiteral("TrackScale"));
    // One step per entry of EscalasVectormeter, so the value is an index into it. A page step and
    // tick interval of 1 make PageUp and PageDown move exactly one scale.
    FTrackScale->setRange(0, static_cast<int>(EscalasVectormeter.size()) - 1);
    FTrackScale->setValue(0);
    FTrackScale->setPageStep(1);
    FTrackScale->setTickPosition(QSlider::TicksBelow);
    FTrackScale->setTickInterval(1);
    // The buddy ties the label to the bar, so a mnemonic in the label's text, if it has one, moves
    // focus to the bar.
    FLabelScale->setBuddy(FTrackScale);
    // Inside the plane panel a box layout, not AplicaLayout, stacks the label over the slider. The
    // slider gets the spare height (stretch 1).
    auto *coluna = new QVBoxLayout(FPanelPlano);
    coluna->setContentsMargins(6, 2, 6, 2);
    coluna->setSpacing(0);
    coluna->addWidget(FLabelScale);
    coluna->addWidget(FTrackScale, 1);

    // The layout follows the result panel's size and visibility.
    FPanelResultado->installEventFilter(this);
}

void TVectormeter::CriaEdits()
{
    // Both edits share one setup: dynamic format, either decimal separator, no beep and a range of
    // ±NumIOLimite. The filter on each lets eventFilter turn Enter into VetorDigitado.
    auto cria = [this](const char *nome, const char *nomeLabel, const QString &texto, TNumIO *&edit,
                       QLabel *&label) {
        edit = new TNumIO(FPanelInfo2);
        edit->setObjectName(QString::fromLatin1(nome));
        edit->SetDecPlaceSep(TDecPSep::dsBoth);
        edit->SetInputFormat(TInFormat::itDynamic);
        edit->SetBeep(false);
        edit->SetRangeLow(-NumIOLimite);
        edit->SetRangeHigh(NumIOLimite);
        // The label gets the edit's parent, so ColocaRotulo can use the edit's geometry as label
        // coordinates and the panel's font as its starting size.
        label = new QLabel(texto, FPanelInfo2);
        label->setObjectName(QString::fromLatin1(nomeLabel));
        label->setBuddy(edit);
        edit->setToolTip(QStringLiteral("Pressione Enter para atualizar"));
        edit->installEventFilter(this);
    };
    cria("EditAmplitude", "LblAmplitude", QStringLiteral("Amplitude"), FEditAmplitude,
         FLblAmplitude);
    cria("EditFase", "LblFase", QStringLiteral("Fase"), FEditFase, FLblFase);
}

EntradaLayout TVectormeter::EntradaDoLayout() const
{
    EntradaLayout e;
    e.tamanho = size();
    // isHidden reads the panel's own hide flag. isVisible would also be false while the
    // vectormeter itself is not yet shown, and the first layout would treat the result panel as
    // absent.
    e.resultadoVisivel = !FPanelResultado->isHidden();
    e.showVelocidade = FShowVelocidade;
    e.residual = FPanelResidual->geometry();
    e.resultado = FPanelResultado->geometry();
    e.divisor = FPanelDivisor->geometry();
    e.plano = FPanelPlano->geometry();
    e.info1 = FPanelInfo1->geometry();
    e.info2 = FPanelInfo2->geometry();
    e.velocidade = FPanelVelocidade->geometry();
    return e;
}

void TVectormeter::AplicaLayout()
{
    // Guards against re-entry. Resizing or showing the result panel inside this pass reaches
    // eventFilter, which would otherwise start a second pass midway.
    if (FEmLayout)
        return;
    FEmLayout = true;

    const LayoutVectormeter l = CalculaLayout(EntradaDoLayout());

    Coloca(FButtonInvertAngle, l.invertAngle);
    Coloca(FButtonArc, l.arc);
    Coloca(FButtonMassDivider, l.massDivider);
    Coloca(FButtonRight, l.right);
    Coloca(FButtonDown, l.down);
    Coloca(FPanelResidual, l.residual);
    Coloca(FPanelResultado, l.resultado);
    Coloca(FPanelDivisor, l.divisor);
    Coloca(FPanelPlano, l.plano);
    Coloca(FPanelInfo1, l.info1);
    Coloca(FPanelInfo2, l.info2);
    Coloca(FPanelVelocidade, l.velocidade);

    // A value of false hides the split panel and records that the layout did it. No value reshows
    // it only when the layout was the one that hid it, so a hide by the host is left alone. A
    // value of true changes nothing.
    if (l.divisorVisivel.has_value() && !*l.divisorVisivel && !FPanelDivisor->isHidden()) {
        FPanelDivisor->hide();
        FDivisorOcultoPeloLayout = true;
    } else if (!l.divisorVisivel.has_value() && FDivisorOcultoPeloLayout) {
        FPanelDivisor->show();
        FDivisorOcultoPeloLayout = false;
    }

    // Each size is optional, and without one the panels keep their fonts. The split and info
    // panels follow the result panel's size; the typed-vector panel follows the plane panel's.
    if (l.fonteResidual)
        TamanhoFonte(FPanelResidual, *l.fonteResidual);
    if (l.fonteResultado) {
        TamanhoFonte(FPanelResultado, *l.fonteResultado);
        TamanhoFonte(FPanelDivisor, *l.fonteResultado);
        TamanhoFonte(FPanelInfo1, *l.fonteResultado);
    }
    if (l.fontePlano) {
        TamanhoFonte(FPanelPlano, *l.fontePlano);
        TamanhoFonte(FPanelInfo2, *l.fontePlano);
    }

    // Runs after the fonts are set, because the hint is fitted to the split panel's new font as
    // well as its new size.
    AjustaFonteAvisoDivisor();

    // The edits are placed after FPanelInfo2 has its new font, so ColocaRotulo measures the labels
    // against the final font.
    Coloca(FEditAmplitude, l.editAmplitude);
    Coloca(FEditFase, l.editFase);
    for (auto [label, edit] :
         {std::pair{FLblAmplitude, FEditAmplitude}, std::pair{FLblFase, FEditFase}})
        ColocaRotulo(label, edit->geometry());

    FEmLayout = false;
}

// A smaller size than the split's own text, so the hint does not pass for a
// result, and smaller still where the panel is too small to hold it.
void TVectormeter::AjustaFonteAvisoDivisor()
{
    // The hint fills the panel less 6 pixels at each side and 4 at top and bottom. It is placed on
    // every pass but refitted only when that room or the panel's font has changed.
    const QRect area = FPanelDivisor->rect().adjusted(6, 4, -6, -4);
    Coloca(FLblDivisorVazio, area);
    const std::pair<QSize, QFont> ajuste{area.size(), FPanelDivisor->font()};
    if (FAjusteAvisoDivisor == ajuste)
        return;
    FAjusteAvisoDivisor = ajuste;
    QFont f = FPanelDivisor->font();
    // Starts at three quarters of the panel's size, never under 7 points: 12 pt gives 9, and 8 pt
    // gives 6, raised to 7. It then loses a point while the wrapped text overflows the area, and
    // stops at 6 points even if the text still does not fit.
    f.setPointSize(std::max(7, f.pointSize() * 3 / 4));
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    while (f.pointSize() > 6) {
        const QRect ocupado = QFontMetrics(f).boundingRect(area, flags, TextoDivisorVazio);
        if (ocupado.height() <= area.height() && ocupado.width() <= area.width())
            break;
        f.setPointSize(f.pointSize() - 1);
    }
    TamanhoFonte(FLblDivisorVazio, f.pointSize());
}

void TVectormeter::resizeEvent(QResizeEvent *event)
{
    TPainelEstilo::resizeEvent(event);
    // Layout first, so Recalcula sees the panels where this pass has just put them.
    AplicaLayout();
    Recalcula();
}

void TVectormeter::showEvent(QShowEvent *event)
{
    TPainelEstilo::showEvent(event);
    // The pass is repeated on show, so size and font changes made while the control was hidden
    // take effect before the first paint.
    AplicaLayout();
    Recalcula();
}

void TVectormeter::changeEvent(QEvent *event)
{
    TPainelEstilo::changeEvent(event);
    // The dial labels follow the control's font unless the host gave one.
    if (event->type() == QEvent::FontChange) {
        Recalcula();
        update();
    }
}

bool TVectormeter::eventFilter(QObject *alvo, QEvent *event)
{
    // Only Return and Enter in the two edits are consumed. Returning true keeps the edit from
    // acting on them; every other key and event goes on to the base filter.
    if ((alvo == FEditAmplitude || alvo == FEditFase) && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            emit VetorDigitado();
            return true;
        }
    }
    // The host showing, hiding or resizing the result panel re-runs the layout. When the pass
    // itself does it, FEmLayout is set and the event is ignored, so no loop arises.
    if (alvo == FPanelResultado) {
        switch (event->type()) {
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::Resize:
            if (!FEmLayout) {
                AplicaLayout();
                Recalcula();
                update();
            }
            break;
        default:
            break;
        }
    }
    return TPainelEstilo::eventFilter(alvo, event);
}

void TVectormeter::CopyToBitmap(QImage &imagem)
{
    const qreal dpr = devicePixelRatioF();
    // The image is sized in device pixels. On a 2× screen a 300×300 control gives a 600×600 image
    // that still paints at 300×300 logical size. The transparent fill keeps unpainted corners
    // clear.
    imagem = QImage(size() * dpr, QImage::Format_ARGB32_Premultiplied);
    imagem.setDevicePixelRatio(dpr);
    imagem.fill(Qt::transparent);
    render(&imagem);
}
