/*
 * Lists the files of one folder matching a mask, sorted by name ignoring case, as name and native
 * full path.
 */
#include "reports/ListaArquivos.h"

#include <QDir>
#include <QFileInfo>

QList<TReportFile> FileSearch(const QString &pasta, const QString &mascara)
{
    QList<TReportFile> lista;
    // QDir would read an empty path as the current directory.
    if (pasta.isEmpty())
        return lista;
    const QDir dir(pasta);
    const QFileInfoList arquivos =
        dir.entryInfoList({mascara}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &arquivo : arquivos)
        lista.append({arquivo.fileName(), QDir::toNativeSeparators(arquivo.absoluteFilePath())});
    return lista;
}
