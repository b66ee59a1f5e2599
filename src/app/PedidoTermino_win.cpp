#include "app/PedidoTermino.h"

// Windows ends a desktop program through its windows (the session's end
// messages, which Qt handles), not through signals: nothing to install.
void EncerraAoPedidoDoSistema(std::function<void()>)
{
}
