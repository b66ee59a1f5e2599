/*
 * Lists a template's variables and edits them as whole-template changes: each edit copies FModelo,
 * changes the copy, hands it with a description to FAltera and shows it again. Categories are
 * entries stored with one character before the name (a space when added here), shown bold without
 * it; the variables after a heading up to the next one belong to it and are indented. Renaming and
 * deleting a variable ask through IDialogos before they affect texts that print its name.
 */
#include "reportwindows/DialogoVariaveis.h"

#include "common/Dialogos.h"
#include "reportengine/EdicaoDesenho.h"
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
    // setAutoDefault(false) keeps these buttons from becoming the dialog's default, so Enter does
    // not start an edit.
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
    // Fechar only accepts: every edit already went out through FAltera when it was made.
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

void TDialogoVariaveis::Mostra(const TModeloRelatorio &modelo)
{
    // Kept whole, texts included: a rename rewrites them from this copy.
    const bool lista = modelo.Variaveis != FModelo.Variaveis || lstVariaveis->count() == 0;
    // The list is rebuilt only when the variables differ or it is still empty, so a change
    // elsewhere in the template keeps the selected row.
    FModelo = modelo;
    if (lista)
        MostraLista();
}

void TDialogoVariaveis::MostraLista()
{
    const QList<TVariavelModelo> &variaveis = FModelo.Variaveis;
    // The selected row survives the rebuild, clamped to the last entry; -1 stays -1, and an empty
    // list gives -1.
    const int atual = lstVariaveis->currentRow();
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
    return i >= 0 && i < FModelo.Variaveis.size() ? i : -1;
}

// FAltera, when set, receives the change; Mostra then refreshes from the new template, and the row
// given here replaces whatever row MostraLista kept.
void TDialogoVariaveis::Aplica(const QString &descricao, const TModeloRelatorio &novo, int atual)
{
    if (FAltera)
        FAltera(descricao, novo);
    Mostra(novo);
    lstVariaveis->setCurrentRow(atual);
}

void TDialogoVariaveis::Adicionar()
{
    const auto nome =
        FDialogos.EntradaTexto(this, kTitulo, QStringLiteral("Nome da variável:"), QString());
    if (!nome || nome->trimmed().isEmpty())
        return;
    const QString limpo = nome->trimmed();
    TModeloRelatorio novo = FModelo;
    QList<TVariavelModelo> &variaveis = novo.Variaveis;
    // After the chosen entry's category, at its end.
    int posicao = int(variaveis.size());
    if (int i = Atual(); i >= 0) {
        posicao = i + 1;
        while (posicao < variaveis.size() && !EhCategoria(variaveis[posicao]))
            ++posicao;
    }
    variaveis.insert(posicao, {limpo, QStringLiteral("' '")});
    Aplica(QStringLiteral("Adicionar variável"), novo, posicao);
}

void TDialogoVariaveis::AdicionarCategoria()
{
    const auto nome =
        FDialogos.EntradaTexto(this, kTitulo, QStringLiteral("Nome da categoria:"), QString());
    if (!nome || nome->trimmed().isEmpty())
        return;
    TModeloRelatorio novo = FModelo;
    // A new category always goes to the end, stored with a leading space, and becomes the selected
    // row.
    novo.Variaveis.append({u' ' + nome->trimmed(), QString()});
    Aplica(QStringLiteral("Adicionar categoria"), novo, int(novo.Variaveis.size()) - 1);
}

