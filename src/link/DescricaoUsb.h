#pragma once

#include <QString>
#include <map>
#include <vector>

class IAvisoUsb;

// What udev tells about one device node, reduced to what names it.
struct TPropriedadesUsb
{
    QString Subsistema;           // "tty", "hidraw"
    QString Nome;                 // kernel name, e.g. "ttyUSB0"
    QString DriverUsb;            // driver of the USB interface, e.g. "ftdi_sio", "cdc_acm"
    bool ConversorSerial = false; // sits on a usb-serial port
};

// ADevType for a device, in the words the link looks for; empty for devices
// that are not USB ports or HID devices.
QString DescricaoDispositivo(const TPropriedadesUsb &p);

// Devices present, by system path, with their description.
using TDispositivosUsb = std::map<QString, QString>;

struct TMudancasUsb
{
    std::vector<std::pair<QString, QString>> Inseridos; // path, description
    std::vector<std::pair<QString, QString>> Removidos;
};

// What changed between two listings (after a missed notice or a poll).
TMudancasUsb DiferencaDispositivos(const TDispositivosUsb &antes, const TDispositivosUsb &depois);

// Tells `aviso`'s listeners what changed between two listings: removals
// first, then arrivals; nothing when the listings hold the same devices.
void AvisaDiferenca(IAvisoUsb &aviso, const TDispositivosUsb &antes,
                    const TDispositivosUsb &depois);
