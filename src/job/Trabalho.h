#pragma once

#include "balance/ISO1940.h"
#include "calibration/CamposCalibra.h"
#include "calibration/RegistroCalibra.h"
#include "job/DadosCorrecao.h"

#include <QDateTime>
#include <QObject>
#include <array>
#include <optional>

// One balancing job as the program holds it: the calibration record, the
// correction path's results and the ISO 1940 calculator, the options the
// correction reads and where the calibration window stands. The windows show
// it and turn the operator's actions into calls on it; the reading pipeline
// reads and writes it and never asks a window. One object, owned by the
// application, on the UI thread.
class TTrabalho : public QObject
{
    Q_OBJECT

public:
    // ---- The calibration record ----
    const TRegistroCalibra &Calibracao() const { return FCalibracao; }
    // The calibration as the operator left it after a change. The scatter
    // of the measured vectors is the job's own (see DefineIncertezaVetor):
    // the one passed in is kept only by DefineIncertezas.
    void DefineCalibracao(const TRegistroCalibra &registro);
    // The scatter of every measured vector and the model of what readings
    // cannot show (a calibration file's section "Incerteza").
    void DefineIncertezas(const TIncertezasCalibracao &incertezas);
    // The scatter of the vector of a page's plane; none: unknown (typed by
    // hand). On "Residual Inicial", the initial residual's.
    void DefineIncertezaVetor(TPaginaCalibra pagina, int plano,
                              const std::optional<TIncertezaVetor> &covariancia);
    // The scatter kept for the vector of a page's plane (none: unknown).
    std::optional<TIncertezaVetor> IncertezaVetor(TPaginaCalibra pagina, int plano) const;
    // Repeatability (%), placement (degrees) and weight (%) of the model.
    void DefineModeloIncerteza(float repetibilidade, float desvioAngulo, float desvioPeso);

    // The record as the influence computations read it, with each plane's
    // correction radius.
    EntradasCalibracao Entradas() const;
    // The standard weight and the trial radii proposed as correction radius.
    TDadosCorrecaoCalibra DadosCorrecao() const;
    // Both planes in two-plane mode, else the bearing's.
    bool UsaPlano(int plano) const;

    // ---- Results of the correction path ----
    TDadosCorrecao &Dados() { return FDados; }
    const TDadosCorrecao &Dados() const { return FDados; }
    TISO1940 &Iso() { return FIso; }
    const TISO1940 &Iso() const { return FIso; }
    // The correction radius follows the trial radius until the operator
    // picks another ("Raio de Correção"): that one is never overwritten.
    void PropoeRaioCorrecao(int plano, float raio);
    // "mili gramas" switched: every mass the job holds (the initial value
    // above all, which no finish or reading recomputes) is rewritten in the
    // new unit, so a record never mixes grams and milligrams.
    void MudaUnidadeMassa(bool miligramas);

    // ---- "Valor Inicial" ----
    // When it was taken and the averaged vibration of each measuring plane
    // then (none: no reading yet): what the certificate calls "before".
    struct TValorInicialTomado
    {
        QDateTime Data; // invalid: not taken
        std::array<std::optional<TVetor>, 2> Vibracao;
    };
    void RegistraValorInicial(const TValorInicialTomado &tomado) { FValorInicial = tomado; }
    // The correction shown comes from the calibration's run without trial
    // mass (set by its finish), not from a reading since (cleared by the
    // reading path when it shows one).
    bool CorrecaoDaCalibracao() const { return FCorrecaoDaCalibracao; }
    void DefineCorrecaoDaCalibracao(bool daCalibracao) { FCorrecaoDaCalibracao = daCalibracao; }
    const TValorInicialTomado &ValorInicialTomado() const { return FValorInicial; }

    // ---- Options the correction path reads (adjustment, initial residual) ----
    const OpcoesCorrecao &Opcoes() const { return FOpcoes; }
    void DefineOpcoes(const OpcoesCorrecao &opcoes) { FOpcoes = opcoes; }

    // ---- Where the calibration window stands ----
    bool CalibracaoAberta() const { return FAberta; }
    void DefineCalibracaoAberta(bool aberta) { FAberta = aberta; }
    TPaginaCalibra Pagina() const { return FPagina; }
    void DefinePagina(TPaginaCalibra pagina) { FPagina = pagina; }
    // The read button is down: completed averages go into the page on show.
    bool Lendo() const { return FLendo; }
    void DefineLendo(bool lendo) { FLendo = lendo; }
    // "Residual Inicial" when the calibration uses the initial residual,
    // else "Sem Massa": the page whose reading sets the reference speed.
    TPaginaCalibra PaginaReferencia() const;
    // The readings of this press are complete.
    void TerminaLeitura();
    // An average of the page on show, as its fields show it (the rounding
    // is part of what the calibration computes with), and what its
    // uncertainty rests on.
    void RegistraVetorMedido(int plano, const QString &amplitude, const QString &fase,
                             const std::optional<TIncertezaVetor> &covariancia);

Q_SIGNALS:
    // The read button goes up (TerminaLeitura).
    void LeituraTerminada();
    // A measured vector was written into the record: the window shows
    // these two fields' new texts.
    void VetorMedido(TCampoCalibra amplitude, TCampoCalibra fase);

private:
    TRegistroCalibra FCalibracao;
    TDadosCorrecao FDados;
    TISO1940 FIso;
    TValorInicialTomado FValorInicial;
    bool FCorrecaoDaCalibracao = false;
    OpcoesCorrecao FOpcoes;
    // The correction radius last proposed for each plane.
    std::array<float, 2> FRaioProposto{};
    bool FAberta = false;
    TPaginaCalibra FPagina = TPaginaCalibra::ISO;
    bool FLendo = false;
};
