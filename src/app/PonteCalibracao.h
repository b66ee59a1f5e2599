#pragma once

#include "app/FonteCalibracao.h"
#include "calibrationwindow/IPrincipalCalibra.h"
#include "link/LeituraVistas.h"

#include <functional>

class IDialogos;
class TFormOpcoes;
class TISO1940;
struct TLigacao;
class TPipeline;
class TVistaPrincipal;
class TfrmCalibra;
class TfrmMain;
struct TDadosCorrecao;

// The meeting point of the main window, the reading path and the calibration
// window: what each needs of the others, and nothing more.
class TPonteCalibracao : public IPrincipalCalibra,
                         public ICalibracaoLeitura,
                         public IFonteCalibracao
{
public:
    TPonteCalibracao(TfrmMain &main, TFormOpcoes &opcoes, TDadosCorrecao &dados, TISO1940 &iso,
                     TLigacao &ligacao, IDialogos &dialogos);

    // Set as they are created: the calibration window is created last.
    void DefineVista(TVistaPrincipal *vista) { FVista = vista; }
    void DefinePipeline(TPipeline *pipeline) { FPipeline = pipeline; }
    void DefineCalibra(TfrmCalibra *calibra) { FCalibra = calibra; }
    // Who selects a report template named by a calibration file.
    void DefineSelecaoModelo(std::function<void(const QString &)> seleciona)
    {
        FSelecionaModelo = std::move(seleciona);
    }

    // IPrincipalCalibra
    TVectormeter &Vectormeter(int plano) override;
    void MostraVectormeter(int plano, bool visivel) override;
    float RaioCorrecao(int plano) const override;
    void DefineRaioCorrecao(int plano, float raio) override;
    TValores &Gramas() override;
    TValores &Fase() override;
    TValores &Gmm() override;
    TValores &ISOG() override;
    TISO1940 &ISO1940() override { return FIso; }
    EstadoInfluencia &Influencia() override;
    void CompareNorma(int plano) override;
    void MostraResultado(int plano) override;
    void tlbtnValorInicialClick() override;
    bool EscalaAutomatica() const override;
    float RPMRef() const override;
    void DefineRPMRef(float rpm) override;
    float Rotacao() const override;
    void DefineFaixaVelocimetro(int minimo, int maximo) override;
    void DefineMaximoVelocimetro(int maximo) override;
    int IndiceMedias() const override;
    void DefineIndiceMedias(int indice) override;
    void RestauraMedias() override;
    void SuspendeResultado() override;
    void ZeraMedia() override;
    bool InterfaceConectada() const override;
    void DefineIncerteza(int plano, const TIncertezaPlano &incerteza) override;
    void MostraQualidadeCalibracao(const QString &texto) override;
    void DefineArquivoCalibracao(const QString &nome) override;
    void SelecionaModeloRelatorio(const QString &caminho) override;

    // ICalibracaoLeitura
    bool Aberta() const override;
    PaginaCalibracao PaginaAtual() const override;
    bool UsaResidualInicial() const override;
    bool BotaoLerAbaixado() const override;
    void SoltaBotaoLer() override;
    void EscreveVetor(int plano, const QString &amplitude, const QString &fase) override;
    void EscreveIncerteza(int plano, const std::optional<TIncertezaVetor> &covariancia) override;
    void MostraRotacao(const QString &texto) override;
    void MostraRPMRef(const QString &texto) override;
    void MostraStatus(const QString &texto) override;
    void PosicaoMedidor(int posicao) override;
    void FaixaMedidor(int minimo, int maximo) override;
    void PontaMedidor(FormaPonta ponta) override;

    // IFonteCalibracao
    EntradasCalibracao Entradas() const override;
    const TISO1940 &Iso() const override { return FIso; }
    TDadosCorrecaoCalibra DadosCorrecao() const override;

private:
    TfrmMain &FMain;
    TFormOpcoes &FOpcoes;
    TDadosCorrecao &FDados;
    TISO1940 &FIso;
    TLigacao &FLigacao;
    IDialogos &FDialogos;
    TVistaPrincipal *FVista = nullptr;
    TPipeline *FPipeline = nullptr;
    TfrmCalibra *FCalibra = nullptr;
    std::function<void(const QString &)> FSelecionaModelo;
};
