// The output port's result line from the longest template allowed, full of
// variables; the target is at most 10 microseconds, so building it never
// delays the reading it follows.
#include "link/TextoSaida.h"

#include <QLocale>
#include <benchmark/benchmark.h>

namespace {

// 254 characters: every variable of both planes, escapes and plain text.
QString ModeloLongo()
{
    const QString bloco = QStringLiteral("%ROT %GMM1 %GMM2 %ISO1 %iso2 %GRS1 %grs2 \\n\\r");
    QString modelo;
    while (modelo.size() + bloco.size() <= MaximoTextoSaida)
        modelo += bloco;
    return modelo.leftJustified(MaximoTextoSaida, u'x');
}

void BM_MontaTextoSaida(benchmark::State &estado)
{
    const QString modelo = ModeloLongo();
    TValoresSaida v;
    v.Rotacao = 1499.6f;
    v.Gramas = {1.2345f, 0.5f};
    v.gmm = {12.5f, 3.25f};
    v.ISOG = {6.3f, 150.4f};
    for (auto _ : estado) {
        TTextoSaida r = MontaTextoSaida(modelo, v);
        benchmark::DoNotOptimize(r.Texto.data());
    }
    estado.SetLabel(QStringLiteral("%1 caracteres").arg(modelo.size()).toStdString());
}
BENCHMARK(BM_MontaTextoSaida);

} // namespace

int main(int argc, char **argv)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
