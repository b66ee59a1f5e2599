#include "common/SincronizaDisco.h"

#include <QFileDevice>
#include <io.h>

bool SincronizaNoDisco(QFileDevice &arquivo)
{
    const int descritor = arquivo.handle();
    // Files Qt opened by name have no C run-time descriptor on Windows; their
    // buffers are flushed to the disk by the save file itself.
    if (descritor < 0)
        return true;
    return ::_commit(descritor) == 0;
}
