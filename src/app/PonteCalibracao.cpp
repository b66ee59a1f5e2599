#include "app/PonteCalibracao.h"

#include "app/BarraRotacao.h"
#include "app/Ligacao.h"
#include "app/Main.h"
#include "app/VistaPrincipal.h"
#include "calibrationwindow/uCalibra.h"
#include "controls/Vectormeter.h"
#include "link/Pipeline.h"
#include "link/PipelineDados.h"
#include "reports/ValoresIniciaisFinais.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>

TPonteCalibracao::TPonteCalibracao(TfrmMain &main, TLigacao &ligacao)
    : FMain(main), FLigacao(ligacao)
{
}

// --- what the calibration window asks of the main window ---------------------------

TVectormeter &TPonteCalibracao::Vectormeter(int plano)
{
    return FMain.Vectormeter(plano);
}

void TPonteCalibracao::MostraVectormeter(int plano, bool visivel)
{
    Vectormeter(plano).setVisible(visivel);
    // One plane: its vectormeter takes the whole window instead of half of it.
    FMain.MostraPlano(plano, visivel);
}

void TPonteCalibracao::CompareNorma(int plano)
{
    FVista->CompareNorma(plano);
}

void TPonteCalibracao::MostraResultado(int plano)
{
    FVista->MostraResultado(plano);
    FVista->AtualizaAvisoCalibracao();
}

void TPonteCalibracao::tlbtnValorInicialClick()
{
    FMain.ValorInicial();
}

bool TPonteCalibracao::EscalaAutomatica() const
{
    return FMain.EscalaAutomatica();
}

float TPonteCalibracao::RPMRef() const
{
    return FPipeline->Estado().RPMRef;
}

void TPonteCalibracao::DefineRPMRef(float rpm)
{
    FPipeline->AplicaRPMRef(rpm);
    if (FVista)
        FVista->AtualizaAvisoCalibracao();
}

float TPonteCalibracao::Rotacao() const
{
    return FPipeline->Estado().Rotacao;
}

void TPonteCalibracao::DefineFaixaVelocimetro(int minimo, int maximo)
{
    FMain.FaixaRotacao(minimo, maximo);
}

void TPonteCalibracao::DefineMaximoVelocimetro(int maximo)
{
    FMain.FaixaRotacao(qMin(FMain.MinimoRotacao(), maximo), maximo);
}

int TPonteCalibracao::IndiceMedias() const
{
    return FMain.IndiceMedias();
}

void TPonteCalibracao::DefineIndiceMedias(int indice)
{
    // The selector's change handler passes the new count to the reading path.
    FMain.DefineIndiceMedias(indice);
}

void TPonteCalibracao::RestauraMedias()
{
    FPipeline->DefineMedias(FMain.Medias());
}

void TPonteCalibracao::SuspendeResultado()
{
    FPipeline->EncerraCiclo();
}

void TPonteCalibracao::ZeraMedia()
{
    FPipeline->ZeraMedia();
}

bool TPonteCalibracao::InterfaceConectada() const
{
    return FLigacao.Estado.InterfaceConectada || FLigacao.Link.PortaAberta();
}

void TPonteCalibracao::DefineArquivoCalibracao(const QString &nome)
{
    FMain.MostraArquivo(nome);
}

void TPonteCalibracao::SelecionaModeloRelatorio(const QString &caminho)
{
    if (FSelecionaModelo)
        FSelecionaModelo(caminho);
}

// --- what the reading path asks of the calibration window --------------------------

void TPonteCalibracao::MostraQualidadeCalibracao(const QString &texto)
{
    FMain.MostraQualidadeCalibracao(texto);
}

void TPonteCalibracao::MostraRotacao(const QString &texto)
{
    if (FCalibra)
        FCalibra->DefineTextoRotacao(texto);
}

void TPonteCalibracao::MostraRPMRef(const QString &texto)
{
    if (FCalibra)
        FCalibra->DefineTextoReferencia(texto);
}

void TPonteCalibracao::MostraStatus(const QString &texto)
{
    if (FCalibra)
        FCalibra->DefineStatus(texto);
}

void TPonteCalibracao::PosicaoMedidor(int posicao)
{
    if (FCalibra)
        FCalibra->DefinePosicaoVelocimetro(posicao);
}

void TPonteCalibracao::FaixaMedidor(int minimo, int maximo)
{
    if (FCalibra)
        FCalibra->DefineFaixaVelocimetro(minimo, maximo);
}

void TPonteCalibracao::PontaMedidor(FormaPonta ponta)
{
    if (FCalibra)
        FCalibra->DefinePonteiro(ponta);
}
