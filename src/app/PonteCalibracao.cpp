#include "app/PonteCalibracao.h"

#include "app/BarraRotacao.h"
#include "app/Ligacao.h"
#include "app/Main.h"
#include "app/VistaPrincipal.h"
#include "calibration/CamposCalibra.h"
#include "calibrationwindow/uCalibra.h"
#include "controls/Vectormeter.h"
#include "link/Pipeline.h"
#include "link/PipelineDados.h"
#include "options/uOpcoes.h"
#include "reports/ValoresIniciaisFinais.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>

TPonteCalibracao::TPonteCalibracao(TfrmMain &main, TFormOpcoes &opcoes, TDadosCorrecao &dados,
                                   TISO1940 &iso, TLigacao &ligacao, IDialogos &dialogos)
    : FMain(main), FOpcoes(opcoes), FDados(dados), FIso(iso), FLigacao(ligacao), FDialogos(dialogos)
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

float TPonteCalibracao::RaioCorrecao(int plano) const
{
    return FDados.RaioCorrecao[plano];
}

void TPonteCalibracao::DefineRaioCorrecao(int plano, float raio)
{
    FDados.RaioCorrecao[plano] = raio;
}

TValores &TPonteCalibracao::Gramas()
{
    return FDados.Gramas;
}

TValores &TPonteCalibracao::Fase()
{
    return FDados.Fase;
}

TValores &TPonteCalibracao::Gmm()
{
    return FDados.gmm;
}

TValores &TPonteCalibracao::ISOG()
{
    return FDados.ISOG;
}

EstadoInfluencia &TPonteCalibracao::Influencia()
{
    return FDados.Influencia;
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
    FPipeline->cmbxMediaChange(FMain.Medias());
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

bool TPonteCalibracao::Aberta() const
{
    return FCalibra && FCalibra->EstaAberta();
}

PaginaCalibracao TPonteCalibracao::PaginaAtual() const
{
    if (!FCalibra)
        return PaginaCalibracao::Outra;
    switch (FCalibra->PaginaAtual()) {
    case TPaginaCalibra::ISO:
        return PaginaCalibracao::ISO1940;
    case TPaginaCalibra::ResidualInicial:
        return PaginaCalibracao::ResidualInicial;
    case TPaginaCalibra::SemMassa:
        return PaginaCalibracao::SemMassa;
    case TPaginaCalibra::MassaPlano1:
        return PaginaCalibracao::MassaPlano1;
    case TPaginaCalibra::MassaPlano2:
        return PaginaCalibracao::MassaPlano2;
    case TPaginaCalibra::Cliente:
        break;
    }
    return PaginaCalibracao::Outra;
}

bool TPonteCalibracao::UsaResidualInicial() const
{
    return FOpcoes.UsarResidualInicial();
}

bool TPonteCalibracao::BotaoLerAbaixado() const
{
    return FCalibra && FCalibra->Lendo();
}

void TPonteCalibracao::SoltaBotaoLer()
{
    if (FCalibra)
        FCalibra->TerminaLeitura();
}

void TPonteCalibracao::EscreveIncerteza(int plano,
                                        const std::optional<TIncertezaVetor> &covariancia)
{
    if (FCalibra)
        FCalibra->DefineIncertezaVetor(FCalibra->PaginaAtual(), plano, covariancia);
}

void TPonteCalibracao::DefineIncerteza(int plano, const TIncertezaPlano &incerteza)
{
    FDados.Incerteza[plano - 1] = incerteza;
}

void TPonteCalibracao::MostraQualidadeCalibracao(const QString &texto)
{
    FMain.MostraQualidadeCalibracao(texto);
}

void TPonteCalibracao::EscreveVetor(int plano, const QString &amplitude, const QString &fase)
{
    if (!FCalibra)
        return;
    const TPaginaCalibra pagina = FCalibra->PaginaAtual();
    const auto campoAmplitude = CampoDoVetor(pagina, plano, TComponenteVetor::Amplitude);
    const auto campoFase = CampoDoVetor(pagina, plano, TComponenteVetor::Fase);
    if (!campoAmplitude || !campoFase)
        return;
    FCalibra->DefineTextoDoCampo(*campoAmplitude, amplitude);
    FCalibra->DefineTextoDoCampo(*campoFase, fase);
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
    if (!FCalibra)
        return;
    switch (ponta) {
    case FormaPonta::Esquerda:
        FCalibra->DefinePonteiro(TPonteiroRotacao::Esquerda);
        break;
    case FormaPonta::Direita:
        FCalibra->DefinePonteiro(TPonteiroRotacao::Direita);
        break;
    case FormaPonta::Centro:
        FCalibra->DefinePonteiro(TPonteiroRotacao::Centro);
        break;
    }
}

// --- the calibration record the computations read ----------------------------------

EntradasCalibracao TPonteCalibracao::Entradas() const
{
    return FCalibra ? FCalibra->Entradas() : EntradasCalibracao{};
}

TDadosCorrecaoCalibra TPonteCalibracao::DadosCorrecao() const
{
    return FCalibra ? FCalibra->DadosCorrecao() : TDadosCorrecaoCalibra{};
}
