#include "reportengine/Figura.h"
#include "reportengine/FiguraMetaarquivo.h"

// Linux has no metafile player; the picture is refused with a clear reason.

QImage DesenhaMetaarquivo(const QByteArray &, QSize, QString *erro)
{
    if (erro)
        *erro = kFormatoFiguraNaoSuportado;
    return {};
}

QSize TamanhoMetaarquivo(const QByteArray &)
{
    return {};
}
