#pragma once

#include "RotorModelo.h"

#include <QByteArray>

// The lines as the interface sends them: a code letter, the value with a
// point as decimal mark and no thousands separator, a carriage return.
QByteArray LinhasLeitura(const TLeituraRotor &leitura, double rpm, const QByteArray &fimLinha);
QByteArray LinhaRotacao(char letra, double rpm, const QByteArray &fimLinha);
