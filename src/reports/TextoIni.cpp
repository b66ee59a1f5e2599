#include "reports/TextoIni.h"

#include "common/LocaleNumerico.h"

#include <QLocale>
#include <cmath>
#include <limits>

QString UmaLinha(QString texto)
{
    texto.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    texto.replace(u'\r', u' ');
    texto.replace(u'\n', u' ');
    return texto;
}

std::optional<float> LeNumeroFloat(const QString &texto)
{
    // Records are written with the writer's decimal separator and read on
    // machines with either one, so both count as the decimal separator.
    QString t = texto.trimmed();
    t.replace(u',', u'.');
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double valor = c.toDouble(t, &ok);
    if (!ok || !std::isfinite(valor) || std::fabs(valor) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(valor);
}

QString FormataCasas(float valor, int casas)
{
    // An invalid result (no coherent correction) is written empty, as
    // FormataValor does: "nan" or "inf" would mean nothing to a reader.
    if (!std::isfinite(valor))
        return QString();
    double x = static_cast<double>(valor);
    // No "-0,00": neither for -0 nor for a value that rounds to zero.
    if (std::abs(x) * std::pow(10.0, casas) < 0.5)
        x = 0.0;
    QString texto = QString::asprintf("%2.*f", casas, x);
    const QChar separador = SeparadorDecimal();
    if (separador != u'.')
        texto.replace(u'.', separador);
    return texto;
}
