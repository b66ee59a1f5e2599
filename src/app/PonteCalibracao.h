#pragma once

#include "calibrationwindow/IPrincipalCalibra.h"
#include "link/LeituraVistas.h"

#include <functional>

class IDialogos;
class TFormOpcoes;
struct TLigacao;
class TPipeline;
class TVistaPrincipal;
class TfrmCalibra;
class TfrmMain;

// The meeting point of the main window, the reading path and the calibration
// window: the displays and actions each needs of the others. The job's data
// are not here: each reads and writes them in the job (TTrabalho).
class TPonteCalibracao : public IPrincipalCalibra, public ICalibracaoLeitura
{
public:
    TPonteCalibracao(TfrmMain &main, TLigacao &ligacao);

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
    void MostraQualidadeCalibracao(const QString &texto) override;
    void DefineArquivoCalibracao(const QString &nome) override;
    void SelecionaModeloRelatorio(const QString &caminho) override;

    // ICalibracaoLeitura
    void MostraRotacao(const QString &texto) override;
    void MostraRPMRef(const QString &texto) override;
    void MostraStatus(const QString &texto) override;
    void PosicaoMedidor(int posicao) override;
    void FaixaMedidor(int minimo, int maximo) override;
    void PontaMedidor(FormaPonta ponta) override;

private:
    TfrmMain &FMain;
    TLigacao &FLigacao;
    TVistaPrincipal *FVista = nullptr;
    TPipeline *FPipeline = nullptr;
    TfrmCalibra *FCalibra = nullptr;
    std::function<void(const QString &)> FSelecionaModelo;
};
