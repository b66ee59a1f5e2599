// Renders an example vectormeter to a PNG for a visual check:
// render_vectormeter [file.png] [width] [height] [pixel ratio]

#include "ExemploVectormeter.h"

#include <QApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString arquivo = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/vm.png");
    const int w = argc > 2 ? std::atoi(argv[2]) : 960;
    const int h = argc > 3 ? std::atoi(argv[3]) : 1000;
    const qreal dpr = argc > 4 ? std::atof(argv[4]) : 1.0;

    TVectormeter vm;
    vm.resize(w, h);
    PreparaExemplo(vm);
    QImage imagem(QSize(w, h) * dpr, QImage::Format_ARGB32_Premultiplied);
    imagem.setDevicePixelRatio(dpr);
    imagem.fill(Qt::white);
    vm.render(&imagem);
    if (!imagem.save(arquivo)) {
        std::fprintf(stderr, "não foi possível gravar %s\n", qPrintable(arquivo));
        return 1;
    }
    return 0;
}
