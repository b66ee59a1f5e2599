// The template designer as the operator meets it: the wizard's "Finalizar"
// until the designer shows the fresh template with a 2-megapixel logo and
// drawing (target <= 300 ms), and one of 200 objects dragged at 100 % zoom,
// one frame per mouse move (target <= 16 ms median).
#include "BancadaDesenho.h"
#include "MainJanelas.h"
#include "reports/RespostasWizard.h"
#include "reportwindows/uWizReport.h"

#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>

namespace {

// The two 2-megapixel JPEGs and the wizard's answers (logo, drawing, three fields, every result
// shown) are written before timing; if Relatório.ini cannot be saved the benchmark is skipped.
void FinalizarAteDesigner(benchmark::State &state)
{
    TBancadaDesenho b;
    const QString logo = b.Arquivo(QStringLiteral("logo.jpg"));
    const QString desenho = b.Arquivo(QStringLiteral("desenho.jpg"));
    GravaBytes(logo, FiguraJpeg(1600, 1250));
    GravaBytes(desenho, FiguraJpeg(1250, 1600));
    TRespostasWizard respostas;
    respostas.Logotipo = logo;
    respostas.Desenho = desenho;
    respostas.Campos = {QStringLiteral("Cliente"), QStringLiteral("Peça"),
                        QStringLiteral("Operador")};
    respostas.MostrarGramas = respostas.MostrarISOG = respostas.MostrarGMM = true;
    const QString ini = b.Arquivo(QStringLiteral("Relatório.ini"));
    if (!SaveReport(ini, respostas)) {
        state.SkipWithError("Relatório.ini não gravado");
        return;
    }
    TfrmReportWizard wizard(ini, b.Dialogos, [&b] { return b.Pasta.path(); });
    // Linking the wizard to the designer makes accept open the new template there.
    QObject::connect(&wizard, &TfrmReportWizard::ModeloCriado, &b.J(), &TfrmReport::AbreModelo);
    const QString modelo = b.Arquivo(QStringLiteral("Novo.fr3"));
    for (auto _ : state) {
        wizard.NovoModelo();
        // The file name the dialog stub answers is set again on every pass.
        b.Dialogos.Arquivos = {modelo};
        wizard.accept();
        // Repaints are forced and pending events run, so the designer's drawing is inside the
        // timed pass.
        b.J().repaint();
        b.Viewport()->repaint();
        QCoreApplication::processEvents();
        // A wrong path or fewer than three scene items means the template did not open.
        if (b.J().Caminho() != modelo || b.Cena().Quantidade() < 3) {
            state.SkipWithError("designer não abriu o modelo");
            return;
        }
    }
}
BENCHMARK(FinalizarAteDesigner)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void ArrastaUmDe200(benchmark::State &state)
{
    TBancadaDesenho b;
    TModeloRelatorio modelo = ModeloDesenho(199);
    TObjetoRelatorio &figura = modelo.Paginas[0].Objetos.last();
    figura.Figura = FiguraJpeg(1600, 1250);
    const QString caminho = b.Arquivo(QStringLiteral("duzentos.fr3"));
    // The last object carries the 2-megapixel figure, so every frame also draws it.
    if (!SalvaModelo(caminho, modelo)) {
        state.SkipWithError("modelo não gravado");
        return;
    }
    b.J().resize(1400, 1000);
    b.J().AbreModelo(caminho);
    b.J().DefineZoom(1.0);
    // Waiting for exposure makes the repaints real; the scene must hold 200 items.
    if (!QTest::qWaitForWindowExposed(&b.J()) || b.Cena().Quantidade() != 200) {
        state.SkipWithError("designer não abriu");
        return;
    }
    b.Cena().Seleciona({42});
    const QPoint inicio = b.CentroDe(42);
    b.Viewport()->repaint();
    // The press is outside the loop, so each pass times one move and one repaint.
    QTest::mousePress(b.Viewport(), Qt::LeftButton, {}, inicio);
    int passo = 0;
    for (auto _ : state) {
        // Back and forth over 40 pixels, a new position every frame.
        const int x = (passo % 20) * 2;
        ++passo;
        QTest::mouseMove(b.Viewport(), inicio + QPoint(x, x / 2));
        b.Viewport()->repaint();
    }
    // Releasing after the loop ends the drag outside the timing.
    QTest::mouseRelease(b.Viewport(), Qt::LeftButton, {}, inicio);
}
BENCHMARK(ArrastaUmDe200)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("median_ms",
                        [](const std::vector<double> &v) {
                            // Copied because nth_element reorders; with 5 repetitions index 2 is
                            // the middle value, and with an even count the upper middle is taken.
                            std::vector<double> c = v;
                            std::nth_element(c.begin(), c.begin() + c.size() / 2, c.end());
                            return c[c.size() / 2];
                        })
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    return RodaBenchmarksDeJanelas(argc, argv);
}
