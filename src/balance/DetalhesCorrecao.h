#pragma once

#include <QString>
#include <QStringList>
#include <array>

// What the result shows beside the correction itself, as shown, for the
// balancing record and the report: the static and couple parts of a
// two-plane correction and the holes of a removal by drilling ([0] plane 1).
// Empty texts: nothing was shown.
struct TDetalhesCorrecao
{
    QString Estatico;
    QString Binario;
    std::array<QStringList, 2> Furacao;

    bool Vazio() const
    {
        return Estatico.isEmpty() && Binario.isEmpty() && Furacao[0].isEmpty() &&
               Furacao[1].isEmpty();
    }
    bool operator==(const TDetalhesCorrecao &) const = default;
};
