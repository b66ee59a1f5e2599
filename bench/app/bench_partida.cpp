// Start-up: from nothing to the main window on screen (built, shown and
// exposed), against a minimal Qt main window with a tool bar and a status
// bar. Target: at most 1.3 times the minimal window's median. Run under
// Xvfb with QT_QPA_PLATFORM=xcb for the figure an operator sees; offscreen
// by default.
#include "DialogosRoteiro.h"
#include "MainJanelas.h"
#include "app/Aplicacao.h"
#include "app/Main.h"
#include "link/FonteSemDispositivos.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <memory>

namespace {

void JanelaMinima(benchmark::State &state)
{
    for (auto _ : state) {
        QMainWindow janela;
        QToolBar *barra = janela.addToolBar(QStringLiteral("Barra"));
        barra->addAction(QStringLiteral("Ação"));
        janela.setCentralWidget(new QLabel(QStringLiteral("Janela")));
        janela.statusBar()->showMessage(QStringLiteral("Pronto"));
        janela.show();
        if (!QTest::qWaitForWindowExposed(&janela))
            state.SkipWithError("a janela não apareceu");
    }
}
BENCHMARK(JanelaMinima)->Unit(benchmark::kMillisecond);

void Balanceador(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir pasta;
        TDialogosRoteiro dialogos;
        TFonteSemDispositivos dispositivos;
        state.ResumeTiming();
        // Shown as the program shows it on a plain start: as soon as it is built.
        auto app = std::make_unique<TAplicacao>(pasta.filePath(QStringLiteral("MV330.ini")),
                                                pasta.path(), dialogos, pasta.path(), dispositivos,
                                                [](TfrmMain &principal) { principal.show(); });
        if (!QTest::qWaitForWindowExposed(&app->Principal()))
            state.SkipWithError("a janela principal não apareceu");
        // Closing is not start-up.
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(Balanceador)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RodaBenchmarksDeJanelas(argc, argv);
}
