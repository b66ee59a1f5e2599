#pragma once

#include <QLabel>
#include <QWidget>

// The labels a form layout makes for its rows get a control name too: "lbl"
// followed by their field's name ("lblspedtX"). They already speak their
// text and lend it to their field.
inline void NomeiaRotulos(QWidget *raiz)
{
    for (QLabel *rotulo : raiz->findChildren<QLabel *>()) {
        if (rotulo->objectName().isEmpty() && rotulo->buddy())
            rotulo->setObjectName(QStringLiteral("lbl") + rotulo->buddy()->objectName());
    }
}
