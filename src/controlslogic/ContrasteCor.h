#pragma once

#include <QColor>

// Readable text on painted panels: contrast as screen-reading guidelines
// measure it (relative luminance, ratio 1 to 21).

// Relative luminance of a colour, 0 (black) to 1 (white).
double Luminancia(const QColor &cor);

// Contrast ratio of two luminances, 1 to 21.
double Contraste(double a, double b);

// Smallest contrast of `texto` against either end of a fill running from
// `fundoA` to `fundoB` (the same colour twice for a plain fill).
double ContrasteCom(const QColor &texto, const QColor &fundoA, const QColor &fundoB);

// Black or white, whichever reads better on the whole fill.
QColor ExtremoLegivel(const QColor &fundoA, const QColor &fundoB);

// `texto` itself when it reaches `minimo` against the fill; otherwise the
// same hue taken towards black or white (whichever can reach it) just far
// enough to; where neither can, the better of `texto` and that end. A verdict's red or green on a
// mid-grey panel keeps its meaning and becomes readable, also to an operator who cannot tell red
// from green.
QColor CorLegivel(const QColor &texto, const QColor &fundoA, const QColor &fundoB,
                  double minimo = 4.5);