void TDialogoVariaveis::Renomear()
{
    const int i = Atual();
    if (i < 0)
        return;
    const bool categoria = EhCategoria(FModelo.Variaveis[i]);
    // The prompt shows a category without its first character, and the unchanged-name check
    // compares that form; the space is put back before storing.
    const QString antigo = categoria ? FModelo.Variaveis[i].Nome.mid(1) : FModelo.Variaveis[i].Nome;
    const auto nome = FDialogos.EntradaTexto(this, kTitulo, QStringLiteral("Novo nome:"), antigo);
    if (!nome || nome->trimmed().isEmpty() || nome->trimmed() == antigo)
        return;
    const QString limpo = nome->trimmed();
    TModeloRelatorio novo = FModelo;
    novo.Variaveis[i].Nome = categoria ? u' ' + limpo : limpo;
    // Texts that print the old name would print nothing: offer to follow
    // the rename, in the same undo step. (Another entry of the old name
    // still feeds them; then they are left alone.)
    if (!categoria && !novo.Variavel(antigo) && TextosQueUsam(FModelo, antigo) > 0 &&
        FDialogos.Mensagem(this, QStringLiteral("Atualizar os textos que usam [%1]?").arg(antigo),
                           QStringLiteral("Confirmação"), TIconeMensagem::Pergunta,
                           TBotoesMensagem::SimNao) == TRespostaMensagem::Sim)
        RenomeiaNosTextos(novo, antigo, limpo);
    // The new name and any rewritten texts travel in one Aplica, so one undo reverts both.
    Aplica(QStringLiteral("Renomear variável"), novo, i);
}

void TDialogoVariaveis::Excluir()
{
    const int i = Atual();
    if (i < 0)
        return;
    TModeloRelatorio novo = FModelo;
    QList<TVariavelModelo> &variaveis = novo.Variaveis;
    // A category goes with its variables.
    int fim = i + 1;
    // Example: deleting Cat A in [Cat A, x, y, Cat B] stops fim at 3 and removes three entries; a
    // plain variable gives fim = i + 1.
    if (EhCategoria(variaveis[i])) {
        while (fim < variaveis.size() && !EhCategoria(variaveis[fim]))
            ++fim;
    }
    // The removed entries are copied first so ConfirmaExclusao can see which names went away; on
    // refusal novo is dropped and FModelo stays untouched.
    const QList<TVariavelModelo> excluidas = variaveis.mid(i, fim - i);
    variaveis.remove(i, fim - i);
    if (!ConfirmaExclusao(excluidas, novo))
        return;
    // Selects the entry now at i, or the new last one when the tail was deleted; -1 once the list
    // is empty.
    Aplica(QStringLiteral("Excluir variável"), novo, std::min(i, int(variaveis.size()) - 1));
}

bool TDialogoVariaveis::ConfirmaExclusao(const QList<TVariavelModelo> &excluidas,
                                         const TModeloRelatorio &depois)
{
    // Categories and names still defined by another entry after the deletion are not reported, and
    // each bracketed name is listed once.
    QStringList usadas;
    for (const TVariavelModelo &v : excluidas) {
        if (!EhCategoria(v) && !depois.Variavel(v.Nome) && !usadas.contains(u'[' + v.Nome + u']') &&
            TextosQueUsam(depois, v.Nome) > 0)
            usadas.append(u'[' + v.Nome + u']');
    }
    if (usadas.isEmpty())
        return true;
    // The wording differs for one variable and for several.
    const QString texto =
        usadas.size() == 1
            ? QStringLiteral("Há textos no modelo que usam %1; sem a variável eles ficarão "
                             "vazios.\rExcluir assim mesmo?")
            : QStringLiteral("Há textos no modelo que usam %1; sem essas variáveis eles "
                             "ficarão vazios.\rExcluir assim mesmo?");
    return FDialogos.Mensagem(this, texto.arg(usadas.join(QStringLiteral(", "))),
                              QStringLiteral("Atenção"), TIconeMensagem::Atencao,
                              TBotoesMensagem::SimNao) == TRespostaMensagem::Sim;
}

void TDialogoVariaveis::AdicionarBalanceamento()
{
    TModeloRelatorio m = FModelo;
    // The call changes the copy m; a result of zero shows an information message and records no
    // change.
    if (AdicionaVariaveisBalanceamento(m) == 0) {
        FDialogos.Mensagem(this,
                           QStringLiteral("O modelo já tem todas as variáveis do balanceamento."),
                           QStringLiteral("Informação"), TIconeMensagem::Informacao);
        return;
    }
    // The row selected before stays selected.
    Aplica(QStringLiteral("Adicionar variáveis do balanceamento"), m, Atual());
}
