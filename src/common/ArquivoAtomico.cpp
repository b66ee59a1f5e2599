#include "common/ArquivoAtomico.h"

#include "common/SincronizaDisco.h"

#include <QSaveFile>
#include <chrono>
#include <thread>

namespace {

GanchoAntesDeRenomear &Gancho()
{
    static GanchoAntesDeRenomear gancho;
    return gancho;
}

bool Falha(QSaveFile &arquivo, QString *erro, const QString &motivo)
{
    if (erro)
        *erro = motivo;
    arquivo.cancelWriting();
    return false;
}

// QSaveFile::commit() does not notice when the final flush of its buffer
// fails (a full disk, a file-size limit) and renames the short file over the
// old one, and it ignores what the disk sync says. So the write, the flush,
// the device's error and the sync are checked here, and the rename happens
// only after all of them went through.
bool TentaGravar(const QString &caminho, const QByteArray &dados, QString *erro)
{
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly)) {
        if (erro)
            *erro = arquivo.errorString();
        return false;
    }
    if (arquivo.write(dados) != dados.size())
        return Falha(arquivo, erro, arquivo.errorString());
    if (!arquivo.flush() || arquivo.error() != QFileDevice::NoError)
        return Falha(arquivo, erro, arquivo.errorString());
    if (!SincronizaNoDisco(arquivo))
        return Falha(arquivo, erro, QStringLiteral("os dados não chegaram ao disco"));
    if (Gancho() && !Gancho()())
        return Falha(arquivo, erro, QStringLiteral("gravação interrompida"));
    if (!arquivo.commit()) {
        if (erro)
            *erro = arquivo.errorString();
        return false;
    }
    return true;
}

} // namespace

void DefineGanchoAntesDeRenomear(GanchoAntesDeRenomear gancho)
{
    Gancho() = std::move(gancho);
}

bool GravaArquivoAtomico(const QString &caminho, const QByteArray &dados, QString *erro)
{
#ifdef Q_OS_WIN
    // A virus scanner or indexer may hold the old file for a moment and make
    // the rename fail; a few short retries get past it.
    constexpr int kTentativas = 5;
#else
    constexpr int kTentativas = 1;
#endif
    for (int i = 0; i < kTentativas; ++i) {
        if (TentaGravar(caminho, dados, erro))
            return true;
        if (i + 1 < kTentativas)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}
