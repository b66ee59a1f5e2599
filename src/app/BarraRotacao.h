#pragma once

#include "link/LeituraVistas.h"

#include <QWidget>

// The tool bar's speed bar: a track over a speed range with a thumb that
// points left (below the reference band), up (inside it) or right (above).
// A display only: the operator cannot move it.
class TBarraRotacao : public QWidget
{
    Q_OBJECT

public:
    explicit TBarraRotacao(QWidget *parent = nullptr);

    void DefineFaixa(int minimo, int maximo);
    void DefinePosicao(int posicao);
    void DefinePonta(FormaPonta ponta);

    int Minimo() const { return FMinimo; }
    int Maximo() const { return FMaximo; }
    int Posicao() const { return FPosicao; }
    FormaPonta Ponta() const { return FPonta; }

    QSize sizeHint() const override { return {180, 18}; }

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
    int FMinimo = 0;
    int FMaximo = 20000;
    int FPosicao = 0;
    FormaPonta FPonta = FormaPonta::Centro;
};
