#pragma once

#include "calibrationwindow/IPrincipalCalibra.h"

#include <functional>

class IDialogos;
class TFormOpcoes;
struct TLigacao;
class TPipeline;
class TVistaPrincipal;
class TfrmMain;

// What the calibration window needs of the main window and the reading
// path: displays and actions. The job's data are not here: each reads and
// writes them in the job (TTrabalho). What the reading path shows in the
// calibration window goes through TMostradorCalibracao's signals.
class TPonteCalibracao : public IPrincipalCalibra
{
public:
    // `selecionaModelo` selects a report template named by a calibration
    // file (the report window is built when first needed).
    TPonteCalibracao(TfrmMain &main, TLigacao &ligacao, TVistaPrincipal &vista, TPipeline &pipeline,
                     std::function<void(const QString &)> selecionaModelo);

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

private:
    TfrmMain &FMain;
    TLigacao &FLigacao;
    TVistaPrincipal &FVista;
    TPipeline &FPipeline;
    std::function<void(const QString &)> FSelecionaModelo;
};
