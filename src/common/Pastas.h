#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The user's local application-data folder, or an empty string when the
// system cannot tell it.
QString GetSpecialFolderPath();

// "<local application data>/Veltrano/MV330/". None of these functions
// creates a folder: whoever writes there first makes it (the program entry).
QString PastaConfiguracao();

// The settings file "MV330.ini" in PastaConfiguracao().
QString CaminhoConfiguracao();

// Folder whose "COM<n>" links name extra serial ports (virtual pairs, the
// interface simulator) on systems without COM port names.
QString PastaPortas();

// The user's Documents folder, or an empty string when there is none.
QString PastaDocumentos();

class QDateTime;

// Where work the system's own ending would lose is kept without asking:
// `grava` writes "<pasta>/<inicio> <yyyy-MM-dd HH-mm-ss>.<extensao>" (a new
// name each second, so nothing earlier is replaced) into the first of
// `pastas` that takes it, made when missing: the folder of the file being
// worked on may be one the user cannot write (a calibration opened from the
// program's folder). Returns the path written, or empty when none took it.
QString GuardaNoFim(const QStringList &pastas, const QString &inicio, const QDateTime &agora,
                    const QString &extensao, const std::function<bool(const QString &)> &grava);
