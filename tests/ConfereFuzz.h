#pragma once

// What the fuzz targets of the file readers share: writing the input where
// the reader opens it, reading a file back, and stopping the run at the
// first property that does not hold, naming where it was checked.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstdlib>

inline void GravaOuAborta(const QString &caminho, const QByteArray &bytes)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        arquivo.write(bytes) != bytes.size())
        std::abort();
}

inline QByteArray BytesDe(const QString &caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

inline void Confere(bool condicao, const char *arquivo = __builtin_FILE(),
                    int linha = __builtin_LINE())
{
    if (condicao)
        return;
    std::fprintf(stderr, "falhou: %s:%d\n", arquivo, linha);
    std::abort();
}
