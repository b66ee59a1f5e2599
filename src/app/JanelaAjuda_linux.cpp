#include "app/JanelaAjuda.h"

// Other programs' windows are out of reach here; the viewer itself decides
// whether a second open raises its existing window.
bool RestauraJanelaAjuda(const QString &)
{
    return false;
}
