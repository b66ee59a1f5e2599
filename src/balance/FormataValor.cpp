#include "balance/FormataValor.h"

#include "common/LocaleNumerico.h"

#include <cmath>

namespace {

// The bounds are compared in extended precision, so a float 0.001 (slightly
// above the decimal 0.001) already takes three decimals.
int CasasDecimais(double x)
{
    const long double b = std::fabs(static_cast<long double>(x));
    if (b == 0.0L)
        return 1;
    if (b <= 0.001L)
        return 4;
    if (b <= 0.01L)
        return 3;
    if (b <= 100.0L)
        return 2;
    return 0;
}

} // namespace

QString FormataValor(double x)
{
    if (x == 0.0)
        x = 0.0; // -0 shows as 0,0, not -0,0
    QString texto = QString::number(x, 'f', CasasDecimais(x));
    const QChar separador = SeparadorDecimal();
    if (separador != u'.')
        texto.replace(u'.', separador);
    return texto;
}
