#include "PontaSaida.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <cerrno>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr qsizetype MaximoLinha = 4096;

// Control characters and bytes above 127 shown as \xNN, so a log line is one line.
QString Visivel(const QByteArray &bytes)
{
    QString texto;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 32 && b < 127)
            texto += QLatin1Char(c);
        else
            texto += QStringLiteral("\\x%1").arg(b, 2, 16, QLatin1Char('0'));
    }
    return texto;
}

} // namespace

TPontaSaida::TPontaSaida(QString pasta, int porta, FuncaoMostra mostra, QObject *parent)
    : QObject(parent), FPasta(std::move(pasta)), FPorta(porta), FMostra(std::move(mostra))
{
}

TPontaSaida::~TPontaSaida()
{
    Termina();
}

bool TPontaSaida::Inicia(QString *erro)
{
    FMestre = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (FMestre < 0 || ::grantpt(FMestre) != 0 || ::unlockpt(FMestre) != 0) {
        *erro = QStringLiteral("posix_openpt: ") + QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    const QString escravo = QString::fromLocal8Bit(::ptsname(FMestre));
    FEscravo = ::open(escravo.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    if (FEscravo >= 0) {
        termios t{};
        if (::tcgetattr(FEscravo, &t) == 0) {
            ::cfmakeraw(&t);
            ::tcsetattr(FEscravo, TCSANOW, &t);
        }
    }
    FLink = QDir(FPasta).absoluteFilePath(QStringLiteral("COM") + QString::number(FPorta));
    QFile::remove(FLink);
    if (!QDir().mkpath(FPasta) || !QFile::link(escravo, FLink)) {
        *erro = QStringLiteral("não foi possível criar o link ") + FLink;
        FLink.clear();
        return false;
    }
    FAviso = std::make_unique<QSocketNotifier>(FMestre, QSocketNotifier::Read);
    connect(FAviso.get(), &QSocketNotifier::activated, this, &TPontaSaida::LeMestre);
    FMostra(QStringLiteral("saida pronta COM%1 -> %2 (%3)").arg(FPorta).arg(escravo, FLink));
    return true;
}

void TPontaSaida::Termina()
{
    FAviso.reset();
    if (!FLink.isEmpty()) {
        QFile::remove(FLink);
        FLink.clear();
    }
    if (FEscravo >= 0)
        ::close(std::exchange(FEscravo, -1));
    if (FMestre >= 0)
        ::close(std::exchange(FMestre, -1));
}

void TPontaSaida::Envia(const QByteArray &bytes)
{
    if (FMestre < 0)
        return;
    const ssize_t n = ::write(FMestre, bytes.constData(), size_t(bytes.size()));
    (void)n;
}

// A line ends at its carriage return or line feed (templates use either).
void TPontaSaida::LeMestre()
{
    char buffer[512];
    for (;;) {
        const ssize_t n = ::read(FMestre, buffer, sizeof buffer);
        if (n > 0) {
            for (ssize_t i = 0; i < n; ++i) {
                if (buffer[i] == '\r' || buffer[i] == '\n')
                    MostraLinha();
                else if (FLinha.size() < MaximoLinha)
                    FLinha.append(buffer[i]);
            }
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return;
    }
}

void TPontaSaida::MostraLinha()
{
    if (FLinha.isEmpty())
        return;
    FMostra(QStringLiteral("saida<- ") + Visivel(FLinha));
    FLinha.clear();
}
