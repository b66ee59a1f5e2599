// The uncertainty work: what "Finalizar" adds (trial-run quality, condition
// number, the correction's uncertainty; target at most 5 ms) and one
// finished reading's whole arithmetic with the scatter of both averages and
// the uncertainty of its correction (target: one reading under 2 µs).
#include "DadosBench.h"
#include "balance/CaminhoCorrecao.h"
#include "balance/FormataValor.h"
#include "balance/ISO1940.h"
#include "balance/IncertezaCorrecao.h"
#include "balance/Influencia.h"
#include "balance/QualidadeProva.h"

#include <QLocale>
#include <benchmark/benchmark.h>

namespace {

EntradasCalibracao Calibracao()
{
    EntradasCalibracao e = CalibracaoBench();
    // Twenty correlated readings per vector: the autocorrelation's widening
    // is computed too.
    for (auto &c : e.Incertezas.Vetores) {
        TIncertezaVetor v;
        v.N = 20;
        v.M2xx = 0.08;
        v.M2yy = 0.06;
        v.M2xy = 0.01;
        v.Autocorrelacao = 0.5;
        v.Fixa = {1e-5, 1e-5, 0};
        c = v;
    }
    return e;
}

TISO1940 Iso()
{
    TISO1940 iso;
    iso.setPeso(10);
    iso.setRPM(3000);
    return iso;
}

void Finalizar(benchmark::State &state)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const TISO1940 iso = Iso();
    EntradasCalibracao e = Calibracao();
    e.Peso1 = 0.2f; // a weak trial run, so the advice text is built too
    for (auto _ : state) {
        const TQualidadeProva q = AvaliaProva(e);
        EstadoInfluencia estado;
        const ResultadoCorrecao r = CalculaInfluencia2Planos(estado, e, iso);
        const TIncertezaCorrecao i = IncertezaCorrecao(estado, r, e, LeituraDaCalibracao);
        const QString t1 = TextoIncerteza(i[0], 1, 0.5f, false);
        const QString t2 = TextoIncerteza(i[1], 1, 0.5f, false);
        benchmark::DoNotOptimize(q.Avisos.size() + t1.size() + t2.size());
    }
}
BENCHMARK(Finalizar)->Repetitions(10)->ReportAggregatesOnly(true);

void LeituraComIncerteza(benchmark::State &state)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const TISO1940 iso = Iso();
    const EntradasCalibracao e = Calibracao();
    EstadoInfluencia estado;
    CalculaInfluencia2Planos(estado, e, iso);
    VetoresReferencia referencia;
    OpcoesCorrecao opcoes;

    TMediasBench medias;
    for (auto _ : state) {
        const auto [a1, a2] = medias.Proxima();
        const ResultadoCorrecao r = CorrigeLeitura(estado, referencia, opcoes, a1, a2, e, iso);
        const TLeituraCorrigida leitura{false,
                                        IncertezaDaMedia(medias.M1.Dispersao),
                                        IncertezaDaMedia(medias.M2.Dispersao),
                                        {},
                                        {}};
        const TIncertezaCorrecao i = IncertezaCorrecao(estado, r, e, leitura);
        benchmark::DoNotOptimize(i[0].Gramas + i[1].Graus);
    }
}
BENCHMARK(LeituraComIncerteza)->Repetitions(10)->ReportAggregatesOnly(true);

// The scatter alone: Welford's update of one plane.
void DispersaoUmaLeitura(benchmark::State &state)
{
    TDispersao d;
    double x = 0.1;
    for (auto _ : state) {
        x = x > 10 ? 0.1 : x * 1.01;
        d.Acumula(x, 5 - x);
        benchmark::DoNotOptimize(d.M2xy);
    }
}
BENCHMARK(DispersaoUmaLeitura);

} // namespace

BENCHMARK_MAIN();
