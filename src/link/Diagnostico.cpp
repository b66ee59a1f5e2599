/*
 * Holds the diagnostics log as a bounded deque of time-stamped, coloured entries, labels and
 * colours each received line by its first letter, and renders entries with the locale's date and
 * time for display and saving. The first entry added starts a one-second timer. After TicksPorHora
 * ticks the timer stops and the whole log is cleared at once, rather than entry by entry. The next
 * entry then starts the count again.
 */
#include "link/Diagnostico.h"

#include "common/ArquivoAtomico.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QStringEncoder>

namespace {

// The long time format without the time-zone name, as the operator's clock shows it.
QString FormatoHoraLonga(const QLocale &locale)
{
    QString formato = locale.timeFormat(QLocale::LongFormat);
    // Removes the time-zone letters and the spaces around them, e.g. "HH:mm:ss t" becomes
    // "HH:mm:ss".
    static const QRegularExpression fuso(QStringLiteral("\\s*t+\\s*"));
    formato.remove(fuso);
    return formato.trimmed();
}

} // namespace

QString RotuloLinha(QChar letra, TViaLink via)
{
    switch (letra.unicode()) {
    case u'A':
    case u'C':
        return QStringLiteral(" (Amplitude)");
    case u'B':
    case u'D':
        return QStringLiteral(" (Fase)");
    case u'E':
        return QStringLiteral(" (RPM)");
    case u'F':
        return QStringLiteral(" (Calibrar)");
    case u'G':
        // Only 'G' is labelled differently by link: the serial reading is flagged as not yet
        // stabilised.
        return via == TViaLink::Serial ? QStringLiteral(" (Rotação sem estabilização)")
                                       : QStringLiteral(" (Rotação)");
    default:
        return {};
    }
}

TCorRgb CorLinha(QChar letra)
{
    switch (letra.unicode()) {
    case u'A':
    case u'C':
        return TDiagnostico::CorAmplitude;
    case u'B':
    case u'D':
        return TDiagnostico::CorFase;
    case u'E':
        return TDiagnostico::CorRpm;
    case u'F':
        return TDiagnostico::CorCalibrar;
    default:
        // Every other letter, 'G' included, is shown in purple.
        return TDiagnostico::CorRoxa;
    }
}

TDiagnostico::TDiagnostico(QObject *parent) : QObject(parent)
{
    FEnvelhecimento.setInterval(1000);
    connect(&FEnvelhecimento, &QTimer::timeout, this, &TDiagnostico::TickLog);
}

void TDiagnostico::Adiciona(const QString &texto, TCorRgb cor)
{
    // Once MaximoEntradas entries are held, the oldest is dropped for each new one, so the deque
    // never grows past 20000.
    if (FEntradas.size() >= MaximoEntradas)
        FEntradas.pop_front();
    FEntradas.push_back({texto, cor, QDateTime::currentMSecsSinceEpoch()});
    if (!FEnvelhecimento.isActive())
        FEnvelhecimento.start();
    // Formatting the time stamp costs more than the rest; only when shown.
    static const QMetaMethod sinal = QMetaMethod::fromSignal(&TDiagnostico::entradaAdicionada);
    // With no listener connected, the formatted text is never built.
    if (isSignalConnected(sinal))
        emit entradaAdicionada(TextoCompleto(FEntradas.back()), cor);
}

void TDiagnostico::AdicionaLinha(const QString &linha, TViaLink via)
{
    // An empty line is dropped here, before front() would be read on it.
    if (linha.isEmpty())
        return;
    Adiciona(linha + RotuloLinha(linha.front(), via), CorLinha(linha.front()));
}

void TDiagnostico::TickLog()
{
    ++FTickLog;
    // After 3600 one-second ticks (about an hour), the counter is reset and the timer stopped, so
    // it stays idle until Adiciona restarts it.
    if (FTickLog >= TicksPorHora) {
        FTickLog = 0;
        FEnvelhecimento.stop();
        Limpa();
    }
}

void TDiagnostico::Limpa()
{
    FEntradas.clear();
    emit limpo();
}

QString TDiagnostico::TextoCompleto(const TEntradaDiagnostico &entrada)
{
    const QLocale locale;
    const QDateTime quando = QDateTime::fromMSecsSinceEpoch(entrada.MsEpoca);
    return entrada.Texto + QStringLiteral(" - ") +
           locale.toString(quando.date(), QLocale::ShortFormat) + u' ' +
           locale.toString(quando.time(), FormatoHoraLonga(locale));
}

QStringList TDiagnostico::Linhas() const
{
    QStringList linhas;
    linhas.reserve(qsizetype(FEntradas.size()));
    for (const TEntradaDiagnostico &e : FEntradas)
        linhas.append(TextoCompleto(e));
    return linhas;
}

bool TDiagnostico::Salva(const QString &arquivo, QString *erro) const
{
    // Each line ends in CRLF and is encoded in the system's code page, not UTF-8.
    QStringEncoder codificador(QStringConverter::System);
    QByteArray bytes;
    for (const QString &linha : Linhas())
        bytes += codificador.encode(linha + QStringLiteral("\r\n"));
    // Through the one atomic save: a full disk never leaves half a log.
    return GravaArquivoAtomico(arquivo, bytes, erro);
}
