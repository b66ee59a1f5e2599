#pragma once

#include <QByteArray>

// Commands the program sends to the interface (8-bit text ended by CR).
inline QByteArray ComandoIdentificacao()
{
    return QByteArrayLiteral("ATT\r");
}

inline QByteArray ComandoRele(bool ligado)
{
    return ligado ? QByteArrayLiteral("RELE1\r") : QByteArrayLiteral("RELE0\r");
}
