#pragma once

#include <QStringView>

// Reads the value of an interface line ("1480", "12,5"): digits and at most
// one system decimal separator, nothing else. Returns false, leaving valor
// as it was, for anything else (empty, two marks, a sign, a number too large
// for a 32-bit float), so a bad line keeps the field at its previous value.
bool LeValorCampo(QStringView texto, float &valor);
