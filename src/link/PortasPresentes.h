#pragma once

#include "link/ListaPortas.h"

// The serial ports the system has now, numbered by their names
// (NumeroPortaPorNome: 0 when the name has no fixed number).
QList<TPortaInfo> PortasPresentes();
