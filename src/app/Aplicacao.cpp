#include "app/Aplicacao.h"

#include "app/Ligacao.h"
#include "app/Main.h"
#include "app/PonteCalibracao.h"
#include "app/VistaPrincipal.h"
#include "app/uSobre.h"
#include "calibrationwindow/uCalibra.h"
#include "common/Dialogos.h"
#include "common/Ini.h"
#include "controls/NumIO.h"
#include "job/DadosValorFinal.h"
#include "link/LeituraRegras.h"
#include "link/MostradorCalibracao.h"
#include "link/Pipeline.h"
#include "options/PaginaPortaComunicacao.h"
#include "options/PaginaPortaSaida.h"
#include "options/uOpcoes.h"
#include "reportengine/ModeloPadrao.h"
#include "reports/ArquivoDados.h"
#include "reports/ValoresIniciaisFinais.h"
#include "reportwindows/uRelatorio.h"
#include "reportwindows/uReport.h"
#include "reportwindows/uWizReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QSessionManager>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

TAplicacao::TAplicacao(const QString &caminhoIni, const QString &pastaDocumentos,
                       IDialogos &dialogos, const QString &pastaPortas,
                       IFonteDispositivos &dispositivos,
                       const std::function<void(TfrmMain &)> &principalCriada)
    : FCaminhoIni(caminhoIni), FDialogos(dialogos)
{
    // Read once, here; every window reads its keys from it as it is
    // created. A file that cannot be read (a folder, no permission, binary or
    // huge) gives them all the defaults.
    const TArquivoIni configuracao = TIniFile::Abre(caminhoIni);
    FConfigIlegivel = !configuracao.Utilizavel();
    const TIniFile &ini = configuracao.Ini;

    FLigacao = std::make_unique<TLigacao>(dialogos, pastaPortas, dispositivos);

    // This order fixes the order in which the settings are read.
    FMain = std::make_unique<TfrmMain>(ini, FConfig.Principal);
    FLigacao->Estado.VersaoHardware = FConfig.Principal.VersaoHardware;
    if (principalCriada)
        principalCriada(*FMain);

    FOpcoes = new TFormOpcoes(ini, FConfig.Opcoes, {&FMain->Vectormeter(1), &FMain->Vectormeter(2)},
                              PartesDasOpcoes(), FMain.get());
    CriaLigacaoNasOpcoes();

    // The report window, the designer, the wizard and the about box are
    // built when first needed: most jobs never open them, and building them
    // would more than double the time the main window takes to appear.
    TFrmRelatorio::LeConfig(ini, pastaDocumentos, FConfig.Relatorio, dialogos);

    FVista = std::make_unique<TVistaPrincipal>(*FMain, *FOpcoes, FTrabalho, dialogos);
    FPipeline = std::make_unique<TPipeline>(FTrabalho, *FVista, FMostradorCalibracao,
                                            FLigacao->Link, FMain->Medias());
    FPonte = std::make_unique<TPonteCalibracao>(
        *FMain, *FLigacao, *FVista, *FPipeline,
        [this](const QString &caminho) { Relatorio().SelecionaModeloRelatorio(caminho); });

    FCalibra =
        std::make_unique<TfrmCalibra>(ini, FConfig.Opcoes, FTrabalho, *FPonte, *FOpcoes, dialogos);
    ConectaMostradorCalibracao();
    FCalibra->DefinePastaDocumentos(pastaDocumentos);
    AplicaConfigCalibra();
    FCalibra->hide();

    Conecta();
    ConectaLeitura();
    ConectaSaida();
    // An interface already plugged in as a HID device is found as on arrival.
    FLigacao->Link.ProcuraHid();
    FLigacao->Link.BuscaNaPartida();
    if (FConfigIlegivel)
        AvisaConfigIlegivel(configuracao.Motivo);
}

void TAplicacao::AvisaConfigIlegivel(const QString &motivo)
{
    FDialogos.Mensagem(
        nullptr,
        QStringLiteral("Não foi possível ler o arquivo de configurações \"%1\" (%2).\r"
                       "O programa usará os valores padrão e não alterará esse arquivo ao fechar.")
            .arg(QDir::toNativeSeparators(FCaminhoIni), motivo),
        QStringLiteral("Atenção"), TIconeMensagem::Atencao);
}

TAplicacao::~TAplicacao()
{
    FLigacao->Protocolo.DefineReceptor(nullptr);
}

