#pragma once

#include <QColor>

// Colours as the settings file keeps them: a Windows colour value 0x00BBGGRR,
// or a system colour (high byte 0xFF, low byte the system colour's index),
// which follows the desktop's palette.
QColor CorDoWindows(int valor);
int CorParaWindows(const QColor &cor);
bool CorDeSistema(int valor);
