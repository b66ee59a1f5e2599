#include "calibrationwindow/uCalibra.h"

#include "balance/Geral.h"
#include "balance/ISO1940.h"
#include "balance/Influencia.h"
#include "calibration/ArquivoCalibracao.h"
#include "calibrationwindow/IPrincipalCalibra.h"
#include "calibration/QualidadeCalibra.h"
#include "common/Configuracao.h"
#include "common/Dialogos.h"
#include "common/Ini.h"
#include "ui/NomeControle.h"
#include "common/Pastas.h"
#include "controls/NumIO.h"
#include "controls/Vectormeter.h"
#include "options/uOpcoes.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// Stand-ins for a window built before the main window offers its services:
// two vectormeters and records of its own, no questions asked.
struct TfrmCalibra::TAusentes
{
    class TPrincipal : public IPrincipalCalibra
    {
    public:
        TVectormeter &Vectormeter(int plano) override { return plano == 1 ? Vm1 : Vm2; }
        void MostraVectormeter(int, bool) override {}
        TValores &Gramas() override { return FGramas; }
        TValores &Fase() override { return FFase; }
        TValores &Gmm() override { return FGmm; }
        TValores &ISOG() override { return FISOG; }
        TISO1940 &ISO1940() override { return FIso; }
        EstadoInfluencia &Influencia() override { return FEstado; }
        void CompareNorma(int) override {}
        void MostraResultado(int) override {}
        void tlbtnValorInicialClick() override {}
        bool EscalaAutomatica() const override { return true; }
        float RPMRef() const override { return FRPMRef; }
        void DefineRPMRef(float rpm) override { FRPMRef = rpm; }
        float Rotacao() const override { return 0.0f; }
        void DefineFaixaVelocimetro(int, int) override {}
        void DefineMaximoVelocimetro(int) override {}
        int IndiceMedias() const override { return FMedias; }
        void DefineIndiceMedias(int indice) override { FMedias = indice; }
        void RestauraMedias() override {}
        void SuspendeResultado() override {}
        void ZeraMedia() override {}
        bool InterfaceConectada() const override { return false; }
        void DefineArquivoCalibracao(const QString &) override {}
        void SelecionaModeloRelatorio(const QString &) override {}

        TVectormeter Vm1, Vm2;

    private:
        TValores FGramas, FFase, FGmm, FISOG;
        TISO1940 FIso;
        EstadoInfluencia FEstado;
        float FRPMRef = 0.0f;
        int FMedias = 1;
    };

