#pragma once

#include <QString>
#include <QStringList>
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

// A cheap mark of which device nodes exist, for a poll where no udev daemon
// sends notices: the entries of the class folders (on Linux /sys/class/tty
// and /sys/class/hidraw), each with the device it links to, which is the
// path the full listing is keyed by. Listing through udev reads every
// device's properties and parents; this reads the folders and their links
// only, so the listing runs again only when the mark changed. A folder that
// is not there adds nothing.
QStringList MarcaDispositivos(const QStringList &pastas);

// Tells `aviso`'s listeners what changed between two listings: removals
// first, then arrivals; nothing when the listings hold the same devices.
void AvisaDiferenca(IAvisoUsb &aviso, const TDispositivosUsb &antes,
                    const TDispositivosUsb &depois);
