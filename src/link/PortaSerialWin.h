#pragma once

#include "link/PortaSerial.h"

#include <atomic>
#include <memory>
#include <thread>

// The input serial port on the Windows communications API. One worker
// thread owns every read and write on the handle, so a write never waits
// behind a read and the windows never wait for the line; what it reads and
// what goes wrong reach this object's thread as queued calls.
class TPortaSerialWin : public IPortaSerial
{
    Q_OBJECT

public:
    explicit TPortaSerialWin(QObject *parent = nullptr);
    ~TPortaSerialWin() override;

    bool Abre(const QString &caminho) override;
    void Fecha() override;
    bool EstaAberta() const override { return FAberta; }
    void DefineBaudRate(qint32 baud) override;
    qint32 BaudRate() const override { return FBaud; }
    void Escreve(const QByteArray &bytes) override;
    qint64 BytesPorEnviar() const override { return FPorEnviar.load(); }
    TFalhaAbertura UltimaFalha() const override { return FFalha; }
    QString MotivoFalha() const override { return FMotivo; }

private:
    struct TSessao;

    void Laco(TSessao &sessao);
    void Recebidos(quint64 numero, const QByteArray &bytes);
    void Enviados(quint64 numero);
    void Perdida(quint64 numero, const QString &motivo);

    bool FAberta = false;
    qint32 FBaud = 9600;
    TFalhaAbertura FFalha = TFalhaAbertura::Nenhuma;
    QString FMotivo;
    // What the worker shares with this object; a session number keeps calls
    // queued by a closed session away from the next one.
    std::unique_ptr<TSessao> FSessao;
    std::thread FTrabalhador;
    quint64 FNumeroSessao = 0;
    std::atomic<qint64> FPorEnviar{0};
};
