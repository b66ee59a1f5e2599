#pragma once

#include "balance/CaminhoCorrecao.h"
#include "balance/Influencia.h"
#include "balance/LeiturasMedia.h"
#include "job/FormaPonta.h"

#include <QString>
#include <QStringView>
#include <optional>

// The windows as the reading pipeline shows through them: displays only.
// What the pipeline reads and writes (the calibration record, where the
// calibration window stands, the results) is the job's (TTrabalho). The
// main window and the calibration window implement these; tests put
// recorders in their place.

// The main window: its reading displays and its two vectormeters.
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
    // The readings of plane 1 or 2's average in progress, each as the
    // correction it alone would give at the trial radius, after every
    // reading; an empty set when a new average starts.
    virtual void MostraLeituras(int plano, const TLeiturasMedia &leituras)
    {
        Q_UNUSED(plano);
        Q_UNUSED(leituras);
    }
};

// The calibration window's speed displays. The window exists from start to
// end, so these are valid while it is hidden.
class ICalibracaoLeitura
{
public:
    virtual ~ICalibracaoLeitura() = default;

    virtual void MostraRotacao(const QString &texto) = 0; // LabelRotacao
    virtual void MostraRPMRef(const QString &texto) = 0;  // LabelRPMRef
    virtual void MostraStatus(const QString &texto) = 0;  // StatusPaneCalibra
    virtual void PosicaoMedidor(int posicao) = 0;
    virtual void FaixaMedidor(int minimo, int maximo) = 0;
    virtual void PontaMedidor(FormaPonta ponta) = 0;
};
