/*
 * Stands in for the main window that the calibration window talks to through IPrincipalCalibra.
 * Each override stores its argument in a public field, counts the call, or appends a line to
 * Chamadas. A test can therefore set what the window will read (speed, averaging index,
 * connection, automatic scale) and check afterwards what it was told. The result tables,
 * correction radii, ISO data, influence state and uncertainties are references into the job's
 * data, so whatever the window writes into the job shows here under short names. Trabalho must
 * stay declared before those references, because members are initialised in declaration order and
 * the references bind to its data.
 */
#pragma once

#include "balance/Geral.h"
#include "balance/ISO1940.h"
#include "balance/IncertezaCorrecao.h"
#include "balance/Influencia.h"
#include "calibrationwindow/IPrincipalCalibra.h"
#include "controls/Vectormeter.h"
#include "job/Trabalho.h"

#include <QStringList>
#include <array>
#include <optional>

// The main window's side of the calibration window for tests: two real
// vectormeters, the job (with names for its records) and a note of every call.
class TPrincipalCalibraTeste : public IPrincipalCalibra
{
public:
    TTrabalho Trabalho;
    TVectormeter Vm1, Vm2;
    TValores &FGramas = Trabalho.Dados().Gramas;
    TValores &FFase = Trabalho.Dados().Fase;
    TValores &FGmm = Trabalho.Dados().gmm;
    TValores &FISOG = Trabalho.Dados().ISOG;
    TParPlanos &Raio = Trabalho.Dados().RaioCorrecao; // correction radius of each plane, mm
    TISO1940 &FIso = Trabalho.Iso();
    EstadoInfluencia &FEstado = Trabalho.Dados().Influencia;
    float FRPMRef = 0.0f;
    float FRotacao = 0.0f;
    bool Escala = true;
    bool Conectada = true;
    // Vectormeter visibility of planes 1 and 2, at index 0 and 1, as MostraVectormeter last set
    // it.
    bool Visivel[2] = {true, true};
    // Index into ItensMedias; 1 selects "2", which matches Medias' starting value.
    int Indice = 1;
    // Items of the main window's averaging selector.
    const QStringList ItensMedias = {"1",  "2",  "3",  "4",  "5",  "10", "20", "30",
                                     "40", "50", "60", "70", "80", "90", "100"};
    int Medias = 2;
    int MinimoVelocimetro = 0, MaximoVelocimetro = 20000;
    QString Arquivo;
    QString Modelo;
    int Zeradas = 0;
    int Suspensoes = 0;
    int ValoresIniciais = 0;
    QStringList Chamadas;  // "CompareNorma 1", "MostraResultado 2", ...
    QStringList Qualidade; // each advice shown in the status bar
    std::array<std::optional<TIncertezaPlano>, 2> &Incerteza = Trabalho.Dados().Incerteza;

    // Plane 1 gets Vm1; any other plane number gets Vm2.
    TVectormeter &Vectormeter(int plano) override { return plano == 1 ? Vm1 : Vm2; }
    // Maps plane 1 or 2 to index 0 or 1.
    void MostraVectormeter(int plano, bool visivel) override { Visivel[plano - 1] = visivel; }
    void CompareNorma(int plano) override
    {
        Chamadas << QStringLiteral("CompareNorma %1").arg(plano);
    }
    void MostraResultado(int plano) override
    {
        Chamadas << QStringLiteral("MostraResultado %1").arg(plano);
    }
    void tlbtnValorInicialClick() override { ++ValoresIniciais; }
    bool EscalaAutomatica() const override { return Escala; }
    float RPMRef() const override { return FRPMRef; }
    void DefineRPMRef(float rpm) override { FRPMRef = rpm; }
    float Rotacao() const override { return FRotacao; }
    void DefineFaixaVelocimetro(int minimo, int maximo) override
    {
        MaximoVelocimetro = maximo;
        MinimoVelocimetro = minimo;
    }
    void DefineMaximoVelocimetro(int maximo) override { MaximoVelocimetro = maximo; }
    int IndiceMedias() const override { return Indice; }
    void DefineIndiceMedias(int indice) override
    {
        Indice = indice;
        // Recomputes Medias so it always matches the new index.
        RestauraMedias();
    }
    void RestauraMedias() override
    {
        // Looks the index up in ItensMedias: index 5 gives 10, and an index outside the list falls
        // back to 1.
        Medias = ItensMedias.value(Indice, QStringLiteral("1")).toInt();
    }
    void SuspendeResultado() override { ++Suspensoes; }
    void MostraQualidadeCalibracao(const QString &texto) override { Qualidade.append(texto); }
    void ZeraMedia() override { ++Zeradas; }
    bool InterfaceConectada() const override { return Conectada; }
    void DefineArquivoCalibracao(const QString &nome) override { Arquivo = nome; }
    void SelecionaModeloRelatorio(const QString &caminho) override { Modelo = caminho; }
};
