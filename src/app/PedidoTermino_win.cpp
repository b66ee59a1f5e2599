#include "app/PedidoTermino.h"

#include <QGuiApplication>
#include <QSessionManager>

// Windows ends a desktop program at log-off or shutdown through the session's
// end messages. Qt 6 turns the query into commitDataRequest and then lets
// the process be ended without closing a window, so the settings would be
// lost: `encerra` closes the main window there, as the operator would.
void EncerraAoPedidoDoSistema(std::function<void()> encerra)
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app)
        return; // no windows (the command-line export): nothing to save
    QObject::connect(app, &QGuiApplication::commitDataRequest, app,
                     [encerra = std::move(encerra)](QSessionManager &) { encerra(); });
}
