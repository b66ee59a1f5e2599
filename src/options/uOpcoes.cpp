/*
 * Builds the options window as a tool window of tabs: vectormeter drawing, quality indicator,
 * result units, panel styles, miscellaneous ticks with the rearm time, and drilling. The serial
 * and output pages are supplied from outside as factories. Most controls call a handler that
 * pushes their value to each attached vectormeter through ParaCadaVectormeter; other choices are
 * read on demand through getters or announced by signals. The constructor loads the shared
 * TConfigOpcoes, AplicaConfig copies it into the controls and replays every handler, and
 * GuardaConfig writes the controls back into it. Closing only hides the window.
 */
#include "options/uOpcoes.h"

#include "balance/CaminhoCorrecao.h"
#include "common/Configuracao.h"
#include "common/Ini.h"
#include "controls/NumIO.h"
#include "controls/Vectormeter.h"
#include "options/ColorEdit.h"
#include "options/PaginaFuracao.h"
#include "ui/JanelaAcessivel.h"
#include "ui/NomeControle.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColor>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The range is set before the value, so the starting value is clamped into minimo..maximo.
QSpinBox *NovoSpin(QWidget *dono, const QString &nome, int minimo, int maximo, int valor)
{
    auto *spin = new QSpinBox(dono);
    NomeiaControle(spin, nome);
    spin->setRange(minimo, maximo);
    spin->setValue(valor);
    return spin;
}

// DefineValor takes the integer colour form that AplicaConfig and GuardaConfig exchange with the
// settings.
TColorEdit *NovaCor(QWidget *dono, const QString &nome, int valor)
{
    auto *cor = new TColorEdit(dono);
    NomeiaControle(cor, nome);
    cor->DefineValor(valor);
    return cor;
}

// The caption doubles as the accessible name handed to NomeiaControle.
QCheckBox *NovaCaixa(QWidget *dono, const QString &nome, const QString &legenda, bool marcada)
{
    auto *caixa = new QCheckBox(legenda, dono);
    NomeiaControle(caixa, nome, legenda);
    caixa->setChecked(marcada);
    return caixa;
}

// A caption with "\r" shows a line break there; its control is spoken by it.
QLabel *Legenda(QFormLayout *form, const QString &texto, QWidget *controle)
{
    // For example, "Cor abaixo da\rqualidade:" shows on two lines and is spoken as "Cor abaixo da
    // qualidade:".
    QString mostrado = texto;
    mostrado.replace(u'\r', u'\n');
    auto *rotulo = new QLabel(mostrado);
    rotulo->setBuddy(controle);
    controle->setAccessibleName(QString(texto).replace(u'\r', u' '));
    form->addRow(rotulo, controle);
    return rotulo;
}

// The window is as wide as its row of tabs: a number or a list stretched
// across it reads badly, so fields keep their natural width.
QFormLayout *NovoFormulario(QWidget *dono = nullptr)
{
    auto *form = new QFormLayout(dono);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    return form;
}

} // namespace

