#pragma once

#include "common/ArquivoAtomico.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class IDialogos;
class QWidget;

// The additional-data file (".Dados"): the texts of the report window's
// additional fields, each under the field's caption, and the path of the
// part's picture. Fields are matched by caption, so one file serves every
// template whose fields have the same names.

// Open and save dialogs of additional-data files.
inline const QString kFiltroDadosAdicionais = QStringLiteral("Arquivo de Dados MV380 (*.Dados)");
inline const QString kExtensaoDadosAdicionais = QStringLiteral(".Dados");

struct TCampoAdicional
{
    QString Nome;  // the field's caption: its variable name in the template
    QString Texto; // what the operator typed
};

struct TDadosAdicionais
{
    QList<TCampoAdicional> Campos; // in the window's order
    QString ImagemPeca;            // full path of the part's picture, or empty
};

// Writes every field under its caption in "Dados Adicionais" and the picture
// path as "ImagemPeca" in "Dados". Keys of an existing file that are not
// written (fields of other templates) stay. Atomic: on failure the old file
// is unchanged, the result is false and `erro` says why; an existing file
// that cannot be read is not replaced.
bool SalvaDadosAdicionais(const QString &caminho, const TDadosAdicionais &dados,
                          QString *erro = nullptr, const TOpcoesGravacao &opcoes = {});

// The texts for the fields named `nomes`, in that order, and the picture
// path. A caption missing from the file, like a file that does not exist or
// cannot be read, gives an empty text; for a file that exists but was
// refused (unreadable, oversized, binary) `recusa` says why.
TDadosAdicionais LeDadosAdicionais(const QString &caminho, const QStringList &nomes,
                                   QString *recusa = nullptr);

// The texts `campos` hold for the fields named `nomes`, in that order, as a
// file would give them: matched by caption without regard to case, the first
// of a repeated caption, empty for a caption not among them. Keeps what was typed when the
// template's fields change under the window.
QStringList TextosDosCampos(const QList<TCampoAdicional> &campos, const QStringList &nomes);

// "Salvar dados adicionais" of the report window: asks for the file, starting
// in `pasta` (".Dados" added when typed without it), and saves. Returns
// whether the file was written; a failed write is told to the operator.
bool EscolheESalvaDadosAdicionais(IDialogos &dialogos, QWidget *dono, const QString &pasta,
                                  const TDadosAdicionais &dados,
                                  const TOpcoesGravacao &opcoes = {});

// "Abrir dados adicionais" of the report window: asks for the file and reads
// the texts for the fields `nomes` and the picture path. Nothing when the
// operator cancels, and nothing (after a message) when the file exists but
// cannot be read. The report is not rebuilt here.
std::optional<TDadosAdicionais> EscolheEAbreDadosAdicionais(IDialogos &dialogos, QWidget *dono,
                                                            const QString &pasta,
                                                            const QStringList &nomes);
