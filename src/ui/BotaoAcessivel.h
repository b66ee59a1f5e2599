#pragma once

#include <QPushButton>
#include <QToolButton>

// Buttons that stay down, as a screen reader reaches them. The toolkit's
// accessibility "toggle" only flips such a button's state, so handlers that
// answer the operator's click would never run; for these classes toggling or
// pressing through the accessibility bus clicks the button, exactly as the
// mouse does. Each is made checkable by its constructor.

// A tool button that stays down ("Calibração", the vectormeter's buttons).
class TBotaoAlternavel : public QToolButton
{
    Q_OBJECT

public:
    explicit TBotaoAlternavel(QWidget *pai = nullptr);
};

// A push button that stays down (the calibration's read button).
class TBotaoPressaoAlternavel : public QPushButton
{
    Q_OBJECT

public:
    explicit TBotaoPressaoAlternavel(QWidget *pai = nullptr);
};
