#include "app/Main.h"

#include "app/BarraRotacao.h"
#include "app/DocumentoAjuda.h"
#include "app/JanelaAjuda.h"
#include "common/Configuracao.h"
#include "common/Ini.h"
#include "controls/NumIO.h"
#include "controls/PainelEstilo.h"
#include "controls/RotuloAjustavel.h"
#include "controls/Vectormeter.h"
#include "controlslogic/IconeDesenhado.h"
#include "link/LeituraRegras.h"
#include "ui/BotaoAcessivel.h"
#include "ui/CabeNaTela.h"
#include "ui/NomeControle.h"
#include "ui/RotuloElidido.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int kLarguraProjeto = 1003;
constexpr int kAlturaProjeto = 601;
// The lines under the results read larger than the window's text, as far
// as the width allows.
constexpr qreal AmpliacaoLinhas = 1.2;

enum class TTipoBotao
{
    Simples,
    Alternavel
};

QToolButton *NovoBotao(QWidget *dono, const QString &nome, const QString &legenda,
                       const QString &dica, const QString &icone,
                       TTipoBotao tipo = TTipoBotao::Simples)
{
    // A button that stays down reacts to a screen reader's toggle as to a click.
    QToolButton *botao =
        tipo == TTipoBotao::Alternavel ? new TBotaoAlternavel(dono) : new QToolButton(dono);
    // A button without caption is spoken by its hint.
    NomeiaControle(botao, nome, legenda.isEmpty() ? dica : QString());
    botao->setText(legenda);
    botao->setToolTip(dica);
    botao->setAccessibleDescription(dica);
    botao->setIcon(IconeDesenhado(icone));
    botao->setIconSize(QSize(32, 32));
    botao->setToolButtonStyle(legenda.isEmpty() ? Qt::ToolButtonIconOnly
                                                : Qt::ToolButtonTextUnderIcon);
    botao->setAutoRaise(true);
    botao->setMinimumHeight(56);
    return botao;
}

// Bold "Catriel", 19 pixels, in the highlight colour; a clean sans-serif
// stands in where the font is not installed.
void AplicaFonteDestaque(QLabel *rotulo)
{
    QFont fonte = rotulo->font();
    fonte.setFamilies({QStringLiteral("Catriel"), QStringLiteral("Segoe UI"),
                       QStringLiteral("DejaVu Sans"), QStringLiteral("Arial")});
    fonte.setPixelSize(19);
    fonte.setBold(true);
    rotulo->setFont(fonte);
    rotulo->setForegroundRole(QPalette::Highlight);
}

int MaiorLargura(const QFont &fonte, const QStringList &textos)
{
    const QFontMetrics medida(fonte);
    int maior = 0;
    for (const QString &t : textos)
        maior = qMax(maior, medida.horizontalAdvance(t));
    return maior;
}

// A pane too narrow for its text shortens it in the middle, so the end of a
// message (a number, a file's name) is never cut off and misread.
QLabel *NovoPainelStatus(QStatusBar *barra, const QString &nome)
{
    QLabel *painel = new TRotuloElidido(barra);
    NomeiaControle(painel, nome);
    painel->setFrameShape(QFrame::StyledPanel);
    painel->setFrameShadow(QFrame::Sunken);
    painel->setContentsMargins(4, 0, 4, 0);
    barra->addWidget(painel);
    return painel;
}

} // namespace

TfrmMain::TfrmMain(const TIniFile &configuracao, TConfigPrincipal &config, QWidget *parent)
    : QMainWindow(parent), FConfig(config)
{
    // The icons live in this static library; their resource must be registered by hand.
    Q_INIT_RESOURCE(icones);
    NomeiaControle(this, QStringLiteral("frmMain"),
                   QStringLiteral("Veltrano - MV330 - Balanceamento em Um ou Dois Planos"));
    TimerTempoporta = new QTimer(this);
    TimerTempoporta->setObjectName(QStringLiteral("TimerTempoporta"));
    TimerTempoporta->setInterval(1000);
    connect(TimerTempoporta, &QTimer::timeout, this, &TfrmMain::SegundoDeSilencio);
    TimerTempoporta->start();
    FRelogio.start();

    CriaToolBar();
    CriaPlanos();
    CriaStatusBar();

    setWindowTitle(QStringLiteral("Veltrano - MV330 - Balanceamento em Um ou Dois Planos"));
    resize(kLarguraProjeto, kAlturaProjeto);
    LeConfig(configuracao);
}

