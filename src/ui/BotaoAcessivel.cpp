/*
 * Each constructor installs, at most once per process, an accessibility factory that answers for
 * the two stay-down button classes with a checkbox-role wrapper; the wrapper reports checked and
 * pressed from the button itself, names it by its caption, and turns a toggle or press request
 * into a real click.
 */
#include "ui/BotaoAcessivel.h"

#include <QAccessibleWidget>

namespace {

class TBotaoAlternavelAcessivel : public QAccessibleWidget
{
public:
    explicit TBotaoAlternavelAcessivel(QAbstractButton *botao)
        : QAccessibleWidget(botao, QAccessible::CheckBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // A button with no accessible name set is named by its caption without mnemonic
        // ampersands, so "&Ler" is read as "Ler"; an empty caption falls back to the base name.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            QString legenda = Botao()->text();
            legenda.remove(u'&');
            if (!legenda.isEmpty())
                return legenda;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Botao()->isChecked();
        s.pressed = Botao()->isDown();
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList nomes = QAccessibleWidget::actionNames();
        // A disabled button offers no toggle, and doAction below ignores both toggle and press on
        // it.
        if (Botao()->isEnabled())
            nomes.prepend(toggleAction());
        return nomes;
    }

    void doAction(const QString &acao) override
    {
        if (acao != toggleAction() && acao != pressAction()) {
            QAccessibleWidget::doAction(acao);
            return;
        }
        if (Botao()->isEnabled())
            Botao()->click();
    }

private:
    QAbstractButton *Botao() const { return static_cast<QAbstractButton *>(widget()); }
};

QAccessibleInterface *FabricaBotaoAlternavel(const QString &classe, QObject *objeto)
{
    // Any other class name gets nullptr, which leaves that object to the toolkit's other factories
    // or its default interface.
    if (classe == QLatin1String("TBotaoAlternavel") ||
        classe == QLatin1String("TBotaoPressaoAlternavel"))
        return new TBotaoAlternavelAcessivel(static_cast<QAbstractButton *>(objeto));
    return nullptr;
}

// Once, before the first such button can be asked for its interface.
void InstalaFabrica()
{
    // A function-local static is initialised exactly once, even with several threads, so the
    // factory is never installed twice.
    static const bool instalada = [] {
        QAccessible::installFactory(FabricaBotaoAlternavel);
        return true;
    }();
    (void)instalada;
}

} // namespace

TBotaoAlternavel::TBotaoAlternavel(QWidget *pai) : QToolButton(pai)
{
    InstalaFabrica();
    setCheckable(true);
}

TBotaoPressaoAlternavel::TBotaoPressaoAlternavel(QWidget *pai) : QPushButton(pai)
{
    InstalaFabrica();
    setCheckable(true);
}
