#include "balance/FormataValor.h"

#include "balance/Geral.h"
#include "common/LocaleNumerico.h"

#include <cmath>

namespace {

// The bounds 0.001 and 0.01 count in extended precision: the doubles 0.001
// and 0.01 (and the floats) lie just above those decimals, so they already
// take the next format. For a double b, "b <= 0.001 in extended precision"
// is exactly "b < 0.001 as a double", which also holds where long double is
// no wider than double.
int CasasDecimais(double x)
{
    const double b = std::fabs(x);
    if (b == 0.0)
        return 1;
    if (b < 0.001)
        return 4;
    if (b < 0.01)
        return 3;
    if (b <= 100.0)
        return 2;
    return 0;
}

} // namespace

QString FormataValor(double x)
{
    // "inf" or "nan" would mean nothing to an operator or to a file reader.
    if (!std::isfinite(x))
        return QString();
    if (x == 0.0)
        x = 0.0; // -0 shows as 0,0, not -0,0
    QString texto = QString::number(x, 'f', CasasDecimais(x));
    const QChar separador = SeparadorDecimal();
    if (separador != u'.')
        texto.replace(u'.', separador);
    return texto;
}

QString TextoFase(float fase)
{
    const double f = std::round(static_cast<double>(fase));
    if (!(std::fabs(f) < 2.0e9) || f == 0.0)
        return QStringLiteral("0");
    return QString::number(static_cast<long long>(f));
}

QString GrausInteiros(double angulo)
{
    if (!std::isfinite(angulo))
        return QString();
    // 359,6 rounds to 360, which is 0 again.
    return QString::number(
        static_cast<int>(AnguloEmUmaVolta(InteiroPar(AnguloEmUmaVolta(angulo)))));
}
