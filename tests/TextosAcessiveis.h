#pragma once

#include <QAccessible>
#include <QStringList>

// What a screen reader can read below `raiz` (itself included): the name of
// every object on screen. The toolkit keeps hidden widgets in its tree,
// marked invisible; screen readers skip them and their children, and so
// does this.
inline QStringList TextosAcessiveis(QObject *raiz)
{
    QStringList textos;
    const auto visita = [&textos](const auto &self, QAccessibleInterface *i) -> void {
        if (!i || i->state().invisible)
            return;
        const QString nome = i->text(QAccessible::Name);
        if (!nome.isEmpty())
            textos.append(nome);
        for (int k = 0; k < i->childCount(); ++k)
            self(self, i->child(k));
    };
    visita(visita, QAccessible::queryAccessibleInterface(raiz));
    return textos;
}
