// One finished reading's whole arithmetic: both running averages, the
// adjustment and initial residual, the two-plane correction, the achieved
// grades and the two texts of the result. Target: under 2 µs median.
#include "DadosBench.h"
#include "balance/CaminhoCorrecao.h"
#include "balance/FormataValor.h"
#include "balance/ISO1940.h"
#include "balance/Influencia.h"

#include <QLocale>
#include <benchmark/benchmark.h>

namespace {

void LeituraCompleta(benchmark::State &state)
{
    // The default locale is Brazilian Portuguese, so the timed FormataValor calls format numbers
    // with its separators, as the program does.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    TISO1940 iso;
    iso.setPeso(10);
    iso.setRPM(3000);
    const EntradasCalibracao e = CalibracaoBench();
    EstadoInfluencia estado;
    // The influence is computed once, before timing; `estado` keeps its result for CorrigeLeitura,
    // so only the per-reading correction is measured.
    CalculaInfluencia2Planos(estado, e, iso);
    VetoresReferencia referencia;
    referencia.VetorRI1 = {0.3f, 10};
    referencia.VetorRi2 = {0.2f, 200};
    OpcoesCorrecao opcoes;
    opcoes.Ajuste1 = TVetor{0.1f, 45};
    opcoes.Ajuste2 = TVetor{0.15f, 90};
    // Both adjustments and the initial residual are switched on, so every timed correction takes
    // those steps too.
    opcoes.UsarResidualInicial = true;

    TMediasBench medias;
    for (auto _ : state) {
        // Each call advances the phase by 0.7 and restarts the averages every 1000 readings, so
        // the averages keep changing instead of settling.
        const auto [a1, a2] = medias.Proxima();
        const ResultadoCorrecao r = CorrigeLeitura(estado, referencia, opcoes, a1, a2, e, iso);
        const float g1 = iso.CalcularISO(r.Planos[0].Gramas, e.Raio1);
        const float g2 = iso.CalcularISO(r.Planos[1].Gramas, e.Raio2);
        const QString t1 = FormataValor(r.Planos[0].MassaMostrada);
        const QString t2 = FormataValor(r.Planos[1].MassaMostrada);
        benchmark::DoNotOptimize(g1);
        benchmark::DoNotOptimize(g2);
        benchmark::DoNotOptimize(t1.size() + t2.size());
    }
}
BENCHMARK(LeituraCompleta)->Repetitions(10)->ReportAggregatesOnly(true);

void FormataValorUm(benchmark::State &state)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    double x = 0.0005;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormataValor(x));
        // Starting at 0.0005 and growing by a factor of 1.37 per pass, x passes 1000 after about
        // 47 values, then restarts. The values formatted therefore span seven orders of magnitude.
        x = x > 1000 ? 0.0005 : x * 1.37;
    }
}
BENCHMARK(FormataValorUm);

} // namespace

BENCHMARK_MAIN();
