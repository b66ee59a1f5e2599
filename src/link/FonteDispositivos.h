#pragma once

#include "link/ListaPortas.h"

class IAvisoUsb;
class IDispositivoHid;

// Where the link meets the machine's devices: the HID interface, the USB
// plug and unplug notices and the system's serial ports. The program entry
// hands over the machine's own (TFonteDispositivosSistema); tests a fake that
// opens no device, so a test never reaches hardware plugged into its host.
class IFonteDispositivos
{
public:
    virtual ~IFonteDispositivos() = default;

    virtual IDispositivoHid &Hid() = 0;
    virtual IAvisoUsb &AvisoUsb() = 0;
    // The system's serial ports, numbered (see ListaPortas.h).
    virtual QList<TPortaInfo> PortasDoSistema() = 0;
};
