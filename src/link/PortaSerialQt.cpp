#include "link/PortaSerialQt.h"

#include "link/PermissaoPorta.h"

#include <QMetaObject>

TPortaSerialQt::TPortaSerialQt(QObject *parent) : IPortaSerial(parent)
{
    FPorta.setReadBufferSize(TamanhoBufferRecepcao);
    connect(&FPorta, &QSerialPort::readyRead, this, &TPortaSerialQt::LeDados);
    connect(&FPorta, &QSerialPort::errorOccurred, this, &TPortaSerialQt::TrataErro);
    connect(&FPorta, &QSerialPort::bytesWritten, this, [this] {
        if (FPorta.bytesToWrite() == 0)
            emit envioConcluido();
    });
}

bool TPortaSerialQt::Abre(const QString &caminho)
{
    Fecha();
    FFalha = TFalhaAbertura::Nenhuma;
    FMotivo.clear();

    FPorta.setPortName(caminho);
    FPorta.setBaudRate(FBaud);
    FPorta.setDataBits(QSerialPort::Data8);
    FPorta.setParity(QSerialPort::NoParity);
    FPorta.setStopBits(QSerialPort::OneStop);
    FPorta.setFlowControl(QSerialPort::NoFlowControl);
    if (!FPorta.open(QIODevice::ReadWrite)) {
        switch (FPorta.error()) {
        case QSerialPort::PermissionError:
            FFalha =
                PortaSemPermissao(caminho) ? TFalhaAbertura::SemPermissao : TFalhaAbertura::Ocupada;
            break;
        case QSerialPort::DeviceNotFoundError:
            FFalha = TFalhaAbertura::NaoEncontrada;
            break;
        default:
            FFalha = TFalhaAbertura::Outra;
            break;
        }
        FMotivo = FPorta.errorString();
        FPorta.clearError();
        return false;
    }

    // Pseudo-terminals and some converters have no modem lines; a refusal
    // here is no reason to give the port up.
    FPreparando = true;
    FPorta.setDataTerminalReady(true);
    FPorta.clear(QSerialPort::Input);
    FPorta.clearError();
    FPreparando = false;
    return true;
}

void TPortaSerialQt::Fecha()
{
    // Closed now: a close still pending from a loss must not hit a port opened after it.
    FFechamentoPendente = false;
    if (FPorta.isOpen())
        FPorta.close();
    FPorta.clearError();
}

void TPortaSerialQt::DefineBaudRate(qint32 baud)
{
    FBaud = baud;
    if (FPorta.isOpen()) {
        FPreparando = true;
        FPorta.setBaudRate(baud);
        FPorta.clearError();
        FPreparando = false;
    }
}

void TPortaSerialQt::Escreve(const QByteArray &bytes)
{
    if (FPorta.isOpen() && !FFechamentoPendente)
        FPorta.write(bytes);
}

void TPortaSerialQt::LeDados()
{
    const QByteArray bytes = FPorta.readAll();
    if (!bytes.isEmpty())
        emit bytesRecebidos(bytes);
}

void TPortaSerialQt::TrataErro(QSerialPort::SerialPortError erro)
{
    if (erro == QSerialPort::NoError || erro == QSerialPort::TimeoutError)
        return;
    if (FPreparando || !FPorta.isOpen() || FFechamentoPendente)
        return;
    // A hung-up device keeps the port's notifier firing until it is closed,
    // and closing inside this slot is not safe: close on the next turn.
    FFechamentoPendente = true;
    const QString motivo = FPorta.errorString();
    QMetaObject::invokeMethod(this, &TPortaSerialQt::FechaAposFalha, Qt::QueuedConnection);
    emit ligacaoPerdida(motivo);
}

void TPortaSerialQt::FechaAposFalha()
{
    if (FFechamentoPendente)
        Fecha();
}
