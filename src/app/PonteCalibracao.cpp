/*
 * Bridges the calibration window's requests (IPrincipalCalibra) to the main window, its view, the
 * link and the reading pipeline. Every method delegates to the references taken at construction,
 * which the bridge does not own, so they must outlive it. The reference speed and the current
 * speed are read from the pipeline's state. Display changes go to the main window or the view.
 */
#include "app/PonteCalibracao.h"

#include "app/BarraRotacao.h"
#include "app/Ligacao.h"
#include "app/Main.h"
#include "app/VistaPrincipal.h"
#include "controls/Vectormeter.h"
#include "link/Pipeline.h"
#include "link/PipelineDados.h"
#include "reports/ValoresIniciaisFinais.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>

TPonteCalibracao::TPonteCalibracao(TfrmMain &main, TLigacao &ligacao, TVistaPrincipal &vista,
                                   TPipeline &pipeline,
                                   std::function<void(const QString &)> selecionaModelo)
    : FMain(main), FLigacao(ligacao), FVista(vista), FPipeline(pipeline),
      FSelecionaModelo(std::move(selecionaModelo))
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
    FVista.CompareNorma(plano);
}

void TPonteCalibracao::MostraResultado(int plano)
{
    FVista.MostraResultado(plano);
    // The view rebuilds the calibration warning from the last status text it was given, so the
    // status bar follows the new result.
    FVista.AtualizaAvisoCalibracao();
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
    return FPipeline.Estado().RPMRef;
}

void TPonteCalibracao::DefineRPMRef(float rpm)
{
    FPipeline.AplicaRPMRef(rpm);
    // The new reference speed can change the warning in the status bar, so it is rebuilt from the
    // last status text.
    FVista.AtualizaAvisoCalibracao();
}

float TPonteCalibracao::Rotacao() const
{
    return FPipeline.Estado().Rotacao;
}

void TPonteCalibracao::DefineFaixaVelocimetro(int minimo, int maximo)
{
    FMain.FaixaRotacao(minimo, maximo);
}

void TPonteCalibracao::DefineMaximoVelocimetro(int maximo)
{
    // Keeps the minimum from exceeding the new maximum: with a minimum of 500 and a maximum of 300
    // the range becomes 300 to 300.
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
    // Gives the pipeline the averaging count the main window holds.
    FPipeline.DefineMedias(FMain.Medias());
}

void TPonteCalibracao::SuspendeResultado()
{
    FPipeline.EncerraCiclo();
}

void TPonteCalibracao::ZeraMedia()
{
    FPipeline.ZeraMedia();
}

bool TPonteCalibracao::InterfaceConectada() const
{
    // Read from the link on each call, not kept here.
    return FLigacao.Link.Ligada();
}

void TPonteCalibracao::DefineArquivoCalibracao(const QString &nome)
{
    FMain.MostraArquivo(nome);
}

void TPonteCalibracao::SelecionaModeloRelatorio(const QString &caminho)
{
    // With no function given at construction, the request is dropped.
    if (FSelecionaModelo)
        FSelecionaModelo(caminho);
}

void TPonteCalibracao::MostraQualidadeCalibracao(const QString &texto)
{
    FMain.MostraQualidadeCalibracao(texto);
}
