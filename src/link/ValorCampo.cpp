/*
 * Parses an interface value by mapping the system decimal separator to "." and letting the C
 * locale read it. With comma as the separator, "12,5" becomes "12.5" and then 12.5.
 */
#include "link/ValorCampo.h"

#include "common/LocaleNumerico.h"

#include <QLocale>
#include <QString>
#include <cmath>

bool LeValorCampo(QStringView texto, float &valor)
{
    const QChar separador = SeparadorDecimal();
    QString normalizado;
    normalizado.reserve(texto.size());
    int marcas = 0;
    int digitos = 0;
    for (const QChar c : texto) {
        if (c >= u'0' && c <= u'9') {
            normalizado += c;
            ++digitos;
        } else if (c == separador && ++marcas == 1) {
            normalizado += u'.';
        } else {
            return false;
        }
    }
    if (digitos == 0)
        return false;
    bool ok = false;
    const float lido = QLocale::c().toFloat(normalizado, &ok);
    if (!ok || !std::isfinite(lido))
        return false;
    valor = lido;
    return true;
}
