/*
 * Opens a local file with the desktop's default program, reporting success.
 */
#include "reportwindows/AbreArquivo.h"

#include <QDesktopServices>
#include <QUrl>

bool TAbreArquivoSistema::Abre(const QString &caminho)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(caminho));
}
