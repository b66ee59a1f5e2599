/*
 * Opens FTerminal for a folder and port and watches its master descriptor with a QSocketNotifier.
 * Each line read from it is reported through FMostra. Envia writes raw bytes to the same
 * descriptor. Termina drops the notifier before closing the terminal, and the destructor calls
 * Termina.
 */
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
    if (!FTerminal.Abre(FPasta, FPorta, erro))
        return false;
    // The notifier exists only after Abre succeeds, and it is what drives LeMestre.
    FAviso = std::make_unique<QSocketNotifier>(FTerminal.Mestre(), QSocketNotifier::Read);
    connect(FAviso.get(), &QSocketNotifier::activated, this, &TPontaSaida::LeMestre);
    FMostra(QStringLiteral("saida pronta COM%1 -> %2 (%3)")
                .arg(FPorta)
                .arg(FTerminal.Escravo(), FTerminal.Link()));
    return true;
}

void TPontaSaida::Termina()
{
    FAviso.reset();
    FTerminal.Fecha();
}

void TPontaSaida::Envia(const QByteArray &bytes)
{
    // When Mestre() is negative, the bytes are dropped.
    if (FTerminal.Mestre() < 0)
        return;
    const ssize_t n = ::write(FTerminal.Mestre(), bytes.constData(), size_t(bytes.size()));
    (void)n;
}

// A line ends at its carriage return or line feed (templates use either).
void TPontaSaida::LeMestre()
{
    char buffer[512];
    for (;;) {
        // Reading goes on until read returns zero or fails with anything other than EINTR.
        const ssize_t n = ::read(FTerminal.Mestre(), buffer, sizeof buffer);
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
    // A CR LF pair ends a line and then an empty one, and the empty one is skipped here.
    if (FLinha.isEmpty())
        return;
    FMostra(QStringLiteral("saida<- ") + Visivel(FLinha));
    FLinha.clear();
}
