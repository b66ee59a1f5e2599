#include "LinhasInterface.h"

#include <cmath>

namespace {

// Formatted without the locale: the interface always sends a point.
QByteArray Numero(double valor, int decimais)
{
    return QByteArray::number(valor, 'f', decimais);
}

// 359.96 would print as "360.0": rounded first, then wrapped.
double Fase(double graus)
{
    return NormalizaGraus(std::round(graus * 10.0) / 10.0);
}

} // namespace

QByteArray LinhaRotacao(char letra, double rpm, const QByteArray &fimLinha)
{
    return letra + Numero(std::round(std::max(rpm, 0.0)), 0) + fimLinha;
}

QByteArray LinhasLeitura(const TLeituraRotor &l, double rpm, const QByteArray &fimLinha)
{
    QByteArray s;
    s += 'A' + Numero(l.Amp1, 2) + fimLinha;
    s += 'B' + Numero(Fase(l.Fase1), 1) + fimLinha;
    s += 'C' + Numero(l.Amp2, 2) + fimLinha;
    s += 'D' + Numero(Fase(l.Fase2), 1) + fimLinha;
    s += LinhaRotacao('E', rpm, fimLinha);
    return s;
}
