/*
 * Mirrors a report template as a tree of pages with their objects, and links that tree's selection
 * to the designer's selection. Each item stores its page index and its object index, which is -1
 * for a page row. MostraSelecao applies the designer's selection with signals blocked so it is not
 * echoed back. SelecaoMudou reports a user's choice, limited to one page, through
 * ObjetosEscolhidos.
 */
#include "reportwindows/ArvoreRelatorio.h"

#include "reportengine/EdicaoDesenho.h"

#include <QHeaderView>
#include <QSignalBlocker>

namespace {
constexpr int kPapelPagina = Qt::UserRole;
constexpr int kPapelObjeto = Qt::UserRole + 1;
} // namespace

TArvoreRelatorio::TArvoreRelatorio(QWidget *parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &TArvoreRelatorio::SelecaoMudou);
}

void TArvoreRelatorio::Mostra(const TModeloRelatorio &modelo)
{
    // Blocking signals keeps the clear and rebuild from emitting selection changes back to the
    // designer.
    const QSignalBlocker bloqueio(this);
    clear();
    int numero = 0;
    for (int p = 0; p < modelo.Paginas.size(); ++p) {
        const TPaginaModelo &pagina = modelo.Paginas[p];
        auto *raiz = new QTreeWidgetItem(this);
        raiz->setData(0, kPapelPagina, p);
        raiz->setData(0, kPapelObjeto, -1);
        // A data page is listed without children and doesn't take a page number. So pages [Dados,
        // normal, normal] read "Página de dados", "Página 1", "Página 2".
        if (pagina.Tipo == TTipoPagina::Dados) {
            raiz->setText(0, QStringLiteral("Página de dados"));
            continue;
        }
        raiz->setText(0, QStringLiteral("Página %1").arg(++numero));
        for (int i = 0; i < pagina.Objetos.size(); ++i) {
            const TObjetoRelatorio &o = pagina.Objetos[i];
            auto *item = new QTreeWidgetItem(raiz);
            item->setText(0, QStringLiteral("%1 (%2)").arg(o.Nome, NomeTipo(o.Tipo)));
            item->setData(0, kPapelPagina, p);
            item->setData(0, kPapelObjeto, i);
        }
        raiz->setExpanded(true);
    }
}

void TArvoreRelatorio::MostraSelecao(int pagina, const QList<int> &objetos)
{
    const QSignalBlocker bloqueio(this);
    clearSelection();
    for (int p = 0; p < topLevelItemCount(); ++p) {
        QTreeWidgetItem *raiz = topLevelItem(p);
        if (raiz->data(0, kPapelPagina).toInt() != pagina)
            continue;
        for (int i : objetos) {
            // An object index outside the page's children is skipped instead of failing.
            if (i >= 0 && i < raiz->childCount()) {
                raiz->child(i)->setSelected(true);
                scrollToItem(raiz->child(i));
            }
        }
    }
}

void TArvoreRelatorio::SelecaoMudou()
{
    int pagina = -1;
    QList<int> objetos;
    for (QTreeWidgetItem *item : selectedItems()) {
        // The first selected item fixes the page, and items on other pages are dropped. A page row
        // (object -1) sets the page but adds no object, so selecting it alone emits that page with
        // an empty list.
        const int p = item->data(0, kPapelPagina).toInt();
        const int o = item->data(0, kPapelObjeto).toInt();
        if (pagina < 0)
            pagina = p;
        if (p == pagina && o >= 0)
            objetos.append(o);
    }
    if (pagina >= 0) {
        // Sorted so receivers get indices in ascending order, however the items were picked.
        std::sort(objetos.begin(), objetos.end());
        emit ObjetosEscolhidos(pagina, objetos);
    }
}
