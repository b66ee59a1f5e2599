// The drawings rasterised at build time, as the buttons ask for them: every
// drawing at the buttons' sizes and pixel densities, exact in size, not
// blank, and visibly fainter when its button is disabled.

#include "controlslogic/IconesVectormeter.h"

#include <QImage>
#include <QtTest>

namespace {

// Opaque-enough pixels: the drawing's ink.
int Tinta(const QImage &imagem)
{
    int n = 0;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            n += qAlpha(imagem.pixel(x, y)) > 128;
    return n;
}

} // namespace

class TstIconeDesenhado : public QObject
{
    Q_OBJECT

private slots:
    void tamanhos_data();
    void tamanhos();
};

void TstIconeDesenhado::tamanhos_data()
{
    QTest::addColumn<int>("icone");
    QTest::addColumn<int>("lado");
    QTest::addColumn<qreal>("escala");
    for (int icone = 0; icone <= int(TIconeVectormeter::PesoPadrao); ++icone)
        for (const auto &[lado, escala] :
             {std::pair{40, 1.0}, {40, 1.25}, {40, 2.0}, {24, 1.5}, {200, 1.0}})
            QTest::addRow("%d a %d x %.2f", icone, lado, escala) << icone << lado << escala;
}

void TstIconeDesenhado::tamanhos()
{
    QFETCH(int, icone);
    QFETCH(int, lado);
    QFETCH(qreal, escala);
    const QIcon i = IconeVectormeter(TIconeVectormeter(icone));
    const QSize fisico = QSize(lado, lado) * escala;
    const QImage normal = i.pixmap(QSize(lado, lado), escala, QIcon::Normal).toImage();
    const QImage apagado = i.pixmap(QSize(lado, lado), escala, QIcon::Disabled).toImage();
    QCOMPARE(normal.size(), fisico);
    QCOMPARE(normal.devicePixelRatio(), escala);
    // A missing file would give a blank pixmap of the right size.
    QVERIFY2(Tinta(normal) > fisico.width() * fisico.height() / 20, "desenho em branco");
    QCOMPARE(Tinta(apagado), 0);
}

QTEST_MAIN(TstIconeDesenhado)
#include "tst_IconeDesenhado.moc"
