/*
 * Measures the report engine on the built-in template: filling it with a sample record, exporting
 * it to PDF with and without a 12-megapixel photo, parsing the template's stored bytes, and
 * drawing a page crowded with ten thousand text objects onto an image. Preenchido builds the
 * filled template that three benchmarks share, and Foto writes the test JPEG to the temporary
 * folder and hands back its path. main starts the GUI application on the offscreen platform before
 * any benchmark, because painting and PDF export need one even with no display.
 */
#include "reportengine/ExportaPdf.h"
#include "reportengine/FormatoFr3.h"
#include "reportengine/ModeloPadrao.h"
#include "reportengine/PreencheVariaveis.h"
#include "reportengine/Renderizador.h"
#include "reports/RelatorioVariaveis.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// Planes are indexed 1 and 2; the record's values and a "Cliente" field are substituted into the
// built-in template once, outside any timed loop.
TModeloRelatorio Preenchido()
{
    TRelatorio r;
    r.RPMTrabalho = 1780;
    r.RPMBalanceamento = 1500;
    r.PesoRotor = 85.25f;
    r.Raio1 = 210;
    r.Raio2 = 185.5f;
    r.Gramas.Inicial[1] = 12.34f;
    r.Gramas.Inicial[2] = 23.45f;
    r.Fase.Inicial[1] = 45;
    r.Fase.Inicial[2] = 300;
    r.Gramas.Final[1] = 1.1f;
    r.Gramas.Final[2] = 2.2f;
    r.Gramas.Ideal[1] = 0.6f;
    r.Gramas.Ideal[2] = 0.8f;
    TModeloRelatorio m = ModeloPadrao();
    PreencheVariaveis(m,
                      VariaveisRelatorio(r, {{QStringLiteral("Cliente"), QStringLiteral("Usina")}},
                                         TCasasResultado::FormataValor));
    return m;
}

// A 12-megapixel photo-like JPEG (smooth colour with fine noise), made once.
QString Foto()
{
    // The static lambda runs once per process, and the file name is fixed, so a file left by an
    // earlier run is reused as it is, whatever its content.
    static const QString caminho = [] {
        const QString c = QDir::temp().filePath(QStringLiteral("bench_reportengine_12mp.jpg"));
        if (!QFile::exists(c)) {
            QImage foto(4000, 3000, QImage::Format_RGB32);
            quint32 s = 1;
            for (int y = 0; y < foto.height(); ++y) {
                auto *linha = reinterpret_cast<QRgb *>(foto.scanLine(y));
                for (int x = 0; x < foto.width(); ++x) {
                    // The top 4 bits of the generator give noise 0 to 15 on each gradient, which
                    // reaches 249 at the far edge; so near that edge the sum passes 255 and wraps
                    // to dark.
                    s = s * 1664525u + 1013904223u;
                    const int ruido = int(s >> 28);
                    linha[x] =
                        qRgb((x / 16 + ruido) & 255, (y / 12 + ruido) & 255, ((x + y) / 28) & 255);
                }
            }
            foto.save(c, "JPEG", 92);
        }
        return c;
    }();
    return caminho;
}

void BM_ModeloPadraoPdf(benchmark::State &estado)
{
    const TModeloRelatorio m = Preenchido();
    qsizetype tamanho = 0;
    for (auto _ : estado) {
        // Only the export is timed; the last PDF's size is kept for the counter, which stays 0 if
        // the loop never runs.
        const TResultadoPdf r = GeraPdf(m);
        tamanho = r.Pdf.size();
        benchmark::DoNotOptimize(tamanho);
    }
    estado.counters["bytes_pdf"] = double(tamanho);
}
BENCHMARK(BM_ModeloPadraoPdf)->Unit(benchmark::kMillisecond);

void BM_ModeloPadraoPdfFoto12MP(benchmark::State &estado)
{
    const TModeloRelatorio m = Preenchido();
    // Called before the loop, so generating the photo on a first run is never in the timing.
    const QString foto = Foto();
    qsizetype tamanho = 0;
    for (auto _ : estado) {
        const TResultadoPdf r = GeraPdf(m, foto);
        tamanho = r.Pdf.size();
        benchmark::DoNotOptimize(tamanho);
    }
    estado.counters["bytes_pdf"] = double(tamanho);
    estado.counters["bytes_foto"] = double(QFile(foto).size());
}
BENCHMARK(BM_ModeloPadraoPdfFoto12MP)->Unit(benchmark::kMillisecond);

void BM_LeModeloPadrao(benchmark::State &estado)
{
    const QByteArray bytes = BytesModeloPadrao();
    for (auto _ : estado)
        benchmark::DoNotOptimize(LeModelo(bytes));
}
BENCHMARK(BM_LeModeloPadrao)->Unit(benchmark::kMicrosecond);

void BM_DezMilObjetosNaTela(benchmark::State &estado)
{
    TModeloRelatorio m = Preenchido();
    for (int i = 0; i < 10000; ++i) {
        TObjetoRelatorio t;
        t.X = (i % 24) * 30;
        // 24 objects per row, 30 apart, rows only 2.5 apart with height 12, so they overlap; i =
        // 9999 lands at X = 450, Y = 1040.
        t.Y = (i / 24) * 2.5;
        t.Largura = 30;
        t.Altura = 12;
        t.Texto = QStringLiteral("[Peso Inicial 1]");
        m.Paginas[0].Objetos.append(t);
    }
    // 794 × 1123 pixels is an A4 sheet at 96 dots per inch; the image is not cleared between
    // iterations.
    QImage imagem(794, 1123, QImage::Format_RGB32);
    for (auto _ : estado) {
        // Painter and renderer are built inside the loop, so their setup is timed with the
        // drawing.
        QPainter painter(&imagem);
        TRenderizador r(m);
        r.DesenhaPagina(painter, 0, 96);
    }
}
BENCHMARK(BM_DezMilObjetosNaTela)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Qt gets its own argument list forcing the offscreen platform; the command line goes only to
    // the benchmark library. argcQt and argvQt must outlive app.
    int argcQt = 3;
    char nome[] = "bench_reportengine", opcao[] = "-platform", plataforma[] = "offscreen";
    char *argvQt[] = {nome, opcao, plataforma, nullptr};
    QGuiApplication app(argcQt, argvQt);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
