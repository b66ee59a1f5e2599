/*
 * Lists where the manual may be, beside the program first; DocumentoAjuda returns the first place
 * that is an existing file.
 */
#include "app/DocumentoAjuda.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString NomeDocumento = QStringLiteral("Ajuda MV330.pdf");
}

QStringList LocaisDocumentoAjuda(const QString &pastaPrograma)
{
    const QDir programa(pastaPrograma);
    QStringList locais{programa.filePath(NomeDocumento)};
#ifdef MV_DADOS_RELATIVO
    // cleanPath folds the relative part's ".." steps into a plain path.
    locais.append(QDir::cleanPath(programa.filePath(QStringLiteral(MV_DADOS_RELATIVO)) +
                                  QLatin1Char('/') + NomeDocumento));
#endif
    return locais;
}

QString DocumentoAjuda(const QString &pastaPrograma)
{
    for (const QString &local : LocaisDocumentoAjuda(pastaPrograma))
        if (QFileInfo(local).isFile())
            return local;
    return {};
}
