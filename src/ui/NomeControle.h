#pragma once

#include <QString>
#include <QWidget>

// Gives a control the system's control name. A screen reader is given
// `falado` only when it should hear something the control does not show (an
// icon-only button's hint); otherwise the toolkit speaks what the control
// shows (a label's text, a button's caption, a field's buddy label) and
// follows it when it changes. The control name is never spoken.
inline void NomeiaControle(QWidget *controle, const QString &nome, const QString &falado = {})
{
    controle->setObjectName(nome);
    if (!falado.isEmpty())
        controle->setAccessibleName(falado);
}

// A tool bar's own arrow for the buttons that do not fit has no name of its
// own: a screen reader is told what it does.
inline void NomeiaExtensaoDaBarra(QWidget *barra)
{
    if (auto *mais = barra->findChild<QWidget *>(QStringLiteral("qt_toolbar_ext_button"),
                                                 Qt::FindDirectChildrenOnly))
        mais->setAccessibleName(QStringLiteral("Mais botões"));
}