void TAplicacao::ConectaMostradorCalibracao()
{
    TMostradorCalibracao *m = &FMostradorCalibracao;
    TfrmCalibra *c = FCalibra.get();
    connect(m, &TMostradorCalibracao::Rotacao, c, &TfrmCalibra::DefineTextoRotacao);
    connect(m, &TMostradorCalibracao::RPMRef, c, &TfrmCalibra::DefineTextoReferencia);
    connect(m, &TMostradorCalibracao::Status, c, [this, c](const QString &texto) {
        c->DefineStatus(StatusCalibracao(texto, FPipeline->Estado().RPMRef, c->PaginaReferencia(),
                                         c->PaginaAtual()));
    });
    connect(m, &TMostradorCalibracao::Posicao, c, &TfrmCalibra::DefinePosicaoVelocimetro);
    connect(m, &TMostradorCalibracao::Faixa, c, &TfrmCalibra::DefineFaixaVelocimetro);
    connect(m, &TMostradorCalibracao::Ponta, c, &TfrmCalibra::DefinePonteiro);
}

// The options window's parts that come from the link and the job: its two
// port pages and the values "Ajuste" reads (the pipeline's and the
// calibration's, built after the window; read only when pressed).
TFormOpcoes::TPartes TAplicacao::PartesDasOpcoes()
{
    TFormOpcoes::TPartes partes;
    partes.PaginaPorta = [this](QWidget *aba) {
        FPaginaPorta =
            new PaginaPortaComunicacao(FLigacao->Link, FLigacao->Diagnostico, FDialogos, aba);
        return FPaginaPorta;
    };
    partes.PaginaSaida = [this](QWidget *aba) {
        FPaginaSaida = new PaginaPortaSaida(FLigacao->Saida, aba);
        return FPaginaSaida;
    };
    partes.FonteAjuste = [this] {
        const TEstadoLeitura &leitura = FPipeline->Estado();
        const TfrmCalibra &c = *FCalibra;
        const ModoPlanos modo = c.DoisPlanos() ? ModoPlanos::DoisPlanos : ModoPlanos::UmPlano;
        std::array<TFormOpcoes::TPlanoAjuste, 2> planos;
        planos[0] = {PlanoEmUso(modo, c.Mancal(), 1), leitura.VetorMedioP1.Media,
                     leitura.VetorMedioP1.Vin.Amp, c.TextoDoCampo(TCampoCalibra::A1SM),
                     c.TextoDoCampo(TCampoCalibra::F1SM)};
        planos[1] = {PlanoEmUso(modo, c.Mancal(), 2), leitura.VetorMedioP2.Media,
                     leitura.VetorMedioP2.Vin.Amp, c.TextoDoCampo(TCampoCalibra::A2SM),
                     c.TextoDoCampo(TCampoCalibra::F2SM)};
        return planos;
    };
    return partes;
}

void TAplicacao::CriaLigacaoNasOpcoes()
{
    TControladorLink &link = FLigacao->Link;
    connect(&link, &TControladorLink::statusOpcoes, FOpcoes, &TFormOpcoes::MostraStatus);
    connect(&link, &TControladorLink::statusPortaSerial, FMain.get(), &TfrmMain::MostraPortaSerial);
    // The options window opens the stored interface port while it is created.
    link.AbrePortaArmazenada(FConfig.Opcoes.ComPort);

    TPortaSaida &saida = FLigacao->Saida;
    connect(&saida, &TPortaSaida::status, FOpcoes, &TFormOpcoes::MostraStatus);
}

void TAplicacao::AplicaConfigCalibra()
{
    // The calibration window read most options: they take effect now.
    FOpcoes->AplicaConfig();
    FTrabalho.DefineOpcoes(FOpcoes->LeOpcoesCorrecao());
    connect(FOpcoes, &TFormOpcoes::OpcoesCorrecaoMudaram, this,
            [this] { FTrabalho.DefineOpcoes(FOpcoes->LeOpcoesCorrecao()); });
    FPaginaPorta->DefinePortaFixa(FConfig.Opcoes.FixarPorta);
    FPaginaPorta->DefineBaudRate(FConfig.Opcoes.BaudRateMain);
    FLigacao->Link.DefineBaudRatePorIndice(FPaginaPorta->IndiceBaudRate());
    // "Saida": the output port is opened right after its number is read.
    FPaginaSaida->AplicaConfig(FConfig.Opcoes);
}