QToolButton *TfrmMain::CriaBotaoBarra(QWidget *dono, const TBotaoBarra &b)
{
    QToolButton *botao = NovoBotao(dono, QString::fromUtf8(b.Nome), QString::fromUtf8(b.Legenda),
                                   QString::fromUtf8(b.Dica), QString::fromUtf8(b.Icone),
                                   b.AoAlternar ? TTipoBotao::Alternavel : TTipoBotao::Simples);
    this->*b.Membro = botao;
    if (b.AoAlternar)
        connect(botao, &QToolButton::toggled, this, b.AoAlternar);
    else if (b.AoClicar)
        connect(botao, &QToolButton::clicked, this, b.AoClicar);
    return botao;
}

void TfrmMain::CriaToolBar()
{
    auto *barra = new QToolBar(this);
    NomeiaControle(barra, QStringLiteral("ToolBarPrincipal"));
    NomeiaExtensaoDaBarra(barra);
    barra->setMovable(false);
    barra->setFloatable(false);
    barra->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, barra);

    // Left of the speed and averaging displays, then right of them.
    static const TBotaoBarra esquerda[] = {
        {&TfrmMain::tlbtnCalibrar, "tlbtnCalibrar", "Calibração", "Calibração", "calibrar",
         &TfrmMain::CalibracaoPedida},
        {&TfrmMain::tlbtnEscala, "tlbtnEscala", "Escala", "Escala automática", "escala",
         &TfrmMain::EscalaAutomaticaMudou},
        {&TfrmMain::tlbtnValorInicial, "tlbtnValorInicial", "Valor Inicial",
         "Salvar como valor inicial", "valorinicial", nullptr, &TfrmMain::ValorInicial},
        {&TfrmMain::tlbtnValorFinal, "tlbtnValorFinal", "Valor final", "Finalizar Balanceamento",
         "valorfinal", nullptr, &TfrmMain::ValorFinalPedido},
    };
    static const TBotaoBarra direita[] = {
        {&TfrmMain::ToolButtonOpcoes, "ToolButtonOpcoes", "", "Opções", "opcoes",
         &TfrmMain::OpcoesPedidas},
        // Its menu opens on a press; no action of its own.
        {&TfrmMain::ToolButtonRelatorio, "ToolButtonRelatorio", "Relatório", "Relatório",
         "relatorio"},
        {&TfrmMain::tlbtnSobre, "tlbtnSobre", "Sobre", "Sobre", "sobre", nullptr, &TfrmMain::Sobre},
        {&TfrmMain::tlbtnAjuda, "tlbtnAjuda", "Ajuda", "Ajuda", "ajuda", nullptr,
         &TfrmMain::tlbtnAjudaClick},
    };

    for (const TBotaoBarra &b : esquerda)
        barra->addWidget(CriaBotaoBarra(barra, b));
    tlbtnEscala->setChecked(true);
    barra->addSeparator();

    // The rotor's state in one column: speed over its bar over the
    // stabilisation text; beside it the averaging label over the selector and
    // its restart button. Stacked, the displays leave room for every button
    // at the default 800 pixels.
    auto *painelRotacao = new QWidget(barra);
    NomeiaControle(painelRotacao, QStringLiteral("PanelRotacao"));
    auto *layoutRotacao = new QVBoxLayout(painelRotacao);
    layoutRotacao->setContentsMargins(6, 0, 6, 0);
    layoutRotacao->setSpacing(0);
    LabelRotacaoMain = new QLabel(QStringLiteral("0 RPM"), painelRotacao);
    NomeiaControle(LabelRotacaoMain, QStringLiteral("LabelRotacaoMain"));
    LabelRotacaoMain->setAlignment(Qt::AlignCenter);
    AplicaFonteDestaque(LabelRotacaoMain);
    AdvTrackBar = new TBarraRotacao(painelRotacao);
    NomeiaControle(AdvTrackBar, QStringLiteral("AdvTrackBar"));
    // As wide as the texts above and below it, never wider.
    AdvTrackBar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    lblEstab = new QLabel(QStringLiteral(" O"), painelRotacao);
    NomeiaControle(lblEstab, QStringLiteral("lblEstab"));
    lblEstab->setAlignment(Qt::AlignCenter);
    AplicaFonteDestaque(lblEstab);
    layoutRotacao->addWidget(LabelRotacaoMain);
    layoutRotacao->addWidget(AdvTrackBar);
    layoutRotacao->addWidget(lblEstab);
    barra->addWidget(painelRotacao);
    barra->addSeparator();

    auto *painelMedia = new QWidget(barra);
    NomeiaControle(painelMedia, QStringLiteral("PanelMedia"));
    auto *layoutMedia = new QVBoxLayout(painelMedia);
    layoutMedia->setContentsMargins(4, 0, 4, 0);
    layoutMedia->setSpacing(0);
    ToolButtonRefazMedia = NovoBotao(painelMedia, QStringLiteral("ToolButtonRefazMedia"), QString(),
                                     QStringLiteral("Refazer Medidas"), QStringLiteral("refazer"));
    lblMedia = new QLabel(TextoMediaOciosa(), painelMedia);
    NomeiaControle(lblMedia, QStringLiteral("lblMedia"));
    lblMedia->setAlignment(Qt::AlignCenter);
    AplicaFonteDestaque(lblMedia);
    cmbxMedia = new QComboBox(painelMedia);
    NomeiaControle(cmbxMedia, QStringLiteral("cmbxMedia"), QStringLiteral("Média:"));
    cmbxMedia->setEditable(false);
    cmbxMedia->setToolTip(QStringLiteral("Selecione o número de médias"));
    for (int n : {1, 2, 3, 4, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100})
        cmbxMedia->addItem(QString::number(n));
    lblMedia->setBuddy(cmbxMedia);
    // The button sits small beside the selector, under the label.
    ToolButtonRefazMedia->setIconSize(QSize(20, 20));
    ToolButtonRefazMedia->setMinimumHeight(0);
    auto *linhaMedia = new QHBoxLayout;
    linhaMedia->setSpacing(2);
    linhaMedia->addStretch();
    linhaMedia->addWidget(ToolButtonRefazMedia);
    linhaMedia->addWidget(cmbxMedia);
    linhaMedia->addStretch();
    layoutMedia->addWidget(lblMedia);
    layoutMedia->addLayout(linhaMedia);
    barra->addWidget(painelMedia);
    barra->addSeparator();

    for (const TBotaoBarra &b : direita)
        barra->addWidget(CriaBotaoBarra(barra, b));
    auto *menu = new QMenu(ToolButtonRelatorio);
    menu->setObjectName(QStringLiteral("PopupMenuRelatorio"));
    connect(menu->addAction(QStringLiteral("Novo Relatório")), &QAction::triggered, this,
            &TfrmMain::NovoRelatorio);
    connect(menu->addAction(QStringLiteral("Novo Modelo")), &QAction::triggered, this,
            &TfrmMain::NovoModelo);
    ToolButtonRelatorio->setMenu(menu);
    ToolButtonRelatorio->setPopupMode(QToolButton::InstantPopup);

    FBarra = barra;
    barra->installEventFilter(this);

    connect(cmbxMedia, &QComboBox::currentIndexChanged, this, &TfrmMain::cmbxMediaChange);
    // "Media n/m" needs room for the new count.
    connect(cmbxMedia, &QComboBox::currentIndexChanged, this, &TfrmMain::AjustaLeituras);
    connect(ToolButtonRefazMedia, &QToolButton::clicked, this, &TfrmMain::RefazerMediaPedido);
}

