#pragma once

#include <QString>

// Looks for the help viewer's top-level window by its caption. When found it
// is restored if minimised (left alone otherwise) and true is returned.
// Systems without a way to search other programs' windows return false.
bool RestauraJanelaAjuda(const QString &legenda);
