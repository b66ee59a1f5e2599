#pragma once

#include "link/ControladorLink.h"
#include "link/Diagnostico.h"
#include "link/EstadoInterface.h"
#include "link/HidMv330.h"
#include "link/PortaSerialQt.h"
#include "link/Protocolo.h"
#include "link/USBID.h"

class IDialogos;

// The objects of the interface link, built together in the order they
// depend on each other. The windows reach them through TAplicacao.
struct TLigacao
{
    // `pastaPortas`: the folder of the "COM<n>" links (virtual ports, simulator).
    TLigacao(IDialogos &dialogos, const QString &pastaPortas);

    TEstadoInterface Estado;
    TProtocolo Protocolo;
    TDiagnostico Diagnostico;
    TPortaSerialQt Porta;
    THidMv330 Hid;
    TUsbClass Usb;
    TControladorLink Link;
};
