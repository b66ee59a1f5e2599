// "RESULTADO" sent by the other equipment until the result line is back at
// its end of the cable, through a real pseudo-terminal, the port wrapper and
// the event loop as the program runs them; the target is a median of at most
// 20 ms, so a PLC polling several times a second is never kept waiting.
#include "DialogosRoteiro.h"
#include "link/ListaPortas.h"
#include "link/PortaSaida.h"
#include "link/PortaSerialQt.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

// The far end: the master side of a pseudo-terminal whose raw slave is
// linked as "COM6" in a folder, as the program lists ports.
struct TOutroEquipamento
{
    QTemporaryDir Pasta;
    int Mestre = -1;
    int Escravo = -1;

    bool Abre()
    {
        Mestre = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (Mestre < 0 || ::grantpt(Mestre) != 0 || ::unlockpt(Mestre) != 0)
            return false;
        const QByteArray nome = ::ptsname(Mestre);
        Escravo = ::open(nome.constData(), O_RDWR | O_NOCTTY);
        termios t{};
        ::tcgetattr(Escravo, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(Escravo, TCSANOW, &t);
        return QFile::link(QString::fromLocal8Bit(nome), Pasta.filePath(QStringLiteral("COM6")));
    }
    ~TOutroEquipamento()
    {
        if (Escravo >= 0)
            ::close(Escravo);
        if (Mestre >= 0)
            ::close(Mestre);
    }
    // Runs the program's event loop until a whole line (ending in '\n') is back.
    bool EsperaLinha()
    {
        QByteArray recebido;
        QElapsedTimer prazo;
        prazo.start();
        while (!recebido.endsWith('\n') && prazo.elapsed() < 2000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            pollfd p{Mestre, POLLIN, 0};
            if (::poll(&p, 1, 0) > 0) {
                char buffer[256];
                const ssize_t n = ::read(Mestre, buffer, sizeof buffer);
                if (n > 0)
                    recebido.append(buffer, n);
            }
        }
        return recebido.endsWith('\n');
    }
};

void BM_RespostaResultado(benchmark::State &estado)
{
    TOutroEquipamento outro;
    if (!outro.Abre()) {
        estado.SkipWithError("no pseudo-terminal");
        return;
    }
    TPortaSerialQt porta;
    TDialogosRoteiro dialogos;
    const QString pasta = outro.Pasta.path();
    TPortaSaida saida(porta, dialogos, [pasta] { return PortasDaPasta(pasta); });
    saida.DefineModelo(QStringLiteral("ATT %ROT %GRS1 %GRS2 %ISO1 %ISO2\\r\\n"));
    saida.DefineValores([] {
        TValoresSaida v;
        v.Rotacao = 1499.6f;
        v.Gramas = {1.25f, 0.5f};
        v.ISOG = {6.3f, 2.5f};
        return v;
    });
    if (saida.EscolhePorta(6) != 6 || !saida.PortaAberta()) {
        estado.SkipWithError("output port did not open");
        return;
    }
    const QByteArray comando("RESULTADO\r");
    std::vector<double> amostras;
    for (auto _ : estado) {
        QElapsedTimer relogio;
        relogio.start();
        if (::write(outro.Mestre, comando.constData(), size_t(comando.size())) != comando.size() ||
            !outro.EsperaLinha()) {
            estado.SkipWithError("no answer");
            return;
        }
        const double segundos = double(relogio.nsecsElapsed()) / 1e9;
        amostras.push_back(segundos * 1e3);
        estado.SetIterationTime(segundos);
    }
    // The target is on the median of single answers, not on the mean.
    std::sort(amostras.begin(), amostras.end());
    estado.counters["mediana_ms"] = amostras[amostras.size() / 2];
    estado.counters["p95_ms"] = amostras[amostras.size() * 95 / 100];
    estado.counters["max_ms"] = amostras.back();
}
BENCHMARK(BM_RespostaResultado)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(500);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