void TAplicacao::Conecta()
{
    TfrmMain *main = FMain.get();
    connect(main, &TfrmMain::Fechando, this, &TAplicacao::GravaConfig);

    connect(main, &TfrmMain::OpcoesPedidas, FOpcoes, [this](bool baixo) {
        if (baixo && !FOpcoesPosicionada) {
            FOpcoes->Posiciona(FMain->AncoraOpcoes(), FMain->screen());
            FOpcoesPosicionada = true;
        }
        FOpcoes->setVisible(baixo);
        if (baixo)
            FLigacao->Link.DefineBaudRatePorIndice(FPaginaPorta->IndiceBaudRate());
    });
    connect(FOpcoes, &TFormOpcoes::Fechou, main, [main] { main->MostraOpcoesAbertas(false); });

    // The calibration window may refuse to close (data missing, answered No).
    connect(main, &TfrmMain::CalibracaoPedida, FCalibra.get(), [this](bool baixo) {
        FMain->MostraCalibracaoAberta(FCalibra->tlbtnCalibrarClick(baixo));
    });
    connect(FCalibra.get(), &TfrmCalibra::Fechou, main,
            [main] { main->MostraCalibracaoAberta(false); });
    connect(main, &TfrmMain::MostrarCalibracao, FCalibra.get(), [this] {
        FMain->MostraCalibracaoAberta(FCalibra->tlbtnCalibrarClick(true));
        FCalibra->raise();
        FCalibra->activateWindow();
    });
    connect(FPaginaPorta, &PaginaPortaComunicacao::CheckBoxManualClick, FCalibra.get(),
            &TfrmCalibra::CheckBoxManualClick);
    connect(&FLigacao->Link, &TControladorLink::ligacaoMudou, FCalibra.get(),
            &TfrmCalibra::LigacaoMudou);
    connect(&FLigacao->Link, &TControladorLink::ligacaoAtivaMudou, FCalibra.get(),
            &TfrmCalibra::LigacaoAtivaMudou);
    FVista->DefineEntradaManual(FPaginaPorta->EntradaManual());
    connect(FPaginaPorta, &PaginaPortaComunicacao::CheckBoxManualClick, FVista.get(),
            &TVistaPrincipal::DefineEntradaManual);

    connect(main, &TfrmMain::ValorInicialPedido, this, [this] {
        const EntradasCalibracao e = FTrabalho.Entradas();
        if (ValorInicial(FDialogos, FMain.get(), FTrabalho.Dados().Gramas, FTrabalho.Dados().Fase,
                         FTrabalho.Dados().gmm, FTrabalho.Dados().ISOG, e.Modo, e.Mancal)) {
            FTrabalho.RegistraValorInicial(
                {QDateTime::currentDateTime(),
                 VibracaoValorInicial(FTrabalho, FPipeline->VibracaoMedida())});
        }
    });
    connect(main, &TfrmMain::ValorFinalPedido, this, &TAplicacao::ValorFinal);

    connect(main, &TfrmMain::Sobre, this, [this] { Sobre().open(); });
    connect(main, &TfrmMain::NovoRelatorio, this, [this] { Relatorio().Mostra(); });
    connect(main, &TfrmMain::NovoModelo, this, [this] { Assistente().NovoModelo(); });
    connect(main, &TfrmMain::RelatorioDoRegistroPedido, this, &TAplicacao::AbreRelatorioDoRegistro);
    // Ending the program must not drop a template being edited: the designer
    // asks "Salvar alterações no modelo?" first, and "Cancelar" keeps both open.
    main->DefineConfirmaFechamento([this] { return ModeloEmEdicaoLiberado(); });
#ifndef QT_NO_SESSIONMANAGER
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &sessao) {
        if (!FimDaSessao(sessao.allowsInteraction()))
            sessao.cancel();
        sessao.release();
    });
#endif
}

void TAplicacao::ConectaLeitura()
{
    TfrmMain *main = FMain.get();
    TPipeline *pipeline = FPipeline.get();
    FLigacao->Protocolo.DefineReceptor(pipeline);
    // No calibration yet: none finished (no influence computed) and none
    // opened (no reference speed).
    FVista->DefineSemCalibracao([this, pipeline] {
        return !InfluenciaCalculada(FTrabalho.Dados().Influencia) &&
               !(pipeline->Estado().RPMRef > 0.0f);
    });
    FVista->DefineAcoesLeitura([pipeline] { pipeline->EnviaRele(); },
                               [pipeline](bool cheio) { pipeline->DefineGhostFilled(cheio); });

    connect(main, &TfrmMain::SegundoDeSilencio, this, [pipeline] { pipeline->ConfereSilencio(); });
    connect(main, &TfrmMain::RefazerMediaPedido, this, [pipeline] { pipeline->ZeraMedia(); });
    connect(main, &TfrmMain::MediasMudou, this,
            [pipeline](int medias) { pipeline->DefineMedias(medias); });

    auto rearme = [this] {
        FPipeline->DefineRearme(FOpcoes->TempoRearme(), [this] { BuscaAposSilencio(); });
    };
    rearme();
    connect(FOpcoes, &TFormOpcoes::TempoRearmeMudou, this, rearme);
}

