#include "common/ArquivoAtomico.h"

#include <QSaveFile>

#include <chrono>
#include <thread>

namespace {

GanchoAntesDeRenomear &Gancho()
{
    static GanchoAntesDeRenomear gancho;
    return gancho;
}

bool TentaGravar(const QString &caminho, const QByteArray &dados, QString *erro)
{
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly)) {
        if (erro)
            *erro = arquivo.errorString();
        return false;
    }
    if (arquivo.write(dados) != dados.size()) {
        if (erro)
            *erro = arquivo.errorString();
        arquivo.cancelWriting();
        return false;
    }
    if (Gancho() && !Gancho()()) {
        if (erro)
            *erro = QStringLiteral("gravação interrompida");
        arquivo.cancelWriting();
        return false;
    }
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