void TfrmMain::CriaPlanos()
{
    pnlClient = new QWidget(this);
    NomeiaControle(pnlClient, QStringLiteral("pnlClient"));
    // The two planes side by side; under them what belongs to both.
    auto *coluna = new QVBoxLayout(pnlClient);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    coluna->addLayout(layout, 1);
    pnlPlano1 = new QWidget(pnlClient);
    NomeiaControle(pnlPlano1, QStringLiteral("pnlPlano1"), QStringLiteral("Plano 1"));
    pnlPlano2 = new QWidget(pnlClient);
    NomeiaControle(pnlPlano2, QStringLiteral("pnlPlano2"), QStringLiteral("Plano 2"));
    for (QWidget *plano : {pnlPlano1, pnlPlano2}) {
        auto *layoutPlano = new QVBoxLayout(plano);
        layoutPlano->setContentsMargins(0, 0, 0, 0);
        // Two equal halves whatever the window's width.
        layout->addWidget(plano, 1);
    }
    setCentralWidget(pnlClient);
    CriaVectormeter(1, pnlPlano1);
    CriaVectormeter(2, pnlPlano2);
    // The lines under the two planes keep the dials level.
    FIncertezas[0]->FormaPar(*FIncertezas[1]);
    FFuracoes[0]->FormaPar(*FFuracoes[1]);

    // The static and couple parts of a two-plane correction: a label, so a
    // screen reader speaks the lines.
    lblEstaticoBinario = new TRotuloAjustavel(AmpliacaoLinhas, pnlClient);
    NomeiaControle(lblEstaticoBinario, QStringLiteral("lblEstaticoBinario"));
    coluna->addWidget(lblEstaticoBinario, 0);
}