// The output port reads the main window's results at each send, sends once
// per completed average and restarts the average on "BALANCE".
void TAplicacao::ConectaSaida()
{
    TPortaSaida &saida = FLigacao->Saida;
    saida.DefineValores([this] {
        TValoresSaida v;
        v.Rotacao = FPipeline->Estado().Rotacao;
        for (int plano = 1; plano <= 2; ++plano) {
            v.Gramas[plano - 1] = FTrabalho.Dados().Gramas.Final[plano];
            v.gmm[plano - 1] = FTrabalho.Dados().gmm.Final[plano];
            v.ISOG[plano - 1] = FTrabalho.Dados().ISOG.Final[plano];
        }
        v.Miligramas = FCalibra->Miligramas();
        return v;
    });
    FPipeline->DefineSaida([&saida] { saida.EnviaAutomatico(); });
    TPipeline *pipeline = FPipeline.get();
    connect(&saida, &TPortaSaida::balancePedido, this, [pipeline] { pipeline->ZeraMedia(); });
}

// After the interface has been silent for the re-arm time, look for it again
// if the link is lost (the link knows about manual entry and a fixed port).
void TAplicacao::BuscaAposSilencio()
{
    FLigacao->Link.BuscaAposSilencio();
}

void TAplicacao::ValorFinal()
{
    const TDadosBalanceamento dados =
        DadosValorFinal(FTrabalho, {QDateTime::currentDateTime(), FPipeline->VibracaoMedida(),
                                    FPipeline->Estado().RPMRef});
    const TCasasResultado casas =
        FOpcoes->QuatroCasasDecimais() ? TCasasResultado::Quatro : TCasasResultado::FormataValor;
    // The records' folder is the program's own: make it on first use.
    if (!FConfig.Relatorio.DirDados.isEmpty())
        QDir().mkpath(FConfig.Relatorio.DirDados);
    const TResultadoValorFinal resultado =
        ::ValorFinal(FDialogos, FMain.get(), FConfig.Relatorio.DirDados, dados, casas);
    // The new record shows in the report window's list without a restart.
    if (resultado.Desfecho == TDesfechoValorFinal::Gravado) {
        if (FRelatorio) // one built later lists the folder then
            FRelatorio->DirectoryDadosChange();
        FMain->MostraAviso(QStringLiteral("Registro gravado em \"%1\"")
                               .arg(QDir::toNativeSeparators(resultado.Caminho)));
        FMain->OfereceRelatorio(resultado.Caminho);
    }
}

TFrmRelatorio &TAplicacao::Relatorio()
{
    if (!FRelatorio) {
        FRelatorio = std::make_unique<TFrmRelatorio>(FConfig.Relatorio, FDialogos);
        FRelatorio->DefineQuatroCasas([this] { return FOpcoes->QuatroCasasDecimais(); });
        connect(FRelatorio.get(), &TFrmRelatorio::EditarRelatorio, this,
                [this](const QString &caminho) { Designer().AbreModelo(caminho); });
        if (FDesigner)
            ConectaDesignerAoRelatorio();
    }
    return *FRelatorio;
}

// Where a new template is first offered to be saved: the report window's
// template folder, made on first use (by default it is a folder of
// Documentos that nothing has created yet), so the dialog opens there.
QString TAplicacao::PastaModelos() const
{
    if (!FConfig.Relatorio.DirRel.isEmpty())
        QDir().mkpath(FConfig.Relatorio.DirRel);
    return FConfig.Relatorio.DirRel;
}

TfrmReport &TAplicacao::Designer()
{
    if (!FDesigner) {
        FDesigner = std::make_unique<TfrmReport>(FDialogos);
        FDesigner->DefinePastaModelos([this] { return PastaModelos(); });
        if (FRelatorio)
            ConectaDesignerAoRelatorio();
    }
    return *FDesigner;
}

// A template saved in the designer shows in the report window's list.
void TAplicacao::ConectaDesignerAoRelatorio()
{
    connect(FDesigner.get(), &TfrmReport::ModeloSalvo, FRelatorio.get(),
            &TFrmRelatorio::ModeloSalvoNoDesigner);
}

