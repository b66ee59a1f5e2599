#pragma once

#include "common/Configuracao.h"

#include <QWidget>

class QComboBox;
class TNumIO;

// The tab "Furação": the rotor's material (or a typed density), the drill's
// diameter and point angle and the deepest hole allowed, from which a
// removal is shown as holes to drill. Changes take effect at once.
class TPaginaFuracao : public QWidget
{
    Q_OBJECT

public:
    explicit TPaginaFuracao(QWidget *parent = nullptr);

    void AplicaConfig(const TConfigFuracao &config);
    TConfigFuracao Valores() const;

Q_SIGNALS:
    void Mudou();

private:
    void cmbxMaterialChange();

    QComboBox *cmbxMaterial = nullptr;
    TNumIO *NumIODensidade = nullptr;
    TNumIO *NumIODiametroBroca = nullptr;
    TNumIO *NumIOAnguloPonta = nullptr;
    TNumIO *NumIOProfundidadeMaxima = nullptr;
};
