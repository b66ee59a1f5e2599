#pragma once
// The main of a benchmark that builds windows: offscreen unless told
// otherwise, one application object, then the registered benchmarks.

#include <QApplication>
#include <benchmark/benchmark.h>

inline int RodaBenchmarksDeJanelas(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
