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
    const int w = argc > 2 ? std::atoi(argv[2]) : 960;
    const int h = argc > 3 ? std::atoi(argv[3]) : 1000;
    const qreal dpr = argc > 4 ? std::atof(argv[4]) : 1.0;

    TVectormeter vm;
    vm.resize(w, h);
    PreparaExemplo(vm);
    if (argc > 5 && QByteArray(argv[5]) == "aprovado") {
        vm.SetInvertAngle(true);
        vm.SetMarkColor(QColor(255, 0, 0));
        vm.SetTargetLineColor(QColor(0, 255, 0));
        vm.SetTargetValue(4.0f);
        vm.SetAmplitude(1.5f);
        vm.SetColor(QColor(236, 233, 216));
        vm.PanelInfo1()->SetCaption(QStringLiteral("Plano 1\rAprovado"));
        vm.PanelInfo1()->SetColor(QColor(0, 255, 0));
        vm.PanelInfo1()->SetVisualStyle(TVisualStyle::vsClassic);
        vm.PanelResultado()->SetFontColor(QColor(255, 0, 0));
        vm.PanelResultado()->SetVisualStyle(TVisualStyle::vsXP);
        vm.PanelDivisor()->SetFontColor(QColor(255, 0, 0));
        vm.PanelResidual()->SetFontColor(QColor(0, 128, 0));
        vm.PanelPlano()->show();
        vm.ButtonInvertAngle()->setChecked(true);
        vm.ButtonMassDivider()->setChecked(true);
    }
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
