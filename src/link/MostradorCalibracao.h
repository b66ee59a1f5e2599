#pragma once

#include "link/LeituraVistas.h"

#include <QObject>

// The calibration window's speed displays as signals: the reading path
// writes into it from the start, the window connects when it is built, so
// neither needs the other at construction.
class TMostradorCalibracao : public QObject, public ICalibracaoLeitura
{
    Q_OBJECT
public:
    using QObject::QObject;

    void MostraRotacao(const QString &texto) override { emit Rotacao(texto); }
    void MostraRPMRef(const QString &texto) override { emit RPMRef(texto); }
    void MostraStatus(const QString &texto) override { emit Status(texto); }
    void PosicaoMedidor(int posicao) override { emit Posicao(posicao); }
    void FaixaMedidor(int minimo, int maximo) override { emit Faixa(minimo, maximo); }
    void PontaMedidor(FormaPonta ponta) override { emit Ponta(ponta); }

signals:
    void Rotacao(const QString &texto);
    void RPMRef(const QString &texto);
    void Status(const QString &texto);
    void Posicao(int posicao);
    void Faixa(int minimo, int maximo);
    void Ponta(FormaPonta ponta);
};
