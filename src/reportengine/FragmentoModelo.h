#pragma once

#include "reportengine/ModeloRelatorio.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Objects cut or copied in the designer travel through the clipboard as a
// template fragment: a template of one page written by the template file's
// own code, so two designer windows (or two copies of the program) paste
// each other's objects with every field, pictures included.

inline const QString kTipoMimeFragmento =
    QStringLiteral("application/x-balanceador-fragmento-modelo");
// Clipboard content larger than this is not a fragment this program wrote
// for a page (a page's pictures are bounded far below it).
inline constexpr qint64 kTamanhoMaximoFragmento = 16 * 1024 * 1024;

QByteArray GravaFragmento(const QList<TObjetoRelatorio> &objetos);

struct TLeituraFragmento
{
    QList<TObjetoRelatorio> Objetos;
    QString Erro; // for the operator; empty when read
};
TLeituraFragmento LeFragmento(const QByteArray &bytes);

// The objects of a fragment as they go onto `destino` of `modelo`: each with
// a name no object has yet, moved by `deslocamento` when the same object
// (kind and rectangle) is already there, so a paste never hides what it
// copies.
QList<TObjetoRelatorio> PreparaColagem(QList<TObjetoRelatorio> objetos,
                                       const TModeloRelatorio &modelo, const TPaginaModelo &destino,
                                       double deslocamento);
