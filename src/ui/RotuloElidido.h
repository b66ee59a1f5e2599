#pragma once

#include <QLabel>

// A one-line label that, when narrower than its text, paints it shortened
// in the middle ("/home/…/Arquivos de Balanceamento/Bomba-2026-12-14.BalDados")
// so both ends stay readable; its text, and so what a screen reader says,
// stays whole, and a label with no hint of its own shows it whole as hint.
class TRotuloElidido : public QLabel
{
    Q_OBJECT

public:
    explicit TRotuloElidido(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    // Whether the text is painted shortened (the label is too narrow for it).
    bool Encurtado() const;

protected:
    void paintEvent(QPaintEvent *evento) override;
    bool event(QEvent *evento) override;
};
