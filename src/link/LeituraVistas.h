#pragma once

#include "balance/CaminhoCorrecao.h"
#include "balance/Influencia.h"

#include <QString>
#include <QStringView>
#include <optional>

class TISO1940;

// The windows as the reading pipeline sees them. The main window and the
// calibration window implement these; tests put recorders in their place.

// Shape of a speed gauge's thumb: where the speed lies against the band.
enum class FormaPonta
{
    Centro,   // inside the accepted band
    Esquerda, // below it
    Direita,  // above it
};

// The calibration window's pages, as far as readings care.
enum class PaginaCalibracao
{
    ISO1940,
    ResidualInicial, // TabRI
    SemMassa,        // TabBal2SM
    MassaPlano1,     // TabBAl2PM1
    MassaPlano2,     // TabBAl2PM2
    Outra,
};

// The main window: its reading displays, its two vectormeters and the inputs
// of the correction path, gathered from the windows' fields at every call.
class IVistaLeitura
{
public:
    virtual ~IVistaLeitura() = default;

    virtual void MostraRotacao(const QString &texto) = 0;          // LabelRotacaoMain
    virtual void MostraEstabilizacao(const QString &texto) = 0;    // lblEstab
    virtual void MostraMedia(const QString &texto) = 0;            // lblMedia
    virtual void MostraStatus(const QString &texto) = 0;           // StatusPaneMess
    virtual void MostraPedidoCalibracao(const QString &texto) = 0; // RzStatusCalibra

    // The tool bar's speed bar (AdvTrackBar).
    virtual void PosicaoMedidor(int posicao) = 0;
    virtual void FaixaMedidor(int minimo, int maximo) = 0;
    virtual void PontaMedidor(FormaPonta ponta) = 0;

    // Vectormeter of plane 1 or 2.
    virtual bool VectormeterVisivel(int plano) const = 0;
    // Ghost of the shown result: GhostPhase := Phase, GhostAmplitude :=
    // Amplitude, then GhostScale := Scale, so the ghost keeps the shown scale.
    virtual void CapturaFantasma(int plano) = 0;
    virtual void DefineFase(int plano, float fase) = 0;
    virtual void DefineAmplitude(int plano, float amplitude) = 0;
    // The plane's quality verdict and its result texts (app/Resultado*).
    virtual void CompareNorma(int plano) = 0;
    virtual void MostraResultado(int plano) = 0;
    // "Verifique se os valores dos vetores estão coerentes!": a warning with
    // this caption; the display goes on at once. These two run on the
    // reading path: they never wait for the operator.
    virtual void AvisoCorrecao(const QString &titulo, const QString &mensagem) = 0;
    // An error for the application's general error report.
    virtual void ErroCorrecao(const QString &mensagem) = 0;

    // Inputs of the correction path, read from the windows now.
    virtual EntradasCalibracao LeEntradasCalibracao() const = 0;
    virtual OpcoesCorrecao LeOpcoesCorrecao() const = 0;
    virtual const TISO1940 &Iso() const = 0;
};

// What readings need from the calibration window. The window exists from
// start to end, so the gauge and status calls are valid while it is hidden.
class ICalibracaoLeitura
{
public:
    virtual ~ICalibracaoLeitura() = default;

    // The main tool button "Calibração" is down (the window is open).
    virtual bool Aberta() const = 0;
    virtual PaginaCalibracao PaginaAtual() const = 0;
    // "Usar residual inicial": the reference page is then "Residual
    // Inicial", otherwise "Sem Massa"; the pages after it subtract the
    // initial residual.
    virtual bool UsaResidualInicial() const = 0;
    virtual bool BotaoLerAbaixado() const = 0; // SpeedButtonLer
    // The readings of this press are complete: button up, caption "Ler Vetores".
    virtual void SoltaBotaoLer() = 0;
    // Writes the averaged vector of plane 1 or 2 into its two fields on the
    // page on show, one of the pages that take readings (PaginaDeLeitura).
    virtual void EscreveVetor(int plano, const QString &amplitude, const QString &fase) = 0;
    // Right after EscreveVetor: what the uncertainty of the vector just
    // written rests on, its rounding included (none below two readings). On
    // the "Residual Inicial" page, that of the initial residual.
    virtual void EscreveIncerteza(int plano, const std::optional<TIncertezaVetor> &covariancia)
    {
        Q_UNUSED(plano);
        Q_UNUSED(covariancia);
    }

    virtual void MostraRotacao(const QString &texto) = 0; // LabelRotacao
    virtual void MostraRPMRef(const QString &texto) = 0;  // LabelRPMRef
    virtual void MostraStatus(const QString &texto) = 0;  // StatusPaneCalibra
    virtual void PosicaoMedidor(int posicao) = 0;
    virtual void FaixaMedidor(int minimo, int maximo) = 0;
    virtual void PontaMedidor(FormaPonta ponta) = 0;
};
