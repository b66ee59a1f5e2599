#pragma once

#include "reportengine/ModeloRelatorio.h"

#include <QTreeWidget>

// The report tree: the template's pages and, under each, its objects in
// drawing order. It follows the designer's selection, and choosing objects
// in it selects them on the page.
class TArvoreRelatorio : public QTreeWidget
{
    Q_OBJECT

public:
    explicit TArvoreRelatorio(QWidget *parent = nullptr);

    void Mostra(const TModeloRelatorio &modelo);
    void MostraSelecao(int pagina, const QList<int> &objetos);

signals:
    void ObjetosEscolhidos(int pagina, const QList<int> &objetos);

private:
    void SelecaoMudou();
    bool FMostrando = false;
};
