#include "app/InstanciaUnica.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace {

constexpr int kEsperaMs = 1000;

// The socket name is per user: the settings folder is the user's own.
QString NomeDoSocket(const QString &nomePrograma, const QString &pasta)
{
    const QByteArray hash =
        QCryptographicHash::hash(QDir(pasta).absolutePath().toUtf8(), QCryptographicHash::Sha1);
    return nomePrograma + u'-' + QString::fromLatin1(hash.toHex().left(12));
}

} // namespace

TInstanciaUnica::TInstanciaUnica(const QString &nomePrograma, const QString &pasta, QObject *parent)
    : QObject(parent), FNomeSocket(NomeDoSocket(nomePrograma, pasta)),
      FTrava(
          std::make_unique<QLockFile>(QDir(pasta).filePath(nomePrograma + QStringLiteral(".lock"))))
{
    // A copy may run for days: never judge its lock by age. The lock of a copy
    // that crashed is recognised by its process being gone, and taken over.
    FTrava->setStaleLockTime(0);
}

TInstanciaUnica::~TInstanciaUnica() = default;

bool TInstanciaUnica::JaExecutando(bool ativa)
{
    if (FTrava->tryLock(0)) {
        Escuta();
        return false;
    }
    if (FTrava->error() != QLockFile::LockFailedError) {
        // The folder cannot hold a lock (read-only, missing): do not keep the
        // operator from working.
        return false;
    }
    if (ativa)
        AtivaOutraCopia();
    return true;
}

void TInstanciaUnica::AtivaOutraCopia() const
{
    QLocalSocket socket;
    socket.connectToServer(FNomeSocket);
    if (!socket.waitForConnected(kEsperaMs))
        return;
#ifdef Q_OS_WIN
    // Windows lets only the program the operator has just started take the
    // foreground; this copy hands that right on to the running one.
    AllowSetForegroundWindow(ASFW_ANY);
#endif
    socket.write("ativar\n");
    socket.waitForBytesWritten(kEsperaMs);
    socket.disconnectFromServer();
}

void TInstanciaUnica::Escuta()
{
    // We hold the lock, so a socket of that name is a leftover of a crash.
    QLocalServer::removeServer(FNomeSocket);
    FServidor = new QLocalServer(this);
    FServidor->setSocketOptions(QLocalServer::UserAccessOption);
    if (!FServidor->listen(FNomeSocket))
        return;
    connect(FServidor, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = FServidor->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().contains("ativar"))
                    Q_EMIT PedidoAtivacao();
            });
        }
    });
}
