/*
 * MarcaComoJanela sets the Marca property on a widget, and a factory installed on its first call
 * answers each marked widget with a Window-role accessible interface.
 */
#include "ui/JanelaAcessivel.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

constexpr char Marca[] = "mvJanelaAcessivel";

QAccessibleInterface *FabricaJanela(const QString &, QObject *objeto)
{
    if (!objeto || !objeto->isWidgetType() || !objeto->property(Marca).toBool())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(objeto), QAccessible::Window);
}

} // namespace

void MarcaComoJanela(QWidget *janela)
{
    // The static's initialiser installs the factory exactly once.
    static const bool instalada = [] {
        QAccessible::installFactory(FabricaJanela);
        return true;
    }();
    (void)instalada;
    janela->setProperty(Marca, true);
}
