#pragma once

#include <QObject>
#include <QString>

// Notices of USB devices coming and going. ADevType is the device's
// description; the link looks for "USB Serial Converter" and
// "Communications Port" in it. The system's listener is TUsbClass (USBID.h).
class IAvisoUsb : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void OnUsbInsertion(QObject *AObject, const QString &ADevType, const QString &ADriverName,
                        const QString &AFriendlyName);
    void OnUsbRemoval(QObject *AObject, const QString &ADevType, const QString &ADriverName,
                      const QString &AFriendlyName);
};