    class TDialogos : public IDialogos
    {
    public:
        TRespostaMensagem Mensagem(QWidget *, const QString &, const QString &, TIconeMensagem,
                                   TBotoesMensagem botoes) override
        {
            return botoes == TBotoesMensagem::SimNao ? TRespostaMensagem::Sim : TRespostaMensagem::Ok;
        }
        std::optional<QString> EntradaTexto(QWidget *, const QString &, const QString &,
                                            const QString &) override
        {
            return std::nullopt;
        }
        QString AbrirArquivo(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
        QString SalvarArquivo(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    };

    TPrincipal Principal;
    TDialogos Dialogos;
};

TfrmCalibra::TfrmCalibra(const QString &caminhoIni, TConfigOpcoes &config, IPrincipalCalibra &principal,
                         TFormOpcoes &opcoes, IDialogos &dialogos, QWidget *parent)
    : QWidget(parent, Qt::Window), FConfig(config), FPrincipal(principal), FOpcoes(&opcoes),
      FDialogos(dialogos)
{
    Cria(caminhoIni);
}

TfrmCalibra::TfrmCalibra(const QString &caminhoIni, TConfigOpcoes &config, QWidget *parent)
    : QWidget(parent, Qt::Window), FConfig(config), FAusentes(std::make_unique<TAusentes>()),
      FPrincipal(FAusentes->Principal), FDialogos(FAusentes->Dialogos)
{
    Cria(caminhoIni);
}

TfrmCalibra::~TfrmCalibra() = default;

void TfrmCalibra::DefinePastaDocumentos(const QString &pasta)
{
    FPastaDocumentos = pasta;
}

// Where the calibration file dialogs start, with the initial name "*.CalBal":
// the folder of the last file opened or saved through them, else Documents.
QString TfrmCalibra::InicioDialogoCalibracao() const
{
    const QString pasta = FPastaCalibracoes.isEmpty() ? FPastaDocumentos : FPastaCalibracoes;
    const QString nome = QStringLiteral("*.") + QLatin1String(kExtensaoCalibracao);
    return pasta.isEmpty() ? nome : QDir(pasta).filePath(nome);
}

void TfrmCalibra::Cria(const QString &caminhoIni)
{
    FPastaDocumentos = PastaDocumentos();
    NomeiaControle(this, QStringLiteral("frmCalibra"), QStringLiteral("Calibração 2 Planos"));
    setWindowTitle(QStringLiteral("Calibração 2 Planos"));

    auto *raiz = new QVBoxLayout(this);
    auto *corpo = new QHBoxLayout;
    corpo->addWidget(CriaPainelEsquerdo());
    PageCalibra = new QTabWidget(this);
    NomeiaControle(PageCalibra, QStringLiteral("PageCalibra"), QStringLiteral("Páginas da calibração"));
    PageCalibra->addTab(CriaAbaCliente(), QStringLiteral("Cliente"));
    PageCalibra->addTab(CriaAbaISO(), QStringLiteral("&ISO 1940"));
    PageCalibra->addTab(CriaAbaResidual(), QStringLiteral("Residual Inicial"));
    PageCalibra->addTab(CriaAbaSemMassa(), QStringLiteral("&Sem Massa"));
    PageCalibra->addTab(CriaAbaMassa(1), QStringLiteral("Massa no Plano &1"));
    PageCalibra->addTab(CriaAbaMassa(2), QStringLiteral("Massa no Plano &2"));
    PageCalibra->setTabToolTip(1, QStringLiteral("Cálculo de qualidade de balanceamento"));
    PageCalibra->setTabToolTip(3, QStringLiteral("Medir a peça sem massa de teste"));
    PageCalibra->setTabToolTip(4, QStringLiteral("Adicionar massa de teste ao plano 1"));
    PageCalibra->setTabToolTip(5, QStringLiteral("Adicionar massa de teste ao plano 2"));
    // The client data belong to the record but never show as a page.
    PageCalibra->setTabVisible(0, false);
    PageCalibra->setTabVisible(2, false);
    PageCalibra->setCurrentIndex(1);
    corpo->addWidget(PageCalibra, 1);
    raiz->addLayout(corpo, 1);

    StatusPaneCalibra = new QLabel(this);
    NomeiaControle(StatusPaneCalibra, QStringLiteral("StatusPaneCalibra"));
    StatusPaneCalibra->setFrameShape(QFrame::StyledPanel);
    raiz->addWidget(StatusPaneCalibra);
    resize(780, 460);

    DefinePonteiro(TPonteiroRotacao::Centro);
    // Creation order: manual entry and mode first, then the settings.
    CheckBoxManualClick(false);
    Conecta();
    if (FOpcoes)
        ConectaOpcoes();
    RadioButtonUmPlanoClick();
    LeConfigCalibra(TIniFile::Carrega(caminhoIni), FConfig);
    ComboBoxISO->setCurrentText(FConfig.ISO);
    connect(ComboBoxISO, &QComboBox::currentTextChanged, this,
            [this](const QString &texto) { FConfig.ISO = texto; });
    InstalaFiltros();
    FRegistroInicial = Registro();
}

void TfrmCalibra::Conecta()
{
    connect(PageCalibra, &QTabWidget::currentChanged, this, &TfrmCalibra::PageCalibraChange);
    connect(SpeedButtonLer, &QPushButton::clicked, this, &TfrmCalibra::SpeedButtonLerClick);
    connect(ButtonFim2Planos, &QPushButton::clicked, this, &TfrmCalibra::FimCalibraClick);
    connect(ButtonAbreCal, &QPushButton::clicked, this, &TfrmCalibra::ButtonAbreCalClick);
    connect(ButtonSalvaCal, &QPushButton::clicked, this, &TfrmCalibra::ButtonSalvaCalClick);
    for (QRadioButton *r : {RadioButtonIso, RadioButtonGramas, RadioButtonGmm, RadioButtonDoisPlanos,
                            RadioButtonUmPlano, RadioButtonMancal1, RadioButtonMancal2})
        connect(r, &QRadioButton::toggled, this, [this](bool ligado) {
            if (ligado)
                RadioButtonUmPlanoClick();
        });
    connect(CheckBoxmg, &QCheckBox::toggled, this, &TfrmCalibra::CheckBoxmgClick);
    connect(tlbtnSimetria, &QToolButton::clicked, this, &TfrmCalibra::tlbtnSimetriaClick);
    connect(NumIODiv1, &TNumIO::OnChange, this, [this] { NumIODivChange(1); });
    connect(NumIODiv2, &TNumIO::OnChange, this, [this] { NumIODivChange(2); });
    connect(NumIOGramas1, &TNumIO::OnChange, this, [this] { NumIOGramasChange(1); });
    connect(NumIOGramas2, &TNumIO::OnChange, this, [this] { NumIOGramasChange(2); });
    connect(NumIOPesoPadrao, &TNumIO::OnChange, this, &TfrmCalibra::NumIOPesoPadraoChange);
    connect(NumIORaioM1, &TNumIO::OnChange, this, &TfrmCalibra::SugerePeso);
    connect(NumIORaioM2, &TNumIO::OnChange, this, &TfrmCalibra::SugerePeso);
}

void TfrmCalibra::ConectaOpcoes()
{
    connect(FOpcoes, &TFormOpcoes::CheckBoxRIClick, this, &TfrmCalibra::CheckBoxRIClick);
    connect(FOpcoes, &TFormOpcoes::RadioGroupResultadoClick, this, &TfrmCalibra::RadioGroupResultadoClick);
    connect(FOpcoes, &TFormOpcoes::PesoPadraoMudou, this, &TfrmCalibra::PesoPadraoMudou);
    grpbxPesoPadrao->setVisible(FOpcoes->UsarPesoPadrao());
}

// Key preview, double clicks on the custom fields and the picture, and the
// enter/leave rules of the trial-mass fields.
void TfrmCalibra::InstalaFiltros()
{
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

bool TfrmCalibra::eventFilter(QObject *alvo, QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::KeyPress:
        // A key not taken by a field travels on to its parents; it counts
        // once, where it first arrives: at the focused control.
        if (alvo == focusWidget())
            TeclaPrevia(static_cast<QKeyEvent *>(evento));
        break;
    case QEvent::MouseButtonDblClick:
        for (int i = 0; i < 8; ++i)
            if (alvo == EditCampo[i] || alvo == LabelCampo[i]) {
                CampoDblClick(i);
                return true;
            }
        if (alvo == imgPeca) {
            imgPecaDblClick();
            return true;
        }
        break;
    case QEvent::FocusIn:
        for (TNumIO *n : {NumIOPesoM1, NumIOAnguloM1, NumIORaioM1, NumIODiv1, NumIOPesoM2, NumIOAnguloM2,
                          NumIORaioM2, NumIODiv2})
            if (alvo == n) // after the click has placed the caret
                QTimer::singleShot(0, n, [n] { n->selectAll(); });
        break;
    case QEvent::FocusOut:
        if (alvo == NumIODiv1)
            NumIODivExit(1);
        else if (alvo == NumIODiv2)
            NumIODivExit(2);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(alvo, evento);
}

void TfrmCalibra::TeclaPrevia(const QKeyEvent *tecla)
{
    // Only keys that type something, as the window's key preview sees them.
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
        FormKeyPress(Qt::Key_Return);
    else if (!tecla->text().isEmpty())
        FormKeyPress(tecla->key());
}

void TfrmCalibra::keyPressEvent(QKeyEvent *evento)
{
    // Without a focused control the window itself gets the key first.
    if (!focusWidget())
        TeclaPrevia(evento);
    QWidget::keyPressEvent(evento);
}

QWidget *TfrmCalibra::Pagina(TPaginaCalibra pagina) const
{
    switch (pagina) {
    case TPaginaCalibra::Cliente: return TabSheetCliente;
    case TPaginaCalibra::ISO: return TabISO;
    case TPaginaCalibra::ResidualInicial: return TabRI;
    case TPaginaCalibra::SemMassa: return TabBal2SM;
    case TPaginaCalibra::MassaPlano1: return TabBAl2PM1;
    case TPaginaCalibra::MassaPlano2: return TabBAl2PM2;
    }
    return TabISO;
}

TPaginaCalibra TfrmCalibra::PaginaAtual() const
{
    return static_cast<TPaginaCalibra>(qMax(0, PageCalibra->currentIndex()));
}

void TfrmCalibra::MostraPagina(TPaginaCalibra pagina)
{
    PageCalibra->setCurrentWidget(Pagina(pagina));
}

TNumIO *TfrmCalibra::CampoNumerico(TCampoCalibra campo) const
{
    using C = TCampoCalibra;
    switch (campo) {
    case C::ComboBoxISO: return nullptr;
    case C::PesoRotor: return NumIOPesoRotor;
    case C::RPMTrabalho: return NumIORPMTrabalho;
    case C::Gramas1: return NumIOGramas1;
    case C::Gramas2: return NumIOGramas2;
    case C::A1SM: return NumIOA1SM;
    case C::F1SM: return NumIOF1SM;
    case C::A2SM: return NumIOA2SM;
    case C::F2SM: return NumIOF2SM;
    case C::A1M1: return NumIOA1M1;
    case C::F1M1: return NumIOF1M1;
    case C::A2M1: return NumIOA2M1;
    case C::F2M1: return NumIOF2M1;
    case C::A1M2: return NumIOA1M2;
    case C::F1M2: return NumIOF1M2;
    case C::A2M2: return NumIOA2M2;
    case C::F2M2: return NumIOF2M2;
    case C::PesoM1: return NumIOPesoM1;
    case C::AnguloM1: return NumIOAnguloM1;
    case C::Div1: return NumIODiv1;
    case C::RaioM1: return NumIORaioM1;
    case C::PesoM2: return NumIOPesoM2;
    case C::AnguloM2: return NumIOAnguloM2;
    case C::Div2: return NumIODiv2;
    case C::RaioM2: return NumIORaioM2;
    }
    return nullptr;
}

QWidget *TfrmCalibra::Controle(TCampoCalibra campo) const
{
    if (campo == TCampoCalibra::ComboBoxISO)
        return ComboBoxISO;
    return CampoNumerico(campo);
}

bool TfrmCalibra::UsarResidual() const
{
    return FOpcoes && FOpcoes->UsarResidualInicial();
}

bool TfrmCalibra::DoisPlanos() const
{
    return RadioButtonDoisPlanos->isChecked();
}

int TfrmCalibra::Mancal() const
{
    return RadioButtonMancal2->isChecked() ? 2 : 1;
}

bool TfrmCalibra::Miligramas() const
{
    return CheckBoxmg->isChecked();
}

EntradasCalibracao TfrmCalibra::Entradas() const
{
    return EntradasDoRegistro(Registro(), FPrincipal.Vectormeter(1).FRaioC,
                              FPrincipal.Vectormeter(2).FRaioC);
}

// ---- Reading pipeline ----

TPaginaCalibra TfrmCalibra::PaginaReferencia() const
{
    return UsarResidual() ? TPaginaCalibra::ResidualInicial : TPaginaCalibra::SemMassa;
}

bool TfrmCalibra::Lendo() const
{
    return SpeedButtonLer->isChecked();
}

void TfrmCalibra::TerminaLeitura()
{
    LerParaCima();
}

void TfrmCalibra::EscreveLeitura(TVetor plano1, TVetor plano2)
{
    std::array<TNumIO *, 4> campos{};
    switch (PaginaAtual()) {
    case TPaginaCalibra::ResidualInicial: campos = {NumIOA1RI, NumIOF1RI, NumIOA2RI, NumIOF2RI}; break;
    case TPaginaCalibra::SemMassa: campos = {NumIOA1SM, NumIOF1SM, NumIOA2SM, NumIOF2SM}; break;
    case TPaginaCalibra::MassaPlano1: campos = {NumIOA1M1, NumIOF1M1, NumIOA2M1, NumIOF2M1}; break;
    case TPaginaCalibra::MassaPlano2: campos = {NumIOA1M2, NumIOF1M2, NumIOA2M2, NumIOF2M2}; break;
    default: return;
    }
    campos[0]->setText(TextoAmplitude(plano1.Amp));
    campos[1]->setText(TextoFase(plano1.Fase));
    campos[2]->setText(TextoAmplitude(plano2.Amp));
    campos[3]->setText(TextoFase(plano2.Fase));
}

void TfrmCalibra::DefineTextoRotacao(const QString &texto)
{
    LabelRotacao->setText(texto);
}

void TfrmCalibra::DefineTextoReferencia(const QString &texto)
{
    LabelRPMRef->setText(texto);
}

void TfrmCalibra::DefineStatus(const QString &texto)
{
    StatusPaneCalibra->setText(texto);
}

void TfrmCalibra::DefinePosicaoVelocimetro(int rpm)
{
    TrackBarRotacao->setValue(rpm);
}

void TfrmCalibra::DefineFaixaVelocimetro(int minimo, int maximo)
{
    TrackBarRotacao->setRange(minimo, maximo);
}

int TfrmCalibra::MaximoVelocimetro() const
{
    return TrackBarRotacao->maximum();
}

void TfrmCalibra::DefinePonteiro(TPonteiroRotacao ponteiro)
{
    FPonteiro = ponteiro;
    switch (ponteiro) {
    case TPonteiroRotacao::Esquerda: LabelPonteiro->setText(QStringLiteral("◄")); break;
    case TPonteiroRotacao::Centro: LabelPonteiro->setText(QStringLiteral("▲")); break;
    case TPonteiroRotacao::Direita: LabelPonteiro->setText(QStringLiteral("►")); break;
    }
}

void TfrmCalibra::CheckBoxManualClick(bool manual)
{
    FManual = manual;
    for (TNumIO *n : {NumIOA1RI, NumIOF1RI, NumIOA2RI, NumIOF2RI, NumIOA1SM, NumIOF1SM, NumIOA2SM, NumIOF2SM,
                      NumIOA1M1, NumIOF1M1, NumIOA2M1, NumIOF2M1, NumIOA1M2, NumIOF1M2, NumIOA2M2, NumIOF2M2})
        n->setEnabled(manual);
    SpeedButtonLer->setVisible(!manual);
}

// ---- Show and close ----

bool TfrmCalibra::tlbtnCalibrarClick(bool baixo)
{
    if (baixo) {
        MostraPagina(TPaginaCalibra::ISO);
        show();
        raise();
        activateWindow();
    } else if (isVisible()) {
        close();
    }
    return isVisible();
}

void TfrmCalibra::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    if (evento->spontaneous())
        return;
    MostraPagina(TPaginaCalibra::ISO);
    SpeedButtonLer->setEnabled(false);
}

void TfrmCalibra::closeEvent(QCloseEvent *evento)
{
    evento->ignore();
    if (ConfereDadosPlanos(false) &&
        FDialogos.Mensagem(this, QStringLiteral("Dados incompletos, sair assim mesmo?"),
                           QStringLiteral("Confirmação"), TIconeMensagem::Pergunta,
                           TBotoesMensagem::SimNao) != TRespostaMensagem::Sim)
        return;
    hide();
    Q_EMIT Fechou();
}
