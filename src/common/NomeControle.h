#pragma once

#include <QString>
#include <QWidget>

// Gives a control the system's control name and a name a screen reader can
// speak: its caption or label when it has one, otherwise its control name.
inline void NomeiaControle(QWidget *controle, const QString &nome, const QString &falado = {})
{
    controle->setObjectName(nome);
    controle->setAccessibleName(falado.isEmpty() ? nome : falado);
}
