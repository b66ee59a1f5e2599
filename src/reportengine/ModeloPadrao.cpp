/*
 * Reads the built-in template from the program's Qt resources. It can also copy those bytes
 * unchanged into a template folder that holds no .fr3 file yet, writing them through
 * GravaArquivoAtomico.
 */
#include "reportengine/ModeloPadrao.h"

#include "common/ArquivoAtomico.h"
#include "reportengine/FormatoFr3.h"

#include <QDir>
#include <QFile>

static void IniciaRecursos()
{
    Q_INIT_RESOURCE(reportengine);
}

QByteArray BytesModeloPadrao()
{
    IniciaRecursos();
    QFile arquivo(QStringLiteral(":/reportengine/ModeloPadrao.fr3"));
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    return arquivo.readAll();
}

TModeloRelatorio ModeloPadrao()
{
    return LeModelo(BytesModeloPadrao()).Modelo;
}

QString OfereceModeloPadrao(const QString &pasta)
{
    if (pasta.isEmpty() || !QDir().mkpath(pasta))
        return {};
    const QDir dir(pasta);
    // Any *.fr3 file counts as a template, whatever its name, so an operator's own template is
    // never joined by the built-in one.
    if (!dir.entryList({QStringLiteral("*.fr3")}, QDir::Files).isEmpty())
        return {};
    const QString caminho = dir.filePath(kNomeModeloPadrao);
    const QByteArray bytes = BytesModeloPadrao();
    if (bytes.isEmpty() || !GravaArquivoAtomico(caminho, bytes))
        return {};
    return caminho;
}
