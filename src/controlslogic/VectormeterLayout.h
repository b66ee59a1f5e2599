#pragma once

// Places the buttons, panels and edits of the vectormeter for a size, as a
// pure function of the current places: the widget applies only what changed.

#include <QRect>
#include <QSize>
#include <optional>

struct EntradaLayout
{
    QSize tamanho;
    bool resultadoVisivel = true;
    bool showVelocidade = false;
    QSize botao{48, 48};
    // Current places; kept where the layout has no rule for them.
    QRect residual, resultado, divisor, plano, info1, info2, velocidade;
};

struct LayoutVectormeter
{
    QRect invertAngle, arc, massDivider, right, down;
    QRect residual, resultado, divisor, plano, info1, info2, velocidade;
    // Edits inside PanelInfo2; each label sits right above its edit.
    QRect editAmplitude, editFase;
    std::optional<bool> divisorVisivel; // hidden while the result panel is
    // Point sizes; unset where the layout keeps the current font.
    std::optional<int> fonteResidual, fonteResultado, fontePlano;
};

LayoutVectormeter CalculaLayout(const EntradaLayout &e);
