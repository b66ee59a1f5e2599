#pragma once

#include "app/JanelaAjuda.h"
#include "link/LeituraVistas.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <array>
#include <functional>

class TIniFile;

class QComboBox;
class QLabel;
class QTimer;
class QToolBar;
class QToolButton;
class QWidget;
class TBarraRotacao;
class TRotuloAjustavel;
class TVectormeter;
struct TConfigPrincipal;

// The main window: tool bar, the two plane panels and the status bar. This
// class holds its start-up, activation and closing; the result display and
// the reading path reach it through the operations and signals below, never
// its controls.
class TfrmMain : public QMainWindow
{
    Q_OBJECT

public:
    // Reads its settings (section "Configuração") while created.
    // Reads its keys from the settings file the program read once at start.
    TfrmMain(const TIniFile &configuracao, TConfigPrincipal &config, QWidget *parent = nullptr);

    // A calibration file was named on the command line: the calibration
    // window comes up at the first activation.
    bool HasParams = false;
    // The number the averaging selector shows.
    int Medias() const;
    // The averaging selector's item; selecting one tells `MediasMudou`.
    int IndiceMedias() const;
    void DefineIndiceMedias(int indice);

    // Plane 1 or 2.
    TVectormeter &Vectormeter(int plano) const;
    // Shows or hides plane 1 or 2's half of the window.
    void MostraPlano(int plano, bool visivel);
    // "Escala": the vectormeters choose their scale.
    bool EscalaAutomatica() const;

    // The reading displays of the tool bar and the status panes.
    void MostraRotacao(const QString &texto);
    void MostraEstabilizacao(const QString &texto);
    void MostraMedia(const QString &texto);
    void DefineTextoStatus(const QString &texto);
    void MostraPedidoCalibracao(const QString &texto);
    // The uncertainty lines under plane 1 or 2's result; empty hides them.
    void MostraIncerteza(int plano, const QString &texto);
    QString TextoIncerteza(int plano) const;
    // The static and couple lines under both planes; empty hides them.
    void MostraEstaticoBinario(const QString &texto);
    // The holes to drill under plane 1 or 2's result; empty hides them.
    void MostraFuracao(int plano, const QString &texto);
    // The advice on the last calibration's trial runs (pnQualidadeCalibra);
    // empty hides the pane.
    void MostraQualidadeCalibracao(const QString &texto);
    void MostraPortaSerial(const QString &texto);
    void MostraArquivo(const QString &nome);
    // What the last file action did, where a message box would stop the
    // job: the record's path, a viewer that could not be opened
    // (StatusPaneAviso; empty hides it).
    void MostraAviso(const QString &texto);
    // After "Valor final" saved `registro`: the button "Abrir relatório" in
    // the status bar offers its report without stopping the job; empty hides it.
    void OfereceRelatorio(const QString &registro);
    // The speed bar under the speed.
    void PosicaoRotacao(int posicao);
    void FaixaRotacao(int minimo, int maximo);
    int MinimoRotacao() const;
    void PontaRotacao(FormaPonta ponta);

    // The check buttons follow their tool windows, without asking again.
    void MostraCalibracaoAberta(bool aberta);
    void MostraOpcoesAbertas(bool abertas);
    // Where the options window hangs: the "Opções" button's left edge, at
    // the height of the plane panels' top (screen coordinates).
    QPoint AncoraOpcoes() const;

    // What "Valor Inicial" does, for the calibration window's closing too.
    void ValorInicial();

    // Copies the window's own settings into `FConfig` (position, size,
    // state, averaging index) for the writer at closing.
    void GuardaConfig();

    // Brings the window to the front, as a second start of the program asks.
    void TrazParaFrente();

    // Asked before the window closes and the program ends (a template with
    // unsaved changes in the designer); false keeps everything open.
    void DefineConfirmaFechamento(std::function<bool()> confirma);

    void tlbtnAjudaClick();

