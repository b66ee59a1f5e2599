#pragma once

// The vectormeter's own button drawings (see IconeDesenhado.h).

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