TFormOpcoes::TFormOpcoes(const TIniFile &configuracao, TConfigOpcoes &config,
                         std::array<TVectormeter *, 2> vectormeters, TPartes partes,
                         QWidget *parent)
    : QWidget(parent, Qt::Tool), FConfig(config), FFonteAjuste(std::move(partes.FonteAjuste))
{
    MarcaComoJanela(this);
    NomeiaControle(this, QStringLiteral("FormOpcoes"), QStringLiteral("Opções"));
    setWindowTitle(QStringLiteral("Opções"));

    PageControl = new QTabWidget(this);
    NomeiaControle(PageControl, QStringLiteral("PageControlOpcoes"));
    PageControl->setMovable(true);
    // Each supplied page sits in a plain tab with a vertical layout, so the factory only has to
    // return a widget for that parent.
    TabPortaComunicacao = new QWidget(PageControl);
    TabPortaComunicacao->setObjectName(QStringLiteral("TabPortaComunicacao"));
    new QVBoxLayout(TabPortaComunicacao);
    TabPortaSaida = new QWidget(PageControl);
    TabPortaSaida->setObjectName(QStringLiteral("TabPortaSaidaAuxiliar"));
    new QVBoxLayout(TabPortaSaida);
    // A missing factory leaves its tab empty, though still listed.
    if (partes.PaginaPorta)
        TabPortaComunicacao->layout()->addWidget(partes.PaginaPorta(TabPortaComunicacao));
    if (partes.PaginaSaida)
        TabPortaSaida->layout()->addWidget(partes.PaginaSaida(TabPortaSaida));
    // The order of these calls fixes the tab indexes at build time, from 0 "Vectômetros" to 8
    // "Furação".
    PageControl->addTab(CriaAbaVectometros(), QStringLiteral("Vectômetros"));
    PageControl->addTab(CriaAbaIndicador(), QStringLiteral("Indicador de qualidade"));
    PageControl->addTab(CriaAbaResultado(), QStringLiteral("Resultado"));
    PageControl->addTab(TabPortaComunicacao, QStringLiteral("Porta Comunicação"));
    PageControl->addTab(CriaAbaPainel(TPainelVectormeter::Residual),
                        QStringLiteral("Painel Residual"));
    PageControl->addTab(CriaAbaPainel(TPainelVectormeter::Divisor),
                        QStringLiteral("Painel Divisor"));
    PageControl->addTab(CriaAbaDiversos(), QStringLiteral("Diversos"));
    PageControl->addTab(TabPortaSaida, QStringLiteral("Porta de Saída Auxiliar"));
    // Changes on the drilling page are forwarded as this window's FuracaoMudou signal.
    FPaginaFuracao = new TPaginaFuracao(PageControl);
    PageControl->addTab(FPaginaFuracao, QStringLiteral("Furação"));
    connect(FPaginaFuracao, &TPaginaFuracao::Mudou, this, &TFormOpcoes::FuracaoMudou);
    // Index 6 is "Diversos", the tab shown first; the tabs are movable, but this index refers to
    // the order above.
    PageControl->setCurrentIndex(6);

    // A sunken status line under the tabs, whose text is set through MostraStatus.
    StatusPaneOpcoes = new QLabel(this);
    NomeiaControle(StatusPaneOpcoes, QStringLiteral("StatusPaneOpcoes"));
    StatusPaneOpcoes->setFrameShape(QFrame::StyledPanel);
    StatusPaneOpcoes->setFrameShadow(QFrame::Sunken);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 4);
    layout->addWidget(PageControl);
    layout->addWidget(StatusPaneOpcoes);
    // Starting size only; Posiciona may widen the window to fit the tab titles.
    resize(560, 420);

    // Loads every option into the shared FConfig, but only the rearm time and the initial-residual
    // tick are put into controls here; the rest waits for AplicaConfig.
    LeConfigOpcoes(configuracao, FConfig);
    spedtTempo->setValue(FConfig.TempoRearme);
    CheckBoxRI->setChecked(FConfig.ResidualInicial);
    // From here on: the settings read above reach the vectormeters when the
    // application applies them, once, after every window is built.
    FVectormeters = vectormeters;
}

QWidget *TFormOpcoes::CriaAbaVectometros()
{
    auto *aba = new QWidget;
    auto *form = NovoFormulario(aba);
    // These defaults hold until AplicaConfig: 5 circles and line width 2, each spin limited to
    // 1..10.
    SpinEditCirculos = NovoSpin(aba, QStringLiteral("SpinEditCirculos"), 1, 10, 5);
    SpinEditEspessuraLinha = NovoSpin(aba, QStringLiteral("SpinEditEspessuraLinha"), 1, 10, 2);
    ColorEditLinha = NovaCor(aba, QStringLiteral("ColorEditLinha"), 8421504);
    ColorEditFundo = NovaCor(aba, QStringLiteral("ColorEditFundo"), -16777201);
    Legenda(form, QStringLiteral("Nr. de Circulos:"), SpinEditCirculos);
    Legenda(form, QStringLiteral("Espess. Linha:"), SpinEditEspessuraLinha);
    Legenda(form, QStringLiteral("Cor da Linha:"), ColorEditLinha);
    Legenda(form, QStringLiteral("Cor de Fundo:"), ColorEditFundo);
    // valueChanged fires for each step and for setValue when the value differs, so each change is
    // pushed to the vectormeters at once.
    connect(SpinEditCirculos, &QSpinBox::valueChanged, this, &TFormOpcoes::SpinEditCirculosChange);
    connect(SpinEditEspessuraLinha, &QSpinBox::valueChanged, this,
            &TFormOpcoes::SpinEditEspessuraLinhaChange);
    connect(ColorEditLinha, &TColorEdit::Mudou, this, &TFormOpcoes::ColorEditLinhaChange);
    connect(ColorEditFundo, &TColorEdit::Mudou, this, &TFormOpcoes::ColorEditFundoChange);
    return aba;
}

