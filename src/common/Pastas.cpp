/*
 * Derives the settings, ports and Documents paths from Qt's standard locations, with the settings
 * and ports kept under one configuration folder. It also saves a timestamped file into the first
 * usable folder of a list.
 */
#include "common/Pastas.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

QString GetSpecialFolderPath()
{
    // GenericDataLocation is %LOCALAPPDATA% on Windows and ~/.local/share
    // (or $XDG_DATA_HOME) elsewhere.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString PastaConfiguracao()
{
    QString pasta = GetSpecialFolderPath();
    // Puts exactly one slash between the data folder and the subfolder.
    if (!pasta.endsWith(u'/'))
        pasta += u'/';
    pasta += QStringLiteral("Veltrano/MV330/");
    return pasta;
}

QString CaminhoConfiguracao()
{
    return PastaConfiguracao() + QStringLiteral("MV330.ini");
}

QString PastaPortas()
{
    return PastaConfiguracao() + QStringLiteral("portas");
}

QString PastaDocumentos()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString GuardaNoFim(const QStringList &pastas, const QString &inicio, const QDateTime &agora,
                    const QString &extensao, const std::function<bool(const QString &)> &grava)
{
    // The time uses hyphens where a clock shows colons, which Windows refuses in names.
    const QString nome =
        QStringLiteral("%1 %2.%3")
            .arg(inicio, agora.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")), extensao);
    for (const QString &pasta : pastas) {
        if (pasta.isEmpty())
            continue;
        const QString caminho = QDir(pasta).filePath(nome);
        // A folder that cannot be made, or a `grava` that returns false, moves on to the next
        // folder; the result stays empty when every folder fails.
        if (QDir().mkpath(pasta) && grava(caminho))
            return caminho;
    }
    return {};
}
