#include "common/SincronizaDisco.h"

#include <QFileDevice>
#include <cerrno>
#include <unistd.h>

bool SincronizaNoDisco(QFileDevice &arquivo)
{
    const int descritor = arquivo.handle();
    if (descritor < 0)
        return true; // not a plain file: nothing to wait for
    int r = 0;
    do {
        r = ::fsync(descritor);
    } while (r != 0 && errno == EINTR);
    // Some special files (pipes, terminals) cannot be synchronised at all.
    return r == 0 || errno == EINVAL || errno == EROFS;
}
