#pragma once

#include <QSize>

class QWidget;

// A window about to be shown for the first time is made to fit the screen
// it will appear on (its frame included, as far as it can be known before
// showing), and is centred there when it had to shrink. A window already
// small enough keeps its size and place.
void CabeNaTela(QWidget &janela);

// A window about to be shown for the first time at no place of its own:
// made to fit its screen and centred there, frame included, so the window
// manager cannot put part of it off the screen.
void CentraNaTela(QWidget &janela);

// Room for the window manager's title bar and borders while the real frame
// is not known yet (before the first show).
QSize MolduraEstimada();
