#pragma once

// TVectormeter: the polar display of one measuring plane. It draws the
// dial, the correction mark (or its split over two weight positions), the
// ghost of an earlier result, the target disc and the readings of the
// average in progress, and carries the panels, buttons, scale bar and
// edits. The host sees them as state, texts and signals; the sub-controls
// themselves stay inside (a test or a screen reader finds them by their
// control names).

#include "balance/Geral.h"
#include "controls/PainelEstilo.h"
#include "controlslogic/VectormeterGeometria.h"
#include "controlslogic/VectormeterLayout.h"
#include "controlslogic/VectormeterLeituras.h"
#include "controlslogic/VectormeterLogica.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <memory>
#include <optional>
#include <utility>

class QLabel;
class QSlider;
class QToolButton;
class TNumIO;

class TVectormeter : public TPainelEstilo
{
    Q_OBJECT
    Q_PROPERTY(float Amplitude READ Amplitude WRITE SetAmplitude)
    Q_PROPERTY(float Phase READ Phase WRITE SetPhase)
    Q_PROPERTY(float GhostAmplitude READ GhostAmplitude WRITE SetGhostAmplitude)
    Q_PROPERTY(float GhostPhase READ GhostPhase WRITE SetGhostPhase)
    Q_PROPERTY(bool Ghost READ Ghost WRITE SetGhost)
    Q_PROPERTY(bool MassDivider READ MassDivider WRITE SetMassDivider)
    Q_PROPERTY(bool InvertAngle READ InvertAngle WRITE SetInvertAngle)
    Q_PROPERTY(int Divisions READ Divisions WRITE SetDivisions)
    Q_PROPERTY(float PesoPadrao READ PesoPadrao WRITE SetPesoPadrao)
    Q_PROPERTY(int CircleDivisions READ CircleDivisions WRITE SetCircleDivisions)
    Q_PROPERTY(int BorderOffset READ BorderOffset WRITE SetBorderOffset)
    Q_PROPERTY(float TargetValue READ TargetValue WRITE SetTargetValue)
    Q_PROPERTY(int TargetLineWidth READ TargetLineWidth WRITE SetTargetLineWidth)
    Q_PROPERTY(QColor TargetLineColor READ TargetLineColor WRITE SetTargetLineColor)
    Q_PROPERTY(int LineWidth READ LineWidth WRITE SetLineWidth)
    Q_PROPERTY(QColor LineColor READ LineColor WRITE SetLineColor)
    Q_PROPERTY(QColor MarkColor READ MarkColor WRITE SetMarkColor)
    Q_PROPERTY(QFont GraphFont READ GraphFont WRITE SetGraphFont)
    Q_PROPERTY(float Scale READ Scale WRITE SetScale)
    Q_PROPERTY(float GhostScale READ GhostScale WRITE SetGhostScale)
    Q_PROPERTY(TUnitType UnitType READ UnitType WRITE SetUnitType)
    Q_PROPERTY(bool AutoScale READ AutoScale WRITE SetAutoScale)
    Q_PROPERTY(bool ShowVelocidade READ ShowVelocidade WRITE SetShowVelocidade)

public:
    explicit TVectormeter(QWidget *parent = nullptr);