QWidget *TFormOpcoes::CriaAbaIndicador()
{
    auto *aba = new QWidget;
    auto *form = NovoFormulario(aba);
    SpinEditEspLinhaQuali = NovoSpin(aba, QStringLiteral("SpinEditEspLinhaQuali"), 1, 10, 2);
    ColorEditAbaixoQuali = NovaCor(aba, QStringLiteral("ColorEditAbaixoQuali"), 255);
    ColorEditAcimaQuali = NovaCor(aba, QStringLiteral("ColorEditAcimaQuali"), 65280);
    Legenda(form, QStringLiteral("Espess. Linha:"), SpinEditEspLinhaQuali);
    Legenda(form, QStringLiteral("Cor abaixo da\rqualidade:"), ColorEditAbaixoQuali);
    Legenda(form, QStringLiteral("Cor qualidade\raprovada:"), ColorEditAcimaQuali);
    // Only the line width has a handler; the two colours are read when needed through
    // CorAbaixoQualidade and CorQualidadeAprovada.
    connect(SpinEditEspLinhaQuali, &QSpinBox::valueChanged, this,
            &TFormOpcoes::SpinEditEspLinhaQualiChange);
    return aba;
}

QWidget *TFormOpcoes::CriaAbaResultado()
{
    auto *aba = new QWidget;
    auto *layout = new QVBoxLayout(aba);

    RadioGroupResultado = new QGroupBox(QStringLiteral("Valores em:"), aba);
    NomeiaControle(RadioGroupResultado, QStringLiteral("RadioGroupResultado"),
                   QStringLiteral("Valores em:"));
    GrupoResultado = new QButtonGroup(RadioGroupResultado);
    auto *layoutGrupo = new QVBoxLayout(RadioGroupResultado);
    const QStringList itens = {QStringLiteral("Gramas"), QStringLiteral("ISO G"),
                               QStringLiteral("g.mm")};
    // Each button's id equals its index in ItensResultado, so checkedId is the value stored as
    // Resultado.
    for (int i = 0; i < 3; ++i) {
        ItensResultado[i] = new QRadioButton(itens[i], RadioGroupResultado);
        // Spoken by its caption, which "mili gramas" renames.
        NomeiaControle(ItensResultado[i], QStringLiteral("RadioGroupResultadoItem%1").arg(i));
        GrupoResultado->addButton(ItensResultado[i], i);
        layoutGrupo->addWidget(ItensResultado[i]);
    }
    // "Gramas" is selected until AplicaConfig sets the stored unit.
    ItensResultado[0]->setChecked(true);
    connect(GrupoResultado, &QButtonGroup::idClicked, this, &TFormOpcoes::RadioGroupResultadoClick);
    layout->addWidget(RadioGroupResultado);

    auto *estilo = new QWidget(aba);
    // The Resultado panel's style controls live in this tab, while the other two panels get tabs
    // of their own.
    CriaControlesPainel(TPainelVectormeter::Resultado, estilo);
    layout->addWidget(estilo);

    // The adjustment vectors: kept in the settings, never shown.
    GroupBoxAjusteCal = new QGroupBox(QStringLiteral("Ajuste de Calibração"), aba);
    NomeiaControle(GroupBoxAjusteCal, QStringLiteral("GroupBoxAjusteCal"),
                   QStringLiteral("Ajuste de Calibração"));
    auto *form = NovoFormulario(GroupBoxAjusteCal);
    // Every field starts at "0" and accepts either decimal mark.
    auto novoCampo = [this](const QString &nome) {
        auto *campo = new TNumIO(GroupBoxAjusteCal);
        NomeiaControle(campo, nome);
        // Stored texts carry the writer's decimal mark, comma or point.
        campo->SetDecPlaceSep(TDecPSep::dsBoth);
        campo->setText(QStringLiteral("0"));
        return campo;
    };
    NumIOCalAmplitude1 = novoCampo(QStringLiteral("NumIOCalAmplitude1"));
    NumIOCalAmplitude2 = novoCampo(QStringLiteral("NumIOCalAmplitude2"));
    NumIOCalPhase1 = novoCampo(QStringLiteral("NumIOCalPhase1"));
    NumIOCalPhase2 = novoCampo(QStringLiteral("NumIOCalPhase2"));
    Legenda(form, QStringLiteral("Amplitude 1"), NumIOCalAmplitude1);
    Legenda(form, QStringLiteral("Amplitude 2"), NumIOCalAmplitude2);
    Legenda(form, QStringLiteral("Fase 1"), NumIOCalPhase1);
    Legenda(form, QStringLiteral("Fase 2"), NumIOCalPhase2);
    // Editing any of the four fields tells listeners that the correction options changed; they can
    // read them again through LeOpcoesCorrecao.
    for (TNumIO *campo : {NumIOCalAmplitude1, NumIOCalAmplitude2, NumIOCalPhase1, NumIOCalPhase2})
        connect(campo, &TNumIO::OnChange, this, &TFormOpcoes::OpcoesCorrecaoMudaram);
    btnAjuste = new QPushButton(QStringLiteral("Ajuste"), GroupBoxAjusteCal);
    NomeiaControle(btnAjuste, QStringLiteral("btnAjuste"), QStringLiteral("Ajuste"));
    btnZerar = new QPushButton(QStringLiteral("Zerar"), GroupBoxAjusteCal);
    NomeiaControle(btnZerar, QStringLiteral("btnZerar"), QStringLiteral("Zerar"));
    form->addRow(btnAjuste, btnZerar);
    connect(btnAjuste, &QPushButton::clicked, this, &TFormOpcoes::btnAjusteClick);
    connect(btnZerar, &QPushButton::clicked, this, &TFormOpcoes::btnZerarClick);
    // Hidden, yet its fields are still loaded, saved and read by LeOpcoesCorrecao.
    GroupBoxAjusteCal->setVisible(false);
    layout->addWidget(GroupBoxAjusteCal);
    layout->addStretch();
    return aba;
}

