#pragma once

#include <QIcon>
#include <QString>

// A drawing of the program's resources as an icon. The drawings are kept as
// SVG files; the build rasterises each at a set of sizes, the usual pixel
// densities included (":/icones/<nome>-<lado>.png"), and the icon picks among
// those. Rendering SVG at run time cost a noticeable part of the start.
QIcon IconeDesenhado(const QString &nome);
