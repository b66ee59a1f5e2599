#include "controlslogic/IconesVectormeter.h"

#include "controlslogic/IconeDesenhado.h"

namespace {

QString NomeDe(TIconeVectormeter icone)
{
    switch (icone) {
    case TIconeVectormeter::InvertAngle:
        return QStringLiteral("inverte-angulo");
    case TIconeVectormeter::Arc:
        return QStringLiteral("arco");
    case TIconeVectormeter::MassDivider:
        return QStringLiteral("divisor-massa");
    case TIconeVectormeter::Raio:
        return QStringLiteral("raio");
    case TIconeVectormeter::PesoPadrao:
        return QStringLiteral("peso-padrao");
    }
    return QStringLiteral("arco");
}

} // namespace

QIcon IconeVectormeter(TIconeVectormeter icone)
{
    // The drawings live in a static library: their resources are brought
    // in by name before the first use.
    static const bool registrados = [] {
        Q_INIT_RESOURCE(desenhos);
        return true;
    }();
    Q_UNUSED(registrados);
    return IconeDesenhado(NomeDe(icone));
}
