#pragma once

#include <QString>
#include <QStringList>

// The operator's manual "Ajuda MV330.pdf". Beside the program comes first:
// that is where it lives on Windows and in the build tree. An installed
// program on Linux finds it in the data folder `share/balanceador` of its
// install prefix, reached from the program's folder `bin`.
QStringList LocaisDocumentoAjuda(const QString &pastaPrograma);

// The first place in `LocaisDocumentoAjuda` that holds the file, or empty.
QString DocumentoAjuda(const QString &pastaPrograma);
