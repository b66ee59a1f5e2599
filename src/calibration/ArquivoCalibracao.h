#pragma once

#include "calibration/RegistroCalibra.h"
#include "common/ArquivoAtomico.h"

#include <QString>
#include <QStringList>

class TIniFile;

// Calibration files ("*.CalBal"): Windows profile files in Windows-1252 with
// CRLF, read into and written from the plain calibration record.

inline constexpr auto kFiltroCalibracao = "Arquivo Calibração MV330 (*.CalBal)";
inline constexpr auto kExtensaoCalibracao = "CalBal";

// Every key in the file's order; a missing key gives its default. "RPMRef"
// is read with the machine's decimal separator. A value that is there but
// cannot be read (not a number, beyond the float range, outside what its
// field holds) gives the key's default too, and its key name is added to
// `invalidos`, in the file's order. The grade "IsoG" is left empty then, so
// that the data check asks for it rather than using a grade nobody chose.
TRegistroCalibra LeArquivoCalibracao(const TIniFile &ini, QStringList *invalidos = nullptr);
// A missing or unreadable file reads as a file with no keys.
TRegistroCalibra CarregaArquivoCalibracao(const QString &caminho);

// Whether a profile holds a calibration: at least one of its sections.
bool PareceCalibracao(const TIniFile &ini);

// Opening a calibration file for the window.
struct TAberturaCalibracao
{
    bool Aberta = false; // false: refused, and nothing of the file may be used
    QString Erro;        // why it was refused, for the operator (names the file)
    TRegistroCalibra Registro;
    QStringList Invalidos; // keys whose values could not be read (they got their defaults)
    // Keys of the trial runs every calibration file holds, missing here ("Massa
    // DivP2"): a file cut short, whose fields start empty.
    QStringList Ausentes;
};

// "A calibração está incompleta (faltam: ...)": what the window tells of
// missing keys; a long list names the first few.
QString MensagemCalibracaoIncompleta(const QStringList &ausentes);

// Refuses what is not a calibration: a missing, unreadable, oversized or
// binary file, or a text without any calibration section.
TAberturaCalibracao AbreArquivoCalibracao(const QString &caminho);

// Writes every key except "Relatorio"/"Nome", leaving the profile's other
// sections and keys as they were.
void GravaArquivoCalibracao(TIniFile &ini, const TRegistroCalibra &r);
// Into the file at `caminho`, keeping what else it holds; atomic: on failure
// the old file stays whole and `erro` says why. An existing file that cannot
// be read is not replaced.
bool SalvaArquivoCalibracao(const QString &caminho, const TRegistroCalibra &r,
                            QString *erro = nullptr, const TOpcoesGravacao &opcoes = {});

// The averaging selector's item for a file's "Medias": an index the selector
// does not have selects its first item, as the selector does when none is chosen.
int IndiceMediasDoArquivo(int indice);

// The "Obs" memo on one line: a backslash is written "\\", a line break "\n".
QString EscapaLinhas(const QString &texto);
QString DesescapaLinhas(const QString &texto);

// The program's arguments that name an existing file with the extension
// ".CalBal" in any letter case, in their order (index 0 included).
QStringList ArquivosCalibracaoDosArgumentos(const QStringList &argumentos);
