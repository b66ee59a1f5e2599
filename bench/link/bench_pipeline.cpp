// One stable reading through the pipeline: from the "E" line's ProcessaCampo
// to the recorder of the main window updated (speed check, both running
// averages, the two-plane correction, display calls). Target: under 1 ms
// median.
#include "link/GravadorLeitura.h"
#include "link/Pipeline.h"

#include <QLocale>
#include <benchmark/benchmark.h>

namespace {

void LinhaEstavel(benchmark::State &state)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    TVistaGravada vista;
    TCalibracaoGravada calibracao;
    TInterfaceGravada porta;
    TDadosCorrecao dados;
    dados.Influencia.B11 = {0.8, 0.1};
    dados.Influencia.B12 = {0.05, -0.02};
    dados.Influencia.B21 = {-0.03, 0.04};
    dados.Influencia.B22 = {1.1, -0.2};
    vista.Entradas.Peso1 = vista.Entradas.Peso2 = 1.0f;
    vista.Entradas.Raio1 = vista.Entradas.Raio2 = 100.0f;
    vista.Entradas.RaioCorrecao1 = vista.Entradas.RaioCorrecao2 = 120.0f;
    vista.Calculadora.setPeso(10);
    vista.Calculadora.setRPM(3000);
    vista.Opcoes.Ajuste1 = TVetor{0.1f, 45};
    vista.Opcoes.UsarResidualInicial = true;

    constexpr int medias = 100;
    TPipeline pipeline(vista, calibracao, porta, dados, medias);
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
