#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// Why a port did not open; the diagnostics text tells the operator.
enum class TFalhaAbertura
{
    Nenhuma,
    Ocupada,
    SemPermissao,
    NaoEncontrada,
    Outra
};

// The input serial port as the link sees it. Drivers report failures as
// data and signals; they never show a message box.
class IPortaSerial : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Opens the port at its system location with the current baud rate and
    // 8N1 without flow control. On failure the port stays closed.
    virtual bool Abre(const QString &caminho) = 0;
    virtual void Fecha() = 0;
    virtual bool EstaAberta() const = 0;
    virtual void DefineBaudRate(qint32 baud) = 0;
    virtual qint32 BaudRate() const = 0;
    virtual void Escreve(const QByteArray &bytes) = 0;
    // Bytes handed to Escreve that the line has not taken yet.
    virtual qint64 BytesPorEnviar() const = 0;

    virtual TFalhaAbertura UltimaFalha() const = 0;
    virtual QString MotivoFalha() const = 0;

signals:
    void bytesRecebidos(const QByteArray &bytes);
    // Everything written so far has gone out (BytesPorEnviar() is 0).
    void envioConcluido();
    // The open port failed (device gone, hung up, I/O error); it is being closed.
    void ligacaoPerdida(const QString &motivo);
};
