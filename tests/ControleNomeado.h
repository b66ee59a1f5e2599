#pragma once

#include <QByteArray>
#include <QLabel>
#include <QObject>
#include <QString>
#include <QWidget>
#include <QtGlobal>

// A window's control found as an operator or a screen reader finds it: by
// its control name. A name that is missing or of another kind stops the test
// at once, naming it, instead of failing later on a null pointer.
template <typename T = QWidget> T *Controle(const QObject &janela, const QString &nome)
{
    T *controle = janela.findChild<T *>(nome);
    if (!controle)
        qFatal("controle \"%s\" não encontrado em \"%s\"", qPrintable(nome),
               qPrintable(janela.objectName()));
    return controle;
}

// What a named label (a display or a status pane) shows.
inline QString Texto(const QObject &janela, const QString &nome)
{
    return Controle<QLabel>(janela, nome)->text();
}