    // The displays are fitted to the tool bar right after the window is
    // first shown, once it has asked the window system to map it: the
    // window system does its part meanwhile, and nothing is painted before
    // the event loop runs.
    void setVisible(bool visivel) override;

Q_SIGNALS:
    // Each second of the reading path's silence timer ("TimerTempoporta"),
    // from creation until the window closes.
    void SegundoDeSilencio();
    // The settings are written in answer to this, before the program ends.
    void Fechando();
    void MostrarCalibracao();
    // "Calibração" pressed (down) or released: the calibration window
    // answers through `MostraCalibracaoAberta`.
    void CalibracaoPedida(bool baixo);
    // "Opções" pressed (down) or released.
    void OpcoesPedidas(bool baixo);
    void ValorInicialPedido();
    void ValorFinalPedido();
    void RefazerMediaPedido();
    void EscalaAutomaticaMudou(bool automatica);
    // The averaging selector changed to this number of readings.
    void MediasMudou(int medias);
    void NovoRelatorio();
    // "Abrir relatório" in the status bar: the report of this record.
    void RelatorioDoRegistroPedido(const QString &registro);
    void NovoModelo();
    void Sobre();

protected:
    void changeEvent(QEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    // One tool-bar button: its member, control name, caption (empty: icon
    // only, spoken by its hint), hint, icon and what it does. A button that
    // stays down reports `toggled`, not `clicked`: a screen reader's toggle
    // action sets it without a click and must open the window all the same.
    struct TBotaoBarra
    {
        QToolButton *TfrmMain::*Membro;
        const char *Nome;
        const char *Legenda;
        const char *Dica;
        const char *Icone;
        void (TfrmMain::*AoAlternar)(bool) = nullptr; // a button that stays down
        void (TfrmMain::*AoClicar)() = nullptr;       // a plain button
    };
    QToolButton *CriaBotaoBarra(QWidget *dono, const TBotaoBarra &botao);

    void CriaToolBar();
    void CriaPlanos();
    void CriaVectormeter(int plano, QWidget *painel);
    void CriaStatusBar();
    void LeConfig(const TIniFile &configuracao);
    void AplicaGeometria();
    void cmbxMediaChange(int indice);
    void AjustaLeituras();

    TConfigPrincipal &FConfig;
    QToolBar *FBarra = nullptr;
    bool FAjustando = false;
    QTimer *TimerTempoporta = nullptr;
    bool FMostrada = false; // shown once: the tool bar has its width
    QElapsedTimer FRelogio;
    TLimiteAjuda FLimiteAjuda;

    QToolButton *tlbtnCalibrar = nullptr;
    QToolButton *tlbtnEscala = nullptr;
    QToolButton *tlbtnValorInicial = nullptr;
    QToolButton *tlbtnValorFinal = nullptr;
    QLabel *LabelRotacaoMain = nullptr;
    TBarraRotacao *AdvTrackBar = nullptr;
    QToolButton *ToolButtonRefazMedia = nullptr;
    QLabel *lblMedia = nullptr;
    QComboBox *cmbxMedia = nullptr;
    QToolButton *ToolButtonOpcoes = nullptr;
    QToolButton *ToolButtonRelatorio = nullptr;
    QToolButton *tlbtnSobre = nullptr;
    QToolButton *tlbtnAjuda = nullptr;
    QLabel *lblEstab = nullptr;
    QWidget *pnlClient = nullptr;
    QWidget *pnlPlano1 = nullptr;
    QWidget *pnlPlano2 = nullptr;
    QLabel *pnSerialPort = nullptr;
    QLabel *pnFilePath = nullptr;
    QLabel *StatusPaneMess = nullptr;
    QLabel *RzStatusCalibra = nullptr;
    QLabel *pnQualidadeCalibra = nullptr;
    QLabel *StatusPaneAviso = nullptr;
    QToolButton *btnAbrirRelatorio = nullptr;
    QString FRegistroOferecido;
    // lblIncerteza1, lblIncerteza2: under each vectormeter.
    std::array<TRotuloAjustavel *, 2> FIncertezas{};
    // lblFuracao1, lblFuracao2: under the uncertainty lines.
    std::array<TRotuloAjustavel *, 2> FFuracoes{};
    TRotuloAjustavel *lblEstaticoBinario = nullptr;
    // Plane 1 and plane 2.
    std::array<TVectormeter *, 2> FVectormeters{};
    std::function<bool()> FConfirmaFechamento;
};
