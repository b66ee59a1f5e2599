// Without libFuzzer (no clang): runs the fuzz target once over each file
// named on the command line, so a corpus is still checked.
#include <QFile>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho);

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        QFile arquivo(QString::fromLocal8Bit(argv[i]));
        if (!arquivo.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "não abre: %s\n", argv[i]);
            return 1;
        }
        const QByteArray bytes = arquivo.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()),
                               size_t(bytes.size()));
    }
    std::printf("%d entradas\n", argc - 1);
    return 0;
}