void TFormOpcoes::CriaControlesPainel(TPainelVectormeter painel, QWidget *dono)
{
    static const QStringList sufixos = {QStringLiteral("Resultado"), QStringLiteral("Residual"),
                                        QStringLiteral("Divisor")};
    // The enum's value indexes both sufixos and Paineis: 0 Resultado, 1 Residual, 2 Divisor, which
    // is also the order AplicaConfig and GuardaConfig use.
    const int i = static_cast<int>(painel);
    const QString sufixo = sufixos[i];
    TControlesPainel &c = Paineis[i];
    auto *form = NovoFormulario(dono);
    c.Estilo = new QComboBox(dono);
    NomeiaControle(c.Estilo, QStringLiteral("cmbx%1Style").arg(sufixo));
    // The item order gives the style index stored in the settings, and index 2, "Gradiente", is
    // what shows the second colour.
    c.Estilo->addItems(
        {QStringLiteral("Clássico"), QStringLiteral("XP"), QStringLiteral("Gradiente")});
    // "edtColor%11" would read as placeholder 11 and name both colours alike.
    c.Cor1 = NovaCor(dono, QStringLiteral("edtColor%1").arg(sufixo) + u'1', 8421504);
    c.Cor2 = NovaCor(dono, QStringLiteral("edtColor%1").arg(sufixo) + u'2', 8421504);
    Legenda(form, QStringLiteral("Estilo"), c.Estilo);
    c.LegendaCor1 = Legenda(form, QStringLiteral("Cor:"), c.Cor1);
    c.LegendaCor2 = Legenda(form, QStringLiteral("Cor Final:"), c.Cor2);
    // The final colour and its caption stay hidden until PanelStyleChange sees the gradient style.
    c.Cor2->setVisible(false);
    c.LegendaCor2->setVisible(false);
    // The lambdas capture painel by value, so the same three handlers serve all three panels.
    connect(c.Estilo, &QComboBox::currentIndexChanged, this,
            [this, painel] { PanelStyleChange(painel); });
    connect(c.Cor1, &TColorEdit::Mudou, this, [this, painel] { PanelCor1Change(painel); });
    connect(c.Cor2, &TColorEdit::Mudou, this, [this, painel] { PanelCor2Change(painel); });
}

QWidget *TFormOpcoes::CriaAbaPainel(TPainelVectormeter painel)
{
    auto *aba = new QWidget;
    CriaControlesPainel(painel, aba);
    return aba;
}

