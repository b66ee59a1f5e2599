// Renders an example vectormeter to a PNG for a visual check:
// render_vectormeter [file.png] [width] [height] [pixel ratio] [aprovado]
// "aprovado" shows a plane within its limit: a remove instruction inside a
// green target disc.

#include "ExemploVectormeter.h"

#include <QApplication>
#include <QImage>
#include <QToolButton>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString arquivo =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/vm.png");
    // The defaults are 960 x 1000 at pixel ratio 1, the same size the paint benchmarks use.
    const int w = argc > 2 ? std::atoi(argv[2]) : 960;
    const int h = argc > 3 ? std::atoi(argv[3]) : 1000;
    const qreal dpr = argc > 4 ? std::atof(argv[4]) : 1.0;

    TVectormeter vm;
    vm.resize(w, h);
    PreparaExemplo(vm);
    // Only a fifth argument of exactly "aprovado" switches to the approved look; any other value
    // keeps the example as PreparaExemplo set it.
    if (argc > 5 && QByteArray(argv[5]) == "aprovado") {
        vm.SetInvertAngle(true);
        vm.SetMarkColor(QColor(255, 0, 0));
        vm.SetTargetLineColor(QColor(0, 255, 0));
        // A target of 4.0 with an amplitude of 1.5 puts the reading below its limit, the
        // within-limit case this look shows.
        vm.SetTargetValue(4.0f);
        vm.SetAmplitude(1.5f);
        vm.SetColor(QColor(236, 233, 216));
        vm.MostraInfo(QStringLiteral("Plano 1\rAprovado"), QColor(0, 255, 0),
                      TVisualStyle::vsClassic);
        vm.SetEstiloPainel(TVectormeter::Painel::Resultado, TVisualStyle::vsXP);
        vm.MostraResultado(
            QStringLiteral("Adicionar 2.50g\ra %1 graus\r no raio 100.00 mm").arg(vm.Phase()),
            QColor(255, 0, 0));
        vm.MostraDivisor(QStringLiteral("%1g a %2 graus\r%3g a %4 graus")
                             .arg(TextoMarca(vm.Mass1()), QString::number(vm.Angle1()),
                                  TextoMarca(vm.Mass2()), QString::number(vm.Angle2())),
                         QColor(255, 0, 0));
        vm.MostraResidual(QStringLiteral("Limite: 1.00g\rAtual: 2.50g"), QColor(0, 128, 0));
        vm.MostraBarraEscala(true);
        vm.SetRemover(true);
        vm.SetMassDivider(true);
    }
    // The buffer is sized in device pixels. For example, 960 x 1000 at ratio 2 gives 1920 x 2000,
    // and setDevicePixelRatio makes render draw at the logical size.
    QImage imagem(QSize(w, h) * dpr, QImage::Format_ARGB32_Premultiplied);
    imagem.setDevicePixelRatio(dpr);
    // A newly built QImage holds uninitialised pixels, so the fill gives any area the control
    // leaves unpainted a defined background.
    imagem.fill(Qt::white);
    vm.render(&imagem);
    // The image format comes from the file's suffix; if the file cannot be written, the program
    // reports it and exits with 1.
    if (!imagem.save(arquivo)) {
        std::fprintf(stderr, "não foi possível gravar %s\n", qPrintable(arquivo));
        return 1;
    }
    return 0;
}
