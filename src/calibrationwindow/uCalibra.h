#pragma once

#include "balance/Geral.h"
#include "calibration/CamposCalibra.h"
#include "job/FormaPonta.h"

#include <QWidget>
#include <array>
#include <optional>

class QDateTime;

class TIniFile;

class IDialogos;
class IPrincipalCalibra;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QToolButton;
class TFormOpcoes;
class TNumIO;
class TTrabalho;
struct ResultadoCorrecao;
struct TFinalizacao;
struct TMensagemFim;
struct TConfigOpcoes;

// The calibration window "Calibração 2 Planos": shows the job's calibration
// record and turns the operator's changes into the job's (every change of a
// field, choice or page is passed on at once), and shows what the job
// measured. Created hidden; closing it only hides it.
class TfrmCalibra : public QWidget
{
    Q_OBJECT

public:
    // Reads its settings (the grade box and most options) while created.
    TfrmCalibra(const TIniFile &configuracao, TConfigOpcoes &config, TTrabalho &trabalho,
                IPrincipalCalibra &principal, TFormOpcoes &opcoes, IDialogos &dialogos,
                QWidget *parent = nullptr);
    ~TfrmCalibra() override;

    // ---- The record ----
    // Gathered from the fields; the job holds it as it stands after every change.
    TRegistroCalibra Registro() const;
    // The record as the influence computations and the correction path read it.
    EntradasCalibracao Entradas() const;
    // What the correction path reads besides the record.
    TDadosCorrecaoCalibra DadosCorrecao() const;
    bool DoisPlanos() const;
    int Mancal() const; // 1 or 2
    bool Miligramas() const;
    // The report template named by the last calibration file opened.
    const QString &ModeloRelatorio() const { return FModeloRelatorio; }

    // ---- The fields of the calibration field table, by their ids ----
    QString TextoDoCampo(TCampoCalibra campo) const;
    // As the numeric field reads its text (0 when it is not a number).
    double ValorDoCampo(TCampoCalibra campo) const;
    // Sets the text as an operator would: the field's change handling runs.
    void DefineTextoDoCampo(TCampoCalibra campo, const QString &texto);

    // ---- The choices, set as an operator would (their handlers run) ----
    void DefineCriterio(TCriterioQualidade criterio);
    void DefineDoisPlanos(bool dois);
    void DefineMancal(int mancal); // 1 or 2
    void DefineMiligramas(bool miligramas);

    // ---- Pages ----
    TPaginaCalibra PaginaAtual() const;
    // Makes the page current; the page change runs as when the operator picks its tab.
    void MostraPagina(TPaginaCalibra pagina);
    bool PaginaVisivel(TPaginaCalibra pagina) const; // its tab is shown

    // ---- What the reading pipeline shows here (see README.md) ----
    bool EstaAberta() const { return isVisible(); }
    // "Residual Inicial" when "Usar residual inicial" is on, else "Sem Massa".
    TPaginaCalibra PaginaReferencia() const;
    bool Lendo() const;                               // the read button is down
    void DefineTextoRotacao(const QString &texto);    // LabelRotacao
    void DefineTextoReferencia(const QString &texto); // LabelRPMRef
    QString TextoReferencia() const;
    void DefineStatus(const QString &texto); // StatusPaneCalibra
    QString TextoStatus() const;
    // What to do on the page on show (lblInstrucao).
    QString TextoInstrucao() const;
    void DefinePosicaoVelocimetro(int rpm);
    void DefineFaixaVelocimetro(int minimo, int maximo);
    int MaximoVelocimetro() const;
    void DefinePonteiro(FormaPonta ponteiro);
    FormaPonta Ponteiro() const { return FPonteiro; }
    // The advice on the trial runs of the last "Finalizar" (lblQualidadeProva).
    QString TextoQualidadeProva() const;
    // Manual entry "Digitar Valores" (CheckBoxManualClick): the sixteen
    // reading fields editable and the read button hidden.
    void CheckBoxManualClick(bool manual);
    // The read button follows the page, the interface (readings can or can
    // no longer come) and typing.
    void AtualizaBotaoLer();
    // A port to read from opened or closed (the controller's
    // ligacaoMudou): the read button follows it.
    void LigacaoMudou(bool ligada);
    // The interface heard or no longer heard (the controller's
    // ligacaoAtivaMudou): while it is not, the status pane says so, above
    // the speed messages a silent interface brings (a rotor "below" a speed
    // no longer reported) and whatever a port opened by a search that has
    // not found it yet brings.
    void LigacaoAtivaMudou(bool ativa);

