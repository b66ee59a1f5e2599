#pragma once

#include "link/LeituraVistas.h"

#include <QObject>
#include <array>
#include <functional>

class IDialogos;
class TFormOpcoes;
class TfrmMain;
class TVectormeter;
struct TDadosCorrecao;
class TTrabalho;

// The main window as the reading path sees it, and the operator's actions on
// the two vectormeters: how a correction becomes the texts and verdict of
// each plane, add or remove, angle or position, mass split, standard
// weights, the correction radius, the scale, and vectors typed by hand.
class TVistaPrincipal : public QObject, public IVistaLeitura
{
    Q_OBJECT

public:
    TVistaPrincipal(TfrmMain &main, TFormOpcoes &opcoes, TTrabalho &trabalho, IDialogos &dialogos);

    // Relay command after a manual entry, and the ghost flag of the reading path.
    void DefineAcoesLeitura(std::function<void()> enviaRele, std::function<void(bool)> ghostFilled);

    // Whether no calibration exists yet (no reference speed): the status pane
    // then tells the operator what to do first.
    void DefineSemCalibracao(std::function<bool()> semCalibracao);
    // Shows or withdraws that advice after the calibration changed.
    void AtualizaAvisoCalibracao();

    // IVistaLeitura
    void MostraRotacao(const QString &texto) override;
    void MostraEstabilizacao(const QString &texto) override;
    void MostraMedia(const QString &texto) override;
    void MostraStatus(const QString &texto) override;
    void MostraPedidoCalibracao(const QString &texto) override;
    void PosicaoMedidor(int posicao) override;
    void FaixaMedidor(int minimo, int maximo) override;
    void PontaMedidor(FormaPonta ponta) override;
    bool VectormeterVisivel(int plano) const override;
    void CapturaFantasma(int plano) override;
    void DefineFase(int plano, float fase) override;
    void DefineAmplitude(int plano, float amplitude) override;
    void CompareNorma(int plano) override;
    void MostraResultado(int plano) override;
    void AvisoCorrecao(const QString &titulo, const QString &mensagem) override;
    void ErroCorrecao(const QString &mensagem) override;
    // Kept at the trial radius, shown at the plane's correction radius.
    void MostraLeituras(int plano, const TLeiturasMedia &leituras) override;

    // The operator's actions on vectormeter p (1 or 2).
    void ArcClick(int plano);
    void InvertAngleClick(int plano);
    void MassDividerClick(int plano);
    void PesoPadraoClick(int plano);
    void RightClick(int plano);
    void TrackScaleChange(int plano);
    void tlbtnEscalaClick();
    void RefinaManual(float a1, float f1, float a2, float f2);
    // Manual entry "Digitar Valores": the fields for typing a vector
    // (PanelInfo2) are shown, and take Enter, only while it is on.
    void DefineEntradaManual(bool ligada);

private:
    void Conecta(int plano);
    // The job's calibration record with each plane's correction radius.
    EntradasCalibracao LeEntradasCalibracao() const;
    const TISO1940 &Iso() const;
    TVectormeter &Vm(int plano) const;
    int Outro(int plano) const { return plano == 1 ? 2 : 1; }
    bool Ligados() const;
    void RecalculaComNovoRaio(int plano);
    void CapturaFantasmaManual(int plano);
    void MostraIncerteza(int plano, bool invalido);
    // The static and couple lines and each plane's holes, from the results
    // shown; kept in TDadosCorrecao::Detalhes for the record.
    void MostraDetalhes();
    void VetorDigitado();

    TfrmMain &FMain;
    TFormOpcoes &FOpcoes;
    TTrabalho &FTrabalho;
    TDadosCorrecao &FDados;
    IDialogos &FDialogos;
    std::function<void()> FEnviaRele;
    std::function<void(bool)> FGhostFilled;
    QString FUltimoErro;
    QString FTextoStatus; // the reading path's last status text
    std::function<bool()> FSemCalibracao;
    bool FEntradaManual = false;
    std::array<TLeiturasMedia, 2> FLeituras; // the pipeline's last, [0] plane 1
};
