#include "common/ArquivoAtomico.h"

#include "common/SincronizaDisco.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <chrono>
#include <thread>

namespace {

// Qt's own text is English and, for some failures, only "Unknown error";
// the system's error number, taken right after the failing call, says more.
QString Motivo(const QFileDevice &arquivo, int numeroErro)
{
    if (QString motivo = MotivoErroSistema(numeroErro); !motivo.isEmpty())
        return motivo;
    // Where errno says nothing (Windows), Qt marks a full disk so.
    if (arquivo.error() == QFileDevice::ResourceError)
        return MotivoErroSistema(ENOSPC);
    const QString qt = arquivo.errorString();
    if (qt.isEmpty() || qt == QLatin1String("Unknown error"))
        return QStringLiteral("erro de gravação");
    return QStringLiteral("erro de gravação (%1)").arg(qt);
}

bool Falha(QSaveFile &arquivo, QString *erro, const QString &motivo)
{
    if (erro)
        *erro = motivo;
    arquivo.cancelWriting();
    return false;
}

// A folder, FIFO, device or socket is never replaced by a regular file (as
// root that would swap a device node for a file), nor written into (a FIFO
// with no reader would block for ever).
QString RecusaNaoRegular(const QString &caminho)
{
    const QFileInfo info(caminho);
    if (!info.exists() || info.isFile())
        return {};
    if (info.isDir())
        return MotivoErroSistema(EISDIR);
    return QStringLiteral("não é um arquivo comum (é um dispositivo, FIFO ou socket)");
}

// QSaveFile::commit() does not notice when the final flush of its buffer
// fails (a full disk, a file-size limit) and renames the short file over the
// old one, and it ignores what the disk sync says. So the write, the flush,
// the device's error and the sync are checked here, and the rename happens
// only after all of them went through.
bool TentaGravar(const QString &caminho, const QByteArray &dados, QString *erro,
                 const TOpcoesGravacao &opcoes)
{
    QSaveFile arquivo(caminho);
    errno = 0;
    if (!arquivo.open(QIODevice::WriteOnly)) {
        if (erro)
            *erro = Motivo(arquivo, errno);
        return false;
    }
    errno = 0;
    if (arquivo.write(dados) != dados.size())
        return Falha(arquivo, erro, Motivo(arquivo, errno));
    errno = 0;
    if (!arquivo.flush() || arquivo.error() != QFileDevice::NoError)
        return Falha(arquivo, erro, Motivo(arquivo, errno));
    errno = 0;
    if (!SincronizaNoDisco(arquivo)) {
        const QString motivo = MotivoErroSistema(errno);
        return Falha(arquivo, erro,
                     motivo.isEmpty() ? QStringLiteral("os dados não chegaram ao disco") : motivo);
    }
    if (opcoes.AntesDeRenomear && !opcoes.AntesDeRenomear())
        return Falha(arquivo, erro, QStringLiteral("gravação interrompida"));
    errno = 0;
    if (!arquivo.commit()) {
        if (erro)
            *erro = Motivo(arquivo, errno);
        return false;
    }
    return true;
}

} // namespace

QString MotivoErroSistema(int numeroErro)
{
    switch (numeroErro) {
    case ENOSPC:
        return QStringLiteral("sem espaço em disco");
#ifdef EDQUOT
    case EDQUOT:
        return QStringLiteral("a cota de disco do usuário se esgotou");
#endif
    case EFBIG:
        return QStringLiteral("o arquivo passaria do tamanho máximo permitido");
    case EACCES:
    case EPERM:
        return QStringLiteral("permissão negada");
    case EROFS:
        return QStringLiteral("o disco é somente leitura");
    case ENOENT:
        return QStringLiteral("a pasta não existe");
    case ENOTDIR:
        return QStringLiteral("parte do caminho não é uma pasta");
    case EISDIR:
        return QStringLiteral("é uma pasta");
    case ENAMETOOLONG:
        return QStringLiteral("nome de arquivo longo demais");
    case EIO:
        return QStringLiteral("erro de leitura ou gravação no disco");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("arquivos abertos demais");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("o arquivo está em uso");
    default:
        return {};
    }
}

bool GravaArquivoAtomico(const QString &caminho, const QByteArray &dados, QString *erro,
                         const TOpcoesGravacao &opcoes)
{
    if (QString recusa = RecusaNaoRegular(caminho); !recusa.isEmpty()) {
        if (erro)
            *erro = recusa;
        return false;
    }
#ifdef Q_OS_WIN
    // A virus scanner or indexer may hold the old file for a moment and make
    // the rename fail; a few short retries get past it.
    constexpr int kTentativas = 5;
#else
    constexpr int kTentativas = 1;
#endif
    for (int i = 0; i < kTentativas; ++i) {
        if (TentaGravar(caminho, dados, erro, opcoes))
            return true;
        if (i + 1 < kTentativas)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}
