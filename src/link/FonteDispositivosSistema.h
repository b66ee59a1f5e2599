#pragma once

#include "link/FonteDispositivos.h"
#include "link/HidMv330.h"
#include "link/USBID.h"

// The machine's devices: hidapi for the HID interface, the platform's USB
// listener, and the serial ports the system lists. Built once, by the
// program entry; it starts listening to USB notices as it is built.
class TFonteDispositivosSistema : public IFonteDispositivos
{
public:
    IDispositivoHid &Hid() override { return FHid; }
    IAvisoUsb &AvisoUsb() override { return FUsb; }
    QList<TPortaInfo> PortasDoSistema() override { return ::PortasDoSistema(); }

private:
    THidMv330 FHid;
    TUsbClass FUsb;
};
