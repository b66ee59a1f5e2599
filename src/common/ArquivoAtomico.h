#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// How a whole-file write runs. The default is the real save; a test that
// needs one to fail at its worst moment, after the data are written and on
// the disk and before the rename, passes an AntesDeRenomear that returns
// false, and the save fails as a crash at that point would.
struct TOpcoesGravacao
{
    std::function<bool()> AntesDeRenomear;
};

// Writes a whole file so that a crash, a full disk or a killed process never
// leaves a half-written one: the bytes go to a temporary file beside it,
// which then replaces the old file in one rename. On failure the old file
// stays as it was and `erro` (when given) says why, in Portuguese.
// Only a regular file (or a symbolic link to one) is ever replaced: a folder,
// a FIFO, a device or a socket at `caminho` is refused before anything is
// written, so a device node is never swapped for a file.
bool GravaArquivoAtomico(const QString &caminho, const QByteArray &dados, QString *erro = nullptr,
                         const TOpcoesGravacao &opcoes = {});

// The cause of a failed file operation in the operator's words, from the
// system's error number (errno): "sem espaço em disco", "permissão negada",
// ... Empty for a number that is not one of the common causes.
QString MotivoErroSistema(int numeroErro);
