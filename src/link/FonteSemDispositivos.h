#pragma once

#include "link/AvisoUsb.h"
#include "link/DispositivoHid.h"
#include "link/FonteDispositivos.h"

// A machine with no interface plugged in and no serial port of its own: no
// HID device, no USB notice, no system port. For tests and tools that build
// the whole program and must not reach the host's hardware.
class TFonteSemDispositivos : public IFonteDispositivos
{
public:
    IDispositivoHid &Hid() override { return FHid; }
    IAvisoUsb &AvisoUsb() override { return FAviso; }
    QList<TPortaInfo> PortasDoSistema() override { return {}; }

private:
    class THidAusente : public IDispositivoHid
    {
    public:
        QStringList Enumera() override { return {}; }
        bool Abre(const QString &) override { return false; }
        void Fecha() override {}
        bool EmUso() const override { return false; }
        QString Caminho() const override { return {}; }
    };

    THidAusente FHid;
    IAvisoUsb FAviso;
};
