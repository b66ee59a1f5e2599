#pragma once

// The vectormeter's own button drawings, rendered from vector art at the
// size and pixel density asked, so they stay sharp on any screen.

#include <QIcon>

enum class TIconeVectormeter
{
    InvertAngle,
    Arc,
    MassDivider,
    Raio,
    PesoPadrao
};

QIcon IconeVectormeter(TIconeVectormeter icone);
