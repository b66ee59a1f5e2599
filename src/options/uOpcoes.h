#pragma once

#include "balance/CaminhoCorrecao.h"
#include "balance/Geral.h"

#include <QWidget>
#include <array>
#include <functional>

class TIniFile;

class QButtonGroup;
class QCheckBox;
class QColor;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScreen;
class QSpinBox;
class QTabWidget;
class TColorEdit;
class TPaginaFuracao;
class TNumIO;
class TVectormeter;
struct TConfigOpcoes;
struct TConfigFuracao;

// The three panels of a vectormeter whose look the operator chooses.
enum class TPainelVectormeter
{
    Resultado,
    Residual,
    Divisor
};

// The options window: a tool window whose controls are the store of the
// display and behaviour options; each change takes effect at once on both
// vectormeters. Closing it only hides it. The rest of the program reads the
// options through the typed accessors below, never the controls.
class TFormOpcoes : public QWidget
{
    Q_OBJECT

public:
    // What "Ajuste" reads of one plane from the rest of the program.
    struct TPlanoAjuste
    {
        bool EmUso = false;        // two planes, or the plane of the chosen bearing
        TVetor Media;              // the plane's current averaged vector
        float UltimaAmplitude = 0; // amplitude of the plane's latest reading
        QString AmplitudeSemMassa; // the calibration's "Sem Massa" vector texts
        QString FaseSemMassa;
    };
    // What the rest of the program puts in the window, given while it is
    // built: the link's pages (each made with its tab as parent) and where
    // "Ajuste" reads the planes' values.
    struct TPartes
    {
        std::function<QWidget *(QWidget *aba)> PaginaPorta; // "Porta Comunicação"
        std::function<QWidget *(QWidget *aba)> PaginaSaida; // "Porta de Saída Auxiliar"
        std::function<std::array<TPlanoAjuste, 2>()> FonteAjuste;
    };

    // Reads its settings ("COM Port", "Tempo Rearme", "Residual Inicial") while created.
    // `vectormeters`: the main window's two, which every change handler
    // reaches (none in a window tested alone).
    TFormOpcoes(const TIniFile &configuracao, TConfigOpcoes &config,
                std::array<TVectormeter *, 2> vectormeters = {}, TPartes partes = {},
                QWidget *parent = nullptr);
    // Fills the controls from the settings read at start-up and runs their
    // change handlers, so the vectormeters show the restored state.
    void AplicaConfig();
    // Copies the controls' values back for the writer at closing.
    void GuardaConfig() const;
    // Places the window below the main tool bar: its left edge half its
    // width left of the anchor, its top 50 pixels below it, kept on `tela`.
    // The main window gives the anchor (its "Opções" button over its planes).
    void Posiciona(const QPoint &ancora, const QScreen *tela);
    // The link's messages, in the window's status pane.
    void MostraStatus(const QString &texto);

    // The options as the rest of the program reads them.
    bool PlanosLigados() const;         // "Linkar os 2 planos"
    bool QuatroCasasDecimais() const;   // "Resultado com 4 casas decimais"
    bool UsarResidualInicial() const;   // "Usar residual inicial"
    bool AvisaRetirarPesoProva() const; // "Mostrar "Retirar peso de prova" após Calibração"
    bool OfereceValorInicial() const; // "Mostrar "Definir este valor como inicial" após Calibração"
    bool UsarPesoPadrao() const;      // "Usar peso padrão"
    int TempoRearme() const;          // "Tempo de rearme", in seconds
    int ResultadoIndice() const;      // "Valores em:": 0 grams, 1 ISO G, 2 g.mm
    QColor CorFundo() const;          // "Cor de Fundo"
    QColor CorAbaixoQualidade() const;   // "Cor abaixo da qualidade"
    QColor CorQualidadeAprovada() const; // "Cor qualidade aprovada"
    TConfigFuracao Furacao() const;      // the tab "Furação": the drill of a removal
    // The adjustment vectors ("Ajuste de Calibração") and "Usar residual inicial".
    OpcoesCorrecao LeOpcoesCorrecao() const;