    float Amplitude() const { return FAmplitude; }
    void SetAmplitude(float v);
    float Phase() const;
    void SetPhase(float v);
    float GhostAmplitude() const { return FGhostAmplitude; }
    void SetGhostAmplitude(float v);
    float GhostPhase() const { return FGhostPhase; }
    void SetGhostPhase(float v);
    bool Ghost() const { return FGhost; }
    void SetGhost(bool b);
    bool MassDivider() const { return FMassDivider; }
    void SetMassDivider(bool b);
    bool InvertAngle() const { return FInvertAngle; }
    void SetInvertAngle(bool b);
    int Divisions() const { return FDivisions; }
    void SetDivisions(int n);
    float PesoPadrao() const { return FPesoPadrao; }
    void SetPesoPadrao(float v);
    int CircleDivisions() const { return FCircleDivisions; }
    void SetCircleDivisions(int n);
    int BorderOffset() const { return FBorderOffset; }
    void SetBorderOffset(int v); // 0 to 255
    float TargetValue() const { return FTargetValue; }
    void SetTargetValue(float v);
    int TargetLineWidth() const { return FTargetLineWidth; }
    void SetTargetLineWidth(int v); // 0 to 255
    QColor TargetLineColor() const { return FTargetLineColor; }
    void SetTargetLineColor(const QColor &c);
    int LineWidth() const { return FLineWidth; }
    void SetLineWidth(int v);
    QColor LineColor() const { return FLineColor; }
    void SetLineColor(const QColor &c);
    QColor MarkColor() const { return FMarkColor; }
    void SetMarkColor(const QColor &c);
    // Unless the host gives one, the dial labels use the control's font,
    // grown with the dial so they stay legible on large screens.
    QFont GraphFont() const;
    void SetGraphFont(const QFont &f);
    float Scale() const { return FScale; }
    void SetScale(float v);
    float GhostScale() const { return FGhostScale; }
    void SetGhostScale(float v);
    TUnitType UnitType() const { return FUnitType; }
    void SetUnitType(TUnitType u);
    bool AutoScale() const { return FAutoScale; }
    void SetAutoScale(bool b);
    bool ShowVelocidade() const { return FShowVelocidade; }
    void SetShowVelocidade(bool b);
    // The correction's marks and their mass labels are drawn; the host hides
    // them while the plane has no valid result, so no old mass reads as current.
    bool MostraMarcas() const { return FMostraMarcas; }
    void SetMostraMarcas(bool b);

    // The readings of the average in progress, as faint points around the
    // mark with the 95 % region of their mean, while MostraLeituras is on
    // and the marks are shown; the accessible description says how they
    // scatter. An empty set takes them away.
    void SetLeituras(const TLeiturasMedia &leituras);
    bool MostraLeituras() const { return FMostraLeituras; }
    void SetMostraLeituras(bool b);

    // The host's plane number.
    int Tag() const { return FTag; }
    void SetTag(int t) { FTag = t; }

    // --- What the operator chose on the buttons, as state. Setting one
    // moves its button without running the host's handler; a click emits
    // the matching signal below.
    // "Adicionar / Remover Massa" is down: the correction is removed
    // material. Its hint says which.
    bool Remover() const;
    void SetRemover(bool b);
    // "Arco / Graus" is down: positions instead of degrees.
    bool Arco() const;
    void SetArco(bool b);
    // "Peso padrão" is down: the correction in standard weights.
    bool UsaPesoPadrao() const;
    void SetUsaPesoPadrao(bool b);
    // "Peso padrão" is offered at all (an option).
    void MostraBotaoPesoPadrao(bool visivel);
    // "Divisão de Massa" shows MassDivider: SetMassDivider moves it too.

    // --- The scale bar, for a fixed scale: its position in
    // EscalasVectormeter and the text above it.
    void MostraBarraEscala(bool visivel);
    int IndiceEscala() const;
    // Moves the bar; a move emits EscalaEscolhida, as the operator's would.
    void SetIndiceEscala(int indice);
    void MostraTextoEscala(const QString &texto);

    // --- The panels' texts. A carriage return or line feed starts a line.
    void MostraResidual(const QString &texto, const QColor &corFonte);
    void MostraResultado(const QString &texto, const QColor &corFonte);
    void MostraDivisor(const QString &texto, const QColor &corFonte);
    // The plane's name and verdict, and its background and look.
    void MostraInfo(const QString &texto);
    void MostraInfo(const QString &texto, const QColor &fundo, TVisualStyle estilo);

