/*
 * Applies a stored template and view, before or after, through the callback for undo and redo, and
 * folds a following command into this one by taking over its after state.
 */
#include "reportwindows/ComandosDesenho.h"

TComandoModelo::TComandoModelo(const QString &texto, TModeloRelatorio antes,
                               TVistaEdicao vistaAntes, TModeloRelatorio depois,
                               TVistaEdicao vistaDepois, TAplica aplica, int mescla)
    : QUndoCommand(texto), FAntes(std::move(antes)), FDepois(std::move(depois)),
      FVistaAntes(std::move(vistaAntes)), FVistaDepois(std::move(vistaDepois)),
      FAplica(std::move(aplica)), FMescla(mescla)
{
}

void TComandoModelo::undo()
{
    FAplica(FAntes, FVistaAntes);
}

void TComandoModelo::redo()
{
    FAplica(FDepois, FVistaDepois);
}

bool TComandoModelo::mergeWith(const QUndoCommand *outro)
{
    const auto *c = static_cast<const TComandoModelo *>(outro);
    // Only a change of the same objects on the same page continues this one.
    if (c->FVistaAntes.Pagina != FVistaDepois.Pagina ||
        c->FVistaAntes.Selecao != FVistaDepois.Selecao)
        return false;
    // FAntes is kept, so undoing the merged step goes back to the state before the first change.
    FDepois = c->FDepois;
    FVistaDepois = c->FVistaDepois;
    return true;
}