void TfrmMain::CriaVectormeter(int plano, QWidget *painel)
{
    auto *vm = new TVectormeter(painel);
    NomeiaControle(vm, QStringLiteral("Vectormeter%1").arg(plano),
                   QStringLiteral("Plano %1").arg(plano));
    vm->SetTag(plano);
    vm->MostraBarraEscala(false);
    vm->MostraInfo(QStringLiteral("Plano %1").arg(plano));
    vm->MostraBotaoPesoPadrao(false);
    auto *layout = static_cast<QVBoxLayout *>(painel->layout());
    layout->addWidget(vm, 1);
    FVectormeters[plano - 1] = vm;

    // A label, so a screen reader speaks the lines and follows their changes.
    auto *incerteza = new TRotuloAjustavel(AmpliacaoLinhas, painel);
    NomeiaControle(incerteza, QStringLiteral("lblIncerteza%1").arg(plano));
    layout->addWidget(incerteza, 0);
    FIncertezas[plano - 1] = incerteza;

    // The holes of a removal by drilling, under the plane's result.
    auto *furacao = new TRotuloAjustavel(AmpliacaoLinhas, painel);
    NomeiaControle(furacao, QStringLiteral("lblFuracao%1").arg(plano));
    layout->addWidget(furacao, 0);
    FFuracoes[plano - 1] = furacao;
}

void TfrmMain::CriaStatusBar()
{
    QStatusBar *barra = statusBar();
    barra->setObjectName(QStringLiteral("StatusBarMain"));
    barra->setSizeGripEnabled(true);
    pnSerialPort = NovoPainelStatus(barra, QStringLiteral("pnSerialPort"));
    pnFilePath = NovoPainelStatus(barra, QStringLiteral("pnFilePath"));
    StatusPaneMess = NovoPainelStatus(barra, QStringLiteral("StatusPaneMess"));
    RzStatusCalibra = NovoPainelStatus(barra, QStringLiteral("RzStatusCalibra"));
    pnQualidadeCalibra = NovoPainelStatus(barra, QStringLiteral("pnQualidadeCalibra"));
    pnQualidadeCalibra->setVisible(false);
    StatusPaneAviso = NovoPainelStatus(barra, QStringLiteral("StatusPaneAviso"));
    StatusPaneAviso->setVisible(false);
    btnAbrirRelatorio = new QToolButton(barra);
    NomeiaControle(btnAbrirRelatorio, QStringLiteral("btnAbrirRelatorio"),
                   QStringLiteral("Abrir relatório"));
    btnAbrirRelatorio->setText(QStringLiteral("Abrir relatório"));
    btnAbrirRelatorio->setToolButtonStyle(Qt::ToolButtonTextOnly);
    btnAbrirRelatorio->setVisible(false);
    barra->addWidget(btnAbrirRelatorio);
    connect(btnAbrirRelatorio, &QToolButton::clicked, this,
            [this] { Q_EMIT RelatorioDoRegistroPedido(FRegistroOferecido); });
}

