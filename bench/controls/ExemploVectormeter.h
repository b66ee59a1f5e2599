#pragma once

// A vectormeter dressed as the main window shows it: a split correction,
// a ghost, a target disc and the panel texts.

#include "controls/Vectormeter.h"

#include <algorithm>
#include <cmath>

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
    vm.MostraInfo(QStringLiteral("Plano 1"));
    vm.MostraResidual(QStringLiteral("Limite: 1.00g\rAtual: 2.50g"), QColor(255, 0, 0));
    const QColor texto = vm.palette().color(QPalette::WindowText);
    vm.MostraResultado(
        QStringLiteral("Adicionar 2.50g\ra %1 graus\r no raio 100.00 mm").arg(vm.Phase()), texto);
    vm.MostraDivisor(QStringLiteral("%1g a %2 graus\r%3g a %4 graus")
                         .arg(TextoMarca(vm.Mass1()), QString::number(vm.Angle1()),
                              TextoMarca(vm.Mass2()), QString::number(vm.Angle2())),
                     texto);
    vm.MostraBarraEscala(false);
}

// An average's readings around the example's mark (2.5 at 22.5 degrees):
// a steady spread with a slow drift, reproducible.
inline TLeiturasMedia LeiturasExemplo(int quantas)
{
    TLeiturasMedia l;
    for (int i = 0; i < quantas; ++i) {
        const float ruido = static_cast<float>(std::sin(i * 12.9898) * 0.5);
        const float deriva = static_cast<float>(i) / static_cast<float>(std::max(quantas, 1));
        l.Junta({2.5f + 0.25f * ruido - 0.1f + 0.2f * deriva,
                 22.5f + 6.0f * static_cast<float>(std::cos(i * 78.233))});
    }
    return l;
}
