// Paint passes of a vectormeter at half of a 1920 x 1080 window.
// BM_PinturaVectormeter: the control and all its sub-controls as a new
// reading repaints them (the dial layer is cached). BM_PinturaCompleta: the
// same with the dial layer redrawn each time, as after a resize or a change
// of its look. BM_PinturaComLeituras: the first with an average's readings
// on the dial.

#include "ExemploVectormeter.h"

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <benchmark/benchmark.h>

static void BM_PinturaVectormeter(benchmark::State &state)
{
    TVectormeter vm;
    vm.resize(960, 1000);
    PreparaExemplo(vm);
    QImage imagem(960, 1000, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        vm.render(&imagem);
        benchmark::DoNotOptimize(imagem.constBits());
    }
}
BENCHMARK(BM_PinturaVectormeter)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

static void BM_PinturaCompleta(benchmark::State &state)
{
    TVectormeter vm;
    vm.resize(960, 1000);
    PreparaExemplo(vm);
    QImage imagem(960, 1000, QImage::Format_ARGB32_Premultiplied);
    bool alterna = false;
    for (auto _ : state) {
        alterna = !alterna;
        vm.SetLineColor(alterna ? QColor(128, 128, 128) : QColor(127, 128, 128));
        vm.render(&imagem);
        benchmark::DoNotOptimize(imagem.constBits());
    }
}
BENCHMARK(BM_PinturaCompleta)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The control's own paint pass alone: panel, dial, marks and target disc.
static void BM_PinturaSoDial(benchmark::State &state)
{
    TVectormeter vm;
    vm.resize(960, 1000);
    PreparaExemplo(vm);
    QImage imagem(960, 1000, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        vm.render(&imagem, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        benchmark::DoNotOptimize(imagem.constBits());
    }
}
BENCHMARK(BM_PinturaSoDial)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// BM_PinturaVectormeter with a full average's readings on the dial (the most
// kept, scattered around the mark) and the region of their mean.
static void BM_PinturaComLeituras(benchmark::State &state)
{
    TVectormeter vm;
    vm.resize(960, 1000);
    PreparaExemplo(vm);
    vm.SetLeituras(LeiturasExemplo(MaximoLeiturasMedia));
    QImage imagem(960, 1000, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        vm.render(&imagem);
        benchmark::DoNotOptimize(imagem.constBits());
    }
}
BENCHMARK(BM_PinturaComLeituras)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// What a new reading costs the control before it paints: the set handed
// over and its geometry computed (state: readings in the set).
static void BM_NovaLeitura(benchmark::State &state)
{
    TVectormeter vm;
    vm.resize(960, 1000);
    PreparaExemplo(vm);
    const TLeiturasMedia cheia = LeiturasExemplo(static_cast<int>(state.range(0)));
    TLeiturasMedia menos = cheia;
    menos.Quantas = std::max(0, menos.Quantas - 1);
    bool alterna = false;
    for (auto _ : state) {
        alterna = !alterna;
        vm.SetLeituras(alterna ? cheia : menos);
        benchmark::DoNotOptimize(vm.Leituras().quantos);
    }
}
BENCHMARK(BM_NovaLeitura)->Arg(10)->Arg(MaximoLeiturasMedia)->Unit(benchmark::kMicrosecond);

static void BM_RecalculoSplit(benchmark::State &state)
{
    TVectormeter vm;
    vm.resize(960, 1000);
    vm.SetMassDivider(true);
    float fase = 0;
    for (auto _ : state) {
        fase = fase >= 359 ? 0 : fase + 1;
        vm.SetPhase(fase);
        benchmark::DoNotOptimize(vm.Mass1());
    }
}
BENCHMARK(BM_RecalculoSplit);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
