#pragma once

// The input serial port of this platform: Qt's serial port where the
// platform's Qt has it, the Windows communications API on Windows.
#ifdef Q_OS_WIN
#include "link/PortaSerialWin.h"
using TPortaSerialSistema = TPortaSerialWin;
#else
#include "link/PortaSerialQt.h"
using TPortaSerialSistema = TPortaSerialQt;
#endif
