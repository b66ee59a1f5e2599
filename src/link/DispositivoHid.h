#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>

// The interface as a USB HID device (vendor 0x04D8, product 0xF1A5; any
// other device is ignored). Only one is taken for use at a time; nothing is
// ever sent to it.
class IDispositivoHid : public QObject
{
    Q_OBJECT

public:
    static constexpr unsigned short VendorId = 0x04D8;
    static constexpr unsigned short ProductId = 0xF1A5;

    using QObject::QObject;

    // Paths of the interfaces plugged in now.
    virtual QStringList Enumera() = 0;
    virtual bool Abre(const QString &caminho) = 0;
    // Hands the device back; safe to call more than once.
    virtual void Fecha() = 0;
    virtual bool EmUso() const = 0;
    virtual QString Caminho() const = 0;

signals:
    // One input report's data bytes, in arrival order, on the owner's thread.
    void relatorioRecebido(const QByteArray &dados);
    // Reading failed: the device is gone. Emitted once per opening.
    void removido();
};
