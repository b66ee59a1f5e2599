#pragma once

#include "reportengine/ModeloRelatorio.h"

#include <QList>
#include <QUndoCommand>
#include <functional>

// Where the designer stood: the page on show and the objects selected on it.
struct TVistaEdicao
{
    int Pagina = 0;
    QList<int> Selecao;
};

// One change of the template in the designer, kept as the template before
// and after it: undoing gives back exactly what was there (the same bytes
// when saved), whatever the change was — a drag, a font, a deleted page.
// Templates share their data until changed, so a step costs little.
class TComandoModelo : public QUndoCommand
{
public:
    using TAplica = std::function<void(const TModeloRelatorio &, const TVistaEdicao &)>;

    // `mescla`: changes with the same non-zero id on the same objects fold
    // into one step (consecutive drags of one object, typing into a field).
    TComandoModelo(const QString &texto, TModeloRelatorio antes, TVistaEdicao vistaAntes,
                   TModeloRelatorio depois, TVistaEdicao vistaDepois, TAplica aplica,
                   int mescla = 0);

    void undo() override;
    void redo() override;
    int id() const override { return FMescla ? FMescla : -1; }
    bool mergeWith(const QUndoCommand *outro) override;

private:
    TModeloRelatorio FAntes, FDepois;
    TVistaEdicao FVistaAntes, FVistaDepois;
    TAplica FAplica;
    int FMescla;
};

// The ids of the changes that merge.
enum TMesclaEdicao
{
    kMesclaNenhuma = 0,
    kMesclaArrasto = 1,
    kMesclaTeclado,
    kMesclaTexto,
    kMesclaGeometria,
};
