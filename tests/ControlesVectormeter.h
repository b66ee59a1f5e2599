/*
 * Finds each of a vectormeter's nineteen sub-controls by name in the constructor, so merely
 * building one checks every name and type and stops the test on the first mismatch. Controles
 * wraps that construction for use in one expression, as in Controles(Vm(1)).PanelResultado; each
 * call searches the children again instead of keeping an earlier result.
 */
#pragma once

#include "ControleNomeado.h"
#include "controls/NumIO.h"
#include "controls/PainelEstilo.h"

#include <QLabel>
#include <QSlider>
#include <QToolButton>

// A vectormeter's sub-controls, found by their control names as an operator
// or a screen reader finds them, for tests that press, type or read them.
// The host reaches none of them: it sees the vectormeter's state and signals.
struct TControlesVectormeter
{
    // Takes any QWidget, so a TVectormeter is searched through its base; the pointers found are
    // not owned and live only as long as that widget.
    explicit TControlesVectormeter(const QWidget &vm)
        : InvertAngle(Controle<QToolButton>(vm, QStringLiteral("InvertAngle"))),
          Arc(Controle<QToolButton>(vm, QStringLiteral("Arc"))),
          MassDivider(Controle<QToolButton>(vm, QStringLiteral("MassDivider"))),
          ButtonRight(Controle<QToolButton>(vm, QStringLiteral("ButtonRight"))),
          ButtonDown(Controle<QToolButton>(vm, QStringLiteral("ButtonDown"))),
          PanelResidual(Controle<TPainelEstilo>(vm, QStringLiteral("PanelResidual"))),
          PanelResultado(Controle<TPainelEstilo>(vm, QStringLiteral("PanelResultado"))),
          PanelDivisor(Controle<TPainelEstilo>(vm, QStringLiteral("PanelDivisor"))),
          PanelPlano(Controle<TPainelEstilo>(vm, QStringLiteral("PanelPlano"))),
          PanelVelocidade(Controle<TPainelEstilo>(vm, QStringLiteral("PanelVelocidade"))),
          PanelInfo1(Controle<TPainelEstilo>(vm, QStringLiteral("PanelInfo1"))),
          PanelInfo2(Controle<TPainelEstilo>(vm, QStringLiteral("PanelInfo2"))),
          LabelScale(Controle<QLabel>(vm, QStringLiteral("LabelScale"))),
          TrackScale(Controle<QSlider>(vm, QStringLiteral("TrackScale"))),
          EditAmplitude(Controle<TNumIO>(vm, QStringLiteral("EditAmplitude"))),
          EditFase(Controle<TNumIO>(vm, QStringLiteral("EditFase"))),
          LblAmplitude(Controle<QLabel>(vm, QStringLiteral("LblAmplitude"))),
          LblFase(Controle<QLabel>(vm, QStringLiteral("LblFase"))),
          LblDivisorVazio(Controle<QLabel>(vm, QStringLiteral("LblDivisorVazio")))
    {
    }

    QToolButton *InvertAngle;
    QToolButton *Arc;
    QToolButton *MassDivider;
    QToolButton *ButtonRight;
    QToolButton *ButtonDown;
    // The panels are TPainelEstilo, read through Caption() as BancadaVista's Resultado and Divisor
    // helpers do.
    TPainelEstilo *PanelResidual;
    TPainelEstilo *PanelResultado;
    TPainelEstilo *PanelDivisor;
    TPainelEstilo *PanelPlano;
    TPainelEstilo *PanelVelocidade;
    TPainelEstilo *PanelInfo1;
    TPainelEstilo *PanelInfo2;
    QLabel *LabelScale;
    QSlider *TrackScale;
    TNumIO *EditAmplitude;
    TNumIO *EditFase;
    QLabel *LblAmplitude;
    QLabel *LblFase;
    QLabel *LblDivisorVazio;
};

inline TControlesVectormeter Controles(const QWidget &vm)
{
    // Returned by value: the struct holds only pointers, so the copy is cheap.
    return TControlesVectormeter(vm);
}
