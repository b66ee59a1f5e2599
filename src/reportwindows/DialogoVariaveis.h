#pragma once

#include "reportengine/ModeloRelatorio.h"

#include <QDialog>
#include <functional>

class IDialogos;
class QListWidget;
class QPushButton;

// "Variáveis": the template's variable list, by category. Add, rename and
// delete a variable or a category, and add the balancing variables the
// report window fills. Renaming a variable the texts print offers to
// rewrite their "[Nome]"; deleting one they print asks first. Each change
// is handed to the designer at once as a whole template (one undo step);
// the dialog does not wait on the operator (shown with open()).
class TDialogoVariaveis : public QDialog
{
    Q_OBJECT

public:
    using TAltera = std::function<void(const QString &descricao, const TModeloRelatorio &)>;

    TDialogoVariaveis(IDialogos &dialogos, QWidget *parent = nullptr);

    void DefineAltera(TAltera altera) { FAltera = std::move(altera); }
    // The template as the designer holds it now; the list follows its variables.
    void Mostra(const TModeloRelatorio &modelo);

    void Adicionar();
    void AdicionarCategoria();
    void Renomear();
    void Excluir();
    void AdicionarBalanceamento();

private:
    int Atual() const;
    void MostraLista();
    void Aplica(const QString &descricao, const TModeloRelatorio &novo, int atual);
    bool ConfirmaExclusao(const QList<TVariavelModelo> &excluidas, const TModeloRelatorio &depois);

    IDialogos &FDialogos;
    TAltera FAltera;
    TModeloRelatorio FModelo;
    QListWidget *lstVariaveis = nullptr;
};