QWidget *TFormOpcoes::CriaAbaDiversos()
{
    auto *aba = new QWidget;
    auto *layout = new QVBoxLayout(aba);
    chckbx2Planos = NovaCaixa(aba, QStringLiteral("chckbx2Planos"),
                              QStringLiteral("Linkar os 2 planos"), false);
    chckbx4casasdecimais = NovaCaixa(aba, QStringLiteral("chckbx4casasdecimais"),
                                     QStringLiteral("Resultado com 4 casas decimais"), false);
    ChckbxGost = NovaCaixa(aba, QStringLiteral("ChckbxGost"),
                           QStringLiteral("Mostrar Resultado\nAnterior"), false);
    // The caption carries a line break, so the accessible name is set again without it.
    ChckbxGost->setAccessibleName(QStringLiteral("Mostrar Resultado Anterior"));
    ChckbxLeituras = NovaCaixa(aba, QStringLiteral("ChckbxLeituras"),
                               QStringLiteral("Mostrar as leituras no mostrador"), true);
    CheckBoxRI = NovaCaixa(aba, QStringLiteral("CheckBoxRI"),
                           QStringLiteral("Usar residual inicial"), false);
    chckbxPesoProva =
        NovaCaixa(aba, QStringLiteral("chckbxPesoProva"),
                  QStringLiteral("Mostrar \"Retirar peso de prova\" após Calibração"), true);
    chckbxValorInicial = NovaCaixa(
        aba, QStringLiteral("chckbxValorInicial"),
        QStringLiteral("Mostrar \"Definir este valor como inicial\" após Calibração"), true);
    chckbxPesoPadrao = NovaCaixa(aba, QStringLiteral("chckbxPesoPadrao"),
                                 QStringLiteral("Usar peso padrão"), false);
    for (QCheckBox *caixa : {chckbx2Planos, chckbx4casasdecimais, ChckbxGost, ChckbxLeituras,
                             CheckBoxRI, chckbxPesoProva, chckbxValorInicial, chckbxPesoPadrao})
        layout->addWidget(caixa);
    // A form without a parent, which the tab's layout adopts through addLayout.
    auto *form = NovoFormulario();
    // Rearm time from 10 to 600, starting at 10; the constructor then sets the stored value.
    spedtTempo = NovoSpin(aba, QStringLiteral("spedtTempo"), 10, 600, 10);
    Legenda(form, QStringLiteral("Tempo de rearme"), spedtTempo);
    layout->addLayout(form);
    layout->addStretch();

    connect(ChckbxGost, &QCheckBox::toggled, this, &TFormOpcoes::ChckbxGostClick);
    connect(ChckbxLeituras, &QCheckBox::toggled, this, &TFormOpcoes::ChckbxLeiturasClick);
    // CheckBoxRI has two connections, so CheckBoxRIClick and OpcoesCorrecaoMudaram both fire on
    // each toggle; the tick is also part of LeOpcoesCorrecao.
    connect(CheckBoxRI, &QCheckBox::toggled, this, &TFormOpcoes::CheckBoxRIClick);
    connect(CheckBoxRI, &QCheckBox::toggled, this, &TFormOpcoes::OpcoesCorrecaoMudaram);
    connect(chckbxPesoProva, &QCheckBox::toggled, this, &TFormOpcoes::CheckBoxRIClick);
    connect(chckbxPesoPadrao, &QCheckBox::toggled, this, &TFormOpcoes::chckbxPesoPadraoClick);
    // The rearm time is announced on every change, not only when the settings are saved.
    connect(spedtTempo, &QSpinBox::valueChanged, this, &TFormOpcoes::TempoRearmeMudou);
    return aba;
}

template <typename Acao> void TFormOpcoes::ParaCadaVectormeter(Acao acao)
{
    // Null slots are skipped, so the handlers also run safely with one vectormeter or none
    // attached.
    for (TVectormeter *vm : FVectormeters) {
        if (vm)
            acao(*vm);
    }
}

TConfigFuracao TFormOpcoes::Furacao() const
{
    return FPaginaFuracao->Valores();
}

int TFormOpcoes::ResultadoIndice() const
{
    // checkedId is -1 when no button is checked, which reads as 0, the first unit.
    return qMax(0, GrupoResultado->checkedId());
}

void TFormOpcoes::SpinEditCirculosChange()
{
    ParaCadaVectormeter(
        [this](TVectormeter &vm) { vm.SetCircleDivisions(SpinEditCirculos->value()); });
}

void TFormOpcoes::SpinEditEspessuraLinhaChange()
{
    ParaCadaVectormeter(
        [this](TVectormeter &vm) { vm.SetLineWidth(SpinEditEspessuraLinha->value()); });
}

void TFormOpcoes::ColorEditLinhaChange()
{
    ParaCadaVectormeter([this](TVectormeter &vm) { vm.SetLineColor(ColorEditLinha->Cor()); });
}

void TFormOpcoes::ColorEditFundoChange()
{
    // The colour is read once and then shared by every vectormeter.
    const QColor cor = ColorEditFundo->Cor();
    ParaCadaVectormeter([&cor](TVectormeter &vm) { vm.SetCorFundo(cor); });
}

void TFormOpcoes::SpinEditEspLinhaQualiChange()
{
    ParaCadaVectormeter(
        [this](TVectormeter &vm) { vm.SetTargetLineWidth(SpinEditEspLinhaQuali->value()); });
}

namespace {

TVectormeter::Painel PainelDe(TPainelVectormeter painel)
{
    // Resultado, and any value outside the listed cases, falls through to Painel::Resultado.
    switch (painel) {
    case TPainelVectormeter::Residual:
        return TVectormeter::Painel::Residual;
    case TPainelVectormeter::Divisor:
        return TVectormeter::Painel::Divisor;
    case TPainelVectormeter::Resultado:
        break;
    }
    return TVectormeter::Painel::Resultado;
}

} // namespace

