/*
 * Shows a template's variables as a tree and lets the user put one on the page by drag, Enter or
 * double click. Mostra rebuilds the tree from a flat list in which each category entry starts a
 * group for the variables after it. Only named variables store their name in the kPapelNome role.
 * The drag, key and double-click paths read that role, so categories and unnamed rows carry
 * nothing to insert.
 */
#include "reportwindows/ArvoreDados.h"

#include "reportwindows/VistaDesenho.h"

#include <QFont>
#include <QKeyEvent>
#include <QMimeData>

namespace {
// Item data role holding the variable's name. It is left unset on categories and unnamed rows.
constexpr int kPapelNome = Qt::UserRole;
}

TArvoreDados::TArvoreDados(QWidget *parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        const QString nome = item->data(0, kPapelNome).toString();
        if (item->parent() || !item->data(0, kPapelNome).isNull())
            emit InserirVariavel(nome);
    });
}

void TArvoreDados::Mostra(const QList<TVariavelModelo> &variaveis)
{
    clear();
    QTreeWidgetItem *categoria = nullptr;
    for (const TVariavelModelo &v : variaveis) {
        if (EhCategoria(v)) {
            // The category's title is its name without the first character. Variables before any
            // category go at the top level.
            categoria = new QTreeWidgetItem(this, {v.Nome.mid(1)});
            // Categories are enabled only: not selectable or draggable, so they never become a
            // drag or a current variable to insert.
            categoria->setFlags(Qt::ItemIsEnabled);
            categoria->setExpanded(true);
            continue;
        }
        // A field left unnamed in the wizard is a variable without a name: a
        // blank row would look like a gap in the tree.
        const QString rotulo = v.Nome.isEmpty() ? QStringLiteral("(sem nome)") : v.Nome;
        auto *item = categoria ? new QTreeWidgetItem(categoria, {rotulo})
                               : new QTreeWidgetItem(this, {rotulo});
        if (v.Nome.isEmpty()) {
            // Nothing to print: "[]" names no variable.
            QFont fonte = item->font(0);
            fonte.setItalic(true);
            item->setFont(0, fonte);
            item->setForeground(0, palette().brush(QPalette::Disabled, QPalette::Text));
            // An unnamed row gets no name data and can't be selected or dragged, so mimeData and
            // Enter ignore it.
            item->setFlags(Qt::ItemIsEnabled);
            continue;
        }
        item->setData(0, kPapelNome, v.Nome);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
    }
    expandAll();
}

QString TArvoreDados::VariavelAtual() const
{
    const QTreeWidgetItem *item = currentItem();
    return item ? item->data(0, kPapelNome).toString() : QString();
}

QStringList TArvoreDados::mimeTypes() const
{
    return {kTipoMimeVariavel};
}

QMimeData *TArvoreDados::mimeData(const QList<QTreeWidgetItem *> &itens) const
{
    // Returning null for a row without a name means no drag starts from it.
    if (itens.isEmpty() || itens.first()->data(0, kPapelNome).isNull())
        return nullptr;
    auto *dados = new QMimeData;
    const QString nome = itens.first()->data(0, kPapelNome).toString();
    // The custom type carries the bare name in UTF-8. The plain text "[nome]" serves targets that
    // only accept text.
    dados->setData(kTipoMimeVariavel, nome.toUtf8());
    dados->setText(u'[' + nome + u']');
    return dados;
}

void TArvoreDados::keyPressEvent(QKeyEvent *evento)
{
    // Enter on a named row inserts it. Any other key, or Enter elsewhere, goes to the tree's
    // normal navigation.
    if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) && currentItem() &&
        !currentItem()->data(0, kPapelNome).isNull()) {
        emit InserirVariavel(VariavelAtual());
        return;
    }
    QTreeWidget::keyPressEvent(evento);
}
