#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

// Entries added to a PDF's document information dictionary by an
// incremental update: the file is left as written and a new version of the
// dictionary, an xref section for it and a trailer pointing back to the old
// one are appended, as the PDF format allows any writer to do.
//
// Qt's PDF writer (6.4) sets the title and creator but not the author or
// subject. Our own few lines do it rather than a PDF library: the input is
// always Qt's own classic xref-table output, and the program on Windows
// needs no further DLL.
//
// Nothing when the PDF's trailer or information dictionary cannot be found.
std::optional<QByteArray> AcrescentaInfoPdf(const QByteArray &pdf,
                                            const QList<QPair<QByteArray, QString>> &entradas);

// A text as a PDF string: UTF-16BE with byte-order mark, in hex.
QByteArray TextoPdf(const QString &texto);