void TFormOpcoes::PanelStyleChange(TPainelVectormeter painel)
{
    const TControlesPainel &c = Paineis[static_cast<int>(painel)];
    // An empty combo gives -1, which qMax turns into 0, the first style.
    const int indice = qMax(0, c.Estilo->currentIndex());
    const bool gradiente = indice == 2;
    ParaCadaVectormeter([&](TVectormeter &vm) {
        // The combo index is cast to TVisualStyle, so the item order added in CriaControlesPainel
        // decides which style each index selects.
        vm.SetEstiloPainel(PainelDe(painel), static_cast<TVisualStyle>(indice));
    });
    // With the gradient style, both colours are shown and the first is captioned "Cor Inicial:";
    // with any other style, a single "Cor:" is shown.
    c.Cor2->setVisible(gradiente);
    c.LegendaCor2->setVisible(gradiente);
    c.LegendaCor1->setText(gradiente ? QStringLiteral("Cor Inicial:") : QStringLiteral("Cor:"));
    // The accessible name follows the caption, so a screen reader says the same as the visible
    // label.
    c.Cor1->setAccessibleName(c.LegendaCor1->text());
}

void TFormOpcoes::PanelCor1Change(TPainelVectormeter painel)
{
    const QColor cor = Paineis[static_cast<int>(painel)].Cor1->Cor();
    ParaCadaVectormeter([&](TVectormeter &vm) { vm.SetCorPainel(PainelDe(painel), cor); });
}

void TFormOpcoes::PanelCor2Change(TPainelVectormeter painel)
{
    const QColor cor = Paineis[static_cast<int>(painel)].Cor2->Cor();
    ParaCadaVectormeter([&](TVectormeter &vm) { vm.SetCorFinalPainel(PainelDe(painel), cor); });
}

void TFormOpcoes::ChckbxGostClick()
{
    ParaCadaVectormeter([this](TVectormeter &vm) { vm.SetGhost(ChckbxGost->isChecked()); });
}

void TFormOpcoes::ChckbxLeiturasClick()
{
    ParaCadaVectormeter(
        [this](TVectormeter &vm) { vm.SetMostraLeituras(ChckbxLeituras->isChecked()); });
}

void TFormOpcoes::chckbxPesoPadraoClick()
{
    // The value is pushed to the vectormeters and also announced through PesoPadraoMudou.
    const bool ligado = chckbxPesoPadrao->isChecked();
    ParaCadaVectormeter([ligado](TVectormeter &vm) { vm.MostraBotaoPesoPadrao(ligado); });
    Q_EMIT PesoPadraoMudou(ligado);
}

// Each plane in use takes its current average as its adjustment vector.
void TFormOpcoes::btnAjusteClick()
{
    // With no source of averages supplied, the button does nothing.
    if (!FFonteAjuste)
        return;
    const std::array<TPlanoAjuste, 2> planos = FFonteAjuste();
    const std::array<std::array<TNumIO *, 2>, 2> campos = {
        {{NumIOCalAmplitude1, NumIOCalPhase1}, {NumIOCalAmplitude2, NumIOCalPhase2}}};
    for (std::size_t i = 0; i < planos.size(); ++i) {
        const TPlanoAjuste &p = planos[i];
        // A plane not in use keeps whatever its two fields held.
        if (!p.EmUso)
            continue;
        // CapturaAjuste turns the plane's average and its readings into the amplitude and phase
        // texts for that plane's two fields.
        const TextosAjuste t =
            CapturaAjuste(p.Media, p.UltimaAmplitude, p.AmplitudeSemMassa, p.FaseSemMassa);
        campos[i][0]->setText(t.Amplitude);
        campos[i][1]->setText(t.Fase);
    }
}

void TFormOpcoes::btnZerarClick()
{
    // Zero, not empty, so Ajuste still yields a vector for each plane, with both parts 0.
    for (TNumIO *campo : {NumIOCalAmplitude1, NumIOCalAmplitude2, NumIOCalPhase1, NumIOCalPhase2})
        campo->setText(QStringLiteral("0"));
}

