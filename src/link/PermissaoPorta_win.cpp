#include "link/PermissaoPorta.h"

// Windows refuses a COM port only because another program holds it.
bool PortaSemPermissao(const QString &)
{
    return false;
}
