#pragma once

#include <QLocale>
#include <QString>
#include <array>

// The two decimal separators every number test runs under.
inline const std::array<QLocale, 2> kLocales = {QLocale(QLocale::Portuguese, QLocale::Brazil),
                                                QLocale(QLocale::English, QLocale::UnitedStates)};

// `texto` with each '#' replaced by the default locale's decimal separator.
inline QString ComSeparador(QString texto)
{
    return texto.replace(u'#', QLocale().decimalPoint());
}
