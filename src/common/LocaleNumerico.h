#pragma once

#include <QChar>

// The separators every shown or stored number uses. They come from the
// default QLocale, which is the system's unless a test sets another one.
QChar SeparadorDecimal();
QChar SeparadorMilhar();
