#pragma once

#include <QByteArray>
#include <QString>

// The 8-bit code page Windows uses for profile files in Western locales.
// It differs from Latin-1 at 0x80..0x9F (euro sign, curly quotes, ...), and
// Qt's Windows builds have no ICU to do the conversion for us.
QString DecodificaWindows1252(const QByteArray &bytes);

// Characters the code page lacks are written as '?', as Windows does.
QByteArray CodificaWindows1252(const QString &texto);
