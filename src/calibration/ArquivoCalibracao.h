#pragma once

#include "calibration/RegistroCalibra.h"

#include <QString>
#include <QStringList>

class TIniFile;

// Calibration files ("*.CalBal"): Windows profile files in Windows-1252 with
// CRLF, read into and written from the plain calibration record.

inline constexpr auto kFiltroCalibracao = "Arquivo Calibração MV330 (*.CalBal)";
inline constexpr auto kExtensaoCalibracao = "CalBal";

// Every key in the file's order; a missing key gives its default. "RPMRef"
// is read with the machine's decimal separator; an unreadable text gives an
// empty RPMRef.
TRegistroCalibra LeArquivoCalibracao(const TIniFile &ini);
// A missing or unreadable file reads as a file with no keys.
TRegistroCalibra CarregaArquivoCalibracao(const QString &caminho);

// Writes every key except "Relatorio"/"Nome", leaving the profile's other
// sections and keys as they were.
void GravaArquivoCalibracao(TIniFile &ini, const TRegistroCalibra &r);
// Into the file at `caminho`, keeping what else it holds; atomic: on failure
// the old file stays whole and `erro` says why.
bool SalvaArquivoCalibracao(const QString &caminho, const TRegistroCalibra &r, QString *erro = nullptr);

// The averaging selector's item for a file's "Medias": an index the selector
// does not have selects its first item, as the selector does when none is chosen.
int IndiceMediasDoArquivo(int indice);

// The "Obs" memo on one line: a backslash is written "\\", a line break "\n".
QString EscapaLinhas(const QString &texto);
QString DesescapaLinhas(const QString &texto);

// The program's arguments that name an existing file with the extension
// ".CalBal" in any letter case, in their order (index 0 included).
QStringList ArquivosCalibracaoDosArgumentos(const QStringList &argumentos);
