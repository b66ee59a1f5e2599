#pragma once

#include <QLabel>

// A one-line label that, when narrower than its text, paints it shortened
// in the middle ("/home/…/Arquivos de Balanceamento/Bomba-2026-12-14.BalDados")
// so both ends stay readable; its text, and so what a screen reader says
// and the tool tip, stays whole.
class TRotuloElidido : public QLabel
{
    Q_OBJECT

public:
    explicit TRotuloElidido(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *evento) override;
};