    // ---- Operations ----
    // The main tool button "Calibração": down shows the window on page ISO
    // 1940; up closes it, which may be refused. Returns whether the window
    // is open afterwards (the button's state).
    bool tlbtnCalibrarClick(bool baixo);
    void FimCalibraClick();
    bool ConfereDadosPlanos(bool mostra);
    void CalculaQualidade();
    void SugerePeso();
    // Opens a calibration file into the fields; a file that is not a
    // calibration is refused with a message. Returns whether it was opened.
    bool AbreCalClick(const QString &caminho);
    void ButtonAbreCalClick();
    // True when the calibration was written to a file.
    bool ButtonSalvaCalClick();
    // Whether the calibration differs from the one last opened or saved.
    bool CalibracaoAlterada() const;
    // Before the calibration on show goes (the program closes, another file
    // is opened): a changed one is offered for saving, "Salvar a calibração?"
    // (Sim / Não / Cancelar). False to keep it.
    bool LiberaCalibracao();
    // When the system ends the program (shutdown, a terminal's end) nobody
    // may be there to answer: a changed calibration is written, without a
    // question, beside the calibrations as "Calibração não salva <data
    // hora>.CalBal". Returns the file written, or nothing when there was no
    // change (or the write failed).
    QString GuardaSemPerguntar(const QDateTime &agora);
    // The Documents folder, where the file dialogs start until a calibration
    // is opened or saved elsewhere (the system's own by default).
    void DefinePastaDocumentos(const QString &pasta);
    // Opens every argument that names an existing ".CalBal" file, in order;
    // returns whether one was opened.
    bool AbreArquivosDosArgumentos(const QStringList &argumentos);