TfrmReportWizard &TAplicacao::Assistente()
{
    if (!FAssistente) {
        FAssistente = std::make_unique<TfrmReportWizard>(
            QFileInfo(FCaminhoIni).absoluteDir().filePath(QStringLiteral("Relatório.ini")),
            FDialogos, [this] { return PastaModelos(); });
        connect(FAssistente.get(), &TfrmReportWizard::ModeloCriado, this,
                [this](const QString &caminho) { Designer().AbreModelo(caminho); });
    }
    return *FAssistente;
}

TfrmAbout &TAplicacao::Sobre()
{
    if (!FSobre)
        FSobre = new TfrmAbout(FMain.get());
    return *FSobre;
}

// The job's end: the report window on the record just saved, with the
// calibration's template (else the built-in one) chosen and the record's
// customer fields filled in, ready to export.
bool TAplicacao::EscolheModeloERegistro(const QString &registro)
{
    TFrmRelatorio &relatorio = Relatorio();
    // Trying the calibration's template moves the list to its folder: when
    // it is gone, the built-in one is taken from the operator's own folder,
    // which the list goes back to.
    const QString pastaModelos = FConfig.Relatorio.DirRel;
    const QString modelo = FTrabalho.Calibracao().Relatorio;
    if (modelo.isEmpty() || !relatorio.SelecionaModeloRelatorio(modelo))
        relatorio.SelecionaModeloRelatorio(QDir(pastaModelos).filePath(kNomeModeloPadrao));
    return relatorio.SelecionaRegistro(registro);
}

void TAplicacao::AbreRelatorioDoRegistro(const QString &registro)
{
    TFrmRelatorio &relatorio = Relatorio();
    relatorio.Mostra();
    EscolheModeloERegistro(registro);
    relatorio.raise();
    relatorio.activateWindow();
}

void TAplicacao::AbreArgumentos(const QStringList &argumentos)
{
    FMain->HasParams = FCalibra->AbreArquivosDosArgumentos(argumentos);
    FCalibra->hide();
    // A record double-clicked in the file manager opens in the report window,
    // with a template chosen as at the job's end, so it shows at once. The
    // main window is shown after this: the report window comes to the front
    // once the event loop runs.
    for (const QString &a : argumentos)
        if (a.endsWith(kExtensaoDadosBalanceamento, Qt::CaseInsensitive) && QFileInfo(a).isFile() &&
            EscolheModeloERegistro(a))
            QTimer::singleShot(0, FRelatorio.get(), [this] {
                FRelatorio->raise();
                FRelatorio->activateWindow();
            });
}

bool TAplicacao::ModeloEmEdicaoLiberado()
{
    if (FEncerramentoDoSistema)
        return true;
    // The designer's own closing asks "Salvar alterações no modelo?"; then
    // a calibration changed since it was opened or saved.
    return (!FDesigner || !FDesigner->isVisible() || !FDesigner->Alterado() ||
            FDesigner->close()) &&
           FCalibra->LiberaCalibracao();
}

void TAplicacao::EncerraPeloSistema()
{
    FEncerramentoDoSistema = true;
    GuardaSemPerguntar();
    FMain->close();
}

void TAplicacao::GuardaSemPerguntar()
{
    const QDateTime agora = QDateTime::currentDateTime();
    FCalibra->GuardaSemPerguntar(agora);
    if (FDesigner)
        FDesigner->GuardaSemPerguntar(agora);
}

bool TAplicacao::FimDaSessao(bool podePerguntar)
{
    if (podePerguntar && !ModeloEmEdicaoLiberado())
        return false;
    // With no one to ask, what would be lost is kept.
    if (!podePerguntar)
        GuardaSemPerguntar();
    FMain->GuardaConfig();
    GravaConfig();
    return true;
}

bool TAplicacao::GravaConfig()
{
    if (FConfigIlegivel)
        return false;
    FOpcoes->GuardaConfig();
    FPaginaSaida->GuardaConfig(FConfig.Opcoes);
    FConfig.Principal.VersaoHardware = FLigacao->Estado.VersaoHardware;
    FConfig.Opcoes.ComPort = FLigacao->Link.NumeroPorta();
    FConfig.Opcoes.FixarPorta = FPaginaPorta->PortaFixa();
    FConfig.Opcoes.BaudRateMain = FPaginaPorta->BaudRate();
    // Keys and sections of other programs or versions in the file stay; a
    // file that has become unreadable since the start is left alone.
    return TIniFile::AtualizaArquivo(FCaminhoIni,
                                     [this](TIniFile &ini) { GravaConfiguracao(ini, FConfig); });
}
