#include "reportengine/ModeloPadrao.h"

#include "reportengine/FormatoFr3.h"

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
