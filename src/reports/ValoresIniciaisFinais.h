#pragma once

#include "balance/Geral.h"
#include "balance/Influencia.h"
#include "reports/ArquivoDados.h"

#include <QDate>
#include <QString>

class IDialogos;
class QWidget;

// The two snapshots of a balancing job: "Valor Inicial" copies the
// correction shown now into the initial entries of the main window's four
// result records; "Valor final" writes the balancing record with the
// correction as the last reading left it.

inline const QString kPerguntaValorInicial = QStringLiteral("Definir este valor como inicial?");
inline const QString kTituloConfirmacao = QStringLiteral("Confirmação");

// Both planes in two-plane mode; in one-plane mode only the bearing's plane
// (`mancal` 1 or 2).
bool PlanoEmUso(ModoPlanos modo, int mancal, int plano);
// The same for a record read back ("UmPlano", "PlanoUsado").
bool PlanoEmUso(const TRelatorio &relatorio, int plano);

// Inicial := Final in the four records for each plane in use. Ideal, Final
// and the planes not in use are left alone.
void DefineValorInicial(TValores &gramas, TValores &fase, TValores &gmm, TValores &isog,
                        ModoPlanos modo, int mancal);

// "Valor Inicial": asks "Definir este valor como inicial?" (Yes/No) and,
// on Yes, runs DefineValorInicial. Returns whether the values were taken.
bool ValorInicial(IDialogos &dialogos, QWidget *dono, TValores &gramas, TValores &fase,
                  TValores &gmm, TValores &isog, ModoPlanos modo, int mancal);

enum class TDesfechoValorFinal
{
    Gravado,   // the record was written: rescan the report window's folder
    Cancelado, // the operator cancelled: nothing written
    Falhou     // the write failed (the operator was told); the old file is whole
};

struct TResultadoValorFinal
{
    TDesfechoValorFinal Desfecho = TDesfechoValorFinal::Cancelado;
    QString Caminho; // the file written or tried; empty when cancelled
};

// The record's file name the save dialog proposes, without the extension:
// "<part>-<yyyy-MM-dd>", the part made safe as a file name on every system
// ("Registro" when there is none).
QString NomeRegistroProposto(const QString &peca, const QDate &data);

// "Valor final": asks for the file (starting in `pasta`, normally the report
// window's data folder, with the name NomeRegistroProposto gives for the
// part and the day of "Valor final", numbered when taken; ".BalDados" added
// when typed without it) and writes the record; a failed write is told to
// the operator.
TResultadoValorFinal ValorFinal(IDialogos &dialogos, QWidget *dono, const QString &pasta,
                                const TDadosBalanceamento &dados, TCasasResultado casas,
                                const TOpcoesGravacao &opcoes = {});
