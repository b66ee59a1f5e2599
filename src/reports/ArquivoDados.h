#pragma once

#include "common/ArquivoAtomico.h"
#include "reports/Relatorio.h"

#include <QString>
#include <QStringList>

class TIniFile;

// The balancing record (".BalDados"): written by the main window's
// "Valor final", read by the report window.

// Save dialog of balancing records: filter, default extension, initial name.
inline const QString kFiltroDadosBalanceamento =
    QStringLiteral("Arquivo de Dados MV380 (*.BalDados)");
inline const QString kExtensaoDadosBalanceamento = QStringLiteral(".BalDados");
inline const QString kNomeInicialDadosBalanceamento = QStringLiteral("*.BalDados");
// File-list mask of the report window's data folder.
inline const QString kMascaraDadosBalanceamento = QStringLiteral("*.BalDados");

// Everything a record holds, gathered from the job when it is written: the
// results as the main window shows them (both planes are always written),
// the rotor data as typed, and what the certificate needs.
struct TDadosBalanceamento : TResultadosTrabalho
{
    // Texts of the calibration window's fields, stored exactly as typed.
    QString PesoRotor;   // NumIOPesoRotor, kg
    QString ClasseISOG;  // ComboBoxISO, as shown or typed
    QString RPMTrabalho; // NumIORPMTrabalho
    QString Raio1;       // NumIORaioM1, mm
    QString Raio2;       // NumIORaioM2, mm

    float RPMBalanceamento = 0.0f; // RPMRef
    float ResidualRotorKg = 0.0f;  // TISO1940::ResidualRotorGmmKg
    float ResidualporPlano = 0.0f; // TISO1940::ResidualPlanoPorPlanoGmm, key "ResidualPlano"

    bool UmPlano = false;    // "Um Plano" chosen
    bool Mancal1 = false;    // RadioButtonMancal1 checked ("PlanoUsado" in one-plane jobs)
    bool Miligramas = false; // CheckBoxmg checked
    // Who, what, when, vibration before and after, trial runs.
    TCertificado Certificado;
};

// Text of one result value: "%2.4f" with the locale's decimal separator, or
// FormataValor.
QString FormataResultado(float valor, TCasasResultado casas);

// Writes the record's keys into `ini` in the file order of a new record.
// Keys already there are overwritten in place; other keys stay.
void GravaDadosBalanceamento(TIniFile &ini, const TDadosBalanceamento &dados,
                             TCasasResultado casas);

// Writes the record to `caminho`, keeping the keys of an existing file that
// the record does not own. Atomic: on failure the old file is unchanged,
// the result is false and `erro` says why. An existing file that cannot be
// read is not replaced.
bool SalvaDadosBalanceamento(const QString &caminho, const TDadosBalanceamento &dados,
                             TCasasResultado casas, QString *erro = nullptr,
                             const TOpcoesGravacao &opcoes = {});

// Reads the numbers of a record into `relatorio`, which first goes back to
// its defaults (0, "Miligramas" false): nothing of the record read before
// stays. Either decimal separator is accepted, whatever the locale. A number
// that is missing, or an empty rotor datum, stays 0; an empty result value
// (sections "Gramas", "Fase", "gmm", "ISOG": how a correction with no valid
// result is written) reads as NaN, never as 0. One that is there but not a
// number, or beyond the float range, stays 0 and its key is returned
// ("PesoRotor", "Gramas Final1", ...), in the order read.
QStringList LeDadosBalanceamento(const TIniFile &ini, TRelatorio &relatorio);

// The result keys of the planes in use of a record read back with no valid
// result ("Gramas Final2", ...), in file order: what a report prints as "—".
QStringList ValoresSemResultado(const TRelatorio &relatorio);

// Whether a profile holds a balancing record: at least one of its own keys.
bool PareceRegistro(const TIniFile &ini);

// Reads the record file `caminho` into `relatorio` (a record without a
// report number is numbered by its file name). When the file cannot be
// opened, or is not a record (binary, oversized, no record section), nothing
// is read, the result is false and `erro` holds the message for the
// operator. `invalidos` gets the keys whose values could not be read
// (MensagemValoresInvalidos turns them into the message).
bool CarregaDados(const QString &caminho, TRelatorio &relatorio, QString *erro = nullptr,
                  QStringList *invalidos = nullptr);

// The name chosen in a save dialog with `extensao` (".BalDados") appended
// when it has no extension, as a dialog with a default extension does.
// An empty name (cancelled dialog) stays empty.
QString ComExtensaoPadrao(const QString &caminho, const QString &extensao);
