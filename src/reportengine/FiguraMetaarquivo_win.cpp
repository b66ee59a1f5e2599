#include "reportengine/Figura.h"
#include "reportengine/FiguraMetaarquivo.h"

// Playing metafiles through GDI belongs here; until it is written and
// checked on Windows, they are refused there too, with the same reason.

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
