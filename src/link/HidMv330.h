#pragma once

#include "link/DispositivoHid.h"

#include <atomic>
#include <thread>

struct hid_device_;

// The interface over hidapi. Input reports are read on a thread of its own
// with a timed blocking read and queued to the owner's thread in arrival
// order; a failed read means the device is gone.
class THidMv330 : public IDispositivoHid
{
    Q_OBJECT

public:
    explicit THidMv330(QObject *parent = nullptr);
    ~THidMv330() override;

    QStringList Enumera() override;
    bool Abre(const QString &caminho) override;
    void Fecha() override;
    bool EmUso() const override { return FDispositivo != nullptr; }
    QString Caminho() const override { return FCaminho; }

private:
    void Le(hid_device_ *dispositivo, quint64 geracao);
    void Entrega(quint64 geracao, const QByteArray &dados);
    void Falha(quint64 geracao);

    hid_device_ *FDispositivo = nullptr;
    QString FCaminho;
    std::thread FLeitor;
    std::atomic_bool FParar{false};
    // Reports queued by an earlier opening are dropped on arrival.
    quint64 FGeracao = 0;
};
