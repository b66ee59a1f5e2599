#pragma once

#include <QIcon>
#include <QString>

// A drawing of the program's resources (":/icones/<nome>.svg") as an icon
// that stays sharp at every size and pixel density. Where the platform's Qt
// renders no vector art, the build rasterises each drawing at a set of
// sizes (":/icones/<nome>-<lado>.png") and the icon picks among those.
QIcon IconeDesenhado(const QString &nome);
