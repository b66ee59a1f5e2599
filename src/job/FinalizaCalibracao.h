#pragma once

#include "balance/Influencia.h"

#include <QString>
#include <QStringList>
#include <optional>

class TTrabalho;

// Proposes each plane's correction radius from its trial radius (until the
// operator picks another) and writes the permissible values (the Ideal
// pairs) of the calibration's criterion.
void AtualizaQualidade(TTrabalho &trabalho);

// What "Finalizar" decided.
enum class TFimCalibracao
{
    // No correction can be had: the planes in use lose their result, verdict
    // and uncertainty; the window stays open on its data.
    Recusada,
    // The trial runs changed nothing: an error, nothing published.
    SemEfeito,
    // The calibration holds: its correction, uncertainty and initial grade
    // are the job's; the window closes.
    Concluida,
};

// A message the finish shows (a warning or, for SemEfeito, an error).
struct TMensagemFim
{
    QString Titulo;
    QString Texto;
    bool Erro = false;
};

struct TFinalizacao
{
    TFimCalibracao Fim = TFimCalibracao::Concluida;
    // What the computation published per plane (the vectormeters show it).
    ResultadoCorrecao Resultado;
    // The advice on the trial runs, one line each (none on a refusal, whose
    // message says it all); shown without waiting.
    QStringList AvisosProva;
    std::optional<TMensagemFim> Mensagem;
};

// The finish of a calibration whose data are complete: the influence
// coefficients from the trial runs, the correction of the run without trial
// mass, its uncertainty and each plane's initial grade, all written into
// the job. The caller shows the outcome.
TFinalizacao FinalizaCalibracao(TTrabalho &trabalho);
