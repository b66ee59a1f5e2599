#pragma once

#include "reportengine/ModeloRelatorio.h"

#include <QDialog>
#include <functional>

class IDialogos;
class QListWidget;
class QPushButton;

// "Variáveis": the template's variable list, by category. Add, rename and
// delete a variable or a category, and add the balancing variables the
// report window fills. Each change is handed to the designer at once (one
// undo step); the dialog does not wait on the operator (shown with open()).
class TDialogoVariaveis : public QDialog
{
    Q_OBJECT

public:
    using TAltera = std::function<void(const QString &descricao, const QList<TVariavelModelo> &)>;

    TDialogoVariaveis(IDialogos &dialogos, QWidget *parent = nullptr);

    void DefineAltera(TAltera altera) { FAltera = std::move(altera); }
    void Mostra(const QList<TVariavelModelo> &variaveis);

    void Adicionar();
    void AdicionarCategoria();
    void Renomear();
    void Excluir();
    void AdicionarBalanceamento();

private:
    int Atual() const;
    void Aplica(const QString &descricao, const QList<TVariavelModelo> &variaveis, int atual);

    IDialogos &FDialogos;
    TAltera FAltera;
    QList<TVariavelModelo> FVariaveis;
    QListWidget *lstVariaveis = nullptr;
};
