#pragma once
// A machine's devices as a test scripts them: HID interfaces plugged in or
// failing, USB notices, the system's serial ports. Nothing here reaches the
// host's hardware.

#include "link/AvisoUsb.h"
#include "link/DispositivoHid.h"
#include "link/FonteDispositivos.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

class THidFalso : public IDispositivoHid
{
public:
    QStringList Presentes;
    QString EmUsoCaminho;
    int Fechamentos = 0;
    QStringList Enumera() override { return Presentes; }
    bool Abre(const QString &caminho) override
    {
        EmUsoCaminho = caminho;
        return true;
    }
    void Fecha() override
    {
        if (!EmUsoCaminho.isEmpty())
            ++Fechamentos;
        EmUsoCaminho.clear();
    }
    bool EmUso() const override { return !EmUsoCaminho.isEmpty(); }
    QString Caminho() const override { return EmUsoCaminho; }
    void Relatorio(const QByteArray &dados) { emit relatorioRecebido(dados); }
    void Falha() { emit removido(); }
};

class TAvisoUsbFalso : public IAvisoUsb
{
public:
    void Chega(const QString &tipo) { emit OnUsbInsertion(this, tipo, {}, {}); }
    void Sai(const QString &tipo) { emit OnUsbRemoval(this, tipo, {}, {}); }
};

class TDispositivosRoteiro : public IFonteDispositivos
{
public:
    THidFalso HidFalso;
    TAvisoUsbFalso Aviso;
    QList<TPortaInfo> Portas; // the system's ports
    int Listagens = 0;        // times the system's ports were asked for

    IDispositivoHid &Hid() override { return HidFalso; }
    IAvisoUsb &AvisoUsb() override { return Aviso; }
    QList<TPortaInfo> PortasDoSistema() override
    {
        ++Listagens;
        return Portas;
    }
};
