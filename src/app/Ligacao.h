#pragma once

#include "link/ControladorLink.h"
#include "link/Diagnostico.h"
#include "link/EstadoInterface.h"
#include "link/PortaSaida.h"
#include "link/PortaSerialSistema.h"
#include "link/Protocolo.h"

class IDialogos;
class IFonteDispositivos;

// The objects of the interface link, built together in the order they
// depend on each other. The windows reach them through TAplicacao.
struct TLigacao
{
    // `pastaPortas`: the folder of the "COM<n>" links (virtual ports,
    // simulator). `dispositivos`: the HID interface, the USB notices and the
    // system's ports; it must outlive the link.
    TLigacao(IDialogos &dialogos, const QString &pastaPortas, IFonteDispositivos &dispositivos);

    TEstadoInterface Estado;
    TProtocolo Protocolo;
    TDiagnostico Diagnostico;
    TPortaSerialSistema Porta;
    TControladorLink Link;
    // The auxiliary output port, on a serial port of its own.
    TPortaSerialSistema PortaSerialSaida;
    TPortaSaida Saida;
};
