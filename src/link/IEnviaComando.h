#pragma once

#include <QByteArray>

// The way commands reach the interface. Only the serial port carries them;
// while it is closed they are dropped without a message.
class IEnviaComando
{
public:
    virtual ~IEnviaComando() = default;
    virtual bool PortaAberta() const = 0;
    virtual void EnviaComando(const QByteArray &comando) = 0;
};