    // --- A vector typed by hand: the two fields are shown only while the
    // manual entry is on; Enter in either emits VetorDigitado.
    void MostraEntradaManual(bool visivel);
    // What the fields hold, when both hold a number.
    std::optional<TVetor> VetorManual() const;

    // --- Looks the options choose.
    enum class Painel
    {
        Resultado,
        Residual,
        Divisor
    };
    void SetEstiloPainel(Painel painel, TVisualStyle estilo);
    // The panel's colour, also where its gradient starts.
    void SetCorPainel(Painel painel, const QColor &cor);
    void SetCorFinalPainel(Painel painel, const QColor &cor);
    // The control's background and that of the panels drawn on it without
    // a look of their own (plane, scale bar, typed vector).
    void SetCorFundo(const QColor &cor);

    // The control's picture, sized to its client area.
    void CopyToBitmap(QImage &imagem);

    // What the paint pass draws, as last computed.
    const GeometriaDial &Dial() const { return FDial; }
    QRect TargetDisc() const { return FTargetRect; }
    const GeometriaMarca &Marca1() const { return FMarca1; }
    const GeometriaMarca &Marca2() const { return FMarca2; }
    const GeometriaMarca &MarcaGhost() const { return FMarcaGhost; }
    const GeometriaLeituras &Leituras() const { return FGeoLeituras; }
    const DivisaoMassa &Divisao() const { return FDivisao; }
    QString TextoGhost() const;

    // Results of the split, current after every property change. The two
    // masses and positions keep their last split while the mark is whole.
    float Mass1() const { return FMass1; }
    float Mass2() const { return FMass2; }
    float Angle1() const { return FAngle1; }
    float Angle2() const { return FAngle2; }
    float Arc() const { return FArc; }
    int Arc1() const { return FArc1; }
    int Arc2() const { return FArc2; }
    // The unit the host writes the angles in, " graus" or " arco"; kept for it.
    QString Unit() const { return FUnit; }
    void SetUnit(const QString &unidade) { FUnit = unidade; }

signals:
    // The operator clicked a button (a screen reader's toggle counts); the
    // argument is the button's new state.
    void RemoverMudou(bool remover);
    void ArcoMudou(bool arco);
    void DivisorMassaMudou(bool ligado); // MassDivider is already set
    void PesoPadraoMudou(bool ligado);
    // "Raio de Correção": the button stays down until the host has asked.
    void RaioPedido();
    // The scale bar moved to EscalasVectormeter[indice].
    void EscalaEscolhida(int indice);
    // Enter in a typed-vector field.
    void VetorDigitado();
    void OnAmplitudeChange();
    void OnPhaseChange();
    void OnScaleChange();
    void OnMassDividerChange();
    void OnDivisionsChange();
    void OnCircleDivisionsChange();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *alvo, QEvent *event) override;

