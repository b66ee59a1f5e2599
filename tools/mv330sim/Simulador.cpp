/*
 * Inicia opens the pseudo-terminal, the optional log and output port, then watches the master for
 * input and starts the timer in the spin-up state. Each Tick advances a four-state speed ramp,
 * sending one G line while the speed changes or one reading while it is steady. Bytes from the
 * program are cut into CR-ended lines by LeMestre and answered by TrataRecebido; console commands
 * reach Executa and change masses, target speed, state and silence. Mostra echoes every event to
 * stdout and the log.
 */
#include "Simulador.h"

#include "ComandoSimulador.h"
#include "LinhasInterface.h"
#include "PontaSaida.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Longest command kept; longer lines are cut, not rejected.
constexpr qsizetype MaximoComando = 256;

TRotorModelo::Parametros Parametros(const TOpcoesSimulador &o)
{
    TRotorModelo::Parametros p = TRotorModelo::ParametrosPadrao();
    p.Semente = o.Semente;
    p.Ruido = o.Ruido;
    // An --rpm of 0 keeps the model's nominal speed at 1500, so the vibration scale still has a
    // nonzero divisor.
    p.RpmNominal = o.Rpm > 0 ? o.Rpm : 1500;
    return p;
}

} // namespace

TSimulador::TSimulador(const TOpcoesSimulador &opcoes, QObject *parent)
    : QObject(parent), FOpcoes(opcoes), FRotor(Parametros(opcoes)), FRpmAlvo(opcoes.Rpm)
{
    // Floored at 10 ms, the same floor Tick uses when counting ramp steps.
    FTimer.setInterval(std::max(10, opcoes.IntervaloMs));
    connect(&FTimer, &QTimer::timeout, this, &TSimulador::Tick);
}

TSimulador::~TSimulador()
{
    Termina();
}

