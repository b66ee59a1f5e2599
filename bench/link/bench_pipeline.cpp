// One stable reading through the pipeline: from the "E" line's ProcessaCampo
// to the recorder of the main window updated (speed check, both running
// averages, the two-plane correction, display calls). Target: under 1 ms
// median.
#include "job/Trabalho.h"
#include "link/GravadorLeitura.h"
#include "link/Pipeline.h"

#include <QLocale>
#include <benchmark/benchmark.h>

namespace {

void LinhaEstavel(benchmark::State &state)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    TTrabalho trabalho;
    TVistaGravada vista;
    TCalibracaoGravada calibracao;
    TInterfaceGravada porta;
    TDadosCorrecao &dados = trabalho.Dados();
    dados.Influencia.B11 = {0.8, 0.1};
    dados.Influencia.B12 = {0.05, -0.02};
    dados.Influencia.B21 = {-0.03, 0.04};
    dados.Influencia.B22 = {1.1, -0.2};
    TRegistroCalibra r;
    r.PesoM1 = r.PesoM2 = QStringLiteral("1");
    r.RaioM1 = r.RaioM2 = QStringLiteral("100");
    r.UsarResidual = true;
    trabalho.DefineCalibracao(r);
    dados.RaioCorrecao[1] = dados.RaioCorrecao[2] = 120.0f;
    trabalho.Iso().setPeso(10);
    trabalho.Iso().setRPM(3000);
    OpcoesCorrecao opcoes;
    opcoes.Ajuste1 = TVetor{0.1f, 45};
    opcoes.UsarResidualInicial = true;
    trabalho.DefineOpcoes(opcoes);

    constexpr int medias = 100;
    TPipeline pipeline(trabalho, vista, calibracao, porta, medias);
    pipeline.AplicaRPMRef(3000);
    pipeline.ProcessaCampo(u'A', QStringLiteral("5,1"));
    pipeline.ProcessaCampo(u'B', QStringLiteral("40"));
    pipeline.ProcessaCampo(u'C', QStringLiteral("3,2"));
    pipeline.ProcessaCampo(u'D', QStringLiteral("250"));
    const QString rpm = QStringLiteral("3012");
    int n = 0;
    for (auto _ : state) {
        if (n++ % medias == 0) {
            state.PauseTiming();
            pipeline.ZeraMedia(); // always measure a growing average
            porta.Comandos.clear();
            vista.Exibicoes.clear();
            state.ResumeTiming();
        }
        pipeline.ProcessaCampo(u'E', rpm);
        benchmark::DoNotOptimize(vista.Amplitude[0]);
    }
}
BENCHMARK(LinhaEstavel)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
