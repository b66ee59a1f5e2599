// The report window as the operator uses it: a click on a template with a
// record already chosen, until the preview is drawn again; and the template
// list of a folder holding 1,000 templates.
#include "BancadaRelatorio.h"
#include "MainJanelas.h"
#include "reportengine/FormatoFr3.h"
#include "reportengine/ModeloPadrao.h"
#include "reports/ListaArquivos.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QToolButton>
#include <benchmark/benchmark.h>

namespace {

// Two copies of the built-in template, clicked in turn so that every click
// loads a template and rebuilds the report from the chosen record.
void CliqueModeloAtePreview(benchmark::State &state)
{
    TBancadaRelatorio b;
    const QByteArray padrao = BytesModeloPadrao();
    for (const char *nome : {"A.fr3", "B.fr3"}) {
        QFile arquivo(QDir(b.Modelos()).filePath(QString::fromLatin1(nome)));
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(padrao) != padrao.size()) {
            state.SkipWithError("modelo não gravado");
            return;
        }
    }
    b.J().DirectoryDadosChange();
    TBancadaRelatorio::Clica(b.ListaDados(), QStringLiteral("Trabalho.BalDados"));
    // The template list rescans when its folder is chosen again.
    b.Dialogos.Pastas << b.Modelos();
    QTest::mouseClick(b.C<QToolButton>(QStringLiteral("DirectoryModeloRelatorioProcura")),
                      Qt::LeftButton);
    bool a = true;
    for (auto _ : state) {
        TBancadaRelatorio::Clica(b.ListaModelos(),
                                 a ? QStringLiteral("A.fr3") : QStringLiteral("B.fr3"));
        b.J().repaint();
        QCoreApplication::processEvents();
        a = !a;
    }
}
BENCHMARK(CliqueModeloAtePreview)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void ListaMilModelos(benchmark::State &state)
{
    QTemporaryDir pasta;
    const QByteArray padrao = BytesModeloPadrao();
    for (int i = 0; i < 1000; ++i) {
        QFile arquivo(
            pasta.filePath(QStringLiteral("Modelo %1.fr3").arg(i, 4, 10, QLatin1Char('0'))));
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(padrao) != padrao.size()) {
            state.SkipWithError("modelo não gravado");
            return;
        }
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(FileSearch(pasta.path(), QStringLiteral("*.fr3")));
}
BENCHMARK(ListaMilModelos)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    return RodaBenchmarksDeJanelas(argc, argv);
}
