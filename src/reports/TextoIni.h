#pragma once

#include <QString>
#include <optional>

// Small text rules shared by the record files of this folder.

// A text stored as one INI value (or key): a line break would end the line
// and let the rest pass for a key or a section, so each becomes a blank.
QString UmaLinha(QString texto);

// A number as typed or written in any locale: "12,5" and "12.5" both read
// 12.5. Blanks around it are allowed; group separators, text, infinities,
// NaN and values beyond the float range are not.
std::optional<float> LeNumeroFloat(const QString &texto);

// A number printed as printf's "%2.<casas>f" (no thousands separator) with
// the locale's decimal separator; -0 prints as 0.
QString FormataCasas(float valor, int casas);