    // What the calibration window sets.
    void DefineUsarResidualInicial(bool usar); // a calibration file brings its own
    void MostraLigarPlanos(bool visivel);      // linking planes means something with two only
    void DefineUnidadeMiligramas(bool mg);     // captions "mili gramas" and "mili g.mm"

Q_SIGNALS:
    void Fechou();
    // For the windows that follow these options (calibration, result display).
    void RadioGroupResultadoClick();
    void CheckBoxRIClick();
    void PesoPadraoMudou(bool ligado);
    // "Tempo de rearme" changed to this many seconds.
    void TempoRearmeMudou(int segundos);
    // What LeOpcoesCorrecao gives changed (adjustment fields, "Usar residual inicial").
    void OpcoesCorrecaoMudaram();
    // Something of the tab "Furação" changed.
    void FuracaoMudou();

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    QWidget *CriaAbaVectometros();
    QWidget *CriaAbaIndicador();
    QWidget *CriaAbaResultado();
    QWidget *CriaAbaPainel(TPainelVectormeter painel);
    QWidget *CriaAbaDiversos();
    void CriaControlesPainel(TPainelVectormeter painel, QWidget *dono);
    template <typename Acao> void ParaCadaVectormeter(Acao acao);

    // Handlers, each pushing its control's value to both vectormeters.
    void SpinEditCirculosChange();
    void SpinEditEspessuraLinhaChange();
    void ColorEditLinhaChange();
    void ColorEditFundoChange();
    void SpinEditEspLinhaQualiChange();
    void PanelStyleChange(TPainelVectormeter painel);
    void PanelCor1Change(TPainelVectormeter painel);
    void PanelCor2Change(TPainelVectormeter painel);
    void ChckbxGostClick();
    void ChckbxLeiturasClick();
    void chckbxPesoPadraoClick();
    void btnAjusteClick();
    void btnZerarClick();

    TConfigOpcoes &FConfig;
    std::array<TVectormeter *, 2> FVectormeters{};
    std::function<std::array<TPlanoAjuste, 2>()> FFonteAjuste;

    QTabWidget *PageControl = nullptr;
    QLabel *StatusPaneOpcoes = nullptr;
    QWidget *TabPortaComunicacao = nullptr;
    QWidget *TabPortaSaida = nullptr;

    // "Vectômetros"
    QSpinBox *SpinEditCirculos = nullptr;
    QSpinBox *SpinEditEspessuraLinha = nullptr;
    TColorEdit *ColorEditLinha = nullptr;
    TColorEdit *ColorEditFundo = nullptr;
    // "Indicador de qualidade"
    QSpinBox *SpinEditEspLinhaQuali = nullptr;
    TColorEdit *ColorEditAbaixoQuali = nullptr;
    TColorEdit *ColorEditAcimaQuali = nullptr;
    // "Resultado"
    QGroupBox *RadioGroupResultado = nullptr;
    QButtonGroup *GrupoResultado = nullptr;
    std::array<QRadioButton *, 3> ItensResultado{};
    QGroupBox *GroupBoxAjusteCal = nullptr;
    TNumIO *NumIOCalAmplitude1 = nullptr;
    TNumIO *NumIOCalAmplitude2 = nullptr;
    TNumIO *NumIOCalPhase1 = nullptr;
    TNumIO *NumIOCalPhase2 = nullptr;
    QPushButton *btnAjuste = nullptr;
    QPushButton *btnZerar = nullptr;
    // Panel looks, indexed by TPainelVectormeter.
    struct TControlesPainel
    {
        QComboBox *Estilo = nullptr;
        TColorEdit *Cor1 = nullptr;
        TColorEdit *Cor2 = nullptr;
        QLabel *LegendaCor1 = nullptr;
        QLabel *LegendaCor2 = nullptr;
    };
    std::array<TControlesPainel, 3> Paineis{};
    // "Diversos"
    QCheckBox *chckbx2Planos = nullptr;
    QCheckBox *chckbx4casasdecimais = nullptr;
    QCheckBox *ChckbxGost = nullptr;
    QCheckBox *ChckbxLeituras = nullptr; // the readings of an average on the dials
    QCheckBox *CheckBoxRI = nullptr;
    QCheckBox *chckbxPesoProva = nullptr;
    QCheckBox *chckbxValorInicial = nullptr;
    QCheckBox *chckbxPesoPadrao = nullptr;
    QSpinBox *spedtTempo = nullptr;
    // "Furação"
    TPaginaFuracao *FPaginaFuracao = nullptr;
};
