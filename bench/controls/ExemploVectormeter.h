#pragma once

// A vectormeter dressed as the main window shows it: a split correction,
// a ghost, a target disc and the panel texts.

#include "controls/Vectormeter.h"

inline void PreparaExemplo(TVectormeter &vm)
{
    vm.SetLineColor(QColor(128, 128, 128));
    vm.SetLineWidth(2);
    vm.SetTargetValue(1.0f);
    vm.SetGhost(true);
    vm.SetGhostPhase(300.0f);
    vm.SetGhostAmplitude(3.4f);
    vm.SetGhostScale(5.0f);
    vm.SetMassDivider(true);
    vm.SetPhase(22.5f);
    vm.SetAmplitude(2.5f);
    vm.PanelInfo1()->SetCaption(QStringLiteral("Plano 1"));
    vm.PanelResidual()->SetCaption(QStringLiteral("Limite: 1.00g\rAtual: 2.50g"));
    vm.PanelResidual()->SetFontColor(QColor(255, 0, 0));
    vm.PanelResultado()->SetCaption(
        QStringLiteral("Adicionar 2.50g\ra %1 graus\r no raio 100.00 mm").arg(vm.Phase()));
    vm.PanelDivisor()->SetCaption(QStringLiteral("%1g a %2 graus\r%3g a %4 graus")
                                      .arg(TextoMarca(vm.FMass1), QString::number(vm.FAngle1),
                                           TextoMarca(vm.FMass2), QString::number(vm.FAngle2)));
    vm.PanelPlano()->hide();
}
