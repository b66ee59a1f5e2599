#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <utility>

// The USB device-change listener: raises OnUsbInsertion and OnUsbRemoval
// when a USB device comes or goes. ADevType is the device's description; the
// link looks for "USB Serial Converter" and "Communications Port" in it.
// Windows: device-interface notices and the registry's "DeviceDesc".
// Linux: a udev monitor (see README.md).
class TUsbClass : public QObject
{
    Q_OBJECT

public:
    explicit TUsbClass(QObject* parent = nullptr);
    ~TUsbClass() override;

signals:
    void OnUsbInsertion(QObject* AObject, const QString& ADevType, const QString& ADriverName,
                        const QString& AFriendlyName);
    void OnUsbRemoval(QObject* AObject, const QString& ADevType, const QString& ADriverName,
                      const QString& AFriendlyName);

private:
    struct TPlataforma;
    std::unique_ptr<TPlataforma> FPlataforma;
};