bool TSimulador::Inicia(QString *erro)
{
    if (!FTerminal.Abre(FOpcoes.Pasta, FOpcoes.Porta, erro))
        return false;

    if (!FOpcoes.ArquivoLog.isEmpty()) {
        FLog.setFileName(FOpcoes.ArquivoLog);
        // A log that cannot open is reported but does not stop the start; Mostra then writes to
        // stdout only.
        if (!FLog.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
            std::fprintf(stderr, "mv330sim: log %s: %s\n", qPrintable(FOpcoes.ArquivoLog),
                         qPrintable(FLog.errorString()));
    }

    if (FOpcoes.PortaSaida > 0) {
        FSaida = std::make_unique<TPontaSaida>(FOpcoes.Pasta, FOpcoes.PortaSaida,
                                               [this](const QString &t) { Mostra(t); });
        if (!FSaida->Inicia(erro))
            return false;
    }

    // The notifier and timer start only after every open has succeeded, so no tick or read runs on
    // a half-made setup.
    FAvisoMestre = std::make_unique<QSocketNotifier>(FTerminal.Mestre(), QSocketNotifier::Read);
    connect(FAvisoMestre.get(), &QSocketNotifier::activated, this, &TSimulador::LeMestre);
    Mostra(QStringLiteral("pronto COM%1 -> %2 (%3)")
               .arg(FOpcoes.Porta)
               .arg(FTerminal.Escravo(), FTerminal.Link()));
    MudaEstado(TEstadoRotor::Subindo);
    FTimer.start();
    return true;
}

void TSimulador::Termina()
{
    FTimer.stop();
    if (FSaida)
        FSaida->Termina();
    // The notifier stops watching the master before Fecha closes its descriptor.
    FAvisoMestre.reset();
    FTerminal.Fecha();
}

void TSimulador::Mostra(const QString &texto)
{
    const QByteArray linha = texto.toUtf8();
    std::fprintf(stdout, "%s\n", linha.constData());
    std::fflush(stdout);
    if (FLog.isOpen()) {
        FLog.write(QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toUtf8() + ' ' + linha +
                   '\n');
        FLog.flush();
    }
}

void TSimulador::Envia(const QByteArray &bytes)
{
    // Nothing to write once Termina has closed the master.
    if (FTerminal.Mestre() < 0)
        return;
    // Nobody reading: the terminal's buffer fills and the rest is dropped, as on a cable.
    const ssize_t n = ::write(FTerminal.Mestre(), bytes.constData(), size_t(bytes.size()));
    (void)n;
}

void TSimulador::MudaEstado(TEstadoRotor estado)
{
    FEstado = estado;
}

void TSimulador::Tick()
{
    const QByteArray fim = FOpcoes.Crlf ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\r");
    // Ramp step: SubidaMs 2000 and IntervaloMs 250 give 8 steps, so a target of 1500 rises by
    // 187.5 rpm per tick and is reached on the eighth; the step never drops below 1 rpm.
    const int passos = std::max(1, FOpcoes.SubidaMs / std::max(10, FOpcoes.IntervaloMs));
    const double passo = std::max(1.0, FRpmAlvo / passos);

    switch (FEstado) {
    // With FZeroParado, Leitura(0) has a zero speed scale, so the amplitudes sent are noise alone.
    case TEstadoRotor::Parado:
        // Some interfaces keep reporting a standing rotor as speed 0.
        if (FZeroParado && !FSilencio)
            Envia(LinhasLeitura(FRotor.Leitura(0), 0, fim));
        return;
    case TEstadoRotor::Subindo:
        // Subindo also serves a lower target: it steps down without passing below it, and reaching
        // the target exactly switches to Estavel.
        if (FRpmAtual < FRpmAlvo)
            FRpmAtual = std::min(FRpmAlvo, FRpmAtual + passo);
        else
            FRpmAtual = std::max(FRpmAlvo, FRpmAtual - passo);
        if (FRpmAtual == FRpmAlvo)
            MudaEstado(TEstadoRotor::Estavel);
        if (!FSilencio)
            Envia(LinhaRotacao('G', FRpmAtual, fim));
        return;
    case TEstadoRotor::Estavel:
        if (!FSilencio)
            Envia(LinhasLeitura(FRotor.Leitura(FRpmAtual), FRpmAtual, fim));
        return;
    case TEstadoRotor::Descendo:
        // Speed clamps at 0, so the last G line reads 0 before the state becomes Parado.
        FRpmAtual = std::max(0.0, FRpmAtual - passo);
        if (!FSilencio)
            Envia(LinhaRotacao('G', FRpmAtual, fim));
        if (FRpmAtual <= 0)
            MudaEstado(TEstadoRotor::Parado);
        return;
    }
}

void TSimulador::LeMestre()
{
    char buffer[512];
    for (;;) {
        // Reads until the non-blocking master has nothing left; only EINTR retries.
        const ssize_t n = ::read(FTerminal.Mestre(), buffer, sizeof buffer);
        if (n > 0) {
            for (ssize_t i = 0; i < n; ++i) {
                // A CR ends a command, LF is dropped so CR LF works too, and characters past
                // MaximoComando are discarded while the line still ends at the next CR.
                if (buffer[i] == '\r') {
                    TrataRecebido(FRecebido);
                    FRecebido.clear();
                } else if (buffer[i] != '\n' && FRecebido.size() < MaximoComando) {
                    FRecebido.append(buffer[i]);
                }
            }
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return; // EAGAIN: all read
    }
}

void TSimulador::TrataRecebido(const QByteArray &linha)
{
    Mostra(QStringLiteral("<- ") + QString::fromLatin1(linha));
    // Lines other than ATT, RELE0 and RELE1 are only logged.
    if (linha == "ATT") {
        if (!FOpcoes.Mudo)
            Envia(QByteArrayLiteral("ATT=MV330 SIM 1.0") + (FOpcoes.Crlf ? "\r\n" : "\r"));
    } else if (linha == "RELE1" || linha == "RELE0") {
        // FRele starts at -1, meaning no relay command seen yet.
        FRele = linha.endsWith('1') ? 1 : 0;
        Mostra(FRele ? QStringLiteral("rele ligado") : QStringLiteral("rele desligado"));
    }
}

QString TSimulador::TextoEstado() const
{
    // Names follow the order of TEstadoRotor, since the state is the index; the amplitudes and
    // phases shown are noise-free values at the current speed.
    static const char *nomes[] = {"parado", "subindo", "estavel", "descendo"};
    const TLeituraRotor l = FRotor.LeituraSemRuido(FRpmAtual);
    return QStringLiteral(
               "estado %1 rpm %2 alvo %3%4 | plano 1: %5 a %6 graus | plano 2: %7 a %8 graus")
        .arg(QLatin1StringView(nomes[int(FEstado)]))
        .arg(FRpmAtual, 0, 'f', 0)
        .arg(FRpmAlvo, 0, 'f', 0)
        .arg(FSilencio ? QStringLiteral(" (em silencio)") : QString())
        .arg(l.Amp1, 0, 'f', 2)
        .arg(l.Fase1, 0, 'f', 1)
        .arg(l.Amp2, 0, 'f', 2)
        .arg(l.Fase2, 0, 'f', 1);
}

void TSimulador::Executa(const TComando &c)
{
    const QByteArray fim = FOpcoes.Crlf ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\r");
    switch (c.Tipo) {
    case TTipoComando::Nenhum:
        return;
    case TTipoComando::Invalido:
        Mostra(QStringLiteral("erro: ") + c.Erro);
        return;
    case TTipoComando::Massa:
        FRotor.AdicionaMassa(c.Plano, c.Gramas, c.Angulo);
        Mostra(QStringLiteral("ok massa plano %1 %2 g a %3 graus")
                   .arg(c.Plano)
                   .arg(c.Gramas)
                   .arg(c.Angulo));
        return;
    case TTipoComando::Limpa:
        FRotor.LimpaMassas();
        Mostra(QStringLiteral("ok massas retiradas"));
        return;
    case TTipoComando::Rpm:
        FRpmAlvo = c.Valor;
        // Stopped with target 0 stays stopped; a positive target starts Subindo, which ramps up or
        // down to it, and 0 while turning starts Descendo.
        if (FEstado != TEstadoRotor::Parado || c.Valor > 0)
            MudaEstado(c.Valor > 0 ? TEstadoRotor::Subindo : TEstadoRotor::Descendo);
        Mostra(QStringLiteral("ok rpm %1").arg(c.Valor));
        return;
    case TTipoComando::Para:
    case TTipoComando::ParaComZero:
        // ParaComZero chooses whether the stopped rotor keeps sending readings at speed 0.
        FZeroParado = c.Tipo == TTipoComando::ParaComZero;
        MudaEstado(TEstadoRotor::Descendo);
        Mostra(QStringLiteral("ok parando"));
        return;
    case TTipoComando::Parte:
        if (FRpmAlvo <= 0)
            FRpmAlvo = FOpcoes.Rpm; // after "rpm 0", back to the working speed
        MudaEstado(TEstadoRotor::Subindo);
        Mostra(QStringLiteral("ok partindo"));
        return;
    case TTipoComando::Silencio:
        FSilencio = true;
        Mostra(QStringLiteral("ok silencio"));
        return;
    case TTipoComando::Fala:
        FSilencio = false;
        Mostra(QStringLiteral("ok fala"));
        return;
    // Commands that send to the program ignore FSilencio; only Tick's output is silenced.
    case TTipoComando::Calibrar:
        Envia("F" + fim);
        Mostra(QStringLiteral("ok F enviado"));
        return;
    case TTipoComando::Lixo:
        Envia(QByteArrayLiteral("X#\x01\xfe@A-1 2?zz") + fim);
        Mostra(QStringLiteral("ok lixo enviado"));
        return;
    case TTipoComando::Linha:
        Envia(c.Texto.toLatin1() + fim);
        Mostra(QStringLiteral("ok linha enviada"));
        return;
    case TTipoComando::Estado:
        Mostra(TextoEstado());
        return;
    case TTipoComando::Balance:
    case TTipoComando::Resultado: {
        // BALANCE and RESULTADO go to the output-port equipment, which exists only when --saida
        // was given.
        if (!FSaida) {
            Mostra(QStringLiteral("erro: sem porta de saida (use --saida n)"));
            return;
        }
        const QByteArray comando = c.Tipo == TTipoComando::Balance ? QByteArrayLiteral("BALANCE")
                                                                   : QByteArrayLiteral("RESULTADO");
        FSaida->Envia(comando + fim);
        Mostra(QStringLiteral("ok ") + QString::fromLatin1(comando) + QStringLiteral(" enviado"));
        return;
    }
    case TTipoComando::Ajuda:
        Mostra(TextoAjuda());
        return;
    case TTipoComando::Sair:
        Mostra(QStringLiteral("ok saindo"));
        // main connects sairPedido to the application's quit.
        emit sairPedido();
        return;
    }
}