void TFormOpcoes::AplicaConfig()
{
    const TConfigOpcoes &c = FConfig;
    // Setting a value runs its handler only when it changes; the handlers
    // below are run again so that the vectormeters follow in every case.
    SpinEditCirculos->setValue(c.Circulos);
    SpinEditEspessuraLinha->setValue(c.EspLinha);
    ColorEditLinha->DefineValor(c.CorLinha);
    ColorEditFundo->DefineValor(c.CorFundo);
    ColorEditAbaixoQuali->DefineValor(c.CorAbaixo);
    ColorEditAcimaQuali->DefineValor(c.CorAcima);
    SpinEditEspLinhaQuali->setValue(c.EspessTarget);
    const std::array<std::array<int, 3>, 3> paineis = {{
        {c.PanelResultadoStyle, c.PanelResultadoCorInicial, c.PanelResultadoCorFinal},
        {c.PanelResidualStyle, c.PanelResidualCorInicial, c.PanelResidualCorFinal},
        {c.PanelDivisorStyle, c.PanelDivisorCorInicial, c.PanelDivisorCorFinal},
    }};
    for (int i = 0; i < 3; ++i) {
        // Stored style indexes are clamped: 7 becomes 2, the gradient, and -1 becomes 0.
        Paineis[i].Estilo->setCurrentIndex(qBound(0, paineis[i][0], 2));
        Paineis[i].Cor1->DefineValor(paineis[i][1]);
        Paineis[i].Cor2->DefineValor(paineis[i][2]);
    }
    chckbx2Planos->setChecked(c.CheckBoxAlteracoes);
    ChckbxGost->setChecked(c.CheckBoxGhost);
    ChckbxLeituras->setChecked(c.CheckBoxLeituras);
    chckbxPesoProva->setChecked(c.CheckBoxPesoProva);
    chckbxValorInicial->setChecked(c.CheckBoxValorInicial);
    // A stored Resultado outside 0..2 is clamped before indexing the three radio buttons, so 5
    // selects "g.mm".
    ItensResultado[qBound(0, c.Resultado, 2)]->setChecked(true);
    NumIOCalAmplitude1->setText(c.Massa1);
    NumIOCalAmplitude2->setText(c.Massa2);
    NumIOCalPhase1->setText(c.Angulo1);
    NumIOCalPhase2->setText(c.Angulo2);
    FPaginaFuracao->AplicaConfig(c.Furacao);

    // Replayed only after every control holds its stored value, so each handler pushes final
    // values; a panel's colours, for instance, are sent after its style.
    SpinEditCirculosChange();
    SpinEditEspessuraLinhaChange();
    ColorEditLinhaChange();
    ColorEditFundoChange();
    SpinEditEspLinhaQualiChange();
    for (TPainelVectormeter p : {TPainelVectormeter::Resultado, TPainelVectormeter::Residual,
                                 TPainelVectormeter::Divisor}) {
        PanelStyleChange(p);
        PanelCor1Change(p);
        PanelCor2Change(p);
    }
    ChckbxGostClick();
    ChckbxLeiturasClick();
    // Listeners of the initial residual and of the drilling settings are told as well, since their
    // controls may not have changed.
    Q_EMIT CheckBoxRIClick();
    Q_EMIT FuracaoMudou();
}

void TFormOpcoes::GuardaConfig() const
{
    // Const only towards the window: FConfig refers to the shared settings, which this fills in
    // full.
    TConfigOpcoes &c = FConfig;
    c.TempoRearme = spedtTempo->value();
    c.ResidualInicial = CheckBoxRI->isChecked();
    c.Circulos = SpinEditCirculos->value();
    c.EspLinha = SpinEditEspessuraLinha->value();
    c.CorLinha = ColorEditLinha->Valor();
    c.CorFundo = ColorEditFundo->Valor();
    c.CorAbaixo = ColorEditAbaixoQuali->Valor();
    c.CorAcima = ColorEditAcimaQuali->Valor();
    c.EspessTarget = SpinEditEspLinhaQuali->value();
    // Paineis indexes 0, 1 and 2 hold Resultado, Residual and Divisor, matching the field names.
    c.PanelResultadoStyle = Paineis[0].Estilo->currentIndex();
    c.PanelResultadoCorInicial = Paineis[0].Cor1->Valor();
    c.PanelResultadoCorFinal = Paineis[0].Cor2->Valor();
    c.PanelResidualStyle = Paineis[1].Estilo->currentIndex();
    c.PanelResidualCorInicial = Paineis[1].Cor1->Valor();
    c.PanelResidualCorFinal = Paineis[1].Cor2->Valor();
    c.PanelDivisorStyle = Paineis[2].Estilo->currentIndex();
    c.PanelDivisorCorInicial = Paineis[2].Cor1->Valor();
    c.PanelDivisorCorFinal = Paineis[2].Cor2->Valor();
    c.CheckBoxAlteracoes = chckbx2Planos->isChecked();
    c.CheckBoxGhost = ChckbxGost->isChecked();
    c.CheckBoxLeituras = ChckbxLeituras->isChecked();
    c.Resultado = ResultadoIndice();
    c.CheckBoxPesoProva = chckbxPesoProva->isChecked();
    c.CheckBoxValorInicial = chckbxValorInicial->isChecked();
    c.Massa1 = NumIOCalAmplitude1->text();
    c.Massa2 = NumIOCalAmplitude2->text();
    c.Angulo1 = NumIOCalPhase1->text();
    c.Angulo2 = NumIOCalPhase2->text();
    c.Furacao = FPaginaFuracao->Valores();
}