    // ---- Handlers, by their names ----
    void PageCalibraChange();
    void SpeedButtonLerClick(bool baixo);
    void FormKeyPress(int tecla);
    void RadioButtonUmPlanoClick();
    void CheckBoxmgClick();
    void tlbtnSimetriaClick();
    void NumIODivChange(int plano);
    void NumIODivExit(int plano);
    void NumIOGramasChange(int plano);
    void NumIOPesoPadraoChange();
    // The three figures of the uncertainty's model (grpbxIncerteza).
    void NumIOModeloIncertezaChange();
    void CampoDblClick(int indice);
    void imgPecaDblClick();
    // The options window's signals this window finishes.
    void CheckBoxRIClick();
    void RadioGroupResultadoClick();
    void PesoPadraoMudou(bool ligado);

Q_SIGNALS:
    // The window was hidden: the main button "Calibração" goes up.
    void Fechou();

protected:
    void showEvent(QShowEvent *evento) override;
    void setVisible(bool visivel) override;
    void FocaCampoAPreencher();
    void hideEvent(QHideEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *alvo, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void DefineTextoISO(const QString &texto);
    void Cria(const TIniFile &configuracao);
    QWidget *CriaPainelEsquerdo();
    QWidget *CriaAbaCliente();
    QWidget *CriaAbaISO();
    QWidget *CriaAbaResidual();
    QWidget *CriaAbaSemMassa();
    QWidget *CriaAbaVetores(TPaginaCalibra pagina, const QString &nome, const QString &falado,
                            const QString &nomeGrupo, const QString &tituloGrupo,
                            std::array<QGroupBox *, 2> &grupos);
    QWidget *CriaAbaMassa(int plano);
    void CriaCamposPersonalizados(QWidget *aba);
    // A numeric field of the table: its name and rule come from there.
    TNumIO *CriaCampo(TCampoCalibra campo, QWidget *dono, const QString &texto,
                      const QString &falado);
    // A group "Vetor Plano n" (or "Residual n") with amplitude and phase.
    QGroupBox *CriaGrupoVetor(QWidget *dono, const QString &nome, const QString &titulo,
                              TCampoCalibra amp, TCampoCalibra fase);
    void Conecta();
    // Every change of a field or choice reaches the job at once, before the
    // change's own handling runs.
    void ConectaTrabalho();
    void Sincroniza();
    void MostraVetorMedido(TCampoCalibra amplitude, TCampoCalibra fase);
    void ConectaOpcoes();
    void InstalaFiltros();
    void TeclaPrevia(const QKeyEvent *tecla);

    QWidget *Pagina(TPaginaCalibra pagina) const;
    TNumIO *Campo(TCampoCalibra campo) const;
    QWidget *Controle(TCampoCalibra campo) const;
    void AplicaCampos(const TRegistroCalibra &r, TSecaoCalibra secao);
    void AplicaRegistro(const TRegistroCalibra &r);
    void DefineLegendaLer(const QString &legenda);
    void LerParaCima();
    void CarregaFigura(const QString &caminho);
    void PublicaResultado(const ResultadoCorrecao &r);
    void RecusaCalibracao(const TFinalizacao &f);
    void MostraMensagemFim(const TMensagemFim &m);
    void MostraPlanosEmUso();
    void MostraInstrucao(TPaginaCalibra pagina);
    QString InicioDialogoCalibracao() const;

    bool UsaPlano(int plano) const;   // both in two-plane mode, else the bearing's
    float RaioProva(int plano) const; // "NumIORaioM1" / "NumIORaioM2"
    bool UsarResidual() const;

    // ---- Controls, by their names ----
    QLabel *LabelRotacao = nullptr;
    QSlider *TrackBarRotacao = nullptr;
    QLabel *LabelPonteiro = nullptr;
    QLabel *LabelRPMRef = nullptr;
    QPushButton *ButtonAbreCal = nullptr;
    QPushButton *ButtonSalvaCal = nullptr;
    QPushButton *SpeedButtonLer = nullptr;
    QPushButton *ButtonFim2Planos = nullptr;
    QLabel *StatusPaneCalibra = nullptr;
    QLabel *lblInstrucao = nullptr;
    QLabel *lblQualidadeProva = nullptr;
    QTabWidget *PageCalibra = nullptr;

    QWidget *TabSheetCliente = nullptr;
    QLineEdit *lbledtCliente = nullptr;
    QLineEdit *lbledtPeca = nullptr;
    QLineEdit *lbledtOperador = nullptr;
    QPlainTextEdit *mmObs = nullptr;
    QLabel *imgPeca = nullptr;
    QLabel *LabelNomeFigura = nullptr;
    std::array<QLabel *, 8> LabelCampo{};
    std::array<QLineEdit *, 8> EditCampo{};

    QWidget *TabISO = nullptr;
    QGroupBox *GroupBoxQualidade = nullptr;
    QRadioButton *RadioButtonIso = nullptr;
    QRadioButton *RadioButtonGramas = nullptr;
    QRadioButton *RadioButtonGmm = nullptr;
    QComboBox *ComboBoxISO = nullptr;
    QLabel *LabelPlano1 = nullptr;
    QLabel *LabelPlano2 = nullptr;
    QCheckBox *CheckBoxmg = nullptr;
    QRadioButton *RadioButtonDoisPlanos = nullptr;
    QRadioButton *RadioButtonUmPlano = nullptr;
    QGroupBox *GroupBoxMancal = nullptr;
    QRadioButton *RadioButtonMancal1 = nullptr;
    QRadioButton *RadioButtonMancal2 = nullptr;
    QGroupBox *grpbxPesoPadrao = nullptr;
    // What the readings' scatter cannot show, in standard deviations: the
    // between-run repeatability (% of each vector), the trial masses'
    // placement (degrees) and weight (%).
    QGroupBox *grpbxIncerteza = nullptr;
    TNumIO *NumIORepetibilidade = nullptr;
    TNumIO *NumIODesvioAnguloProva = nullptr;
    TNumIO *NumIODesvioPesoProva = nullptr;

    QWidget *TabRI = nullptr;
    QGroupBox *GroupBoxResidual1 = nullptr, *GroupBoxResidual2 = nullptr;
    QWidget *TabBal2SM = nullptr;
    QGroupBox *GroupBoxSM1 = nullptr, *GroupBoxSM2 = nullptr;
    QWidget *TabBAl2PM1 = nullptr;
    QLabel *LabelPesoM1 = nullptr;
    QGroupBox *GroupBoxM1P1 = nullptr, *GroupBoxM1P2 = nullptr;
    QLabel *LabelPesoSugeridoP1 = nullptr;
    QWidget *TabBAl2PM2 = nullptr;
    QLabel *LabelPesoM2 = nullptr;
    QGroupBox *GroupBoxM2P1 = nullptr, *GroupBoxM2P2 = nullptr;
    QLabel *LabelPesoSugeridoP2 = nullptr;
    QToolButton *tlbtnSimetria = nullptr;

    void MostraModeloIncerteza();
    void MostraQualidadeProva(const QStringList &avisos);

    // The numeric fields, by their ids; built once from the calibration field table.
    std::array<TNumIO *, kNumeroCamposCalibra> FCampos{};

    TConfigOpcoes &FConfig;
    TTrabalho &FTrabalho;
    IPrincipalCalibra &FPrincipal;
    TFormOpcoes &FOpcoes;
    IDialogos &FDialogos;
    FormaPonta FPonteiro = FormaPonta::Centro;
    bool FManual = false;
    bool FSemLigacao = false;           // the link was lost and is not back
    QString FFiguraRotor;               // full path of the part picture
    QString FModeloRelatorio;           // "Relatorio"/"Nome" of the last file opened
    TRegistroCalibra FRegistroInicial;  // the fields as the window starts, before any file
    TRegistroCalibra FRegistroGuardado; // as last opened or saved (or at the start)
    QString FPastaDocumentos;
    QString FPastaCalibracoes; // of the last calibration opened or saved through a dialog
    bool FColocada = false;    // placed on the screen at its first showing
};
