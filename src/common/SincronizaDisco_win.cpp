#include "common/SincronizaDisco.h"

#include <QFileDevice>
#include <io.h>

bool SincronizaNoDisco(QFileDevice &arquivo)
{
    // Qt gives a run-time descriptor over a file's own handle; _commit
    // flushes that handle (FlushFileBuffers).
    const int descritor = arquivo.handle();
    if (descritor < 0)
        return true; // not a plain file: nothing to wait for
    return ::_commit(descritor) == 0;
}
