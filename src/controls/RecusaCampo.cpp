/*
 * Shows and clears a field's refusal reason: as a tooltip under the field, only while it has the
 * focus, and as its accessible description.
 */
#include "controls/RecusaCampo.h"

#include <QLineEdit>
#include <QToolTip>

void MostraRecusa(QLineEdit &campo, const QString &motivo)
{
    if (campo.hasFocus())
        QToolTip::showText(campo.mapToGlobal(QPoint(0, campo.height())), motivo, &campo, {}, 3000);
    campo.setAccessibleDescription(motivo);
}

void EsqueceRecusa(QLineEdit &campo)
{
    if (campo.hasFocus() && QToolTip::isVisible())
        QToolTip::hideText();
    if (!campo.accessibleDescription().isEmpty())
        campo.setAccessibleDescription(QString());
}