void TfrmMain::LeConfig(const TIniFile &configuracao)
{
    // "Top" and "Left" default to centring the window at its designed size.
    const QRect tela = QGuiApplication::primaryScreen()
                           ? QGuiApplication::primaryScreen()->geometry()
                           : QRect(0, 0, kLarguraProjeto, kAlturaProjeto);
    // Before the first show the frame is not known: the status bar must not
    // end under the screen's edge on an 800 x 600 screen all the same.
    QSize moldura = frameGeometry().size() - geometry().size();
    if (moldura.isNull())
        moldura = MolduraEstimada();
    const int topPadrao = (tela.height() - (kAlturaProjeto + moldura.height())) / 2;
    const int leftPadrao = (tela.width() - (kLarguraProjeto + moldura.width())) / 2;

    // No stored size may exceed what the screens can show (frame included).
    QSize tamanhoTela;
    for (const QScreen *t : QGuiApplication::screens())
        tamanhoTela = tamanhoTela.expandedTo(t->availableGeometry().size());
    tamanhoTela = tamanhoTela.isEmpty() ? kTamanhoMaximoJanela : tamanhoTela - moldura;

    LeConfigPrincipal(configuracao, FConfig, topPadrao, leftPadrao, tamanhoTela);
    cmbxMedia->setCurrentIndex(FConfig.Medias);
    AplicaGeometria();
}

void TfrmMain::AplicaGeometria()
{
    QRect alvo(FConfig.Left, FConfig.Top, FConfig.Width, FConfig.Height);
    // A position saved on a monitor that is no longer attached would put the
    // window out of reach: centre it on the primary screen instead.
    bool visivel = false;
    const QScreen *telaDoAlvo = QGuiApplication::primaryScreen();
    for (const QScreen *tela : QGuiApplication::screens()) {
        if (tela->availableGeometry().intersects(alvo)) {
            telaDoAlvo = visivel ? telaDoAlvo : tela;
            visivel = true;
        }
    }
    if (!visivel && QGuiApplication::primaryScreen()) {
        const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
        alvo.moveCenter(tela.center());
    }
    // A size that fills the screen from a stored corner would run off its
    // edge: the whole window stays on the screen it is on.
    if (telaDoAlvo) {
        const QRect tela = telaDoAlvo->availableGeometry();
        alvo.moveLeft(qMax(tela.left(), qMin(alvo.left(), tela.right() + 1 - alvo.width())));
        alvo.moveTop(qMax(tela.top(), qMin(alvo.top(), tela.bottom() + 1 - alvo.height())));
    }
    move(alvo.topLeft());
    resize(qMax(alvo.width(), 200), qMax(alvo.height(), 150));
    switch (FConfig.WS) {
    case 1:
        setWindowState(Qt::WindowMinimized);
        break;
    case 2:
        setWindowState(Qt::WindowMaximized);
        break;
    default:
        setWindowState(Qt::WindowNoState);
        break;
    }
}

// The displays take the largest font, up to the designed 19 pixels, with
// which the whole tool bar fits its width; each reserves room for the
// longest text it can show, so the bar stands still while they change.
void TfrmMain::AjustaLeituras()
{
    // Before the window is shown the bar has no width of its own yet: each
    // size tried would load another font for nothing (most of the start-up
    // time). The first showing fits them.
    if (!FBarra || FAjustando || !FMostrada)
        return;
    FAjustando = true;
    const QString medias = cmbxMedia->currentText();
    const QStringList textosMedia = {TextoMediaOciosa(),
                                     TextoMedia(medias.toInt(), medias.toInt())};
    constexpr int kMaior = 19, kMenor = 9;
    for (int pixels = kMaior; pixels >= kMenor; --pixels) {
        QFont fonte = LabelRotacaoMain->font();
        fonte.setPixelSize(pixels);
        for (QLabel *rotulo : {LabelRotacaoMain, lblEstab, lblMedia})
            rotulo->setFont(fonte);
        const int coluna = qMax(MaiorLargura(fonte, {QStringLiteral("20000 RPM")}),
                                MaiorLargura(fonte, TTextosEstabilizacao::Todos())) +
                           4;
        LabelRotacaoMain->setMinimumWidth(coluna);
        lblEstab->setMinimumWidth(coluna);
        lblMedia->setMinimumWidth(MaiorLargura(fonte, textosMedia) + 4);
        // Before the window is first shown the labels do not pass their
        // new sizes up: every layout of the bar is asked again.
        for (QLayout *layout : FBarra->findChildren<QLayout *>())
            layout->invalidate();
        if (FBarra->sizeHint().width() <= FBarra->width())
            break;
    }
    FAjustando = false;
}

