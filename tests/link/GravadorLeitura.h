#pragma once

// Recorders standing in for the main window, the calibration window and the
// interface port, so the pipeline runs without widgets.
#include "balance/ISO1940.h"
#include "link/IEnviaComando.h"
#include "link/LeituraVistas.h"

#include <QByteArrayList>
#include <QMap>
#include <QStringList>
#include <optional>

class TVistaGravada : public IVistaLeitura
{
public:
    QString Rotacao = QStringLiteral("0 RPM");
    QString Estab = QStringLiteral(" O");
    QString Media;
    QString Status;
    QString PedidoCalibracao;
    int Posicao = 0;
    int Minimo = 0;
    int Maximo = 20000;
    FormaPonta Ponta = FormaPonta::Centro;
    bool Visivel[2] = {true, true};
    int Fantasmas[2] = {0, 0};
    float Fase[2] = {0, 0};
    float Amplitude[2] = {0, 0};
    QStringList Exibicoes; // "N1", "R1", ... in call order
    QStringList Avisos;
    QStringList Erros;
    EntradasCalibracao Entradas;
    OpcoesCorrecao Opcoes;
    TISO1940 Calculadora;

    void MostraRotacao(const QString &t) override { Rotacao = t; }
    void MostraEstabilizacao(const QString &t) override { Estab = t; }
    void MostraMedia(const QString &t) override { Media = t; }
    void MostraStatus(const QString &t) override { Status = t; }
    void MostraPedidoCalibracao(const QString &t) override { PedidoCalibracao = t; }
    void PosicaoMedidor(int p) override { Posicao = p; }
    void FaixaMedidor(int mi, int ma) override
    {
        Minimo = mi;
        Maximo = ma;
    }
    void PontaMedidor(FormaPonta p) override { Ponta = p; }
    bool VectormeterVisivel(int plano) const override { return Visivel[plano - 1]; }
    void CapturaFantasma(int plano) override { ++Fantasmas[plano - 1]; }
    void DefineFase(int plano, float f) override { Fase[plano - 1] = f; }
    void DefineAmplitude(int plano, float a) override { Amplitude[plano - 1] = a; }
    void CompareNorma(int plano) override { Exibicoes << QStringLiteral("N%1").arg(plano); }
    void MostraResultado(int plano) override { Exibicoes << QStringLiteral("R%1").arg(plano); }
    void AvisoCorrecao(const QString &, const QString &m) override { Avisos << m; }
    void ErroCorrecao(const QString &m) override { Erros << m; }
    EntradasCalibracao LeEntradasCalibracao() const override { return Entradas; }
    OpcoesCorrecao LeOpcoesCorrecao() const override { return Opcoes; }
    const TISO1940 &Iso() const override { return Calculadora; }
};

class TCalibracaoGravada : public ICalibracaoLeitura
{
public:
    bool EstaAberta = false;
    PaginaCalibracao Pagina = PaginaCalibracao::ISO1940;
    bool Residual = false;
    bool Ler = false;
    int Soltou = 0;
    QMap<QString, QString> Campos;
    QString Rotacao;
    QString RPMRef = QStringLiteral("0000");
    QString Status;
    int Posicao = 0;
    int Minimo = 0;
    int Maximo = 0;
    FormaPonta Ponta = FormaPonta::Centro;

    bool Aberta() const override { return EstaAberta; }
    PaginaCalibracao PaginaAtual() const override { return Pagina; }
    bool UsaResidualInicial() const override { return Residual; }
    bool BotaoLerAbaixado() const override { return Ler; }
    void SoltaBotaoLer() override
    {
        Ler = false;
        ++Soltou;
    }
    // "A1", "F1", "A2", "F2": amplitude and phase of plane 1 and 2.
    void EscreveVetor(int plano, const QString &amplitude, const QString &fase) override
    {
        Campos[QStringLiteral("A%1").arg(plano)] = amplitude;
        Campos[QStringLiteral("F%1").arg(plano)] = fase;
    }
    // The scatter written right after each plane's vector.
    QMap<int, std::optional<TIncertezaVetor>> Incertezas;
    void EscreveIncerteza(int plano, const std::optional<TIncertezaVetor> &c) override
    {
        Incertezas[plano] = c;
    }
    void MostraRotacao(const QString &t) override { Rotacao = t; }
    void MostraRPMRef(const QString &t) override { RPMRef = t; }
    void MostraStatus(const QString &t) override { Status = t; }
    void PosicaoMedidor(int p) override { Posicao = p; }
    void FaixaMedidor(int mi, int ma) override
    {
        Minimo = mi;
        Maximo = ma;
    }
    void PontaMedidor(FormaPonta p) override { Ponta = p; }
};

class TInterfaceGravada : public IEnviaComando
{
public:
    bool Aberta = true;
    QByteArrayList Comandos;

    bool PortaAberta() const override { return Aberta; }
    void EnviaComando(const QByteArray &c) override { Comandos << c; }
};
