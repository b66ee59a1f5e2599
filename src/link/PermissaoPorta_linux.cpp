/*
 * Reports a refused permission only when access fails with EACCES, not for other errors.
 */
#include "link/PermissaoPorta.h"

#include <QFile>
#include <cerrno>
#include <unistd.h>

bool PortaSemPermissao(const QString &caminho)
{
    const QByteArray nativo = QFile::encodeName(caminho);
    return ::access(nativo.constData(), R_OK | W_OK) != 0 && errno == EACCES;
}