void TfrmMain::setVisible(bool visivel)
{
    QMainWindow::setVisible(visivel);
    if (visivel && !FMostrada) {
        FMostrada = true;
        AjustaLeituras();
    }
}

bool TfrmMain::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == FBarra && evento->type() == QEvent::Resize)
        AjustaLeituras();
    return QMainWindow::eventFilter(objeto, evento);
}

int TfrmMain::Medias() const
{
    return cmbxMedia->currentText().toInt();
}

int TfrmMain::IndiceMedias() const
{
    return cmbxMedia->currentIndex();
}

void TfrmMain::DefineIndiceMedias(int indice)
{
    cmbxMedia->setCurrentIndex(indice);
}

TVectormeter &TfrmMain::Vectormeter(int plano) const
{
    return *FVectormeters[plano == 2 ? 1 : 0];
}

void TfrmMain::MostraPlano(int plano, bool visivel)
{
    (plano == 2 ? pnlPlano2 : pnlPlano1)->setVisible(visivel);
}

bool TfrmMain::EscalaAutomatica() const
{
    return tlbtnEscala->isChecked();
}

void TfrmMain::MostraRotacao(const QString &texto)
{
    LabelRotacaoMain->setText(texto);
}

void TfrmMain::MostraEstabilizacao(const QString &texto)
{
    lblEstab->setText(texto);
}

void TfrmMain::MostraMedia(const QString &texto)
{
    lblMedia->setText(texto);
}

void TfrmMain::DefineTextoStatus(const QString &texto)
{
    StatusPaneMess->setText(texto);
    // The interface's own short words, said in full where the pointer or a
    // screen reader asks.
    const QString explicacao = ExplicacaoStatus(texto);
    StatusPaneMess->setToolTip(explicacao);
    StatusPaneMess->setAccessibleDescription(explicacao);
}

void TfrmMain::MostraPedidoCalibracao(const QString &texto)
{
    RzStatusCalibra->setText(texto);
}

void TfrmMain::MostraIncerteza(int plano, const QString &texto)
{
    FIncertezas[plano - 1]->Mostra(texto);
}

void TfrmMain::MostraEstaticoBinario(const QString &texto)
{
    lblEstaticoBinario->Mostra(texto);
}

void TfrmMain::MostraFuracao(int plano, const QString &texto)
{
    FFuracoes[plano - 1]->Mostra(texto);
}

QString TfrmMain::TextoIncerteza(int plano) const
{
    return FIncertezas[plano - 1]->text();
}

void TfrmMain::MostraQualidadeCalibracao(const QString &texto)
{
    pnQualidadeCalibra->setText(texto);
    pnQualidadeCalibra->setToolTip(texto);
    pnQualidadeCalibra->setVisible(!texto.isEmpty());
}

void TfrmMain::MostraAviso(const QString &texto)
{
    StatusPaneAviso->setText(texto);
    StatusPaneAviso->setToolTip(texto);
    StatusPaneAviso->setVisible(!texto.isEmpty());
}

void TfrmMain::OfereceRelatorio(const QString &registro)
{
    FRegistroOferecido = registro;
    btnAbrirRelatorio->setToolTip(QDir::toNativeSeparators(registro));
    btnAbrirRelatorio->setVisible(!registro.isEmpty());
}

