#include "reportwindows/AbreArquivo.h"

#include <QDesktopServices>
#include <QUrl>

void TAbreArquivoSistema::Abre(const QString &caminho)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(caminho));
}
