// Must not compile: a logic library (balancing) reaching for a widget.
#include "balance/Geral.h"

#include <QWidget>

int ProvaWidget()
{
    return QWidget().isVisible() ? 1 : 0;
}
