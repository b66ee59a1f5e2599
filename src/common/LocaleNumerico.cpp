/*
 * Takes the first character of the default locale's separators; an empty one falls back to '.' or
 * ','.
 */
#include "common/LocaleNumerico.h"

#include <QLocale>

QChar SeparadorDecimal()
{
    const QString s = QLocale().decimalPoint();
    return s.isEmpty() ? QChar(u'.') : s.front();
}

QChar SeparadorMilhar()
{
    const QString s = QLocale().groupSeparator();
    return s.isEmpty() ? QChar(u',') : s.front();
}
