#pragma once

#include <QList>
#include <QString>

// One entry of the report window's file lists: the name shown and the full
// path the entry stands for.
struct TReportFile
{
    QString Nome;     // file name with its extension
    QString FileName; // full path
};

// The files (not folders) of `pasta` whose names match `mascara` ("*.fr3",
// "*.BalDados"), without subfolders. Names are matched and sorted without
// regard to letter case, as Windows file systems list them, so the lists
// read the same on every system. A missing folder gives no entries.
QList<TReportFile> FileSearch(const QString &pasta, const QString &mascara);
