#pragma once

#include <functional>

// When the system or a terminal asks the program to end (on Linux: SIGTERM
// at shutdown or from `kill`, SIGINT from Ctrl+C, SIGHUP when the terminal
// closes), `encerra` runs on the event loop, so the program can end as a
// closed main window does: the settings written, the running-copy lock let
// go. Without this the process simply died and the session's settings (the
// port found, the options changed) were lost. On Windows the request is the
// end of the session (log-off, shutdown), which Qt reports through the
// session manager. Call once, after the application object exists.
void EncerraAoPedidoDoSistema(std::function<void()> encerra);
