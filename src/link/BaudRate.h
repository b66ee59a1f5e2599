#pragma once

#include <QStringList>

// The rates of the baud-rate selector, by item index.
inline const QStringList &TextosBaudRate()
{
    static const QStringList textos{"1200",  "2400",  "4800",  "9600",  "14400",
                                    "19200", "38400", "56000", "57600", "115200"};
    return textos;
}

// Rate of an item index; 0 when the index is outside the list.
inline qint32 BaudRatePorIndice(int indice)
{
    const QStringList &textos = TextosBaudRate();
    return indice >= 0 && indice < textos.size() ? textos.at(indice).toInt() : 0;
}

inline constexpr int IndiceBaudRatePadrao = 3; // "9600"
