#pragma once

#include <QString>

// True when the current user may not read and write the device at caminho,
// as opposed to the device being in use by another program.
bool PortaSemPermissao(const QString &caminho);
