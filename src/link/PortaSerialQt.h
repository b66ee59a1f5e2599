#pragma once

#include "link/PortaSerial.h"

#include <QSerialPort>

// The input serial port on QSerialPort, fully asynchronous.
class TPortaSerialQt : public IPortaSerial
{
    Q_OBJECT

public:
    static constexpr qint64 TamanhoBufferRecepcao = 4096;

    explicit TPortaSerialQt(QObject *parent = nullptr);

    bool Abre(const QString &caminho) override;
    void Fecha() override;
    // A port whose loss has been told is closed, though the close itself waits a turn.
    bool EstaAberta() const override { return FPorta.isOpen() && !FFechamentoPendente; }
    void DefineBaudRate(qint32 baud) override;
    qint32 BaudRate() const override { return FBaud; }
    void Escreve(const QByteArray &bytes) override;
    qint64 BytesPorEnviar() const override { return FPorta.isOpen() ? FPorta.bytesToWrite() : 0; }
    TFalhaAbertura UltimaFalha() const override { return FFalha; }
    QString MotivoFalha() const override { return FMotivo; }

private:
    void LeDados();
    void TrataErro(QSerialPort::SerialPortError erro);
    void FechaAposFalha();

    QSerialPort FPorta;
    qint32 FBaud = 9600;
    bool FPreparando = false; // errors of optional line settings are not a lost link
    bool FFechamentoPendente = false;
    TFalhaAbertura FFalha = TFalhaAbertura::Nenhuma;
    QString FMotivo;
};
