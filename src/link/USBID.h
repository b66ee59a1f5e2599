#pragma once

#include "link/AvisoUsb.h"

#include <memory>
#include <utility>

// The system's USB device-change listener: raises OnUsbInsertion and
// OnUsbRemoval when a USB device comes or goes.
// Windows: device-interface notices and the registry's "DeviceDesc".
// Linux: a udev monitor (see README.md).
class TUsbClass : public IAvisoUsb
{
    Q_OBJECT

public:
    explicit TUsbClass(QObject *parent = nullptr);
    ~TUsbClass() override;

private:
    struct TPlataforma;
    std::unique_ptr<TPlataforma> FPlataforma;
};
