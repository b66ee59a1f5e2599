#pragma once

#include "balance/FormataValor.h"
#include "balance/Geral.h"
#include "calibration/RegistroCalibra.h"
#include "link/LeituraVistas.h"

#include <QString>
#include <QStringList>
#include <optional>

// Small pure rules of the reading path, kept apart so each is tested alone.

// Where a speed lies against the reference band 0.9·R <= speed < 1.1·R,
// computed in extended precision. Exactly 1.1·R is neither inside nor above.
enum class FaixaRotacao
{
    Dentro,
    Abaixo,
    Acima,
    Limite, // exactly 1.1·R: refused, displays left as they were
};
FaixaRotacao ClassificaRotacao(float rotacao, float rpmRef);
// The status text of a speed verdict ("Rotação OK", ...); empty for Limite,
// which leaves the text as it was.
QString TextoFaixaRotacao(FaixaRotacao faixa);
// The calibration window's status for a speed text: with no reference
// speed yet (`rpmRef` 0) every speed is "above" it, which only puzzles an
// operator; it says instead where the reference comes from (the reading of
// `paginaReferencia`, "Sem Massa" or "Residual Inicial").
QString StatusCalibracao(const QString &texto, float rpmRef, TPaginaCalibra paginaReferencia,
                         TPaginaCalibra pagina);

// Speed compensation factor (RPMRef / speed)², extended precision. Nothing
// when the speed is 0: the reading cannot be compensated.
std::optional<long double> FatorCompensacao(float rpmRef, float rotacao);

// "Sem k0 (n)": no speed from the interface for four seconds.
QString TextoSemK0(int n);
// The status text in full, for the tool tip and a screen reader, where the
// interface's own short words need it ("Sem k0"); empty otherwise.
QString ExplicacaoStatus(const QString &status);

// "Media n/m".
QString TextoMedia(int contagem, int medias);
// The averaging display with no cycle running (at start, after a
// calibration finish): its caption, not a count that would seem stuck.
QString TextoMediaOciosa();

// The stabilisation display's texts; the main window sizes the display for
// the longest of them.
struct TTextosEstabilizacao
{
    static QString Estabilizando() { return QStringLiteral(" Estabilizando..."); }
    static QString Estavel() { return QStringLiteral(" Estabilização OK"); }
    static QString SemRotacao() { return QStringLiteral(" Sem rotação..."); }
    static QStringList Todos()
    {
        return {QStringLiteral(" O"), Estabilizando(), Estavel(), SemRotacao()};
    }
};