void TFormOpcoes::Posiciona(const QPoint &ancora, const QScreen *tela)
{
    // Wide enough for every tab's title, so no tab hides behind the scroll
    // arrows, as far as the screen allows. The layout may not have run yet:
    // the margins come from it, not from the tab widget's current width.
    const QMargins m = layout() ? layout()->contentsMargins() : QMargins();
    // The tab bar's wanted width gets room for the outer margins, four frame widths and 8 more
    // pixels. With margins of 6 and 6 and a frame width of 2, that adds 6 + 6 + 8 + 8 = 28.
    const int margens =
        m.left() + m.right() + 4 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8;
    // Never narrower than now: a tab bar wanting 700 px makes the window 728 wide, cut back only
    // if the screen is narrower.
    int largura = qMax(width(), PageControl->tabBar()->sizeHint().width() + margens);
    if (tela)
        largura = qMin(largura, tela->availableGeometry().width());
    resize(largura, height());
    // Centred horizontally on the anchor and placed 50 pixels below it, at the frame's full size.
    QRect alvo(QPoint(ancora.x() - width() / 2, ancora.y() + 50), frameGeometry().size());
    // Keep it on the screen the main window is on.
    if (tela) {
        const QRect area = tela->availableGeometry();
        // The upper bound never drops below the screen's left edge, so a window wider than the
        // screen is pinned there. With a screen spanning 0..1919, a 600-wide window and an anchor
        // at x 1800, the left edge moves from 1500 to 1319.
        alvo.moveLeft(
            qBound(area.left(), alvo.left(), qMax(area.left(), area.right() - alvo.width())));
        alvo.moveTop(
            qBound(area.top(), alvo.top(), qMax(area.top(), area.bottom() - alvo.height())));
    }
    move(alvo.topLeft());
}

void TFormOpcoes::MostraStatus(const QString &texto)
{
    StatusPaneOpcoes->setText(texto);
}

bool TFormOpcoes::PlanosLigados() const
{
    return chckbx2Planos->isChecked();
}

bool TFormOpcoes::QuatroCasasDecimais() const
{
    return chckbx4casasdecimais->isChecked();
}

bool TFormOpcoes::UsarResidualInicial() const
{
    return CheckBoxRI->isChecked();
}

bool TFormOpcoes::AvisaRetirarPesoProva() const
{
    return chckbxPesoProva->isChecked();
}

bool TFormOpcoes::OfereceValorInicial() const
{
    return chckbxValorInicial->isChecked();
}

bool TFormOpcoes::UsarPesoPadrao() const
{
    return chckbxPesoPadrao->isChecked();
}

int TFormOpcoes::TempoRearme() const
{
    return spedtTempo->value();
}

QColor TFormOpcoes::CorFundo() const
{
    return ColorEditFundo->Cor();
}

QColor TFormOpcoes::CorAbaixoQualidade() const
{
    return ColorEditAbaixoQuali->Cor();
}

QColor TFormOpcoes::CorQualidadeAprovada() const
{
    return ColorEditAcimaQuali->Cor();
}

namespace {

// A plane's adjustment vector, present when both of its fields hold text; a
// text that does not read as a number counts as 0, as in every numeric field.
std::optional<TVetor> Ajuste(const TNumIO &amplitude, const TNumIO &fase)
{
    if (amplitude.text().isEmpty() || fase.text().isEmpty())
        return std::nullopt;
    return TVetor{static_cast<float>(amplitude.GetValue()), static_cast<float>(fase.GetValue())};
}

} // namespace

// A snapshot read fresh on each call from the hidden fields and the initial-residual tick.
OpcoesCorrecao TFormOpcoes::LeOpcoesCorrecao() const
{
    OpcoesCorrecao o;
    o.Ajuste1 = Ajuste(*NumIOCalAmplitude1, *NumIOCalPhase1);
    o.Ajuste2 = Ajuste(*NumIOCalAmplitude2, *NumIOCalPhase2);
    o.UsarResidualInicial = CheckBoxRI->isChecked();
    return o;
}

void TFormOpcoes::DefineUsarResidualInicial(bool usar)
{
    CheckBoxRI->setChecked(usar);
}

void TFormOpcoes::MostraLigarPlanos(bool visivel)
{
    chckbx2Planos->setVisible(visivel);
}

void TFormOpcoes::DefineUnidadeMiligramas(bool mg)
{
    // Only the first and third captions change, and "ISO G" keeps its own; the radio buttons are
    // spoken by their captions, so the spoken names follow.
    ItensResultado[0]->setText(mg ? QStringLiteral("mili gramas") : QStringLiteral("gramas"));
    ItensResultado[2]->setText(mg ? QStringLiteral("mili g.mm") : QStringLiteral("g.mm"));
}

void TFormOpcoes::closeEvent(QCloseEvent *evento)
{
    // The close is refused and the window only hidden, so it and its controls survive to be shown
    // again; Fechou tells the owner.
    evento->ignore();
    hide();
    Q_EMIT Fechou();
}
