#include "app/PedidoTermino.h"

// Windows ends a desktop program by closing its windows (WM_CLOSE,
// WM_ENDSESSION), which already runs the main window's closing.
void EncerraAoPedidoDoSistema(std::function<void()>)
{
}
