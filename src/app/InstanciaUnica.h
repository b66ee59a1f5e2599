#pragma once

#include <QLockFile>
#include <QObject>
#include <memory>

class QLocalServer;

// Keeps the program to one running copy per user. A lock file in the settings
// folder tells whether a copy runs (the system frees it when that copy dies);
// a local socket lets a second start ask the first copy to come to the front.
// Both are named from the executable's file name without extension.
class TInstanciaUnica : public QObject
{
    Q_OBJECT

public:
    TInstanciaUnica(const QString &nomePrograma, const QString &pasta, QObject *parent = nullptr);
    ~TInstanciaUnica() override;

    // True when another copy runs; with `ativa`, that copy is asked to come
    // to the front. When false this copy owns the name until it ends.
    bool JaExecutando(bool ativa);

Q_SIGNALS:
    void PedidoAtivacao();

private:
    void AtivaOutraCopia() const;
    void Escuta();

    QString FNomeSocket;
    std::unique_ptr<QLockFile> FTrava;
    QLocalServer *FServidor = nullptr;
};
