#pragma once

#include <QList>
#include <QString>

// One serial port the operator can pick: its number (as "COMn" on Windows)
// and where the system finds it.
struct TPortaInfo
{
    int Numero = 0;
    QString Caminho; // system location handed to the serial port
    QString Descricao;
};

// The selector shows at most this many ports.
inline constexpr int MaximoPortas = 50;

// Number of a system port from its name: "COM7" -> 7; on Linux ttyS0.. -> 1..,
// ttyUSB0.. -> 21.., ttyACM0.. -> 41.. (see README.md); 0 when the name has
// no fixed number.
int NumeroPortaPorNome(const QString &nome);

// Ports of the system, numbered; names without a fixed number get the free
// numbers from 61 on, in name order.
QList<TPortaInfo> PortasDoSistema();
// Symbolic links "COM" + n in a folder: port n is the link's target.
QList<TPortaInfo> PortasDaPasta(const QString &pasta);
// Both, by number; a link in the folder wins over a system port of the same
// number; at most MaximoPortas.
QList<TPortaInfo> JuntaPortas(const QList<TPortaInfo> &sistema, const QList<TPortaInfo> &pasta);
QList<TPortaInfo> ListaPortas(const QString &pastaPortas);

// The selector's text: "COM21 (ttyUSB0)" where the device has another name,
// plain "COM3" where it is called so.
QString TextoPorta(const TPortaInfo &porta);
