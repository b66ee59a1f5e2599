/*
 * Lists Qt's available serial ports with their number by name, system location and description.
 */
#include "link/PortasPresentes.h"

#include <QSerialPortInfo>

QList<TPortaInfo> PortasPresentes()
{
    QList<TPortaInfo> portas;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        portas.append(
            {NumeroPortaPorNome(info.portName()), info.systemLocation(), info.description()});
    return portas;
}
