#pragma once

#include "job/Trabalho.h"
#include "link/IEnviaComando.h"
#include "link/IProcessaCampo.h"
#include "link/LeituraVistas.h"
#include "link/PipelineDados.h"

#include <functional>

// The reading pipeline: what each interface line means, the speed check
// against the reference speed, the running vector averages, the correction
// of a growing average and the single action on a completed one (relay
// command and output line), the calibration readings and the silence timer.
// One object, owned by the main window; everything on the UI thread.
class TPipeline : public IProcessaCampo
{
public:
    // The job is read for the calibration record, where the calibration
    // window stands and the options of the correction; the results and the
    // measured calibration vectors are written into it.
    TPipeline(TTrabalho &trabalho, IVistaLeitura &vista, ICalibracaoLeitura &calibracao,
              IEnviaComando &interface, int medias);

    // Every accepted line "A" to "G" (other letters are ignored).
    void ProcessaCampo(QChar letra, const QString &valor) noexcept override;

    // Speed against RPMRef: gauges, thumbs and status texts; true inside the band.
    bool ConfereRotacao();
    // Takes the current speed as RPMRef and sets both gauges' range.
    void DefineReferencia();
    // "RELE1\r" when every plane in use is below its limit, else "RELE0\r".
    void EnviaRele();
    // A new averaging cycle ("Refazer Medidas", "BALANCE", read button down).
    void ZeraMedia();
    // New averaging count; applies from the next reading. Returns the count
    // taken (a count below 1 means no item selected and gives 1; above 100
    // gives 100), which the selector should show.
    int DefineMedias(int novaContagem);
    // Once a second (the silence timer): counts the second without speed
    // and without lines, and acts on a silence that lasts.
    void ConfereSilencio();

    // Calibration finish: the average in progress delivers no result.
    void EncerraCiclo();
    // RPMRef read from a calibration file; above 0 also sets both gauges'
    // range and the calibration gauge's position.
    void AplicaRPMRef(float rpmRef);
    // A manual vector entry clears and sets the ghost flag.
    void DefineGhostFilled(bool valor) { FEstado.GhostFilled = valor; }

    // Sends the result line out of the output port when that port is active
    // and open; run once per completed average.
    void DefineSaida(std::function<void()> saida) { FSaida = std::move(saida); }
    // Re-arm: after this many seconds (10 to 600) without an "E"/"G" line,
    // and again every such period while silent, buscaPorta runs (the link
    // looks for the interface again when the link is lost) and "Aguardando
    // Rotação" is shown.
    void DefineRearme(int segundos, std::function<void()> buscaPorta);

    const TEstadoLeitura &Estado() const { return FEstado; }
    // The averaged vibration of each measuring plane as the main window
    // shows it ([0] plane 1); none before a reading came.
    std::array<std::optional<TVetor>, 2> VibracaoMedida() const;

private:
    void MostraRotacao(const QString &texto);
    void LinhaInstavel(const QString &valor);
    void LinhaEstavel(const QString &valor);
    bool CompensaRotacao();
    void RamoPrincipal();
    void RamoCalibracao();
    bool CorrigeMedia(TVetor a1, TVetor a2);
    void DefineIncertezaDaMedia(const ResultadoCorrecao &r, const EntradasCalibracao &entradas,
                                const OpcoesCorrecao &opcoes);
    void AvancaMedia(TVetor &a1, TVetor &a2);
    void JuntaLeituras(const ResultadoCorrecao &media, const EntradasCalibracao &entradas,
                       const OpcoesCorrecao &opcoes);
    void EsvaziaLeituras();
    void ReiniciaContagem();
    void MostraStatus(const QString &texto);
    void MostraProgresso();
    void MostraPonta(FormaPonta ponta);

    IVistaLeitura &FVista;
    ICalibracaoLeitura &FCalibracao;
    IEnviaComando &FInterface;
    TTrabalho &FTrabalho;
    TDadosCorrecao &FDados;
    TEstadoLeitura FEstado;
    std::function<void()> FSaida;
    std::function<void()> FBuscaPorta;
    int FTempoRearme = 10;
};
