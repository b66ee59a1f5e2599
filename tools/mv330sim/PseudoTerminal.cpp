/*
 * Abre builds the pair in a fixed order (master, slave in raw mode, folder, then the COMn link)
 * and calls Fecha on any failure. Fecha undoes link, slave and master, touching only what is set,
 * so it works after a partial Abre and on repeated calls.
 */
#include "PseudoTerminal.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>
#include <utility>

bool TPseudoTerminal::Abre(const QString &pasta, int porta, QString *erro)
{
    FMestre = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    // ptsname and the slave are usable only after grantpt and unlockpt succeed, so a failure of
    // any of the three stops here with errno's text.
    if (FMestre < 0 || ::grantpt(FMestre) != 0 || ::unlockpt(FMestre) != 0) {
        *erro = QStringLiteral("posix_openpt: ") + QString::fromLocal8Bit(std::strerror(errno));
        Fecha();
        return false;
    }
    FEscravo = QString::fromLocal8Bit(::ptsname(FMestre));
    // Raw from the start: no echo of our own lines back to us, no line editing.
    FDescritorEscravo = ::open(FEscravo.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    // A slave that fails to open is not treated as an error: only raw mode is skipped and the link
    // is still made.
    if (FDescritorEscravo >= 0) {
        termios t{};
        if (::tcgetattr(FDescritorEscravo, &t) == 0) {
            ::cfmakeraw(&t);
            ::tcsetattr(FDescritorEscravo, TCSANOW, &t);
        }
    }
    if (!QDir().mkpath(pasta)) {
        *erro = QStringLiteral("não foi possível criar a pasta ") + pasta;
        Fecha();
        return false;
    }
    const QString link =
        QDir(pasta).absoluteFilePath(QStringLiteral("COM") + QString::number(porta));
    QFile::remove(link);
    if (!QFile::link(FEscravo, link)) {
        *erro = QStringLiteral("não foi possível criar o link ") + link;
        Fecha();
        return false;
    }
    FLink = link;
    return true;
}

void TPseudoTerminal::Fecha()
{
    if (!FLink.isEmpty()) {
        QFile::remove(FLink);
        FLink.clear();
    }
    // std::exchange stores -1 before closing, so a second Fecha closes nothing.
    if (FDescritorEscravo >= 0)
        ::close(std::exchange(FDescritorEscravo, -1));
    if (FMestre >= 0)
        ::close(std::exchange(FMestre, -1));
}
