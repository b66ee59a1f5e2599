// Profile files as large as the program still reads (just under the 4 MiB
// bound, about 150 000 lines): taking the text in, one lookup, and the
// settings reader's many lookups followed by a save's worth of writes. The
// lookups must not grow with the file: well under a microsecond each,
// whatever its size; the whole read and write of such a file well under a
// second.
#include "common/ArquivoTexto.h"
#include "common/Configuracao.h"
#include "common/Ini.h"

#include <QString>
#include <benchmark/benchmark.h>

namespace {

// `linhas` key lines spread over sections of 100 keys, then the real settings.
QString TextoGrande(int linhas)
{
    QString texto;
    texto.reserve(qsizetype(linhas) * 20);
    for (int i = 0; i < linhas; ++i) {
        if (i % 100 == 0)
            texto += QStringLiteral("[Secao%1]\r\n").arg(i / 100);
        texto += QStringLiteral("Chave%1=valor %1\r\n").arg(i);
    }
    texto += QStringLiteral("[Configuração]\r\nMedias=3\r\nWidth=1024\r\n");
    return texto;
}

int LinhasPerto(qint64 bytes)
{
    return int(bytes / 28); // "ChaveNNNNNN=valor NNNNNN" and CRLF
}

void Carrega(benchmark::State &state)
{
    const QString texto = TextoGrande(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(TIniFile::DeTexto(texto));
    state.SetBytesProcessed(state.iterations() * texto.size());
}
BENCHMARK(Carrega)
    ->Arg(1000)
    ->Arg(LinhasPerto(kTamanhoMaximoArquivoTexto))
    ->Unit(benchmark::kMillisecond);

void Procura(benchmark::State &state)
{
    const TIniFile ini = TIniFile::DeTexto(TextoGrande(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ini.LeInteiro(QStringLiteral("configuração"), QStringLiteral("width"), 0));
}
BENCHMARK(Procura)->Arg(1000)->Arg(LinhasPerto(kTamanhoMaximoArquivoTexto));

// What a start and a closing do to the settings file: the four readers, then
// the writer with every key.
void LeEGravaConfiguracao(benchmark::State &state)
{
    const TIniFile original = TIniFile::DeTexto(TextoGrande(int(state.range(0))));
    for (auto _ : state) {
        TIniFile ini = original;
        TConfiguracao cfg;
        LeConfigPrincipal(ini, cfg.Principal, 0, 0);
        LeConfigOpcoes(ini, cfg.Opcoes);
        LeConfigRelatorio(ini, cfg.Relatorio, QStringLiteral("/docs"));
        LeConfigCalibra(ini, cfg.Opcoes);
        GravaConfiguracao(ini, cfg);
        benchmark::DoNotOptimize(ini.Bytes());
    }
}
BENCHMARK(LeEGravaConfiguracao)
    ->Arg(1000)
    ->Arg(LinhasPerto(kTamanhoMaximoArquivoTexto))
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
