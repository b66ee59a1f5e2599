// mv330sim: the MV330 interface on a pseudo-terminal, for trying the program
// and for the link tests without hardware. See README.md.
#include "ComandoSimulador.h"
#include "Simulador.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Self-pipe: the signal handler writes into [1], and a notifier on [0] turns that into a quit of
// the event loop.
int TuboSinal[2] = {-1, -1};

void AoSinal(int)
{
    // write may be called from a signal handler, so the handler does nothing else; the byte's
    // value does not matter.
    const char c = 1;
    const ssize_t n = ::write(TuboSinal[1], &c, 1);
    (void)n;
}

QString PastaPadrao()
{
    // Default folder of the COMn links, under the user's writable generic data location.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Veltrano/MV330/portas");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("mv330sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Simulador da interface MV330 numa pseudo-terminal."));
    parser.addHelpOption();
    const QCommandLineOption pasta(QStringLiteral("pasta"), QStringLiteral("Pasta dos links COMn."),
                                   QStringLiteral("pasta"), PastaPadrao());
    const QCommandLineOption porta(QStringLiteral("porta"),
                                   QStringLiteral("Numero n do link COMn (padrao 9)."),
                                   QStringLiteral("n"), QStringLiteral("9"));
    const QCommandLineOption semente(QStringLiteral("semente"),
                                     QStringLiteral("Semente do ruido (padrao 1)."),
                                     QStringLiteral("s"), QStringLiteral("1"));
    const QCommandLineOption intervalo(QStringLiteral("intervalo"),
                                       QStringLiteral("Milissegundos entre leituras (padrao 250)."),
                                       QStringLiteral("ms"), QStringLiteral("250"));
    const QCommandLineOption rpm(QStringLiteral("rpm"),
                                 QStringLiteral("Rotacao de trabalho (padrao 1500)."),
                                 QStringLiteral("rpm"), QStringLiteral("1500"));
    const QCommandLineOption subida(QStringLiteral("subida"),
                                    QStringLiteral("Milissegundos ate estabilizar (padrao 2000)."),
                                    QStringLiteral("ms"), QStringLiteral("2000"));
    const QCommandLineOption ruido(QStringLiteral("ruido"),
                                   QStringLiteral("Desvio do ruido, unidades (padrao 0.02)."),
                                   QStringLiteral("u"), QStringLiteral("0.02"));
    const QCommandLineOption log(QStringLiteral("log"),
                                 QStringLiteral("Arquivo onde registrar os comandos recebidos."),
                                 QStringLiteral("arquivo"));
    const QCommandLineOption mudo(QStringLiteral("mudo"),
                                  QStringLiteral("Nao responde a ATT (outro aparelho na porta)."));
    const QCommandLineOption crlf(QStringLiteral("crlf"),
                                  QStringLiteral("Termina as linhas com CR LF."));
    const QCommandLineOption saida(
        QStringLiteral("saida"),
        QStringLiteral("Faz tambem o aparelho na porta de saida auxiliar, link COMn."),
        QStringLiteral("n"), QStringLiteral("0"));
    parser.addOptions(
        {pasta, porta, semente, intervalo, rpm, subida, ruido, log, mudo, crlf, saida});
    // process handles --help and unknown options and exits on its own.
    parser.process(app);

    TOpcoesSimulador o;
    o.Pasta = parser.value(pasta);
    bool ok = true;
    // Each bad option prints its own message and clears ok but still returns, so every option is
    // checked before the run exits with 2.
    auto inteiro = [&](const QCommandLineOption &op, int minimo, int maximo) {
        bool b = false;
        const int v = parser.value(op).toInt(&b);
        if (!b || v < minimo || v > maximo) {
            std::fprintf(stderr, "mv330sim: valor invalido para --%s\n",
                         qPrintable(op.names().first()));
            ok = false;
        }
        return v;
    };
    auto real = [&](const QCommandLineOption &op) {
        bool b = false;
        const double v = parser.value(op).toDouble(&b);
        // Only negatives and text that is not a number are refused; there is no upper bound.
        if (!b || v < 0) {
            std::fprintf(stderr, "mv330sim: valor invalido para --%s\n",
                         qPrintable(op.names().first()));
            ok = false;
        }
        return v;
    };
    o.Porta = inteiro(porta, 1, 255);
    // The range ends at the largest int, since the value is read with toInt before it becomes
    // unsigned.
    o.Semente = unsigned(inteiro(semente, 0, 2147483647));
    o.IntervaloMs = inteiro(intervalo, 10, 60000);
    o.SubidaMs = inteiro(subida, 0, 600000);
    o.Rpm = real(rpm);
    o.Ruido = real(ruido);
    o.ArquivoLog = parser.value(log);
    o.Mudo = parser.isSet(mudo);
    o.Crlf = parser.isSet(crlf);
    // 0 leaves the output port off; the check below applies only when all values are valid and
    // asks for two distinct links.
    o.PortaSaida = inteiro(saida, 0, 255);
    if (ok && o.PortaSaida == o.Porta) {
        std::fprintf(stderr, "mv330sim: --saida deve ser outra porta que --porta\n");
        ok = false;
    }
    if (!ok)
        return 2;

    // SIGINT/SIGTERM end the loop normally, so the link is removed.
    if (::pipe2(TuboSinal, O_CLOEXEC | O_NONBLOCK) != 0)
        return 1;
    // Zero-initialised: no flags, and the empty mask blocks no other signal during the handler.
    struct sigaction acao = {};
    acao.sa_handler = AoSinal;
    sigemptyset(&acao.sa_mask);
    ::sigaction(SIGINT, &acao, nullptr);
    ::sigaction(SIGTERM, &acao, nullptr);
    ::signal(SIGPIPE, SIG_IGN);
    // The read end is non-blocking from pipe2, and each signal byte makes this notifier fire and
    // quit.
    QSocketNotifier avisoSinal(TuboSinal[0], QSocketNotifier::Read);
    QObject::connect(&avisoSinal, &QSocketNotifier::activated, &app, &QCoreApplication::quit);

    // A signal that arrives during Inicia leaves its byte in the pipe, and the loop quits as soon
    // as it starts.
    TSimulador simulador(o);
    QString erro;
    if (!simulador.Inicia(&erro)) {
        std::fprintf(stderr, "mv330sim: %s\n", qPrintable(erro));
        // Exit code 1 for a start failure, as against 2 for bad options.
        return 1;
    }
    // Connected only after a successful start; the console command that asks to leave then ends
    // the loop like a signal.
    QObject::connect(&simulador, &TSimulador::sairPedido, &app, &QCoreApplication::quit);

    QByteArray entrada;
    // Console commands come from stdin, one per line, through InterpretaComando into Executa.
    QSocketNotifier avisoEntrada(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&avisoEntrada, &QSocketNotifier::activated, &app, [&] {
        char buffer[512];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        // End of input and a read error both disable the notifier, so a simulator started with
        // stdin closed or empty keeps running until a signal.
        if (n <= 0) {
            avisoEntrada.setEnabled(false); // no more commands; keep simulating
            return;
        }
        entrada.append(buffer, n);
        qsizetype fim;
        // Each complete line is handled in turn; a partial tail waits for the next read.
        while ((fim = entrada.indexOf('\n')) >= 0) {
            simulador.Executa(InterpretaComando(QString::fromUtf8(entrada.left(fim))));
            entrada.remove(0, fim + 1);
        }
        // A tail over 4096 bytes with no newline is dropped whole, so the buffer stays bounded.
        if (entrada.size() > 4096)
            entrada.clear();
    });

    // Termina after the loop removes the COMn links before the objects are destroyed, whether the
    // loop ended by a signal or by a console command.
    const int resultado = app.exec();
    simulador.Termina();
    return resultado;
}