private:
    // Everything the static layer (base panel and dial) is drawn from; the
    // layer is redrawn only when this changes, so a new reading repaints
    // just the marks and the target disc over a cached picture.
    struct ChaveCamada
    {
        QSize tamanho;
        qreal escala = 1;
        QColor cor, inicio, fim, corFonte, linha, texto;
        TVisualStyle estilo = TVisualStyle::vsClassic;
        bool borda = true, arredondado = true;
        QString caption;
        int largura = 1;
        QFont fonte, fonteCaption;
        GeometriaDial dial;
        bool operator==(const ChaveCamada &) const = default;
    };
    ChaveCamada ChaveAtual(qreal escala) const;
    // A static layer as drawn, never changed once made: both vectormeters
    // may hold the same one.
    struct TCamada
    {
        ChaveCamada chave;
        QPixmap imagem;
    };
    const QPixmap &Camada(qreal escala);

    // The layout's inputs: the size and the panels' current places.
    EntradaLayout EntradaDoLayout() const;
    void OcupacaoMudou();
    // Shows or hides a button or panel that lies over the dial.
    void MostraSobreODial(QWidget *controle, bool visivel);
    void CriaBotoes();
    // The sub-controls' changes as the signals above.
    void Conecta();
    void MostraRemover(bool remover);
    void CriaPaineis();
    void CriaEdits();
    void AplicaLayout();
    void Recalcula();
    // Font of the dial labels for a circle width (see GraphFont).
    QFont FonteDial(int larguraCirculo) const;
    void PintaDial(QPainter &p) const;
    void PintaMarcas(QPainter &p) const;
    void PintaTarget(QPainter &p) const;
    void PintaLeituras(QPainter &p) const;
    void AtualizaDescricao();
    // The line that tells what the split panel is for, shown while it has no
    // split, in black or white, whichever reads better on the panel's colours.
    void AtualizaAvisoDivisor();
    void AjustaFonteAvisoDivisor();

    TPainelEstilo *PainelDe(Painel painel) const;

    float FAmplitude = 0;
    float FPhase = 0;
    float FGhostAmplitude = 0;
    float FGhostPhase = 0;
    bool FGhost = false;
    bool FMassDivider = false;
    bool FInvertAngle = false;
    int FDivisions = 8;
    float FPesoPadrao = 0;
    int FCircleDivisions = 5;
    int FBorderOffset = 120;
    float FTargetValue = 0;
    int FTargetLineWidth = 2;
    QColor FTargetLineColor = QColor(255, 0, 0);
    int FLineWidth = 1;
    QColor FLineColor = QColor(0, 0, 0);
    QColor FMarkColor = QColor(0, 0, 255);
    QFont FGraphFont;
    bool FGraphFontDoHost = false;
    float FScale = 1000;
    float FGhostScale = 1000;
    TUnitType FUnitType = TUnitType::utAngle;
    bool FAutoScale = true;
    bool FShowVelocidade = false;
    bool FMostraMarcas = true;
    bool FMostraLeituras = true;
    TLeiturasMedia FLeituras;
    GeometriaLeituras FGeoLeituras;
    int FTag = 0;

    float FMass1 = 0, FMass2 = 0;
    float FAngle1 = 0, FAngle2 = 0;
    float FArc = 0;
    int FArc1 = 0, FArc2 = 0;
    QString FUnit = QStringLiteral(" graus");

    std::vector<int> FAngulos;
    // The dial is measured again only when what it is computed from changes,
    // not at every new reading.
    EntradaDial FEntradaDial;
    GeometriaDial FDial;
    DivisaoMassa FDivisao;
    GeometriaMarca FMarca1, FMarca2, FMarcaGhost;
    QRect FTargetRect;
    std::shared_ptr<const TCamada> FCamada;
    bool FEmLayout = false;
    bool FDivisorOcultoPeloLayout = false;

    QToolButton *FButtonInvertAngle = nullptr;
    QToolButton *FButtonArc = nullptr;
    QToolButton *FButtonMassDivider = nullptr;
    QToolButton *FButtonRight = nullptr;
    QToolButton *FButtonDown = nullptr;
    TPainelEstilo *FPanelResidual = nullptr;
    TPainelEstilo *FPanelResultado = nullptr;
    TPainelEstilo *FPanelDivisor = nullptr;
    QLabel *FLblDivisorVazio = nullptr;
    // The room and font its size was last fitted to: each size tried loads a font.
    std::optional<std::pair<QSize, QFont>> FAjusteAvisoDivisor;
    TPainelEstilo *FPanelPlano = nullptr;
    TPainelEstilo *FPanelVelocidade = nullptr;
    TPainelEstilo *FPanelInfo1 = nullptr;
    TPainelEstilo *FPanelInfo2 = nullptr;
    QLabel *FLabelScale = nullptr;
    QSlider *FTrackScale = nullptr;
    TNumIO *FEditAmplitude = nullptr;
    TNumIO *FEditFase = nullptr;
    QLabel *FLblAmplitude = nullptr;
    QLabel *FLblFase = nullptr;
};
