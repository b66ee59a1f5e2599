#pragma once

#include "PseudoTerminal.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QSocketNotifier;

// The equipment on the other end of the program's auxiliary output port: a
// second pseudo-terminal, seen as port "COMn", that logs every line the
// program sends it and can send the commands "BALANCE" and "RESULTADO".
class TPontaSaida : public QObject
{
    Q_OBJECT

public:
    using FuncaoMostra = std::function<void(const QString &)>;

    TPontaSaida(QString pasta, int porta, FuncaoMostra mostra, QObject *parent = nullptr);
    ~TPontaSaida() override;

    bool Inicia(QString *erro);
    void Termina();
    void Envia(const QByteArray &bytes);
    int Porta() const { return FPorta; }

private:
    void LeMestre();
    void MostraLinha();

    QString FPasta;
    int FPorta;
    FuncaoMostra FMostra;
    TPseudoTerminal FTerminal;
    std::unique_ptr<QSocketNotifier> FAviso;
    QByteArray FLinha;
};
