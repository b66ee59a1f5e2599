#pragma once

#include "reportengine/ModeloRelatorio.h"

#include <QTreeWidget>

// The data tree: the template's variables under their categories. A name
// dragged onto the page becomes a text "[Nome]"; Enter or a double click
// puts it on the page too, for the keyboard.
class TArvoreDados : public QTreeWidget
{
    Q_OBJECT

public:
    explicit TArvoreDados(QWidget *parent = nullptr);

    void Mostra(const QList<TVariavelModelo> &variaveis);
    // The variable chosen, or empty.
    QString VariavelAtual() const;

signals:
    void InserirVariavel(const QString &nome);

protected:
    QMimeData *mimeData(const QList<QTreeWidgetItem *> &itens) const override;
    QStringList mimeTypes() const override;
    void keyPressEvent(QKeyEvent *evento) override;
};
