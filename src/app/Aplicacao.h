#pragma once

#include "balance/ISO1940.h"
#include "common/Configuracao.h"
#include "job/Trabalho.h"
#include "link/MostradorCalibracao.h"
#include "link/PipelineDados.h"
#include "options/uOpcoes.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

class IDialogos;
class IFonteDispositivos;
class PaginaPortaComunicacao;
class PaginaPortaSaida;
class TFrmRelatorio;
class TPipeline;
class TPonteCalibracao;
class TVistaPrincipal;
class TfrmAbout;
class TfrmCalibra;
class TfrmMain;
class TfrmReport;
class TfrmReportWizard;
struct TLigacao;

// Builds the program's objects and windows in their fixed order (each window
// reads its part of the settings file while it is created) and connects
// them. All wiring lives here, in one visible place.
class TAplicacao : public QObject
{
    Q_OBJECT

public:
    // Everything the program reads or writes and every device it reaches
    // comes from here: `caminhoIni` the settings file, `pastaDocumentos` the
    // user's documents (start of the file dialogs, default data folders),
    // `pastaPortas` the folder of the "COM<n>" links of virtual ports, and
    // `dispositivos` the HID interface, USB notices and system ports (it must
    // outlive the program's objects). The program entry passes the user's
    // own; tests a temporary folder and a machine without devices.
    // `principalCriada` is called as soon as the main window is built, before
    // the other windows and the wiring: the program shows it there, so the
    // window system maps it while the rest is built. Nothing is painted
    // before the event loop runs, so its first frame still shows everything.
    TAplicacao(const QString &caminhoIni, const QString &pastaDocumentos, IDialogos &dialogos,
               const QString &pastaPortas, IFonteDispositivos &dispositivos,
               const std::function<void(TfrmMain &)> &principalCriada = {});
    ~TAplicacao() override;

    TfrmMain &Principal() const { return *FMain; }
    TFormOpcoes &Opcoes() const { return *FOpcoes; }
    // Built when first asked for (by the operator or a test).
    TFrmRelatorio &Relatorio();
    TfrmReport &Designer();
    TfrmReportWizard &Assistente();
    TfrmAbout &Sobre();
    TfrmCalibra &Calibra() const { return *FCalibra; }
    TLigacao &Ligacao() const { return *FLigacao; }
    TPipeline &Pipeline() const { return *FPipeline; }
    TVistaPrincipal &Vista() const { return *FVista; }
    PaginaPortaComunicacao &PaginaPorta() const { return *FPaginaPorta; }
    PaginaPortaSaida &PaginaSaida() const { return *FPaginaSaida; }
    TTrabalho &Trabalho() { return FTrabalho; }
    TDadosCorrecao &Dados() { return FTrabalho.Dados(); }
    const TConfiguracao &Config() const { return FConfig; }

    // Opens the calibration files named on the command line; the calibration
    // window then comes up at the main window's first activation.
    void AbreArgumentos(const QStringList &argumentos);

    // Writes every key of the settings file; a failure is ignored, as the
    // program must end anyway. Returns whether the file was written. A
    // settings file that could not be read at start is never written: what it
    // holds (other versions' and programs' sections) would be lost.
    bool GravaConfig();

    // The desktop session is ending (Windows shut down or logged off, a
    // session manager on Linux): the settings are written as at closing,
    // since the windows may never be closed. A template with unsaved changes
    // in the designer is asked about first when `podePerguntar`; false when
    // the operator cancels, which asks the session to stay.
    bool FimDaSessao(bool podePerguntar);

    // The system asks the program to end (SIGTERM at shutdown or from
    // `kill`, Ctrl+C, a closed terminal): nobody may be there to answer, so
    // a changed calibration and a changed template are each kept in a file
    // of their own (see TfrmCalibra::GuardaSemPerguntar and
    // TfrmReport::GuardaSemPerguntar) and the main window closes without a
    // question.
    void EncerraPeloSistema();

private:
    TFormOpcoes::TPartes PartesDasOpcoes();
    void CriaLigacaoNasOpcoes();
    void ConectaMostradorCalibracao();
    void AplicaConfigCalibra();
    void Conecta();
    void ConectaLeitura();
    void ConectaSaida();
    void ValorFinal();
    void AbreRelatorioDoRegistro(const QString &registro);
    // The calibration's template (or the built-in one) and the record
    // `registro` chosen in the report window; false: no such record.
    bool EscolheModeloERegistro(const QString &registro);
    void BuscaAposSilencio();

    void AvisaConfigIlegivel(const QString &motivo);
    QString PastaModelos() const;
    void ConectaDesignerAoRelatorio();
    // Whether the program may end as far as the designer is concerned: no
    // template with unsaved changes on show, or the operator answered the
    // designer's question with "Sim" (saved) or "Não".
    bool ModeloEmEdicaoLiberado();
    // What an ending nobody can answer would lose, kept without asking.
    void GuardaSemPerguntar();

    QString FCaminhoIni;
    bool FConfigIlegivel = false;
    bool FEncerramentoDoSistema = false; // ending without questions
    IDialogos &FDialogos;
    TConfiguracao FConfig;
    // Declared before the windows and the pipeline, which hold it until they go.
    TTrabalho FTrabalho;
    // What the reading path shows in the calibration window.
    TMostradorCalibracao FMostradorCalibracao;
    bool FOpcoesPosicionada = false;
    std::unique_ptr<TLigacao> FLigacao;
    std::unique_ptr<TfrmMain> FMain;
    // Owned by the main window (their Qt parent): they stay above it and
    // hide with it; destroyed with it, after everything declared below.
    TFormOpcoes *FOpcoes = nullptr;
    PaginaPortaComunicacao *FPaginaPorta = nullptr;
    PaginaPortaSaida *FPaginaSaida = nullptr;
    std::unique_ptr<TFrmRelatorio> FRelatorio;
    std::unique_ptr<TfrmReport> FDesigner;
    std::unique_ptr<TfrmReportWizard> FAssistente;
    TfrmAbout *FSobre = nullptr; // owned by the main window, as FOpcoes
    // Each holds references to those declared before it, so it goes first.
    std::unique_ptr<TVistaPrincipal> FVista;
    std::unique_ptr<TPipeline> FPipeline;
    std::unique_ptr<TPonteCalibracao> FPonte;
    std::unique_ptr<TfrmCalibra> FCalibra;
};