void TfrmMain::MostraPortaSerial(const QString &texto)
{
    pnSerialPort->setText(texto);
}

void TfrmMain::MostraArquivo(const QString &nome)
{
    pnFilePath->setText(nome);
}

void TfrmMain::PosicaoRotacao(int posicao)
{
    AdvTrackBar->DefinePosicao(posicao);
}

void TfrmMain::FaixaRotacao(int minimo, int maximo)
{
    AdvTrackBar->DefineFaixa(minimo, maximo);
}

int TfrmMain::MinimoRotacao() const
{
    return AdvTrackBar->Minimo();
}

void TfrmMain::PontaRotacao(FormaPonta ponta)
{
    AdvTrackBar->DefinePonta(ponta);
}

void TfrmMain::MostraCalibracaoAberta(bool aberta)
{
    const QSignalBlocker bloqueio(tlbtnCalibrar);
    tlbtnCalibrar->setChecked(aberta);
}

void TfrmMain::MostraOpcoesAbertas(bool abertas)
{
    ToolButtonOpcoes->setChecked(abertas);
}

QPoint TfrmMain::AncoraOpcoes() const
{
    return {ToolButtonOpcoes->mapToGlobal(QPoint(0, 0)).x(), geometry().top() + pnlClient->y()};
}

void TfrmMain::ValorInicial()
{
    Q_EMIT ValorInicialPedido();
}

void TfrmMain::cmbxMediaChange(int indice)
{
    if (indice >= 0)
        Q_EMIT MediasMudou(cmbxMedia->itemText(indice).toInt());
}

void TfrmMain::GuardaConfig()
{
    FConfig.Medias = cmbxMedia->currentIndex();
    // A maximised or minimised window keeps the size it returns to.
    const QRect normal = (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))
                             ? normalGeometry()
                             : geometry();
    const QPoint canto =
        (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) ? normal.topLeft() : pos();
    FConfig.Top = canto.y();
    FConfig.Left = canto.x();
    FConfig.Width = normal.width();
    FConfig.Height = normal.height();
    if (windowState() & Qt::WindowMinimized)
        FConfig.WS = 1;
    else if (windowState() & Qt::WindowMaximized)
        FConfig.WS = 2;
    else
        FConfig.WS = 0;
}

void TfrmMain::TrazParaFrente()
{
    if (isMinimized())
        showMaximized();
    else
        show();
    raise();
    activateWindow();
}

void TfrmMain::changeEvent(QEvent *evento)
{
    QMainWindow::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange && isActiveWindow()) {
        update();
        if (HasParams) {
            HasParams = false;
            Q_EMIT MostrarCalibracao();
        }
    }
}

void TfrmMain::DefineConfirmaFechamento(std::function<bool()> confirma)
{
    FConfirmaFechamento = std::move(confirma);
}

void TfrmMain::closeEvent(QCloseEvent *evento)
{
    if (FConfirmaFechamento && !FConfirmaFechamento()) {
        evento->ignore();
        return;
    }
    TimerTempoporta->stop();
    GuardaConfig();
    Q_EMIT Fechando();
    evento->accept();
    // The tool windows may still be on screen: closing this window ends the
    // program. Not quit(): Qt 6 asks every window first, and the calibration
    // and report windows refuse (they hide instead of closing).
    QCoreApplication::exit(0);
}

void TfrmMain::tlbtnAjudaClick()
{
    if (RestauraJanelaAjuda(QStringLiteral("Ajuda MV330")))
        return;
    const QString documento = DocumentoAjuda(QCoreApplication::applicationDirPath());
    if (documento.isEmpty()) {
        MostraAviso(QStringLiteral("O manual \"Ajuda MV330.pdf\" não está na pasta do programa"));
        return;
    }
    // Said in the status bar, not in a box: the job may be running.
    if (FLimiteAjuda.PodeAbrir(FRelogio.elapsed()) &&
        !QDesktopServices::openUrl(QUrl::fromLocalFile(documento)))
        MostraAviso(QStringLiteral("Nenhum visualizador de PDF pôde ser aberto; o manual está em "
                                   "\"%1\"")
                        .arg(QDir::toNativeSeparators(documento)));
}
