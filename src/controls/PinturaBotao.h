#pragma once

#include <QObject>

class QToolButton;

// The look of the vectormeter's icon buttons: a rounded panel with a soft
// gradient, blue-edged under the mouse, blue and sunken while down, bare
// when the button is flat and idle; a ring while it has the keyboard focus.
// Painted directly rather than through a style sheet: a style sheet per
// button cost a noticeable part of the program's start.
class TPinturaBotao : public QObject
{
    Q_OBJECT

public:
    explicit TPinturaBotao(QObject *dono) : QObject(dono) {}

    // `botao` is painted this way from now on.
    void Aplica(QToolButton *botao);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
};
