/*
 * Each recorder stores the last argument of each call in a public field, which the tests read back
 * after driving the pipeline. TVistaGravada also keeps two lists in call order. Its per-plane
 * arrays are indexed plano - 1, so every plane passed must be 1 or 2. The initial values are what
 * a test sees before the pipeline has shown anything: "0 RPM", a range up to 20000, both
 * vectormeters visible and an open port.
 */
#pragma once

// Recorders standing in for the main window's and the calibration window's
// displays and for the interface port, so the pipeline runs without widgets.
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
    // VectormeterVisivel reads this back, so clearing an entry makes the pipeline see that plane's
    // vectormeter as hidden.
    bool Visivel[2] = {true, true};
    // Counts CapturaFantasma calls per plane rather than storing anything, since the call carries
    // only the plane.
    int Fantasmas[2] = {0, 0};
    float Fase[2] = {0, 0};
    float Amplitude[2] = {0, 0};
    // Compare and result displays share one list, so a test can check both which planes were shown
    // and in what order.
    QStringList Exibicoes; // "N1", "R1", ... in call order
    QStringList Avisos;
    QStringList Erros;
    TLeiturasMedia Leituras[2];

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
    void MostraLeituras(int plano, const TLeiturasMedia &l) override { Leituras[plano - 1] = l; }
};

class TCalibracaoGravada : public ICalibracaoLeitura
{
public:
    QString Rotacao;
    // The default RPMRef text, until MostraRPMRef replaces it.
    QString RPMRef = QStringLiteral("0000");
    QString Status;
    int Posicao = 0;
    int Minimo = 0;
    int Maximo = 0;
    FormaPonta Ponta = FormaPonta::Centro;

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
    // Returned by PortaAberta; set it false and the pipeline sees a closed port.
    bool Aberta = true;
    // Every command passed to EnviaComando is appended in order and kept, never consumed.
    QByteArrayList Comandos;

    bool PortaAberta() const override { return Aberta; }
    void EnviaComando(const QByteArray &c) override { Comandos << c; }
};
