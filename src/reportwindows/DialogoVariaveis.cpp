#include "reportwindows/DialogoVariaveis.h"

#include "common/Dialogos.h"
#include "reportengine/PreencheVariaveis.h"
#include "ui/NomeControle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kTitulo = QStringLiteral("Variáveis");
}

TDialogoVariaveis::TDialogoVariaveis(IDialogos &dialogos, QWidget *parent)
    : QDialog(parent), FDialogos(dialogos)
{
    NomeiaControle(this, QStringLiteral("dlgVariaveis"), kTitulo);
    setWindowTitle(kTitulo);
    auto *rotulo = new QLabel(QStringLiteral("&Variáveis do modelo:"));
    rotulo->setObjectName(QStringLiteral("lblVariaveis"));
    lstVariaveis = new QListWidget;
    NomeiaControle(lstVariaveis, QStringLiteral("lstVariaveis"),
                   QStringLiteral("Variáveis do modelo"));
    rotulo->setBuddy(lstVariaveis);

    auto *botoes = new QVBoxLayout;
    const auto botao = [&](const QString &nome, const QString &texto,
                           void (TDialogoVariaveis::*f)()) {
        auto *b = new QPushButton(texto);
        b->setObjectName(nome);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, f);
        botoes->addWidget(b);
    };
    botao(QStringLiteral("btnAdicionarVariavel"), QStringLiteral("&Adicionar..."),
          &TDialogoVariaveis::Adicionar);
    botao(QStringLiteral("btnAdicionarCategoria"), QStringLiteral("Nova &categoria..."),
          &TDialogoVariaveis::AdicionarCategoria);
    botao(QStringLiteral("btnRenomearVariavel"), QStringLiteral("&Renomear..."),
          &TDialogoVariaveis::Renomear);
    botao(QStringLiteral("btnExcluirVariavel"), QStringLiteral("&Excluir"),
          &TDialogoVariaveis::Excluir);
    botao(QStringLiteral("btnVariaveisBalanceamento"),
          QStringLiteral("Adicionar variáveis do &balanceamento"),
          &TDialogoVariaveis::AdicionarBalanceamento);
    botoes->addStretch(1);
    auto *fechar = new QPushButton(QStringLiteral("&Fechar"));
    fechar->setObjectName(QStringLiteral("btnFecharVariaveis"));
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    botoes->addWidget(fechar);

    auto *lista = new QVBoxLayout;
    lista->addWidget(rotulo);
    lista->addWidget(lstVariaveis, 1);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(lista, 1);
    layout->addLayout(botoes);
    resize(460, 420);
}

void TDialogoVariaveis::Mostra(const QList<TVariavelModelo> &variaveis)
{
    const int atual = lstVariaveis->currentRow();
    FVariaveis = variaveis;
    lstVariaveis->clear();
    for (const TVariavelModelo &v : variaveis) {
        auto *item =
            new QListWidgetItem(EhCategoria(v) ? v.Nome.mid(1) : QStringLiteral("    ") + v.Nome);
        if (EhCategoria(v)) {
            QFont negrito = item->font();
            negrito.setBold(true);
            item->setFont(negrito);
        }
        lstVariaveis->addItem(item);
    }
    lstVariaveis->setCurrentRow(std::min(atual, int(variaveis.size()) - 1));
}

int TDialogoVariaveis::Atual() const
{
    const int i = lstVariaveis->currentRow();
    return i >= 0 && i < FVariaveis.size() ? i : -1;
}

void TDialogoVariaveis::Aplica(const QString &descricao, const QList<TVariavelModelo> &variaveis,
                               int atual)
{
    if (FAltera)
        FAltera(descricao, variaveis);
    Mostra(variaveis);
    lstVariaveis->setCurrentRow(atual);
}

void TDialogoVariaveis::Adicionar()
{
    const auto nome =
        FDialogos.EntradaTexto(this, kTitulo, QStringLiteral("Nome da variável:"), QString());
    if (!nome || nome->trimmed().isEmpty())
        return;
    const QString limpo = nome->trimmed();
    QList<TVariavelModelo> variaveis = FVariaveis;
    // After the chosen entry's category, at its end.
    int posicao = int(variaveis.size());
    if (int i = Atual(); i >= 0) {
        posicao = i + 1;
        while (posicao < variaveis.size() && !EhCategoria(variaveis[posicao]))
            ++posicao;
    }
    variaveis.insert(posicao, {limpo, QStringLiteral("' '")});
    Aplica(QStringLiteral("Adicionar variável"), variaveis, posicao);
}

void TDialogoVariaveis::AdicionarCategoria()
{
    const auto nome =
        FDialogos.EntradaTexto(this, kTitulo, QStringLiteral("Nome da categoria:"), QString());
    if (!nome || nome->trimmed().isEmpty())
        return;
    QList<TVariavelModelo> variaveis = FVariaveis;
    variaveis.append({u' ' + nome->trimmed(), QString()});
    Aplica(QStringLiteral("Adicionar categoria"), variaveis, int(variaveis.size()) - 1);
}

void TDialogoVariaveis::Renomear()
{
    const int i = Atual();
    if (i < 0)
        return;
    const bool categoria = EhCategoria(FVariaveis[i]);
    const QString antigo = categoria ? FVariaveis[i].Nome.mid(1) : FVariaveis[i].Nome;
    const auto nome = FDialogos.EntradaTexto(this, kTitulo, QStringLiteral("Novo nome:"), antigo);
    if (!nome || nome->trimmed().isEmpty() || nome->trimmed() == antigo)
        return;
    QList<TVariavelModelo> variaveis = FVariaveis;
    variaveis[i].Nome = categoria ? u' ' + nome->trimmed() : nome->trimmed();
    Aplica(QStringLiteral("Renomear variável"), variaveis, i);
}

void TDialogoVariaveis::Excluir()
{
    const int i = Atual();
    if (i < 0)
        return;
    QList<TVariavelModelo> variaveis = FVariaveis;
    // A category goes with its variables.
    int fim = i + 1;
    if (EhCategoria(variaveis[i])) {
        while (fim < variaveis.size() && !EhCategoria(variaveis[fim]))
            ++fim;
    }
    variaveis.remove(i, fim - i);
    Aplica(QStringLiteral("Excluir variável"), variaveis, std::min(i, int(variaveis.size()) - 1));
}

void TDialogoVariaveis::AdicionarBalanceamento()
{
    TModeloRelatorio m;
    m.Variaveis = FVariaveis;
    if (AdicionaVariaveisBalanceamento(m) == 0) {
        FDialogos.Mensagem(this,
                           QStringLiteral("O modelo já tem todas as variáveis do balanceamento."),
                           QStringLiteral("Informação"), TIconeMensagem::Informacao);
        return;
    }
    Aplica(QStringLiteral("Adicionar variáveis do balanceamento"), m.Variaveis, Atual());
}
