// Line assembly and decoding of the interface protocol; the target is well
// over one million lines per second so the link never lags the interface.
#include "link/Diagnostico.h"
#include "link/EstadoInterface.h"
#include "link/IProcessaCampo.h"
#include "link/Protocolo.h"
#include "link/ValorCampo.h"

#include <QCoreApplication>
#include <QLocale>
#include <benchmark/benchmark.h>

namespace {

// Decodes each value as the reading pipeline does. The lines carry the
// separator of the locale set below (pt_BR), as the interface sends them.
class TDecodifica : public IProcessaCampo
{
public:
    float Soma = 0;
    void ProcessaCampo(QChar, const QString &valor) noexcept override
    {
        float v = 0;
        if (LeValorCampo(valor, v))
            Soma += v;
    }
};

class TDescarta : public IProcessaCampo
{
public:
    qsizetype Tamanho = 0;
    void ProcessaCampo(QChar, const QString &valor) noexcept override { Tamanho += valor.size(); }
};

constexpr int LinhasPorLeitura = 5;

QByteArray Entrega(int leituras)
{
    QByteArray b;
    for (int i = 0; i < leituras; ++i)
        b += "A12,53\rB270,4\rC3,08\rD90,1\rE1480\r";
    return b;
}

template <typename Receptor> void Mede(benchmark::State &state, bool comDiagnostico)
{
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
    TEstadoInterface estado;
    TProtocolo protocolo(estado);
    Receptor receptor;
    TDiagnostico diagnostico;
    protocolo.DefineReceptor(&receptor);
    if (comDiagnostico)
        protocolo.DefineDiagnostico(&diagnostico);
    // Deliveries the size the serial port hands over.
    const QByteArray bytes = Entrega(int(state.range(0)));
    for (auto _ : state) {
        protocolo.RecebeSerial(bytes);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * LinhasPorLeitura);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_MontagemLinhas(benchmark::State &state)
{
    Mede<TDescarta>(state, false);
}

void BM_MontagemEDecodificacao(benchmark::State &state)
{
    Mede<TDecodifica>(state, false);
}

void BM_MontagemDecodificacaoEDiagnostico(benchmark::State &state)
{
    Mede<TDecodifica>(state, true);
}

void BM_RelatorioHid(benchmark::State &state)
{
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
    TEstadoInterface estado;
    TProtocolo protocolo(estado);
    TDecodifica receptor;
    protocolo.DefineReceptor(&receptor);
    const QByteArray relatorio("A12,53\rB270,4\rC3,08\rD90,"
                               "1\rE1480\r\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0",
                               64);
    for (auto _ : state)
        protocolo.RecebeHid(relatorio);
    state.SetItemsProcessed(state.iterations() * LinhasPorLeitura);
}

} // namespace

BENCHMARK(BM_MontagemLinhas)->Arg(1)->Arg(100);
BENCHMARK(BM_MontagemEDecodificacao)->Arg(1)->Arg(100);
BENCHMARK(BM_MontagemDecodificacaoEDiagnostico)->Arg(100);
BENCHMARK(BM_RelatorioHid);
// The diagnostics model starts its ageing timer: it needs an application.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
