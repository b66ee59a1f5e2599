#include "app/PedidoTermino.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler may only write to a descriptor: the event loop reads the other
// end (the self-pipe pattern).
int gPar[2] = {-1, -1};

void AoSinal(int)
{
    // The interrupted code may be about to read errno.
    const int errnoAntes = errno;
    const char byte = 1;
    const ssize_t escrito = ::write(gPar[0], &byte, 1);
    (void)escrito; // full: a request is already waiting
    errno = errnoAntes;
}

} // namespace

void EncerraAoPedidoDoSistema(std::function<void()> encerra)
{
    if (gPar[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gPar) != 0)
        return;
    for (int fd : gPar)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    auto *aviso = new QSocketNotifier(gPar[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(aviso, &QSocketNotifier::activated, aviso, [encerra = std::move(encerra)] {
        char lidos[64];
        while (::read(gPar[1], lidos, sizeof lidos) > 0) {
        }
        encerra();
    });
    struct sigaction acao = {};
    acao.sa_handler = AoSinal;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESTART;
    for (int sinal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sinal, &acao, nullptr);
}
