#include "ui/SelecionaAoFocar.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace {

class TFiltroFoco : public QObject
{
public:
    explicit TFiltroFoco(QLineEdit &campo) : QObject(&campo), FCampo(&campo) {}

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        Q_UNUSED(objeto);
        if (evento->type() != QEvent::FocusIn)
            return false;
        switch (static_cast<QFocusEvent *>(evento)->reason()) {
        case Qt::MouseFocusReason:
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
        case Qt::OtherFocusReason:
            // After the click has placed the caret, or it would undo this.
            QTimer::singleShot(0, this, [campo = FCampo] {
                const QWidget *foco = QApplication::focusWidget();
                if (campo && foco && (foco == campo || foco->isAncestorOf(campo)) &&
                    !campo->isReadOnly())
                    campo->selectAll();
            });
            break;
        default:
            break;
        }
        return false;
    }

private:
    QPointer<QLineEdit> FCampo;
};

} // namespace

void SelecionaAoFocar(QLineEdit &campo)
{
    auto *filtro = new TFiltroFoco(campo);
    campo.installEventFilter(filtro);
    // An editable box takes the focus itself and passes it to its field
    // directly, past the field's filters.
    if (auto *caixa = qobject_cast<QComboBox *>(campo.parentWidget()))
        caixa->installEventFilter(filtro);
}
