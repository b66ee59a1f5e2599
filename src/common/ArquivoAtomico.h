#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// Writes a whole file so that a crash, a full disk or a killed process never
// leaves a half-written one: the bytes go to a temporary file beside it,
// which then replaces the old file in one rename. On failure the old file
// stays as it was and `erro` (when given) says why.
bool GravaArquivoAtomico(const QString &caminho, const QByteArray &dados, QString *erro = nullptr);

// For tests: called after the data are written and before the rename; returning
// false makes the save fail as a crash at that point would.
using GanchoAntesDeRenomear = std::function<bool()>;
void DefineGanchoAntesDeRenomear(GanchoAntesDeRenomear gancho);
