#pragma once

#include <QChar>
#include <QString>

// A character no file name of ours may hold: Windows refuses these, and "*"
// and "?" are patterns, which a save dialog may hand back as a name.
bool CaractereProibidoEmNome(QChar c);

// Why `nome` (a file's own name, without its folder) cannot name a file on
// the systems the program runs on, in Portuguese; empty when it can.
QString MotivoNomeArquivoInvalido(const QString &nome);
